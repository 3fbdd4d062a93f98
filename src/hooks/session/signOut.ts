// Sign-out and account removal as ordered steps over what they touch, so the
// order and the failure paths are tested without a browser.

export interface LocalClearing {
  /** Empties the GraphQL cache in memory. */
  clearCache(): Promise<unknown>;
  purgePersistedCache(): Promise<void>;
  clearPersistedStores(): void;
  forgetPushToken(): Promise<void>;
}

export interface SignOutSteps extends LocalClearing {
  reportLogout(): void;
  resetIdentity(): void;
  /** Resolves true once the service ended the session. */
  logout(): Promise<boolean>;
  /** The service did not end the session: end it on this page and say so. */
  signOutFailed(): void;
  leave(confirmed: boolean): void;
}

/** Runs every clearing step, each on its own: one that fails does not stop the others. */
async function clearLocally(steps: LocalClearing): Promise<void> {
  const attempts: Array<() => unknown> = [
    () => steps.clearCache(),
    () => steps.purgePersistedCache(),
    () => steps.clearPersistedStores(),
    () => steps.forgetPushToken(),
  ];
  for (const attempt of attempts) {
    try {
      await attempt();
    } catch (error) {
      console.warn("Sign-out could not clear everything:", error);
    }
  }
}

async function confirmed(run: () => Promise<boolean>): Promise<boolean> {
  try {
    return await run();
  } catch (error) {
    console.error("Could not end the session:", error);
    return false;
  }
}

/** Signs out; the browser leaves the dashboard whatever the service answers. */
export async function signOut(steps: SignOutSteps): Promise<boolean> {
  steps.reportLogout();
  steps.resetIdentity();
  const ended = await confirmed(async () => {
    // The cache goes first: nothing of the user may outlive a sign-out.
    await clearLocally(steps);
    return steps.logout();
  });
  if (ended) steps.reportLogout();
  else steps.signOutFailed();
  steps.leave(ended);
  return ended;
}

export interface RemoveAccountSteps extends LocalClearing {
  /** Resolves true once the service removed the account. */
  removeAccount(): Promise<boolean>;
  removalFailed(): void;
  /** Reloads the app at its root. */
  restart(): void;
}

/** Removes the account; only a removal the service confirmed leaves the page. */
export async function removeAccount(steps: RemoveAccountSteps): Promise<boolean> {
  const removed = await confirmed(() => steps.removeAccount());
  if (!removed) {
    steps.removalFailed();
    return false;
  }
  await clearLocally(steps);
  steps.restart();
  return true;
}

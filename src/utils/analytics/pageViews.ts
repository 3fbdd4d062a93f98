import { GTM_ID, IS_DEVELOPMENT } from "@/utils/constants/settings";
import { readUserCookie } from "@/utils/service/cookies";
import { hashedEmail } from "./hashedEmail";

// Virtual page views for the tag manager. Nothing here loads the tag manager:
// a view is pushed only when its data layer is already on the page, which
// happens only outside development and with a container id set.

const EXACT_TITLES: Record<string, string> = {
  "/signin": "Sign In",
  "/redirect": "Redirect",
};

const PREFIX_TITLES: ReadonlyArray<readonly [string, string]> = [
  ["/signup/forgot", "Forgot Password"],
  ["/signup/recover", "Recover Password"],
  ["/signup/finish", "Signup Finish"],
  ["/signup/verify", "Verify Email"],
  ["/signup/invite", "Signup Invite"],
  ["/signup/user", "Signup User"],
  ["/meetingroom", "Meetingroom"],
  ["/share/media", "Share Media"],
  ["/share/doc", "Share Doc"],
  ["/doceditor", "Doc Editor"],
  ["/mobile", "Redirect"],
];

/** The page title reported for a path. */
export function pageTitleFor(pathname: string): string {
  const exact = EXACT_TITLES[pathname];
  if (exact !== undefined) return exact;
  return PREFIX_TITLES.find(([prefix]) => pathname.startsWith(prefix))?.[1] ?? "Platform";
}

export interface VirtualPageview {
  event: "virtualPageview";
  pageTitle: string;
  virtualPath: string;
  customerId: string | undefined;
  hashedEmail: string | undefined;
}

type DataLayerWindow = { dataLayer?: unknown };

function dataLayer(): unknown[] | null {
  const layer = (globalThis as DataLayerWindow).dataLayer;
  return Array.isArray(layer) ? layer : null;
}

/** Sends a virtual page view, fire-and-forget. */
export function trackPageView(path: string, title: string): void {
  if (IS_DEVELOPMENT || GTM_ID === "") return;
  if (dataLayer() === null) return;
  const user = readUserCookie();
  const push = (hash: string | undefined) => {
    const view: VirtualPageview = {
      event: "virtualPageview",
      pageTitle: title,
      virtualPath: path,
      customerId: user?.id,
      hashedEmail: hash,
    };
    dataLayer()?.push(view);
  };
  if (!user?.email) return push(undefined);
  hashedEmail(user.email).then(push, () => push(undefined));
}

import { ApolloClient, ApolloLink, ApolloProvider, InMemoryCache } from "@apollo/client";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { TOAST_EVENT, type ToastDetail } from "@/cindera";
import { useDashboardStore, type DashboardState } from "@/components/stores/dashboard";
import { useOnboardingStore } from "@/components/stores/onboarding";
import { dialogFor } from "../DialogHost";
import WelcomeUserDialog from "./WelcomeUserDialog";

const configureWorkspace = vi.fn();

vi.mock("@/hooks/users/useCurrentUser", () => ({
  useCurrentUser: () => ({ user: { id: "u1", firstname: "Nova", language: "en" } }),
}));
vi.mock("@/hooks/teams/useTeamCurrent", () => ({
  useTeamCurrent: () => ({ team: { id: "t1" } }),
}));
vi.mock("@/hooks/teams/useConfigureWorkspace", () => ({
  useConfigureWorkspace: () => ({ configureWorkspace }),
}));

/** Stands in for the dialog host: the welcome dialog shows while the store names it. */
function Host() {
  const type = useDashboardStore((state) => state.modal?.type);
  return type === "welcomeuser" ? <WelcomeUserDialog setupMinimumMs={0} /> : null;
}

function renderHost() {
  const client = new ApolloClient({ cache: new InMemoryCache(), link: ApolloLink.empty() });
  return render(
    <ApolloProvider client={client}>
      <Host />
    </ApolloProvider>,
  );
}

function openAt(step: number) {
  act(() => {
    useDashboardStore.getState().setStep(step);
    useDashboardStore.getState().setModal("welcomeuser");
  });
}

/** A ConfigureWorkspace call whose answer the test gives. */
function pendingSave() {
  let answer: (team: { id: string } | null) => void = () => {};
  configureWorkspace.mockImplementation(
    () => new Promise((resolve) => (answer = resolve as typeof answer)),
  );
  return (team: { id: string } | null) => act(async () => answer(team));
}

const view = () => {
  const { modal, step } = useDashboardStore.getState();
  return { modal: modal?.type ?? null, step };
};

describe("the welcome dialog", () => {
  beforeEach(() => {
    configureWorkspace.mockReset();
    useOnboardingStore.getState().reset();
    useDashboardStore.setState({ modal: null, step: 0 });
  });
  afterEach(cleanup);

  it("is the dialog the host shows for welcomeuser, and unknown kinds show nothing", () => {
    expect(dialogFor("welcomeuser")).not.toBeNull();
    expect(dialogFor("nothing-like-this")).toBeNull();
    expect(dialogFor("toString")).toBeNull();
    expect(dialogFor(undefined)).toBeNull();
  });

  it("sends the answers with the set-up marked done, then closes and returns to the greeting", async () => {
    const answer = pendingSave();
    useOnboardingStore.getState().setAnswers({ role: "freelancer", workType: ["sales"] });
    renderHost();
    openAt(2);
    await waitFor(() => expect(configureWorkspace).toHaveBeenCalledTimes(1));
    expect(configureWorkspace).toHaveBeenCalledWith({
      teamId: "t1",
      onboarding: {
        role: "freelancer",
        teamSize: "",
        workType: ["sales"],
        currentTools: [],
        interestedFeatures: [],
        setupWorkspace: true,
      },
    });
    expect(screen.getByRole("dialog", { name: "Setting up your workspace..." })).toBeTruthy();
    await answer({ id: "t1" });
    await waitFor(() => expect(view()).toEqual({ modal: null, step: 0 }));
  });

  it("cannot be closed while setting up, but closes from the greeting and the questions", async () => {
    pendingSave();
    renderHost();
    openAt(2);
    const settingUp = screen.getByRole("dialog", { name: "Setting up your workspace..." });
    expect(screen.queryByRole("button", { name: "Close" })).toBeNull();
    fireEvent.keyDown(settingUp, { key: "Escape" });
    expect(view()).toEqual({ modal: "welcomeuser", step: 2 });

    for (const step of [0, 1]) {
      openAt(step);
      fireEvent.keyDown(screen.getByRole("dialog"), { key: "Escape" });
      expect(view()).toEqual({ modal: null, step });
    }
  });

  it("reports a refused set-up as Setup failed and still closes", async () => {
    const answer = pendingSave();
    const toasts: ToastDetail[] = [];
    const listen = (event: Event) => toasts.push((event as CustomEvent<ToastDetail>).detail);
    window.addEventListener(TOAST_EVENT, listen);
    renderHost();
    openAt(2);
    await answer(null);
    await waitFor(() => expect(view()).toEqual({ modal: null, step: 0 }));
    window.removeEventListener(TOAST_EVENT, listen);
    expect(toasts).toMatchObject([
      {
        variant: "error",
        title: "Setup failed",
        description:
          "We could not save your onboarding preferences. You can continue and try again later.",
      },
    ]);
  });

  it.each<[string, (store: DashboardState) => void, { modal: string | null; step: number }]>([
    [
      "another dialog opened meanwhile stays open",
      (store) => store.setModal("search"),
      { modal: "search", step: 2 },
    ],
    [
      "going back to the questions meanwhile keeps the dialog on them",
      (store) => store.setStep(1),
      { modal: "welcomeuser", step: 1 },
    ],
    [
      "a dialog closed meanwhile keeps its step",
      (store) => store.setModal(),
      { modal: null, step: 2 },
    ],
  ])("leaving the setting-up page before the answer: %s", async (_, leave, expected) => {
    const answer = pendingSave();
    renderHost();
    openAt(2);
    await waitFor(() => expect(configureWorkspace).toHaveBeenCalledTimes(1));
    act(() => leave(useDashboardStore.getState()));
    await answer({ id: "t1" });
    expect(view()).toEqual(expected);
  });

  it("walks back from the first question to the greeting, and Next waits for an answer", () => {
    renderHost();
    openAt(0);
    fireEvent.click(screen.getByRole("button", { name: "Get Started" }));
    const next = screen.getByRole("button", { name: "Next" }) as HTMLButtonElement;
    expect(next.disabled).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "Project Manager" }));
    expect(next.disabled).toBe(false);
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(screen.getByRole("dialog", { name: "Hi Nova! Welcome to Tessaloom" })).toBeTruthy();
    expect(view()).toEqual({ modal: "welcomeuser", step: 0 });
  });
});

import { useChatStore, EMPTY_CHAT } from "./chat";
import { useChecklistStore } from "./checklist";
import { useCollapsedColumnsStore } from "./collapsedColumns";
import { CLOSED_DASHBOARD, useDashboardStore } from "./dashboard";
import { emptyAnswers, useOnboardingStore } from "./onboarding";
import { IDLE_TIMER, useTimerStore } from "./timer";

/**
 * Forgets what the stores hold of the signed-in user, in memory and in local
 * storage, so the next person on this browser does not inherit a running timer,
 * an open chat or a draft. Device preferences stay: the side-panel width and the
 * meeting background. Call it on sign-out and account removal.
 */
export function clearPersistedStores(): void {
  // Reset first: a persisted store writes its state back on every change.
  useTimerStore.setState(IDLE_TIMER);
  useTimerStore.persist.clearStorage();
  useCollapsedColumnsStore.setState({ collapsedByProject: {} });
  useCollapsedColumnsStore.persist.clearStorage();

  useDashboardStore.setState(CLOSED_DASHBOARD);
  useChatStore.setState(EMPTY_CHAT);
  useOnboardingStore.setState({ answers: emptyAnswers() });
  useChecklistStore.setState({ modalType: null });
}

import { lazy, Suspense, type ComponentType, type LazyExoticComponent } from "react";
import { useDashboardStore } from "@/components/stores";
import ComingSoonDialog from "./ComingSoonDialog";

type DialogComponent = LazyExoticComponent<ComponentType>;

// The one map from dialog kinds to dialogs. Each dialog's code loads the first
// time it opens, so the dashboard does not carry dialogs nobody opened.
const DIALOGS: Readonly<Record<string, DialogComponent>> = {
  welcomeuser: lazy(() => import("./WelcomeUser/WelcomeUserDialog")),
};

// Kinds the dashboard already opens whose screens come later, by their title's key.
const COMING_SOON: Readonly<Record<string, string>> = {
  project: "dashboard.create.space",
  task: "dashboard.create.task",
  event: "dashboard.create.event",
  privat: "dashboard.create.message",
  tag: "dashboard.create.list",
  doc: "dashboard.create.doc",
  folder: "dashboard.create.doc_folder",
  upload: "dashboard.create.upload",
  search: "dashboard.search",
  inviteUser: "dashboard.invite_space",
  inviteTeam: "dashboard.invite_team",
  phone: "dashboard.download_app",
  syncCalendar: "placeholder.sync_calendar",
  createTeam: "dashboard.create_team",
};

/** The title key of a kind that shows the coming-soon dialog, if it is one. */
export function comingSoonTitle(type: string | undefined): string | null {
  return type !== undefined && Object.hasOwn(COMING_SOON, type) ? COMING_SOON[type] : null;
}

/** The dialog of a kind; kinds whose screens are not part of the client yet have none. */
export function dialogFor(type: string | undefined): DialogComponent | null {
  return type !== undefined && Object.hasOwn(DIALOGS, type) ? DIALOGS[type] : null;
}

/** Renders the dialog the dashboard store names. */
export default function DialogHost() {
  const type = useDashboardStore((state) => state.modal?.type);
  const Dialog = dialogFor(type);
  const comingSoon = comingSoonTitle(type);
  if (!Dialog) return comingSoon ? <ComingSoonDialog key={type} titleKey={comingSoon} /> : null;
  return (
    <Suspense fallback={null}>
      <Dialog />
    </Suspense>
  );
}

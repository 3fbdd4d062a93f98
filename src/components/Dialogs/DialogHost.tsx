import { lazy, Suspense, type ComponentType, type LazyExoticComponent } from "react";
import { useDashboardStore } from "@/components/stores";
import { useLeaveConfirmation } from "@/hooks/spaces/leaveConfirmation";
import ComingSoonDialog from "./ComingSoonDialog";

type DialogComponent = LazyExoticComponent<ComponentType>;

// The one map from dialog kinds to dialogs. Each dialog's code loads the first
// time it opens, so the dashboard does not carry dialogs nobody opened.
const DIALOGS: Readonly<Record<string, DialogComponent>> = {
  welcomeuser: lazy(() => import("./WelcomeUser/WelcomeUserDialog")),
  project: lazy(() => import("@/components/Spaces/SpaceDialog/SpaceDialog")),
  inviteUser: lazy(() => import("@/components/Spaces/InviteMembers/InviteMembersDialog")),
};

// Asked over whatever dialog is open, so it is not one of the kinds above.
const LeaveSpaceConfirm = lazy(() => import("@/components/Spaces/LeaveSpaceConfirm"));

// Kinds the dashboard already opens whose screens come later, by their title's key.
const COMING_SOON: Readonly<Record<string, string>> = {
  task: "dashboard.create.task",
  event: "dashboard.create.event",
  privat: "dashboard.create.message",
  tag: "dashboard.create.list",
  doc: "dashboard.create.doc",
  folder: "dashboard.create.doc_folder",
  upload: "dashboard.create.upload",
  search: "dashboard.search",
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

function OpenDialog({ type }: { type: string | undefined }) {
  const Dialog = dialogFor(type);
  const comingSoon = comingSoonTitle(type);
  if (!Dialog) return comingSoon ? <ComingSoonDialog key={type} titleKey={comingSoon} /> : null;
  return <Dialog />;
}

/** Renders the dialog the dashboard store names, and the leave question when asked. */
export default function DialogHost() {
  const type = useDashboardStore((state) => state.modal?.type);
  const leaving = useLeaveConfirmation((state) => state.space !== null);
  // Apart, so loading one never hides the other.
  return (
    <>
      <Suspense fallback={null}>
        <OpenDialog type={type} />
      </Suspense>
      {leaving && (
        <Suspense fallback={null}>
          <LeaveSpaceConfirm />
        </Suspense>
      )}
    </>
  );
}

import { lazy, Suspense, type ComponentType, type LazyExoticComponent } from "react";
import { useDashboardStore } from "@/components/stores";

type DialogComponent = LazyExoticComponent<ComponentType>;

// The one map from dialog kinds to dialogs. Each dialog's code loads the first
// time it opens, so the dashboard does not carry dialogs nobody opened.
const DIALOGS: Readonly<Record<string, DialogComponent>> = {
  welcomeuser: lazy(() => import("./WelcomeUser/WelcomeUserDialog")),
};

/** The dialog of a kind; kinds whose screens are not part of the client yet have none. */
export function dialogFor(type: string | undefined): DialogComponent | null {
  return type !== undefined && Object.hasOwn(DIALOGS, type) ? DIALOGS[type] : null;
}

/** Renders the dialog the dashboard store names. */
export default function DialogHost() {
  const type = useDashboardStore((state) => state.modal?.type);
  const Dialog = dialogFor(type);
  if (!Dialog) return null;
  return (
    <Suspense fallback={null}>
      <Dialog />
    </Suspense>
  );
}

import { useDashboardStore } from "@/components/stores";

/**
 * Renders the dialog the dashboard store names. Dialogs whose screens are not
 * part of the client yet show nothing.
 */
export default function DialogHost() {
  const modal = useDashboardStore((state) => state.modal);
  if (modal === null) return null;
  return null;
}

import { showToast } from "@/cindera";

/** The product logo shown on the service's error toasts. */
export const LOGO_ICON = "/images/logos/Logo.svg";

/** Shows a service error as the service worded it. */
export function toastServiceError(message: string): void {
  showToast({ variant: "info", icon: LOGO_ICON, title: "", description: message });
}

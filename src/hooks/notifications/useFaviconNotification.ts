import { setNotificationFavicon } from "./favicon";

export function useFaviconNotification() {
  return { setNotificationFavicon };
}

import { APP_WEB_DOMAIN, DEV_HOSTS } from "@/utils/constants/settings";
import { teamPageAddress } from "./teamLogic";

/** Loads a page of a team's web origin (a full load: the team changes with it). */
export function moveToTeamPage(slug: string | null | undefined, path: string): void {
  const { location } = window;
  window.location.assign(
    teamPageAddress(slug, location, APP_WEB_DOMAIN, path, location.search, DEV_HOSTS),
  );
}

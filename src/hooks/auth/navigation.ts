import { APP_WEB_DOMAIN } from "@/utils/constants/settings";
import { carriedSearch } from "./query";
import { teamAddress } from "./teamOrigin";

/** Loads the team's web origin (the current one on a development origin) at its root. */
export function moveToTeamOrigin(slug: string | null | undefined, search: string): void {
  window.location.assign(teamAddress(slug, window.location, APP_WEB_DOMAIN, carriedSearch(search)));
}

/** Loads the current origin's root; the route table takes it on from there. */
export function moveToRoot(search: string): void {
  window.location.assign(`${window.location.origin}/${carriedSearch(search)}`);
}

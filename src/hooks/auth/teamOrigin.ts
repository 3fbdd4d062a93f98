import { isLocalhost } from "@/utils/helpers/is-localhost";

/** The origin every team without a slug of its own shares. */
export const DEFAULT_TEAM_SLUG = "app";

// The slug becomes the first label of a host name: letters, digits and "-"
// only, so nothing from the service can point the browser at another site.
const SLUG = /^[A-Za-z0-9-]{1,63}$/;

export function isTeamSlug(value: string): boolean {
  return SLUG.test(value);
}

export interface Place {
  protocol: string;
  host: string;
  hostname: string;
}

/**
 * The host of a team's web origin: its slug (or "app") followed by "." and the
 * service's web domain. On a development origin the current host stays. A
 * value that is not a slug is refused: the current host stays too.
 */
export function teamHost(
  slug: string | null | undefined,
  place: Place,
  webDomain: string,
  devHosts?: readonly string[],
): string {
  if (isLocalhost(place, devHosts)) return place.host;
  const name = slug || DEFAULT_TEAM_SLUG;
  if (!isTeamSlug(name)) {
    console.warn("Ignoring a team address that is not a slug");
    return place.host;
  }
  return `${name}.${webDomain}`;
}

/** The address the browser moves to after signing in: the team origin's root and the query. */
export function teamAddress(
  slug: string | null | undefined,
  place: Place,
  webDomain: string,
  search: string,
  devHosts?: readonly string[],
): string {
  return `${place.protocol}//${teamHost(slug, place, webDomain, devHosts)}/${search}`;
}

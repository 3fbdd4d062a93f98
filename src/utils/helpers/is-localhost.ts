import { DEV_HOSTS } from "@/utils/constants/settings";

type Place = string | { hostname: string };

function hostName(location: Place): string | null {
  if (typeof location !== "string") return location.hostname;
  try {
    return new URL(location).hostname;
  } catch {
    return null;
  }
}

function ipv4(host: string): number[] | null {
  const parts = host.split(".");
  if (parts.length !== 4 || !parts.every((part) => /^\d{1,3}$/.test(part))) return null;
  const numbers = parts.map(Number);
  return numbers.every((value) => value <= 255) ? numbers : null;
}

/**
 * The development-origin test, on the parsed host name: loopback, the private
 * 192.168.x.y and 10.0.x.y networks, and the development and staging hosts of
 * the build. On such an origin the client never moves to a team's web origin.
 */
export function isLocalhost(location: Place, devHosts: readonly string[] = DEV_HOSTS): boolean {
  const parsed = hostName(location);
  if (parsed === null || parsed === "") return false;
  const host = parsed
    .toLowerCase()
    .replace(/^\[|\]$/g, "")
    .replace(/\.$/, "");
  if (host === "localhost" || host.endsWith(".localhost") || host === "::1") return true;
  const address = ipv4(host);
  if (address !== null) {
    const [a, b] = address;
    return a === 127 || (a === 192 && b === 168) || (a === 10 && b === 0);
  }
  return devHosts.some((devHost) => devHost.toLowerCase() === host);
}

import { isAbsolute, relative, resolve, sep } from "node:path";

/**
 * Maps a URL path to a file inside `root`, or null when it would leave it.
 * The path is percent-decoded first, so "%2f.." cannot slip past; NUL bytes
 * and backslashes (a separator on some systems) are refused outright.
 */
export function resolveInside(root: string, urlPath: string): string | null {
  let decoded: string;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes("\0") || decoded.includes("\\")) return null;
  const base = resolve(root);
  const target = resolve(base, `.${sep}${decoded}`);
  return isInside(base, target) ? target : null;
}

/** True when `target` is `root` or lies below it (both already resolved). */
export function isInside(root: string, target: string): boolean {
  const rel = relative(root, target);
  return rel === "" || (rel !== ".." && !rel.startsWith(`..${sep}`) && !isAbsolute(rel));
}

import { randomBytes } from "node:crypto";
import type { Db } from "../../db/open.js";

// A team's slug is the first label of its web origin (<slug>.<web domain>), so
// it may hold only letters, digits and "-": anything else could change which
// host the client moves to.
const SLUG = /^[A-Za-z0-9-]{1,63}$/;

// Names that are origins of their own rather than a team's.
const RESERVED = new Set(["app", "www", "api"]);

export function isTeamSlug(value: string): boolean {
  return SLUG.test(value);
}

/** The slug a stored value stands for: itself when it is one, else null. */
export function validSlugOrNull(value: string | null | undefined): string | null {
  return value && isTeamSlug(value) ? value : null;
}

function baseSlug(name: string): string {
  const slug = name
    .normalize("NFKD")
    .replace(/[\u0300-\u036f]/g, "")
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "")
    .slice(0, 40)
    .replace(/-+$/, "");
  return slug === "" || RESERVED.has(slug) ? "team" : slug;
}

function taken(db: Db, slug: string): boolean {
  return db.prepare("SELECT 1 FROM teams WHERE url = ? COLLATE NOCASE").get(slug) !== undefined;
}

/** A free slug for a new team, made from its name. */
export function newTeamSlug(db: Db, name: string): string {
  const base = baseSlug(name);
  if (!taken(db, base)) return base;
  for (;;) {
    const candidate = `${base}-${randomBytes(3).toString("hex")}`;
    if (!taken(db, candidate)) return candidate;
  }
}

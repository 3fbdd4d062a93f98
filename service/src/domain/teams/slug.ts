import { randomBytes } from "node:crypto";
import type { Db } from "../../db/database.js";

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

/** The team holding a slug, whatever its case (origins ignore case). */
export async function slugHolder(db: Db, slug: string): Promise<string | null> {
  const row = await db
    .selectFrom("teams")
    .select("id")
    .where((eb) => eb(eb.fn("lower", ["url"]), "=", slug.toLowerCase()))
    .executeTakeFirst();
  return row?.id ?? null;
}

/** A free slug for a new team, made from its name. */
export async function newTeamSlug(db: Db, name: string): Promise<string> {
  const base = baseSlug(name);
  if ((await slugHolder(db, base)) === null) return base;
  for (;;) {
    const candidate = `${base}-${randomBytes(3).toString("hex")}`;
    if ((await slugHolder(db, candidate)) === null) return candidate;
  }
}

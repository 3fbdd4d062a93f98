import { afterEach, describe, expect, it } from "vitest";
import {
  checkAccountToken,
  issueAccountToken,
  spendAccountToken,
} from "../src/domain/accounts/account-tokens.js";
import { createAccount } from "../src/domain/accounts/accounts.js";
import { isTeamSlug, newTeamSlug } from "../src/domain/teams/slug.js";
import { teamRecord } from "../src/domain/teams/teams.js";
import { openDatabase } from "../src/db/database.js";
import { sql, value } from "./helpers/db.js";
import { freshDatabase } from "./helpers/databases.js";

// Databases opened by a test, closed and dropped after it.
const cleanUps: (() => Promise<void>)[] = [];
afterEach(async () => {
  for (const cleanUp of cleanUps.splice(0).reverse()) await cleanUp();
});

async function account() {
  const { target, drop } = await freshDatabase();
  cleanUps.push(drop);
  const { db, close } = await openDatabase(target);
  cleanUps.push(close);
  const userId = await createAccount(db, {
    email: "rules@example.com",
    firstname: "Rule",
    lastname: "Keeper",
    passwordHash: null,
    login: "email",
    confirmed: false,
  });
  return { db, userId };
}

describe("link secrets", () => {
  it("work once, for their own account and purpose, until they expire", async () => {
    const { db, userId } = await account();
    const issuedAt = new Date("2030-01-01T00:00:00Z");
    const token = await issueAccountToken(db, userId, "reset", { now: issuedAt });
    const at = (minutes: number) => new Date(issuedAt.getTime() + minutes * 60_000);

    expect(await checkAccountToken(db, userId, "verify", token, at(1))).toEqual({
      ok: false,
      reason: "unknown",
    });
    expect((await checkAccountToken(db, "0".repeat(24), "reset", token, at(1))).ok).toBe(false);
    expect(await checkAccountToken(db, userId, "reset", token, at(61))).toEqual({
      ok: false,
      reason: "expired",
    });
    const check = await checkAccountToken(db, userId, "reset", token, at(59));
    expect(check.ok).toBe(true);
    if (!check.ok) return;
    expect(await spendAccountToken(db, check.id)).toBe(true);
    expect(await spendAccountToken(db, check.id)).toBe(false);
    expect(await checkAccountToken(db, userId, "reset", token, at(30))).toEqual({
      ok: false,
      reason: "used",
    });
  });
});

describe("team slugs", () => {
  it.each([
    ["acme", true],
    ["Team-42", true],
    ["a".repeat(63), true],
    ["a".repeat(64), false],
    ["", false],
    ["evil.com", false],
    ["acme/x", false],
    ["acme:80", false],
    ["acme@evil", false],
    ["ünï", false],
  ])("%j is a slug: %s", (value, expected) => {
    expect(isTeamSlug(value)).toBe(expected);
  });

  it("are made from the team's name, free and never a reserved origin", async () => {
    const { db } = await account();
    expect(await newTeamSlug(db, "Zoë's Team!")).toBe("zoe-s-team");
    expect(await newTeamSlug(db, "App")).toBe("team");
    expect(await newTeamSlug(db, "Rule's Team")).toMatch(/^rule-s-team-[0-9a-f]{6}$/);
  });

  it("answer the shared origin for a stored value that is not a slug", async () => {
    const { db, userId } = await account();
    const teamId = await value(db, sql`SELECT current_team_id FROM users WHERE id = ${userId}`);
    await sql`UPDATE teams SET url = ${"evil.example/x"} WHERE id = ${teamId}`.execute(db);
    expect((await teamRecord(db, teamId!))?.url).toBe("app");
  });
});

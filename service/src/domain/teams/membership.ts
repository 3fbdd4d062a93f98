import { inTransaction, type Db } from "../../db/database.js";
import { activateTeamMember } from "../accounts/accounts.js";
import { newId } from "../ids.js";
import { settleCurrentTeam } from "../users/account.js";
import { setCurrentTeam } from "../users/users.js";
import { newTeamSlug } from "./slug.js";

export const LAST_TEAM_MESSAGE = "This is your last Team. You cannot leave your last team.";

async function memberStatus(db: Db, teamId: string, userId: string): Promise<string | null> {
  const row = await db
    .selectFrom("team_members")
    .select("status")
    .where("team_id", "=", teamId)
    .where("user_id", "=", userId)
    .executeTakeFirst();
  return row?.status ?? null;
}

/** True when the user has a row in the team, active or invited. */
export async function belongsToTeam(db: Db, teamId: string, userId: string): Promise<boolean> {
  return (await memberStatus(db, teamId, userId)) !== null;
}

export async function activeTeamCount(db: Db, userId: string): Promise<number> {
  const { count } = await db
    .selectFrom("team_members")
    .select((eb) => eb.fn.countAll<number>().as("count"))
    .where("user_id", "=", userId)
    .where("status", "=", "active")
    .executeTakeFirstOrThrow();
  return Number(count);
}

/** Everyone with a row in the team. */
export async function teamPeople(db: Db, teamId: string): Promise<string[]> {
  const rows = await db
    .selectFrom("team_members")
    .select("user_id")
    .where("team_id", "=", teamId)
    .execute();
  return rows.map((row) => row.user_id);
}

/** A new team with the creator as its only member (and a personal space there). */
export async function createTeam(
  db: Db,
  fields: { name: string; logo: string | null; creatorId: string },
  now = new Date(),
): Promise<string> {
  const id = newId();
  const at = now.toISOString();
  await inTransaction(db, async (db) => {
    await db
      .insertInto("teams")
      .values({
        id,
        name: fields.name,
        logo: fields.logo,
        url: await newTeamSlug(db, fields.name),
        created_by: fields.creatorId,
        created_at: at,
        updated_at: at,
      })
      .execute();
    await activateTeamMember(db, id, fields.creatorId, now);
  });
  return id;
}

/**
 * Takes a user out of a team and its spaces. An active member left without any
 * team gets a fresh one of their own, so an account never ends up with nowhere
 * to work. Answers the user's current team afterwards (null for an invitee
 * without any team).
 */
export function removeFromTeam(
  db: Db,
  teamId: string,
  userId: string,
  now = new Date(),
): Promise<string | null> {
  return inTransaction(db, async (db) => {
    const wasActive = (await memberStatus(db, teamId, userId)) === "active";
    await db
      .deleteFrom("team_members")
      .where("team_id", "=", teamId)
      .where("user_id", "=", userId)
      .execute();
    await db
      .deleteFrom("project_members")
      .where("user_id", "=", userId)
      .where("project_id", "in", (eb) =>
        eb.selectFrom("projects").select("id").where("team_id", "=", teamId),
      )
      .execute();
    await db
      .deleteFrom("privat_members")
      .where("user_id", "=", userId)
      .where("privat_id", "in", (eb) =>
        eb.selectFrom("privats").select("id").where("team_id", "=", teamId),
      )
      .execute();
    // Open invitations to this team would bring them straight back.
    await db
      .deleteFrom("invitations")
      .where("team_id", "=", teamId)
      .where("user_id", "=", userId)
      .where("accepted_at", "is", null)
      .execute();
    const current = await settleCurrentTeam(db, userId);
    if (current || !wasActive) return current;
    const user = await db
      .selectFrom("users")
      .select(["firstname", "email"])
      .where("id", "=", userId)
      .executeTakeFirstOrThrow();
    const first = user.firstname.trim() || user.email.split("@")[0];
    const own = await createTeam(
      db,
      { name: `${first}'s Team`, logo: null, creatorId: userId },
      now,
    );
    await db.updateTable("users").set({ current_team_id: own }).where("id", "=", userId).execute();
    return own;
  });
}

/**
 * Makes a team the user's current one. Answers the team they worked in before
 * (null when it is the same), whose members are to hear of it too.
 */
export async function switchCurrentTeam(
  db: Db,
  userId: string,
  teamId: string,
): Promise<string | null> {
  const row = await db
    .selectFrom("users")
    .select("current_team_id")
    .where("id", "=", userId)
    .executeTakeFirst();
  const before = row?.current_team_id ?? null;
  await setCurrentTeam(db, userId, teamId);
  return before && before !== teamId ? before : null;
}

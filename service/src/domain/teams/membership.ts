import { inTransaction, type Db } from "../../db/database.js";
import { newId } from "../ids.js";
import { addSpaceMember, personalSpaceOf } from "../spaces/membership.js";
import { createSpace } from "../spaces/space-writes.js";
import { settleCurrentTeam } from "../users/current-team.js";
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

const PERSONAL_SPACE = { name: "Personal", color: "#64748B" } as const;

/** Makes the user an active member of the team, with a personal space there. */
export async function activateTeamMember(
  db: Db,
  teamId: string,
  userId: string,
  now = new Date(),
): Promise<void> {
  await db
    .insertInto("team_members")
    .values({ team_id: teamId, user_id: userId, status: "active", created_at: now.toISOString() })
    .onConflict((oc) => oc.columns(["team_id", "user_id"]).doUpdateSet({ status: "active" }))
    .execute();
  if (!(await personalSpaceOf(db, userId, teamId))) {
    const id = await createSpace(db, { teamId, ...PERSONAL_SPACE, ownerId: userId }, now);
    await addSpaceMember(db, id, userId, now);
  }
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

import { hashPassword } from "../auth/passwords.js";
import { inTransaction, type Db } from "../db/database.js";
import { seedChats } from "./demo-chats.js";
import { seedContent } from "./demo-content.js";
import { DEMO_ACCOUNTS, DEMO_TEAMS } from "./demo-data.js";
import { seedPeople } from "./demo-people.js";
import { seedWork } from "./demo-work.js";
import { seedContext } from "./seed-context.js";

export async function isEmpty(db: Db): Promise<boolean> {
  const anyone = await db.selectFrom("users").select("id").limit(1).executeTakeFirst();
  return anyone === undefined;
}

export interface SeedSummary {
  teams: number;
  users: number;
  demoEmail: string;
}

/**
 * Fills an empty database with the demo workspace: two teams, four people
 * (one in both teams), a personal space per person and team, shared spaces
 * with states, tasks, tags, a list, chats, folders, files, docs and events.
 * Names and e-mails are fixed; ids are fresh on every run.
 */
export async function seedDemoWorkspace(db: Db, password: string): Promise<SeedSummary> {
  // Hash outside the transaction: it is the slow part.
  const hashes = await Promise.all(DEMO_ACCOUNTS.map(() => hashPassword(password)));
  const seed = seedContext();
  seedPeople(seed, hashes);
  const work = seedWork(seed);
  const chats = seedChats(seed, work);
  seedContent(seed, work, chats);
  await inTransaction(db, (db) => seed.rows.write(db));
  return {
    teams: DEMO_TEAMS.length,
    users: DEMO_ACCOUNTS.length,
    demoEmail: DEMO_ACCOUNTS[0].email,
  };
}

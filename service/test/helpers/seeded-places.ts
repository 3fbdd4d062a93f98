import type { RawBuilder } from "kysely";
import type { Db } from "../../src/db/database.js";
import { sql, value } from "./db.js";

/** Look-ups of seeded ids; a look-up that finds nothing throws at once. */
export function seedLookups(db: Db) {
  const one = async (query: RawBuilder<unknown>) => {
    const id = await value(db, query);
    if (!id) throw new Error(`nothing seeded for: ${query.compile(db).sql}`);
    return id;
  };
  const user = (email: string) => one(sql`SELECT id FROM users WHERE email = ${email}`);
  return {
    one,
    user,
    space: (name: string) => one(sql`SELECT id FROM projects WHERE name = ${name}`),
    team: (url: string) => one(sql`SELECT id FROM teams WHERE url = ${url}`),
    /** The private chat of two accounts, by their emails. */
    privatOf: async (a: string, b: string) =>
      one(
        sql`SELECT a.privat_id FROM privat_members a JOIN privat_members b ON a.privat_id = b.privat_id
         WHERE a.user_id = ${await user(a)} AND b.user_id = ${await user(b)}`,
      ),
  };
}

/** Ids of the seeded records the place and event tests work with. */
export async function seededPlaces(db: Db) {
  const { one, space, user, privatOf } = seedLookups(db);
  const demoUser = await user("demo@tessaloom.local");
  const demoTeam = await one(sql`SELECT id FROM teams WHERE url = 'demo'`);
  return {
    demoTeam,
    northwindTeam: await one(sql`SELECT id FROM teams WHERE url = 'northwind'`),
    demoUser,
    alexUser: await user("alex@tessaloom.local"),
    samUser: await user("sam@tessaloom.local"),
    robinUser: await user("robin@northwind.local"),
    web: await space("Website Relaunch"),
    marketing: await space("Marketing"),
    ops: await space("Northwind Ops"),
    demoPersonal: await one(
      sql`SELECT id FROM projects WHERE owner_id = ${demoUser} AND team_id = ${demoTeam} AND is_personal = 1`,
    ),
    designs: await one(sql`SELECT id FROM folders WHERE name = 'Designs'`),
    specs: await one(sql`SELECT id FROM folders WHERE name = 'Specs'`),
    campaigns: await one(sql`SELECT id FROM folders WHERE name = 'Campaigns'`),
    brandFile: await one(sql`SELECT id FROM files WHERE name = 'brand-guidelines.pdf'`),
    notesFile: await one(sql`SELECT id FROM files WHERE name = 'sprint-notes.txt'`),
    floorFile: await one(sql`SELECT id FROM files WHERE name = 'floor-plan.pdf'`),
    checklistDoc: await one(sql`SELECT id FROM docs WHERE title = 'Launch checklist'`),
    ideasDoc: await one(sql`SELECT id FROM docs WHERE title = 'Campaign ideas'`),
    handbookDoc: await one(sql`SELECT id FROM docs WHERE title = 'Office handbook'`),
    webTask: await one(sql`SELECT id FROM tasks WHERE name = 'Set up analytics'`),
    marketingTask: await one(sql`SELECT id FROM tasks WHERE name = 'Book the podcast slot'`),
    opsTask: await one(sql`SELECT id FROM tasks WHERE name = 'Order new laptops'`),
    demoAlexChat: await privatOf("demo@tessaloom.local", "alex@tessaloom.local"),
    samRobinChat: await privatOf("sam@tessaloom.local", "robin@northwind.local"),
    standup: await one(sql`SELECT id FROM meetingrooms WHERE name = 'Daily standup'`),
    planning: await one(sql`SELECT id FROM events WHERE title = 'Sprint planning'`),
    review: await one(sql`SELECT id FROM events WHERE title = 'Design review'`),
    quarterly: await one(sql`SELECT id FROM events WHERE title = 'Quarterly review'`),
  };
}

export type SeededPlaces = Awaited<ReturnType<typeof seededPlaces>>;

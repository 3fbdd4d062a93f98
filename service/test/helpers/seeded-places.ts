import type Database from "better-sqlite3";

/** Look-ups of seeded ids; a look-up that finds nothing throws at once. */
export function seedLookups(db: Database.Database) {
  const one = (sql: string, ...params: string[]) => {
    const id = db
      .prepare(sql)
      .pluck()
      .get(...params) as string | undefined;
    if (!id) throw new Error(`nothing seeded for: ${sql} ${params.join(", ")}`);
    return id;
  };
  const user = (email: string) => one("SELECT id FROM users WHERE email = ?", email);
  return {
    one,
    user,
    space: (name: string) => one("SELECT id FROM projects WHERE name = ?", name),
    team: (url: string) => one("SELECT id FROM teams WHERE url = ?", url),
    /** The private chat of two accounts, by their emails. */
    privatOf: (a: string, b: string) =>
      one(
        `SELECT a.privat_id FROM privat_members a JOIN privat_members b ON a.privat_id = b.privat_id
         WHERE a.user_id = ? AND b.user_id = ?`,
        user(a),
        user(b),
      ),
  };
}

/** Ids of the seeded records the place and event tests work with. */
export function seededPlaces(db: Database.Database) {
  const { one, space, user, privatOf } = seedLookups(db);
  const demoUser = user("demo@tessaloom.local");
  const alexUser = user("alex@tessaloom.local");
  const samUser = user("sam@tessaloom.local");
  const robinUser = user("robin@northwind.local");
  const demoTeam = one("SELECT id FROM teams WHERE url = 'demo'");
  return {
    demoTeam,
    northwindTeam: one("SELECT id FROM teams WHERE url = 'northwind'"),
    demoUser,
    alexUser,
    samUser,
    robinUser,
    web: space("Website Relaunch"),
    marketing: space("Marketing"),
    ops: space("Northwind Ops"),
    demoPersonal: one(
      "SELECT id FROM projects WHERE owner_id = ? AND team_id = ? AND is_personal = 1",
      demoUser,
      demoTeam,
    ),
    designs: one("SELECT id FROM folders WHERE name = 'Designs'"),
    specs: one("SELECT id FROM folders WHERE name = 'Specs'"),
    campaigns: one("SELECT id FROM folders WHERE name = 'Campaigns'"),
    brandFile: one("SELECT id FROM files WHERE name = 'brand-guidelines.pdf'"),
    notesFile: one("SELECT id FROM files WHERE name = 'sprint-notes.txt'"),
    floorFile: one("SELECT id FROM files WHERE name = 'floor-plan.pdf'"),
    checklistDoc: one("SELECT id FROM docs WHERE title = 'Launch checklist'"),
    ideasDoc: one("SELECT id FROM docs WHERE title = 'Campaign ideas'"),
    handbookDoc: one("SELECT id FROM docs WHERE title = 'Office handbook'"),
    webTask: one("SELECT id FROM tasks WHERE name = 'Set up analytics'"),
    marketingTask: one("SELECT id FROM tasks WHERE name = 'Book the podcast slot'"),
    opsTask: one("SELECT id FROM tasks WHERE name = 'Order new laptops'"),
    demoAlexChat: privatOf("demo@tessaloom.local", "alex@tessaloom.local"),
    samRobinChat: privatOf("sam@tessaloom.local", "robin@northwind.local"),
    standup: one("SELECT id FROM meetingrooms WHERE name = 'Daily standup'"),
    planning: one("SELECT id FROM events WHERE title = 'Sprint planning'"),
    review: one("SELECT id FROM events WHERE title = 'Design review'"),
    quarterly: one("SELECT id FROM events WHERE title = 'Quarterly review'"),
  };
}

export type SeededPlaces = ReturnType<typeof seededPlaces>;

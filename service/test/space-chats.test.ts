import type { RawBuilder } from "kysely";
import { describe, expect, it } from "vitest";
import { openDatabase } from "../src/db/database.js";
import { spacesOfMember } from "../src/domain/spaces/spaces.js";
import { seedDemoWorkspace } from "../src/seed/demo-workspace.js";
import { freshDatabase } from "./helpers/databases.js";
import { sql, value } from "./helpers/db.js";

describe("a space's chat in the space list", () => {
  it("is not moved or counted unread by activity entries, only by messages", async () => {
    const { target, drop } = await freshDatabase();
    const { db, close } = await openDatabase(target);
    try {
      await seedDemoWorkspace(db, "x");
      const id = async (query: RawBuilder<unknown>) => (await value(db, query))!;
      const demo = await id(sql`SELECT id FROM users WHERE email = 'demo@tessaloom.local'`);
      const alex = await id(sql`SELECT id FROM users WHERE email = 'alex@tessaloom.local'`);
      const team = await id(sql`SELECT id FROM teams WHERE name = 'Tessaloom Demo'`);
      const web = await id(sql`SELECT id FROM projects WHERE name = 'Website Relaunch'`);
      const webOf = async () =>
        (await spacesOfMember(db, demo, team)).find((space) => space.id === web)!;
      const before = await webOf();

      const post = (n: number, type: string, at: string) =>
        db
          .insertInto("messages")
          .values({
            id: `m${n}`.padEnd(24, "0"),
            author_id: alex,
            body: "",
            type,
            project_id: web,
            created_at: at,
            updated_at: at,
          })
          .execute();
      await post(1, "Activity", "2099-01-01T00:00:00.000Z");
      await post(2, "videoactivity", "2099-01-02T00:00:00.000Z");
      expect(await webOf()).toMatchObject({
        lastMessage: before.lastMessage,
        unread: before.unread,
      });

      await post(3, "text", "2099-01-03T00:00:00.000Z");
      expect(await webOf()).toMatchObject({
        lastMessage: "2099-01-03T00:00:00.000Z",
        unread: (before.unread ?? 0) + 1,
      });
    } finally {
      await close();
      await drop();
    }
  });
});

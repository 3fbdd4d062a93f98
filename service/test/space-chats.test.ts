import { describe, expect, it } from "vitest";
import { openDatabase } from "../src/db/open.js";
import { spacesOfMember } from "../src/domain/spaces/spaces.js";
import { seedDemoWorkspace } from "../src/seed/demo-workspace.js";

describe("a space's chat in the space list", () => {
  it("is not moved or counted unread by activity entries, only by messages", async () => {
    const db = openDatabase(":memory:");
    await seedDemoWorkspace(db, "x");
    const id = (sql: string) => db.prepare(sql).pluck().get() as string;
    const demo = id("SELECT id FROM users WHERE email = 'demo@tessaloom.local'");
    const alex = id("SELECT id FROM users WHERE email = 'alex@tessaloom.local'");
    const team = id("SELECT id FROM teams WHERE name = 'Tessaloom Demo'");
    const web = id("SELECT id FROM projects WHERE name = 'Website Relaunch'");
    const webOf = () => spacesOfMember(db, demo, team).find((space) => space.id === web)!;
    const before = webOf();

    const post = (n: number, type: string, at: string) =>
      db
        .prepare(
          `INSERT INTO messages (id, author_id, body, type, project_id, created_at, updated_at)
           VALUES (?, ?, '', ?, ?, ?, ?)`,
        )
        .run(`m${n}`.padEnd(24, "0"), alex, type, web, at, at);
    post(1, "Activity", "2099-01-01T00:00:00.000Z");
    post(2, "videoactivity", "2099-01-02T00:00:00.000Z");
    expect(webOf()).toMatchObject({ lastMessage: before.lastMessage, unread: before.unread });

    post(3, "text", "2099-01-03T00:00:00.000Z");
    expect(webOf()).toMatchObject({
      lastMessage: "2099-01-03T00:00:00.000Z",
      unread: (before.unread ?? 0) + 1,
    });
    db.close();
  });
});

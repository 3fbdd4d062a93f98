import { hashPassword } from "../auth/passwords.js";
import type { Db } from "../db/open.js";
import { newId } from "../domain/ids.js";
import { DEMO_ACCOUNTS, DEMO_TEAMS, DEFAULT_TASK_DESCRIPTION, paragraphs } from "./demo-data.js";

type Row = Record<string, string | number | null | Buffer>;

// Table and column names below are fixed in this file; only values are bound.
function put(db: Db, table: string, row: Row): void {
  const columns = Object.keys(row);
  db.prepare(
    `INSERT INTO ${table} (${columns.join(", ")}) VALUES (${columns.map(() => "?").join(", ")})`,
  ).run(...columns.map((column) => row[column]));
}

export function isEmpty(db: Db): boolean {
  return db.prepare("SELECT COUNT(*) FROM users").pluck().get() === 0;
}

export interface SeedSummary {
  teams: number;
  users: number;
  demoEmail: string;
}

const MINUTE = 60_000;
const DAY = 24 * 60 * MINUTE;

/**
 * Fills an empty database with the demo workspace: two teams, four people
 * (one in both teams), a personal space per person and team, shared spaces
 * with states, tasks, tags, a list, chats, folders, files, docs and events.
 * Names and e-mails are fixed; ids are fresh on every run.
 */
export async function seedDemoWorkspace(db: Db, password: string): Promise<SeedSummary> {
  // Hash outside the transaction: it is the slow part.
  const hashes = await Promise.all(DEMO_ACCOUNTS.map(() => hashPassword(password)));
  const now = Date.now();
  const at = (offsetMs: number) => new Date(now + offsetMs).toISOString();
  const created = at(-14 * DAY);

  db.transaction(() => {
    const teamIds = new Map<string, string>();
    for (const team of DEMO_TEAMS) {
      const id = newId();
      teamIds.set(team.key, id);
      put(db, "teams", {
        id,
        name: team.name,
        logo: null,
        url: team.url,
        ambient_answers: 1,
        brain_mention: 1,
        reports_ai: 0,
        onboarding: JSON.stringify({
          role: "Manager",
          teamSize: "2-10",
          workType: ["Product"],
          currentTools: [],
          interestedFeatures: ["tasks", "chat", "docs"],
          setupWorkspace: true,
          configureWorkspace: true,
          initialModal: true,
          createdAt: created,
          updatedAt: created,
        }),
        created_at: created,
        updated_at: created,
      });
    }
    const team = (key: string) => teamIds.get(key)!;

    const userIds = new Map<string, string>();
    DEMO_ACCOUNTS.forEach((account, index) => {
      const id = newId();
      userIds.set(account.key, id);
      put(db, "users", {
        id,
        email: account.email,
        password_hash: hashes[index],
        firstname: account.firstname,
        lastname: account.lastname,
        language: "en",
        role: account.role,
        logged: 1,
        login: "email",
        is_auth: 1,
        current_team_id: team(account.teams[0]),
        created_at: created,
        updated_at: created,
      });
      for (const teamKey of account.teams) {
        put(db, "team_members", {
          team_id: team(teamKey),
          user_id: id,
          status: "active",
          created_at: created,
        });
      }
    });
    const user = (key: string) => userIds.get(key)!;
    put(db, "settings", {
      id: newId(),
      user_id: user("demo"),
      name: "darkmode",
      active: 0,
      created_at: created,
      updated_at: created,
    });

    // Spaces: a personal one per person and team, then the shared ones.
    const spaceIds = new Map<string, string>();
    const sidebarPositions = new Map<string, number>();
    const addSpace = (
      key: string,
      teamKey: string,
      fields: { name: string; color: string; key?: string; description?: string; owner?: string },
      members: string[],
    ) => {
      const id = newId();
      spaceIds.set(key, id);
      put(db, "projects", {
        id,
        team_id: team(teamKey),
        name: fields.name,
        color: fields.color,
        key: fields.key ?? null,
        description: fields.description ?? null,
        type: fields.owner ? "personal" : "team",
        is_personal: fields.owner ? 1 : 0,
        owner_id: fields.owner ? user(fields.owner) : null,
        created_at: created,
        updated_at: created,
      });
      // Each member's sidebar lists spaces in the order they were added.
      for (const member of members) {
        const position = (sidebarPositions.get(member) ?? 0) + 1024;
        sidebarPositions.set(member, position);
        put(db, "project_members", {
          project_id: id,
          user_id: user(member),
          position,
          updated: null,
          created_at: created,
        });
      }
      const states = [
        ["To Do", 1],
        ["In Progress", 4],
        ["Review", 7],
        ["Done", 10],
      ] as const;
      states.forEach(([value, icon], position) =>
        put(db, "task_states", {
          id: newId(),
          project_id: id,
          value,
          position,
          icon,
          created_at: created,
        }),
      );
      return id;
    };
    for (const account of DEMO_ACCOUNTS) {
      for (const teamKey of account.teams) {
        addSpace(
          `personal:${account.key}:${teamKey}`,
          teamKey,
          { name: "Personal", color: "#64748B", owner: account.key },
          [account.key],
        );
      }
    }
    const web = addSpace(
      "web",
      "demo",
      {
        name: "Website Relaunch",
        color: "#4F46E5",
        key: "WEB",
        description: "The new public website, from copy to launch.",
      },
      ["demo", "alex", "sam"],
    );
    const marketing = addSpace(
      "marketing",
      "demo",
      { name: "Marketing", color: "#F59E0B", key: "MKT", description: "Campaigns and content." },
      ["demo", "alex"],
    );
    const ops = addSpace(
      "ops",
      "northwind",
      { name: "Northwind Ops", color: "#10B981", key: "OPS", description: "Running the studio." },
      ["sam", "robin"],
    );

    const stateOf = (projectId: string, value: string) =>
      db
        .prepare("SELECT id FROM task_states WHERE project_id = ? AND value = ?")
        .pluck()
        .get(projectId, value) as string;

    const addTag = (projectId: string, name: string, color: string, isSprint = false) => {
      const id = newId();
      put(db, "tags", {
        id,
        project_id: projectId,
        name,
        color,
        is_sprint: isSprint ? 1 : 0,
        author_id: user("demo"),
        created_at: created,
        updated_at: created,
      });
      return id;
    };
    const design = addTag(web, "Design", "#8B5CF6");
    const bug = addTag(web, "Bug", "#EF4444");
    const sprint = addTag(web, "Sprint 1", "#0EA5E9", true);
    const content = addTag(marketing, "Content", "#14B8A6");
    const facilities = addTag(ops, "Facilities", "#F97316");

    // Task numbers count up per space.
    const codes = new Map<string, number>();
    const positions = new Map<string, number>();
    const nextPosition = (group: string) => {
      const value = (positions.get(group) ?? 0) + 1024;
      positions.set(group, value);
      return value;
    };
    const addTask = (
      projectId: string,
      fields: {
        name: string;
        state: string;
        users: string[];
        deadlineDays?: number;
        priority?: number;
        tags?: string[];
        sprint?: string;
        parent?: string;
        completedDays?: number;
        hours?: number;
      },
    ) => {
      const id = newId();
      const code = (codes.get(projectId) ?? 0) + 1;
      codes.set(projectId, code);
      const stateId = stateOf(projectId, fields.state);
      put(db, "tasks", {
        id,
        project_id: projectId,
        id_code: String(code),
        name: fields.name,
        description: DEFAULT_TASK_DESCRIPTION,
        position_section: nextPosition(`section:${stateId}`),
        position_asignee: nextPosition(`assignee:${projectId}:${fields.users[0] ?? "none"}`),
        position_duedate: nextPosition(`duedate:${projectId}`),
        user_position: fields.parent ? nextPosition(`sub:${fields.parent}`) : null,
        state_id: stateId,
        state: fields.state,
        priority: fields.priority ?? null,
        deadline: fields.deadlineDays === undefined ? null : at(fields.deadlineDays * DAY),
        completed_at: fields.completedDays === undefined ? null : at(-fields.completedDays * DAY),
        length_hours: fields.hours ?? null,
        parent_task_id: fields.parent ?? null,
        sprint_id: fields.sprint ?? null,
        author_id: user("demo"),
        created_at: created,
        updated_at: created,
      });
      for (const member of fields.users)
        put(db, "task_users", { task_id: id, user_id: user(member) });
      for (const tag of fields.tags ?? []) put(db, "task_tags", { task_id: id, tag_id: tag });
      return id;
    };
    const copy = addTask(web, {
      name: "Draft the new homepage copy",
      state: "To Do",
      users: ["demo"],
      deadlineDays: 3,
      priority: 2,
      tags: [design],
      sprint,
      hours: 4,
    });
    addTask(web, {
      name: "Design the navigation",
      state: "In Progress",
      users: ["alex"],
      deadlineDays: 5,
      priority: 1,
      tags: [design],
      sprint,
    });
    const contactForm = addTask(web, {
      name: "Fix the contact form on mobile",
      state: "Review",
      users: ["sam"],
      deadlineDays: -1,
      priority: 3,
      tags: [bug],
      sprint,
    });
    addTask(web, {
      name: "Set up analytics",
      state: "Done",
      users: ["demo", "alex"],
      completedDays: 2,
    });
    addTask(web, { name: "Collect testimonials", state: "To Do", users: ["alex"], parent: copy });
    addTask(marketing, {
      name: "Plan the launch newsletter",
      state: "To Do",
      users: ["demo"],
      deadlineDays: 7,
      tags: [content],
    });
    addTask(marketing, { name: "Book the podcast slot", state: "In Progress", users: ["alex"] });
    addTask(spaceIds.get("personal:demo:demo")!, {
      name: "Read the getting-started guide",
      state: "To Do",
      users: ["demo"],
    });
    addTask(ops, {
      name: "Renew the office lease",
      state: "To Do",
      users: ["robin"],
      deadlineDays: 10,
      tags: [facilities],
    });
    addTask(ops, { name: "Order new laptops", state: "In Progress", users: ["sam"] });

    // Chats: private conversations and a meeting room per team.
    const addPrivat = (teamKey: string, members: string[]) => {
      const id = newId();
      put(db, "privats", {
        id,
        team_id: team(teamKey),
        name: null,
        inactive: 0,
        created_at: created,
        updated_at: created,
      });
      for (const member of members) {
        put(db, "privat_members", { privat_id: id, user_id: user(member), updated: null });
      }
      return id;
    };
    const demoAlex = addPrivat("demo", ["demo", "alex"]);
    const samAlex = addPrivat("demo", ["sam", "alex"]);
    const samRobin = addPrivat("northwind", ["sam", "robin"]);

    const addRoom = (teamKey: string, name: string, author: string) => {
      const id = newId();
      put(db, "meetingrooms", {
        id,
        team_id: team(teamKey),
        name,
        author_id: user(author),
        created_at: created,
        updated_at: created,
      });
      return id;
    };
    const standup = addRoom("demo", "Daily standup", "demo");
    addRoom("northwind", "Meeting with Robin", "robin");

    let minute = 0;
    const addMessage = (
      author: string,
      text: string,
      scope: { project?: string; privat?: string; task?: string; meetingroom?: string },
    ) => {
      minute += 7;
      const createdAt = at(-2 * DAY + minute * MINUTE);
      put(db, "messages", {
        id: newId(),
        author_id: user(author),
        body: paragraphs(text),
        type: "text",
        project_id: scope.project ?? null,
        privat_id: scope.privat ?? null,
        task_id: scope.task ?? null,
        meetingroom_id: scope.meetingroom ?? null,
        created_at: createdAt,
        updated_at: createdAt,
      });
      return createdAt;
    };
    addMessage("alex", "Morning! The navigation mock-ups are in the Designs folder.", {
      project: web,
    });
    const demoRead = addMessage("demo", "Thanks, I will review them this afternoon.", {
      project: web,
    });
    addMessage("sam", "The contact form fix is ready for review.", { project: web });
    addMessage("alex", "Newsletter draft is coming along.", { project: marketing });
    addMessage("alex", "Do you have a minute to go over the sprint?", { privat: demoAlex });
    addMessage("demo", "Sure, after lunch.", { privat: demoAlex });
    addMessage("sam", "Can you check the footer spacing?", { privat: samAlex });
    addMessage("demo", "Looks good on my phone now.", { task: contactForm });
    addMessage("sam", "Running five minutes late.", { meetingroom: standup });
    addMessage("robin", "Welcome to Northwind, Sam!", { project: ops });
    addMessage("robin", "Lease papers arrive on Monday.", { privat: samRobin });
    // The demo user has read the space chat up to their own message.
    db.prepare("UPDATE project_members SET updated = ? WHERE project_id = ? AND user_id = ?").run(
      demoRead,
      web,
      user("demo"),
    );

    // Folders, files and docs.
    const addFolder = (projectId: string, type: "files" | "docs", name: string) => {
      const id = newId();
      put(db, "folders", {
        id,
        project_id: projectId,
        type,
        name,
        level: 0,
        author_id: user("demo"),
        created_at: created,
        updated_at: created,
      });
      return id;
    };
    const designs = addFolder(web, "files", "Designs");
    const specs = addFolder(web, "docs", "Specs");
    const campaigns = addFolder(marketing, "docs", "Campaigns");

    const addFile = (
      teamKey: string,
      fields: {
        name: string;
        type: string;
        size: number;
        category: string;
        author: string;
        project?: string;
        privat?: string;
        folder?: string;
        shared?: boolean;
      },
    ) => {
      const id = newId();
      put(db, "files", {
        id,
        team_id: team(teamKey),
        project_id: fields.project ?? null,
        privat_id: fields.privat ?? null,
        folder_id: fields.folder ?? null,
        name: fields.name,
        type: fields.type,
        size: fields.size,
        shared: fields.shared ? 1 : 0,
        location: `${team(teamKey)}/${id}/${fields.name}`,
        category: fields.category,
        author_id: user(fields.author),
        created_at: created,
        updated_at: created,
      });
    };
    addFile("demo", {
      name: "navigation-mockup.png",
      type: "image/png",
      size: 245_760,
      category: "media",
      author: "alex",
      project: web,
      folder: designs,
    });
    addFile("demo", {
      name: "brand-guidelines.pdf",
      type: "application/pdf",
      size: 1_048_576,
      category: "document",
      author: "demo",
      project: web,
      shared: true,
    });
    addFile("demo", {
      name: "sprint-notes.txt",
      type: "text/plain",
      size: 2_048,
      category: "document",
      author: "alex",
      privat: demoAlex,
    });
    addFile("northwind", {
      name: "floor-plan.pdf",
      type: "application/pdf",
      size: 524_288,
      category: "document",
      author: "robin",
      project: ops,
    });

    const addDoc = (
      projectId: string,
      fields: { title: string; emoji: string; text: string; folder?: string; shared?: boolean },
    ) =>
      put(db, "docs", {
        id: newId(),
        project_id: projectId,
        folder_id: fields.folder ?? null,
        title: fields.title,
        emoji: fields.emoji,
        shared: fields.shared ? 1 : 0,
        description: paragraphs(fields.text),
        author_id: user("demo"),
        created_at: created,
        updated_at: created,
      });
    addDoc(web, {
      title: "Project brief",
      emoji: "📝",
      folder: specs,
      text: "Goals, audience and timeline of the relaunch.",
    });
    addDoc(web, {
      title: "Launch checklist",
      emoji: "✅",
      shared: true,
      text: "Everything that must be true on launch day.",
    });
    addDoc(marketing, {
      title: "Campaign ideas",
      emoji: "💡",
      folder: campaigns,
      text: "A running list of ideas for the launch campaign.",
    });
    addDoc(ops, { title: "Office handbook", emoji: "🏢", text: "How the studio runs." });

    // Events.
    const addEvent = (
      teamKey: string,
      fields: {
        title: string;
        startDays: number;
        hours: number;
        author: string;
        invited: [string, "invited" | "accepted" | "rejected"][];
        room?: string;
        recurring?: string;
      },
    ) => {
      const id = newId();
      const start = new Date(now + fields.startDays * DAY);
      start.setUTCHours(9, 0, 0, 0);
      put(db, "events", {
        id,
        team_id: team(teamKey),
        title: fields.title,
        description: null,
        start_date: start.toISOString(),
        end_date: new Date(start.getTime() + fields.hours * 60 * MINUTE).toISOString(),
        type: fields.room ? "meeting" : "event",
        recurring: fields.recurring ?? "No",
        meetingroom_id: fields.room ?? null,
        author_id: user(fields.author),
        created_at: created,
        updated_at: created,
      });
      for (const [member, status] of fields.invited) {
        put(db, "event_users", { event_id: id, user_id: user(member), status });
      }
    };
    addEvent("demo", {
      title: "Sprint planning",
      startDays: 1,
      hours: 1,
      author: "demo",
      room: standup,
      invited: [
        ["alex", "accepted"],
        ["sam", "invited"],
      ],
    });
    addEvent("demo", {
      title: "Design review",
      startDays: 3,
      hours: 2,
      author: "alex",
      invited: [["demo", "invited"]],
      recurring: "Weekly",
    });
    addEvent("northwind", {
      title: "Quarterly review",
      startDays: 6,
      hours: 1,
      author: "robin",
      invited: [["sam", "rejected"]],
    });
  })();

  return {
    teams: DEMO_TEAMS.length,
    users: DEMO_ACCOUNTS.length,
    demoEmail: DEMO_ACCOUNTS[0].email,
  };
}

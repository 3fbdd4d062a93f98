import { newId } from "../domain/ids.js";
import { paragraphs } from "./demo-data.js";
import type { SeededChats } from "./demo-chats.js";
import type { SeededWork } from "./demo-work.js";
import { DAY, MINUTE, type SeedContext } from "./seed-context.js";

/** Folders, files (records only), docs and calendar events. */
export function seedContent(seed: SeedContext, work: SeededWork, chats: SeededChats): void {
  const { rows, created, now, team, user } = seed;
  const { web, marketing, ops } = work;
  const { demoAlex, standup } = chats;
  // Folders, files and docs.
  const addFolder = (projectId: string, type: "files" | "docs", name: string) => {
    const id = newId();
    rows.put("folders", {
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
    rows.put("files", {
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
    rows.put("docs", {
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
    rows.put("events", {
      id,
      team_id: team(teamKey),
      title: fields.title,
      description: null,
      start_date: start.toISOString(),
      end_date: new Date(start.getTime() + fields.hours * 60 * MINUTE).toISOString(),
      type: fields.room ? "Meeting" : "Event",
      recurring: fields.recurring ?? "No",
      meetingroom_id: fields.room ?? null,
      author_id: user(fields.author),
      created_at: created,
      updated_at: created,
    });
    for (const [member, status] of fields.invited) {
      rows.put("event_users", { event_id: id, user_id: user(member), status });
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
}

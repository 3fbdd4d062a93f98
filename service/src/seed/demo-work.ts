import { newId } from "../domain/ids.js";
import { DEFAULT_STATES } from "../domain/spaces/space-writes.js";
import { DEMO_ACCOUNTS, DEFAULT_TASK_DESCRIPTION } from "./demo-data.js";
import { DAY, type SeedContext } from "./seed-context.js";

export interface SeededWork {
  web: string;
  marketing: string;
  ops: string;
  /** A task with its own chat. */
  contactForm: string;
}

/** Spaces with their members, states, tags, a list and tasks. */
export function seedWork(seed: SeedContext): SeededWork {
  const { rows, created, at, team, user } = seed;
  // Spaces: a personal one per person and team, then the shared ones.
  const spaceIds = new Map<string, string>();
  const sidebarPositions = new Map<string, number>();
  // State ids by "space id:state name", for the tasks.
  const stateIds = new Map<string, string>();
  const addSpace = (
    key: string,
    teamKey: string,
    fields: { name: string; color: string; key?: string; description?: string; owner?: string },
    members: string[],
  ) => {
    const id = newId();
    spaceIds.set(key, id);
    rows.put("projects", {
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
      rows.put("project_members", {
        project_id: id,
        user_id: user(member),
        position,
        updated: null,
        created_at: created,
      });
    }
    for (const state of DEFAULT_STATES) {
      const stateId = newId();
      stateIds.set(`${id}:${state.value}`, stateId);
      rows.put("task_states", { id: stateId, project_id: id, ...state, created_at: created });
    }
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

  const stateOf = (projectId: string, value: string) => {
    const id = stateIds.get(`${projectId}:${value}`);
    if (!id) throw new Error(`The seed has no state "${value}"`);
    return id;
  };

  const addTag = (projectId: string, name: string, color: string, isSprint = false) => {
    const id = newId();
    rows.put("tags", {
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
    rows.put("tasks", {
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
      rows.put("task_users", { task_id: id, user_id: user(member) });
    for (const tag of fields.tags ?? []) rows.put("task_tags", { task_id: id, tag_id: tag });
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
    state: "In Progress",
    users: ["sam"],
    deadlineDays: -1,
    priority: 3,
    tags: [bug],
    sprint,
  });
  addTask(web, {
    name: "Set up analytics",
    state: "Completed",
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

  return { web, marketing, ops, contactForm };
}

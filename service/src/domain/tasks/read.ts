import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import type { UserRecord } from "../records.js";
import { toMemberUser } from "../users/users.js";
import type { StateRecord, TaskFileRecord, TaskRecord, TrackingTimeRecord } from "./records.js";
import { entriesOf } from "./time-entries.js";

interface TaskRow {
  id: string;
  projectId: string;
  projectName: string;
  idCode: string | null;
  name: string;
  color: string;
  cover: string | null;
  description: string | null;
  hasYjsState: number;
  positionSection: number | null;
  positionAsignee: number | null;
  positionDuedate: number | null;
  userPosition: number | null;
  stateId: string | null;
  stateValue: string | null;
  statePosition: number | null;
  stateIcon: number | null;
  state: string | null;
  priority: number | null;
  deadline: string | null;
  completedAt: string | null;
  minutes: number | null;
  hours: number | null;
  days: number | null;
  weeks: number | null;
  recurrentFrequency: string | null;
  recurrentAmount: number | null;
  parentId: string | null;
  parentName: string | null;
  sprintId: string | null;
  updated: string | null;
  lastMessage: string | null;
  unread: number;
  createdAt: string;
  updatedAt: string;
}

/** Groups rows by task id, in the order the query gave them. */
function byTask<R extends { taskId: string }, V>(rows: R[], map: (row: R) => V) {
  const groups = new Map<string, V[]>();
  for (const row of rows) {
    const list = groups.get(row.taskId) ?? [];
    list.push(map(row));
    groups.set(row.taskId, list);
  }
  return groups;
}

type MemberRow = Parameters<typeof toMemberUser>[0] & { taskId: string };

async function people(
  db: Db,
  table: "task_users" | "task_followers",
  ids: readonly string[],
): Promise<MemberRow[]> {
  const { rows } = await sql<MemberRow>`SELECT x.task_id AS "taskId", u.id, u.email, u.firstname,
      u.lastname, u.profile_img AS "profileImg", u.is_auth AS "isAuth"
    FROM ${sql.table(table)} x JOIN users u ON u.id = x.user_id
    WHERE x.task_id IN (${sql.join(ids)}) ORDER BY u.id`.execute(db);
  return rows;
}

/** A task's person as `taskData` selects it. */
function person(row: MemberRow): UserRecord {
  const { id, firstname, lastname, profileImg } = toMemberUser(row);
  return { id, firstname, lastname, profileImg };
}

interface FileRow {
  taskId: string;
  id: string;
  name: string;
  type: string | null;
  shared: number;
  size: number;
  url: string | null;
  base64: string | null;
  duration: number | null;
  location: string | null;
  category: string | null;
  folderId: string | null;
  projectId: string | null;
  privatId: string | null;
  authorId: string | null;
  firstname: string | null;
  lastname: string | null;
  profileImg: string | null;
  createdAt: string;
}

function toFile(row: FileRow): TaskFileRecord {
  const ref = (id: string | null) => (id ? { id } : null);
  return {
    id: row.id,
    name: row.name,
    type: row.type,
    shared: row.shared === 1,
    size: row.size,
    url: row.url,
    base64: row.base64,
    duration: row.duration,
    location: row.location,
    category: row.category,
    folder: ref(row.folderId),
    author: row.authorId
      ? {
          id: row.authorId,
          firstname: row.firstname ?? "",
          lastname: row.lastname ?? "",
          profileImg: row.profileImg,
        }
      : null,
    project: ref(row.projectId),
    privat: ref(row.privatId),
    task: { id: row.taskId },
    createdAt: row.createdAt,
  };
}

/**
 * Full task records (`taskData`) as one user sees them: `updated`, `unread`
 * and `lastMessage` describe that user's view of the task's chat. Unknown ids
 * are skipped; the order of `ids` is kept. Callers check access first.
 */
export async function readTasks(
  db: Db,
  viewerId: string,
  taskIds: readonly string[],
): Promise<TaskRecord[]> {
  if (taskIds.length === 0) return [];
  const ids = sql.join(taskIds);
  const { rows } = await sql<TaskRow>`SELECT t.id, t.project_id AS "projectId",
      p.name AS "projectName", t.id_code AS "idCode", t.name, t.color, t.cover, t.description,
      t.has_yjs_state AS "hasYjsState", t.position_section AS "positionSection",
      t.position_asignee AS "positionAsignee", t.position_duedate AS "positionDuedate",
      t.user_position AS "userPosition", s.id AS "stateId", s.value AS "stateValue",
      s.position AS "statePosition", s.icon AS "stateIcon", t.state, t.priority, t.deadline,
      t.completed_at AS "completedAt", t.length_minutes AS minutes, t.length_hours AS hours,
      t.length_days AS days, t.length_weeks AS weeks,
      t.recurrent_frequency AS "recurrentFrequency", t.recurrent_amount AS "recurrentAmount",
      pt.id AS "parentId", pt.name AS "parentName", t.sprint_id AS "sprintId", r.updated,
      (SELECT MAX(m.created_at) FROM messages m
         WHERE m.task_id = t.id AND m.deleted = 0) AS "lastMessage",
      (SELECT COUNT(*) FROM messages m
         WHERE m.task_id = t.id AND m.deleted = 0
           AND (m.author_id IS NULL OR m.author_id <> ${viewerId})
           AND (r.updated IS NULL OR m.created_at > r.updated)) AS unread,
      t.created_at AS "createdAt", t.updated_at AS "updatedAt"
    FROM tasks t
    JOIN projects p ON p.id = t.project_id
    LEFT JOIN task_states s ON s.id = t.state_id
    LEFT JOIN tasks pt ON pt.id = t.parent_task_id
    LEFT JOIN task_reads r ON r.task_id = t.id AND r.user_id = ${viewerId}
    WHERE t.id IN (${ids})`.execute(db);

  const tagRows = await sql<{ taskId: string; id: string }>`SELECT tt.task_id AS "taskId",
      tt.tag_id AS id
    FROM task_tags tt JOIN tags g ON g.id = tt.tag_id
    WHERE tt.task_id IN (${ids}) ORDER BY g.created_at, g.id`.execute(db);
  const tags = byTask(tagRows.rows, ({ id }) => ({ id }));
  const assigned = await people(db, "task_users", taskIds);
  const assignees = byTask(assigned, person);
  // Assignees always follow their tasks.
  const followers = byTask(
    [...(await people(db, "task_followers", taskIds)), ...assigned].sort((a, b) =>
      a.id < b.id ? -1 : a.id > b.id ? 1 : 0,
    ),
    (row) => row,
  );
  const fileRows = await sql<FileRow>`SELECT f.task_id AS "taskId", f.id, f.name, f.type,
      f.shared, f.size, f.url, f.base64, f.duration, f.location, f.category,
      f.folder_id AS "folderId", f.project_id AS "projectId", f.privat_id AS "privatId",
      u.id AS "authorId", u.firstname, u.lastname, u.profile_img AS "profileImg",
      f.created_at AS "createdAt"
    FROM files f LEFT JOIN users u ON u.id = f.author_id
    WHERE f.task_id IN (${ids}) ORDER BY f.created_at DESC, f.id`.execute(db);
  const files = byTask(fileRows.rows, toFile);
  const entries = await entriesOf(db, taskIds);

  const found = new Map(
    rows.map((row) => {
      const seen = new Set<string>();
      const taskFollowers = (followers.get(row.id) ?? [])
        .filter((f) => !seen.has(f.id) && seen.add(f.id))
        .map(person);
      return [row.id, toTask(row, { tags, assignees, files, entries }, taskFollowers)] as const;
    }),
  );
  return taskIds.flatMap((id) => {
    const task = found.get(id);
    return task ? [task] : [];
  });
}

function toTask(
  row: TaskRow,
  related: {
    tags: Map<string, { id: string }[]>;
    assignees: Map<string, UserRecord[]>;
    files: Map<string, TaskFileRecord[]>;
    entries: Map<string, TrackingTimeRecord[]>;
  },
  followers: UserRecord[],
): TaskRecord {
  const trackingTimes = related.entries.get(row.id) ?? [];
  const stateProject: StateRecord | null =
    row.stateId === null
      ? null
      : {
          id: row.stateId,
          value: row.stateValue ?? "",
          position: row.statePosition ?? 0,
          icon: row.stateIcon ?? 1,
        };
  return {
    id: row.id,
    idCode: row.idCode,
    name: row.name,
    letter: Array.from(row.name).slice(0, 2).join(""),
    logo: null,
    hasYjsState: row.hasYjsState === 1,
    route: `/${row.projectId}/tasks?t=${row.id}`,
    color: row.color,
    cover: row.cover,
    description: row.description,
    positionSection: row.positionSection,
    positionAsignee: row.positionAsignee,
    positionDuedate: row.positionDuedate,
    userPosition: row.userPosition,
    stateProject,
    state: row.state,
    priority: row.priority,
    deadline: row.deadline,
    completedAt: row.completedAt,
    length: {
      minutes: row.minutes ?? 0,
      hours: row.hours ?? 0,
      days: row.days ?? 0,
      weeks: row.weeks ?? 0,
    },
    recurrentFrequency: row.recurrentFrequency,
    recurrentAmount: row.recurrentAmount,
    parentTask: row.parentId ? { id: row.parentId, name: row.parentName ?? "" } : null,
    sprint: row.sprintId ? { id: row.sprintId } : null,
    tags: related.tags.get(row.id) ?? [],
    users: related.assignees.get(row.id) ?? [],
    followers,
    project: { id: row.projectId, name: row.projectName },
    files: related.files.get(row.id) ?? [],
    trackingTimes,
    totalTrackedTime: trackingTimes.reduce((sum, entry) => sum + entry.duration, 0),
    // GitHub links are not stored yet.
    githubLinks: [],
    updated: row.updated,
    unread: row.unread,
    lastMessage: row.lastMessage,
    updatedAt: row.updatedAt,
    createdAt: row.createdAt,
  };
}

export async function readTask(
  db: Db,
  viewerId: string,
  taskId: string,
): Promise<TaskRecord | null> {
  return (await readTasks(db, viewerId, [taskId]))[0] ?? null;
}

/**
 * Ids of the tasks of the spaces a user belongs to in a team (one space when
 * given), oldest first.
 */
export async function taskIdsVisibleTo(
  db: Db,
  options: { userId: string; teamId: string; projectId?: string },
): Promise<string[]> {
  const project = options.projectId ?? null;
  const { rows } = await sql<{ id: string }>`SELECT t.id FROM tasks t
    JOIN projects p ON p.id = t.project_id AND p.team_id = ${options.teamId}
    JOIN project_members pm ON pm.project_id = p.id AND pm.user_id = ${options.userId}
    WHERE CAST(${project} AS TEXT) IS NULL OR p.id = ${project}
    ORDER BY t.created_at, t.id`.execute(db);
  return rows.map((row) => row.id);
}

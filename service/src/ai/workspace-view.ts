import type { Access } from "../auth/access.js";
import type { Db } from "../db/database.js";
import { spaceNamesOfMember } from "../domain/spaces/spaces.js";
import { openTasksOf } from "../domain/tasks/open-tasks.js";
import { cookieUserOf } from "../domain/users/users.js";
import type { OpenTask, SpaceSummary, WorkspaceView } from "./assistant.js";

// A summary names a few dozen tasks at most; the total still counts them all.
const DEFAULT_TASK_LIMIT = 50;

/** The workspace as the signed-in caller may see it. */
export async function workspaceViewOf(db: Db, access: Access): Promise<WorkspaceView> {
  const viewer = await access.viewer();
  const teamId = viewer.teamId;
  return {
    firstName: (await cookieUserOf(db, viewer.userId))?.firstname ?? "",
    async spaces(): Promise<SpaceSummary[]> {
      return teamId ? spaceNamesOfMember(db, viewer.userId, teamId) : [];
    },
    async openTasks(options = {}) {
      if (!teamId) return { tasks: [], total: 0 };
      const { tasks, total } = await openTasksOf(db, {
        userId: viewer.userId,
        teamId,
        spaceId: options.spaceId,
        limit: options.limit ?? DEFAULT_TASK_LIMIT,
      });
      return {
        total,
        tasks: tasks.map((task): OpenTask => ({
          id: task.id,
          code: task.code,
          name: task.name,
          state: task.state,
          priority: task.priority,
          deadline: task.deadline,
          space: { id: task.spaceId, name: task.spaceName },
        })),
      };
    },
  };
}

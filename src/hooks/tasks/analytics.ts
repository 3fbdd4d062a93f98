import { track } from "@/hooks/analytics";

// Task events report ids only: never a name, a date or any other content.

type Related = string | { id?: string | null } | null | undefined;

const RELATIONS = ["project", "newproject", "stateProject", "sprint", "parentTask"] as const;

function idOf(value: unknown): string | undefined {
  if (typeof value === "string") return value || undefined;
  if (value && typeof value === "object" && typeof (value as { id?: unknown }).id === "string") {
    return (value as { id: string }).id;
  }
  return undefined;
}

/** The task's id and the ids of the records a write named. */
function ids(taskId: string, variables: Partial<Record<(typeof RELATIONS)[number], Related>>) {
  const properties: Record<string, string> = { taskId };
  for (const key of RELATIONS) {
    const id = idOf(variables[key]);
    if (id) properties[key] = id;
  }
  return properties;
}

export function trackTaskCreated(taskId: string, variables: object = {}): void {
  track("task_created", ids(taskId, variables));
}

export function trackTaskUpdated(taskId: string, variables: object = {}): void {
  track("task_updated", ids(taskId, variables));
}

export function trackTaskDeleted(taskId: string): void {
  track("task_deleted", { taskId });
}

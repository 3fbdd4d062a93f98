// The subtask panel's order: placed subtasks by `userPosition`, then the
// never-placed ones (0 or none) oldest first.

interface Subtask {
  userPosition?: number | null;
  createdAt?: string | null;
}

function placed(task: Subtask): number | null {
  const value = task.userPosition;
  return typeof value === "number" && Number.isFinite(value) && value !== 0 ? value : null;
}

function created(task: Subtask): number {
  const time = task.createdAt ? Date.parse(task.createdAt) : NaN;
  return Number.isNaN(time) ? 0 : time;
}

/** A comparator for `Array.prototype.sort`. */
export function sortSubtasks(a: Subtask, b: Subtask): number {
  const pa = placed(a);
  const pb = placed(b);
  if (pa === null && pb === null) return created(a) - created(b);
  if (pa === null) return 1;
  if (pb === null) return -1;
  return pa - pb;
}

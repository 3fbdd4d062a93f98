import type { OpenTask } from "../assistant.js";

const PRIORITY_NAMES: Record<number, string> = { 0: "low", 2: "high", 3: "urgent" };

/** User text shown literally inside Markdown. */
export function literal(text: string): string {
  return text.replace(/[\\`*_[\]<>#|]/g, (mark) => `\\${mark}`);
}

function dateOf(iso: string): string {
  return iso.slice(0, 10);
}

/** One task as a Markdown list item's text. */
export function taskLine(task: OpenTask, now = new Date()): string {
  const facts: string[] = [];
  if (task.state) facts.push(task.state);
  const priority = task.priority === null ? undefined : PRIORITY_NAMES[task.priority];
  if (priority) facts.push(`${priority} priority`);
  if (task.deadline) {
    facts.push(
      task.deadline < now.toISOString()
        ? `overdue since ${dateOf(task.deadline)}`
        : `due ${dateOf(task.deadline)}`,
    );
  }
  const name = task.code
    ? `**${literal(task.code)}** ${literal(task.name)}`
    : `**${literal(task.name)}**`;
  return facts.length > 0 ? `${name} — ${facts.join(", ")}` : name;
}

export function isOverdue(task: OpenTask, now = new Date()): boolean {
  return task.deadline !== null && task.deadline < now.toISOString();
}

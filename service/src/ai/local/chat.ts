import type { ChatQuestion, OpenTask, SpaceSummary, WorkspaceView } from "../assistant.js";
import { editorAnswer } from "./editor.js";
import { isOverdue, literal, taskLine } from "./task-lines.js";

const TASK_WORDS =
  /\b(tasks?|to-?dos?|to do|open|due|overdue|deadlines?|assigned|working on|work on|priorit\w*|next)\b/i;
const SPACE_WORDS = /\b(spaces?|projects?)\b/i;
const GREETING = /^\s*(hi|hello|hey|good (morning|afternoon|evening))\b/i;

const EXAMPLES = [
  "“What are my open tasks?”",
  "“What is due in <space name>?”",
  "“Which spaces am I in?”",
];

function plural(count: number, word: string): string {
  return `${count} ${word}${count === 1 ? "" : "s"}`;
}

/** The space whose name the question mentions (the longest name wins). */
function spaceNamed(text: string, spaces: SpaceSummary[]): SpaceSummary | null {
  const lower = text.toLowerCase();
  return (
    [...spaces]
      .sort((a, b) => b.name.length - a.name.length)
      .find((space) => space.name.trim() !== "" && lower.includes(space.name.toLowerCase())) ?? null
  );
}

function grouped(tasks: OpenTask[], spaces: SpaceSummary[], now: Date): string {
  const order = new Map(spaces.map((space, index) => [space.id, index]));
  const bySpace = new Map<string, { name: string; lines: string[] }>();
  for (const task of tasks) {
    const group = bySpace.get(task.space.id) ?? { name: task.space.name, lines: [] };
    group.lines.push(`- ${taskLine(task, now)}`);
    bySpace.set(task.space.id, group);
  }
  return [...bySpace]
    .sort(([a], [b]) => (order.get(a) ?? Infinity) - (order.get(b) ?? Infinity))
    .map(([, group]) => `### ${literal(group.name)}\n\n${group.lines.join("\n")}`)
    .join("\n\n");
}

async function taskSummary(
  workspace: WorkspaceView,
  space: SpaceSummary | null,
  now: Date,
): Promise<string> {
  const { tasks, total } = await workspace.openTasks({ spaceId: space?.id });
  const where = space ? ` in **${literal(space.name)}**` : "";
  if (total === 0) return `You have no open tasks${where}.`;
  const overdue = tasks.filter((task) => isOverdue(task, now)).length;
  const head =
    `You have **${plural(total, "open task")}**${where}` +
    (overdue > 0 ? `, ${overdue} of them overdue.` : ".");
  const list = space
    ? tasks.map((task) => `- ${taskLine(task, now)}`).join("\n")
    : grouped(tasks, await workspace.spaces(), now);
  const more = total > tasks.length ? `\n\n…and ${total - tasks.length} more.` : "";
  return `${head}\n\n${list}${more}`;
}

async function spacesAnswer(workspace: WorkspaceView): Promise<string> {
  const spaces = await workspace.spaces();
  if (spaces.length === 0) return "You are not in any space of this team yet.";
  const { tasks } = await workspace.openTasks({ limit: 500 });
  const counts = new Map<string, number>();
  for (const task of tasks) counts.set(task.space.id, (counts.get(task.space.id) ?? 0) + 1);
  const lines = spaces.map((space) => {
    const open = counts.get(space.id) ?? 0;
    const kind = space.isPersonal ? " (personal)" : "";
    return `- **${literal(space.name)}**${kind}: ${plural(open, "open task")} for you`;
  });
  return `You are in ${plural(spaces.length, "space")}:\n\n${lines.join("\n")}`;
}

function help(text: string, workspace: WorkspaceView, greeting: boolean): string {
  const hello = greeting ? `Hi${workspace.firstName ? ` ${workspace.firstName}` : ""}! ` : "";
  const asked = greeting || text === "" ? "" : `You asked: “${literal(text)}”\n\n`;
  return (
    `${hello}I answer from what you can see in this workspace, without an AI model.\n\n` +
    `${asked}You can ask me:\n\n${EXAMPLES.map((example) => `- ${example}`).join("\n")}`
  );
}

/** The Markdown answer to a question in an AI conversation or to "@brain". */
export async function chatAnswer(
  question: ChatQuestion,
  workspace: WorkspaceView,
  now = new Date(),
): Promise<string> {
  const text = question.message.replace(/@brain\b/gi, "").trim();
  if (question.action) {
    return editorAnswer(
      { action: question.action, message: text, title: "", blocks: [] },
      workspace,
    );
  }
  const space = question.space ?? spaceNamed(text, await workspace.spaces());
  if (space || TASK_WORDS.test(text)) return taskSummary(workspace, space, now);
  if (SPACE_WORDS.test(text)) return spacesAnswer(workspace);
  return help(text, workspace, GREETING.test(text));
}

import type { EditorRequest, WorkspaceView } from "../assistant.js";
import { documentLines, documentText } from "./blocks.js";
import { taskLine } from "./task-lines.js";
import {
  fixSpelling,
  inTone,
  keyPoints,
  relatedSentences,
  shorter,
  simplify,
  withoutFillers,
} from "./text.js";

/** What the local assistant can do, for the answer to a request it cannot carry out. */
const CAPABILITIES =
  "I work from this workspace without an AI model. I can make text shorter or longer, " +
  "improve it, fix its spelling, simplify it, summarise it, change its tone (professional, " +
  "formal, friendly, casual), continue it, and write a description, article, documentation, " +
  "email, letter, report or social media post about the title.";

interface Source {
  request: EditorRequest;
  workspace: WorkspaceView;
  /** The document as plain text. */
  document: string;
  title: string;
}

function quoted(text: string): string {
  return text
    .split("\n")
    .map((line) => `> ${line}`)
    .join("\n");
}

function bullets(lines: string[]): string {
  return lines.map((line) => `- ${line}`).join("\n");
}

function cannot(what: string, text: string): string {
  const kept = text.trim() ? `\n\nThe text is left as it is:\n\n${quoted(text)}` : "";
  return `${what} needs an AI model, which this workspace does not have yet.${kept}`;
}

function summary({ request, document }: Source): string {
  const points = keyPoints(request.message.trim() || document, 5);
  if (points.length === 0) return "There is no text to summarise yet.";
  return points.length === 1 ? points[0] : bullets(points);
}

function longer({ request, document }: Source): string {
  const extra = relatedSentences(request.message, document, 3);
  const more = extra.length > 0 ? extra : keyPoints(document, 2);
  const additions = more.filter((sentence) => !request.message.includes(sentence));
  return [request.message.trim(), ...additions].join(" ");
}

async function continuation({ request, document, workspace, title }: Source): Promise<string> {
  const related = relatedSentences(request.message, document, 3);
  if (related.length > 0) return related.join(" ");
  const { tasks } = await workspace.openTasks({ limit: 3 });
  if (tasks.length > 0) return `Next steps:\n\n${bullets(tasks.map((task) => taskLine(task)))}`;
  return `That is where ${title} stands for now.`;
}

function outline({ request }: Source): string[] {
  const headings = documentLines(request.blocks)
    .filter((line) => line.heading !== null)
    .map((line) => line.text);
  return headings.length > 0 ? headings : keyPoints(documentText(request.blocks), 4);
}

async function written(kind: string, source: Source): Promise<string | null> {
  const { title, workspace } = source;
  const points = outline(source);
  const pointList = points.length > 0 ? bullets(points) : `- What ${title} is about`;
  const signature = workspace.firstName || "The team";
  switch (kind) {
    case "writedescription":
      return `## Goal\n\n${title}.\n\n## Details\n\n${pointList}\n\n## Done when\n\n- [ ] ${title} is finished and checked`;
    case "writearticle":
      return `# ${title}\n\n${points[0] ?? `An introduction to ${title}.`}\n\n## Key points\n\n${pointList}\n\n## Conclusion\n\nThat is ${title} in brief.`;
    case "writedocumentation":
      return `# ${title}\n\n## Overview\n\n${points[0] ?? `What ${title} is and who it is for.`}\n\n## Contents\n\n${pointList}\n\n## Getting help\n\nAsk in the space's chat.`;
    case "writeemail":
      return `Subject: ${title}\n\nHi all,\n\nhere is an update on ${title}:\n\n${pointList}\n\nBest regards,\n${signature}`;
    case "writeletter":
      return `Dear reader,\n\nI am writing about ${title}.\n\n${pointList}\n\nSincerely,\n${signature}`;
    case "writereport": {
      const { tasks, total } = await workspace.openTasks({ limit: 5 });
      const open = tasks.length > 0 ? bullets(tasks.map((task) => taskLine(task))) : "- None";
      return `# Report: ${title}\n\n## Summary\n\n${pointList}\n\n## Open tasks (${total})\n\n${open}`;
    }
    case "writesocialmediapost": {
      const tags = title
        .split(/\s+/)
        .map((word) => word.replace(/[^\p{L}\p{N}]/gu, ""))
        .filter((word) => word.length > 2)
        .slice(0, 3)
        .map((word) => `#${word}`);
      return `📣 ${title}\n\n${points[0] ?? "More soon."}\n\n${tags.join(" ")}`.trim();
    }
    default:
      return null;
  }
}

/** The answer to one action, or null for an action the local assistant does not know. */
async function byKey(key: string, source: Source): Promise<string | null> {
  const text = source.request.message;
  const target = /^(translate|changetone) to (.+)$/.exec(key);
  if (target?.[1] === "translate") return cannot(`Translating to ${target[2]}`, text);
  if (target?.[1] === "changetone") {
    return inTone(text, target[2]) ?? cannot(`A ${target[2]} tone`, text);
  }
  switch (key) {
    case "shorter":
      return shorter(text);
    case "longer":
      return longer(source);
    case "improve":
      return simplify(fixSpelling(withoutFillers(text)));
    case "spelling":
      return fixSpelling(text);
    case "simplify":
      return simplify(text);
    case "summarize":
      return summary(source);
    case "continue":
      return continuation(source);
    default:
      return written(key, source);
  }
}

// A prompt typed in the field, matched to the action it asks for.
const PROMPT_INTENTS: [RegExp, string][] = [
  [/\btranslat\w*\s+(?:\w+\s+)*?(?:to|into)\s+(\p{L}+)/iu, "translate to $1"],
  [/\bsummar/i, "summarize"],
  [/\b(shorter|shorten|condense)/i, "shorter"],
  [/\b(longer|expand|elaborate)/i, "longer"],
  [/\bspell/i, "spelling"],
  [/\bsimpl/i, "simplify"],
  [/\b(professional|formal|friendly|casual)\b/i, "changetone to $1"],
  [/\b(improve|polish|rewrite)/i, "improve"],
  [/\bcontinue/i, "continue"],
];

function fromPrompt(prompt: string): string | null {
  for (const [pattern, key] of PROMPT_INTENTS) {
    const match = pattern.exec(prompt);
    if (match) return key.replace("$1", (match[1] ?? "").toLowerCase());
  }
  return null;
}

/** The Markdown answer to a request of the editor's AI tool. */
export async function editorAnswer(
  request: EditorRequest,
  workspace: WorkspaceView,
): Promise<string> {
  const source: Source = {
    request,
    workspace,
    document: documentText(request.blocks),
    title: request.title.trim() || "this document",
  };
  const key = request.action.trim().toLowerCase();
  const answer = (await byKey(key, source)) ?? (await byKeyFromPrompt(request.action, source));
  if (answer !== null) return answer;
  const selected = request.message.trim()
    ? `\n\n**Selected text:**\n\n${quoted(request.message)}`
    : "";
  return `**Your request:** ${request.action.trim()}${selected}\n\n${CAPABILITIES}`;
}

async function byKeyFromPrompt(prompt: string, source: Source): Promise<string | null> {
  const key = fromPrompt(prompt);
  return key === null ? null : byKey(key, source);
}

import { i18n } from "@/utils/i18n";

const EMAIL =
  /^(([^<>()[\]\\.,;:\s@"]+(\.[^<>()[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}])|(([a-z0-9-]+\.)+[a-z]{2,}))$/;

/** Whether the text is an e-mail address; letter case does not matter. */
export function validateEmail(text: string): boolean {
  return EMAIL.test(text.toLowerCase());
}

interface NamedUser {
  firstname?: string | null;
}

/**
 * First names as a list: "Ann", "Ann and Bo", "Ann, Bo, and Cy" in English.
 * Other languages use their own conjunction and comma rules.
 */
export function formatUserNames(
  users: readonly NamedUser[],
  language: string = i18n.language || "en",
): string {
  const names = users.map((user) => user.firstname?.trim() ?? "").filter((name) => name !== "");
  return listFormat(language).format(names);
}

function listFormat(language: string): Intl.ListFormat {
  try {
    return new Intl.ListFormat(language, { style: "long", type: "conjunction" });
  } catch {
    return new Intl.ListFormat("en", { style: "long", type: "conjunction" });
  }
}

interface InlineItem {
  type?: unknown;
  text?: unknown;
  href?: unknown;
  content?: unknown;
  props?: { label?: unknown } | null;
}

interface Block {
  content?: unknown;
  children?: unknown;
}

function isObject(value: unknown): value is Record<string, unknown> {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

function inlineText(item: InlineItem): string {
  switch (item.type) {
    case "text":
      return typeof item.text === "string" ? item.text : "";
    case "mention":
      return `@${typeof item.props?.label === "string" ? item.props.label : ""}`;
    case "link": {
      const first = Array.isArray(item.content)
        ? (item.content as InlineItem[]).find((part) => isObject(part) && part.type === "text")
        : undefined;
      if (first !== undefined && typeof first.text === "string") return first.text;
      return typeof item.href === "string" ? item.href : "";
    }
    default:
      return "";
  }
}

function blockLines(block: Block): string[] {
  const content = Array.isArray(block.content) ? block.content : [];
  const line = content
    .filter(isObject)
    .map((item) => inlineText(item as InlineItem))
    .join("");
  // Nested blocks (list items under a list item) keep their text too.
  const children = Array.isArray(block.children) ? block.children.filter(isObject) : [];
  return [line, ...children.flatMap((child) => blockLines(child as Block))];
}

/** Editor blocks as plain text; a body that is not a block list comes back unchanged. */
export function blocknoteToPlainText(body: string): string {
  let blocks: unknown;
  try {
    blocks = JSON.parse(body);
  } catch {
    return body;
  }
  if (!Array.isArray(blocks) || !blocks.every(isObject)) return body;
  const text = blocks
    .flatMap((block) => blockLines(block as Block))
    .join("\n")
    .trim();
  return text === "" ? body : text;
}

export interface StreamValues {
  /** The quoted value of every `data: "…"`, escapes kept as sent. */
  values: string[];
  /** The text after the last `loading: ` up to the end of its line. */
  loading: string | null;
}

const DATA_VALUE = /data: "((?:[^"\\]|\\.)*)"/g;

/** The answer pieces and the latest status of a piece of the AI stream. */
export function extractValues(data: string): StreamValues {
  const values = Array.from(data.matchAll(DATA_VALUE), (match) => match[1]);
  const marker = data.lastIndexOf("loading: ");
  if (marker === -1) return { values, loading: null };
  const rest = data.slice(marker + "loading: ".length);
  const end = rest.search(/\r?\n/);
  return { values, loading: end === -1 ? rest : rest.slice(0, end) };
}

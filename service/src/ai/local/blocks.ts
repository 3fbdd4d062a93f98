/** Editor blocks (as the client sends them) read as plain lines. */

export interface DocumentLine {
  text: string;
  /** 1 to 3 for headings, null for any other block. */
  heading: number | null;
}

type Json = Record<string, unknown>;

function isObject(value: unknown): value is Json {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function inlineText(content: unknown): string {
  if (typeof content === "string") return content;
  if (!Array.isArray(content)) return "";
  return content
    .map((item) => {
      if (!isObject(item)) return "";
      if (typeof item.text === "string") return item.text;
      if (Array.isArray(item.content)) return inlineText(item.content);
      const props = isObject(item.props) ? item.props : {};
      return typeof props.label === "string" ? props.label : "";
    })
    .join("");
}

// Documents nest only a few levels; a hostile body must not recurse without end.
const MAX_DEPTH = 16;

function collect(blocks: unknown[], depth: number, out: DocumentLine[]): void {
  if (depth > MAX_DEPTH) return;
  for (const block of blocks) {
    if (!isObject(block)) continue;
    const text = inlineText(block.content).trim();
    if (text) {
      const props = isObject(block.props) ? block.props : {};
      const heading =
        block.type === "heading" && typeof props.level === "number" ? props.level : null;
      out.push({ text, heading });
    }
    if (Array.isArray(block.children)) collect(block.children, depth + 1, out);
  }
}

export function documentLines(blocks: unknown[]): DocumentLine[] {
  const lines: DocumentLine[] = [];
  collect(blocks, 0, lines);
  return lines;
}

export function documentText(blocks: unknown[]): string {
  return documentLines(blocks)
    .map((line) => line.text)
    .join("\n");
}

import type { AnswerPart } from "./assistant.js";

/**
 * One line of the answer stream the client reads: `data: "…"` with the piece
 * as a JSON string (so quotes and line breaks arrive escaped and the line stays
 * one line), or `loading: …` with a status text.
 */
export function streamLine(part: AnswerPart): string {
  if (part.kind === "status") return `loading: ${part.text.replace(/[\r\n]+/g, " ")}\n`;
  return `data: ${JSON.stringify(part.text)}\n`;
}

import type {
  AnswerPart,
  Assistant,
  ChatQuestion,
  EditorRequest,
  WorkspaceView,
} from "../assistant.js";
import { chatAnswer } from "./chat.js";
import { editorAnswer } from "./editor.js";

/** An answer as stream pieces: one per line, each keeping its line break. */
export function piecesOf(answer: string): string[] {
  return answer.match(/[^\n]*\n|[^\n]+$/g) ?? [];
}

async function* streamed(
  status: string,
  answer: () => Promise<string>,
): AsyncGenerator<AnswerPart> {
  yield { kind: "status", text: status };
  for (const piece of piecesOf(await answer())) yield { kind: "text", text: piece };
}

/** Answers from workspace data alone, the same way every time. */
export class LocalAssistant implements Assistant {
  answerChat(question: ChatQuestion, workspace: WorkspaceView): AsyncIterable<AnswerPart> {
    return streamed("Looking through your workspace", () => chatAnswer(question, workspace));
  }

  answerEditor(request: EditorRequest, workspace: WorkspaceView): AsyncIterable<AnswerPart> {
    return streamed("Writing", () => editorAnswer(request, workspace));
  }
}

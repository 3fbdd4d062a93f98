/**
 * The assistant behind "api/brain" and "api/ai-request". The service ships a
 * local one that answers from workspace data without a model; a model-backed
 * assistant implements the same interface.
 */

/** One piece of a streamed answer: a status text, or a piece of the Markdown answer. */
export type AnswerPart = { kind: "status"; text: string } | { kind: "text"; text: string };

/** A question in an AI conversation or to "@brain". */
export interface ChatQuestion {
  message: string;
  /** An editor action key applied to the message; null for a plain question. */
  action: string | null;
  conversation: string | null;
  /** A space the caller may see that the question is about, if the client named one. */
  space: SpaceSummary | null;
}

/** A request of the editor's AI tool. */
export interface EditorRequest {
  /** An action key ("shorter", "translate to german"), or the text typed in the prompt field. */
  action: string;
  /** The selected text; for "continue" the answer so far. */
  message: string;
  /** The document or task title. */
  title: string;
  /** The editor's whole document as editor blocks. */
  blocks: unknown[];
}

export interface SpaceSummary {
  id: string;
  name: string;
  isPersonal: boolean;
}

export interface OpenTask {
  id: string;
  code: string | null;
  name: string;
  state: string | null;
  /** 0 low, 1 normal, 2 high, 3 urgent. */
  priority: number | null;
  deadline: string | null;
  space: { id: string; name: string };
}

/** What the assistant may read: only what the caller may see. */
export interface WorkspaceView {
  /** The caller's first name. */
  readonly firstName: string;
  /** The caller's spaces in their current team, in sidebar order. */
  spaces(): Promise<SpaceSummary[]>;
  /** The caller's unfinished tasks, soonest deadline first. */
  openTasks(options?: {
    spaceId?: string;
    limit?: number;
  }): Promise<{ tasks: OpenTask[]; total: number }>;
}

export interface Assistant {
  answerChat(question: ChatQuestion, workspace: WorkspaceView): AsyncIterable<AnswerPart>;
  answerEditor(request: EditorRequest, workspace: WorkspaceView): AsyncIterable<AnswerPart>;
}

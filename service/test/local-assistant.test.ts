import { describe, expect, it } from "vitest";
import type { OpenTask, WorkspaceView } from "../src/ai/assistant.js";
import { documentText } from "../src/ai/local/blocks.js";
import { chatAnswer } from "../src/ai/local/chat.js";
import { LocalAssistant, piecesOf } from "../src/ai/local/local-assistant.js";
import { taskLine } from "../src/ai/local/task-lines.js";
import { fixSpelling, inTone, relatedSentences, shorter, simplify } from "../src/ai/local/text.js";
import { streamLine } from "../src/ai/stream-format.js";

const NOW = new Date("2030-06-10T12:00:00.000Z");

function task(fields: Partial<OpenTask>): OpenTask {
  return {
    id: "t",
    code: null,
    name: "Task",
    state: null,
    priority: null,
    deadline: null,
    space: { id: "s1", name: "Web" },
    ...fields,
  };
}

function workspace(tasks: OpenTask[]): WorkspaceView {
  return {
    firstName: "Ada",
    spaces: async () => [
      { id: "s1", name: "Web", isPersonal: false },
      { id: "s2", name: "Web Shop", isPersonal: false },
    ],
    openTasks: async ({ spaceId, limit = 50 } = {}) => {
      const chosen = tasks.filter((t) => !spaceId || t.space.id === spaceId);
      return { tasks: chosen.slice(0, limit), total: chosen.length };
    },
  };
}

describe("the answer stream", () => {
  it.each([
    ["a plain line", "Hello"],
    ["quotes and backslashes", 'She said "hi" \\ bye'],
    ["line breaks and tabs", "a\nb\tc\r\n"],
    ["a fake data line inside the text", '"\ndata: "x"\nloading: y'],
  ])("keeps %s intact through one data line the client can read", (_case, text) => {
    const line = streamLine({ kind: "text", text });
    expect(line.endsWith("\n")).toBe(true);
    expect(line.slice(0, -1)).not.toContain("\n");
    const match = /^data: "((?:[^"\\]|\\.)*)"\n$/.exec(line);
    expect(match).not.toBeNull();
    expect(JSON.parse(`"${match![1]}"`)).toBe(text);
  });

  it("puts a status on one line", () => {
    expect(streamLine({ kind: "status", text: "Reading\nfiles" })).toBe("loading: Reading files\n");
  });

  it.each([
    ["", []],
    ["one", ["one"]],
    ["a\nb\n", ["a\n", "b\n"]],
    ["a\n\nb", ["a\n", "\n", "b"]],
  ])("splits %j into line pieces %j", (answer, pieces) => {
    expect(piecesOf(answer)).toEqual(pieces);
    expect(piecesOf(answer).join("")).toBe(answer);
  });

  it("starts with a status and then carries the whole answer", async () => {
    const parts = [];
    for await (const part of new LocalAssistant().answerChat(
      { message: "hello", action: null, conversation: null, space: null },
      workspace([]),
    )) {
      parts.push(part);
    }
    expect(parts[0]).toEqual({ kind: "status", text: "Looking through your workspace" });
    expect(parts.slice(1).every((part) => part.kind === "text")).toBe(true);
  });
});

describe("text rewrites", () => {
  it.each([
    ["i think teh plan works", "I think the plan works."],
    ["hello ,world.Next one", "Hello, world. Next one."],
    ["See example.com and e.g. this", "See example.com and e.g. this."],
    ["We We agree", "We agree."],
    ["Recieve it", "Receive it."],
  ])("fixSpelling(%j) = %j", (input, output) => {
    expect(fixSpelling(input)).toBe(output);
  });

  it.each([
    ["formal", "Don't go, it's late!", "Do not go, it is late."],
    ["casual", "We are sure it is fine.", "We're sure it's fine."],
    ["pirate", "Ahoy", null],
  ])("inTone %s", (tone, input, output) => {
    expect(inTone(input, tone)).toBe(output);
  });

  it("simplify and shorter", () => {
    expect(simplify("Prior to launch we utilise it; it works")).toBe(
      "Before launch we use it. It works",
    );
    expect(shorter("One. Two. Three. Four.")).toBe("One. Two.");
  });

  it("relatedSentences picks the document's sentences on the topic, in their order, without repeats", () => {
    const source = "Cats sleep a lot. Dogs bark at night. Cats purr. Dogs bark at night.";
    expect(relatedSentences("Dogs and their barking at night", source, 3)).toEqual([
      "Dogs bark at night.",
    ]);
  });

  it("reads editor blocks, mentions and links, and stops at absurd nesting", () => {
    let deep: Record<string, unknown> = { type: "paragraph", content: "bottom" };
    for (let i = 0; i < 100; i++) deep = { type: "paragraph", content: [], children: [deep] };
    const blocks = [
      {
        type: "paragraph",
        content: [
          { type: "text", text: "Ask " },
          { type: "mention", props: { label: "Sam" } },
          { type: "link", content: [{ type: "text", text: " here" }] },
        ],
      },
      "junk",
      deep,
    ];
    expect(documentText(blocks)).toBe("Ask Sam here");
  });
});

describe("chat answers", () => {
  it("lists overdue tasks with their dates and keeps task names literal", async () => {
    const answer = await chatAnswer(
      { message: "what is overdue?", action: null, conversation: null, space: null },
      workspace([
        task({
          name: "Fix *all* bugs",
          code: "WEB-2",
          deadline: "2030-06-01T00:00:00.000Z",
          priority: 3,
        }),
        task({ name: "Write docs", deadline: "2030-07-01T00:00:00.000Z", state: "To Do" }),
      ]),
      NOW,
    );
    expect(answer).toContain("You have **2 open tasks**, 1 of them overdue.");
    expect(answer).toContain(
      "- **WEB-2** Fix \\*all\\* bugs — urgent priority, overdue since 2030-06-01",
    );
    expect(answer).toContain("- **Write docs** — To Do, due 2030-07-01");
  });

  it("takes the longest space name the question mentions", async () => {
    const answer = await chatAnswer(
      { message: "what about web shop", action: null, conversation: null, space: null },
      workspace([task({ space: { id: "s2", name: "Web Shop" } })]),
      NOW,
    );
    expect(answer).toMatch(/^You have \*\*1 open task\*\* in \*\*Web Shop\*\*/);
  });

  it("says so when there is nothing open", async () => {
    expect(
      await chatAnswer(
        { message: "my tasks", action: null, conversation: null, space: null },
        workspace([]),
      ),
    ).toBe("You have no open tasks.");
  });

  it("applies an action sent with the question to the question's text", async () => {
    expect(
      await chatAnswer(
        { message: "@brain teh end", action: "spelling", conversation: null, space: null },
        workspace([]),
      ),
    ).toBe("The end.");
  });

  it("writes a task without facts as its bold name", () => {
    expect(taskLine(task({ name: "Plain" }), NOW)).toBe("**Plain**");
  });
});

import { describe, expect, it } from "vitest";
import {
  DEFAULT_DOC_DESCRIPTION,
  completedOnboardingSteps,
  getOnboardingChecklist,
  getStateSetting,
  isOnboardingComplete,
  isTopLevelFile,
  mapChatType,
  mentionSpan,
  mentionText,
  splitFullName,
  completedStateOf,
  isCompletedState,
  taskBranchName,
  taskCode,
  taskCodePrefix,
  taskCodeText,
  taskLetter,
  totalTrackedTime,
  type ChatKind,
} from "./records";

describe("task code", () => {
  it.each([
    [
      "a three-letter prefix in upper case",
      { idCode: "12", project: { name: "Marketing" } },
      "[MAR-12]",
      "MAR-12",
    ],
    ["a short space name", { idCode: "3", project: { name: "ab" } }, "[AB-3]", "AB-3"],
    ["no number", { idCode: null, project: { name: "Marketing" } }, null, null],
    ["an empty number", { idCode: "", project: { name: "Marketing" } }, null, null],
    ["an emoji not cut in half", { idCode: "7", project: { name: "🚀go" } }, "[🚀GO-7]", "🚀GO-7"],
    ["no space", { idCode: "7" }, "[7]", "7"],
  ])("%s", (_case, task, shown, copied) => {
    expect(taskCode(task)).toBe(shown);
    expect(taskCodeText(task)).toBe(copied);
  });

  it("takes the space passed over the task's own reference", () => {
    expect(taskCode({ idCode: "4", project: { name: "" } }, { name: "Design" })).toBe("[DES-4]");
  });

  it.each([
    [{ name: "Backend", key: "BE" }, true, "BE"],
    [{ name: "Backend", key: "BE" }, false, "BAC"],
    [{ name: "Backend", key: null }, true, "BAC"],
  ])("prefix of %j with the key %s is %s", (project, useKey, prefix) => {
    expect(taskCodePrefix(project, useKey)).toBe(prefix);
  });

  it("letter is the first two characters of the name", () => {
    expect(taskLetter("Write report")).toBe("Wr");
    expect(taskLetter("x")).toBe("x");
    expect(taskLetter(null)).toBe("");
  });
});

describe("taskBranchName", () => {
  const mobile = { name: "Mobile App" };
  it.each([
    [
      "a numbered task",
      { idCode: "12", name: "Fix: login (again)!" },
      mobile,
      "mobile-app/MOB-12-fix-login-again",
    ],
    [
      "no number and no letters in the name",
      { idCode: null, name: "!!!" },
      mobile,
      "mobile-app/MOB-000-task",
    ],
    [
      "a space name with a blank",
      { idCode: "3", name: "Ship it" },
      { name: "A B" },
      "a-b/AB-3-ship-it",
    ],
    [
      "the space's key first",
      { idCode: "7", name: "x" },
      { name: "Backend", key: "BE" },
      "backend/BE-7-x",
    ],
    [
      "a key cleaned like a name",
      { idCode: "7", name: "x" },
      { name: "Ops", key: "O P!" },
      "ops/OP-7-x",
    ],
    ["a name without letters", { idCode: "1", name: "Plan" }, { name: "🚀 ++" }, "TSK-1-plan"],
    ["no space", { idCode: "1", name: "Plan" }, null, "TSK-1-plan"],
  ])("%s", (_case, task, space, expected) => {
    expect(taskBranchName(task, space)).toBe(expected);
  });
});

describe("completed state", () => {
  const state = (id: string, value: string, position: number) => ({ id, value, position });
  it.each([
    [
      "the state named Completed",
      [state("a", "To Do", 1), state("b", "COMPLETED", 2), state("c", "Archive", 3)],
      "b",
    ],
    ["else the last by position", [state("c", "Shipped", 3), state("a", "To Do", 1)], "c"],
    ["the later of two named so", [state("a", "completed", 1), state("b", "Completed", 2)], "b"],
    ["none in a space without states", [], null],
  ])("%s", (_case, states, expected) => {
    expect(completedStateOf(states)?.id ?? null).toBe(expected);
  });

  it("tells a task in that state from the others", () => {
    const states = [state("a", "To Do", 1), state("b", "Done", 2)];
    expect([{ id: "b" }, { id: "a" }, null].map((s) => isCompletedState(s, states))).toEqual([
      true,
      false,
      false,
    ]);
  });
});

describe("DEFAULT_DOC_DESCRIPTION", () => {
  it("is one empty paragraph block", () => {
    expect(JSON.parse(DEFAULT_DOC_DESCRIPTION)).toEqual([
      {
        id: "temp",
        type: "paragraph",
        props: { textColor: "default", backgroundColor: "default", textAlignment: "left" },
        content: [],
        children: [],
      },
    ]);
    expect(DEFAULT_DOC_DESCRIPTION).not.toMatch(/\s/);
  });
});

describe("getStateSetting", () => {
  it.each([
    ["darkmode", false],
    ["consults", false],
    ["tsworkers", false],
    ["task-updates", false],
    ["messages", true],
    ["messages_push", true],
  ])("a user without settings reads %s as %s", (name, active) => {
    expect(getStateSetting([], name)).toEqual({ name, active });
    expect(getStateSetting(null, name)).toEqual({ name, active });
  });

  it("returns the first stored setting of that name", () => {
    const settings = [
      { id: "s1", name: "messages", active: false },
      { id: "s2", name: "darkmode", active: true },
      { id: "s3", name: "darkmode", active: false },
    ];
    expect(getStateSetting(settings, "darkmode")).toEqual({
      id: "s2",
      name: "darkmode",
      active: true,
    });
    expect(getStateSetting(settings, "messages")).toEqual({
      id: "s1",
      name: "messages",
      active: false,
    });
  });

  it("gives a default without an id", () => {
    expect(
      getStateSetting([{ id: "s1", name: "other", active: false }], "events").id,
    ).toBeUndefined();
  });
});

describe("onboarding checklist", () => {
  const allFalse = {
    learnBasics: false,
    inviteTeam: false,
    joinCommunity: false,
    checkoutAiAgents: false,
    askAiForHelp: false,
    downloadApp: false,
    personalizePlatform: false,
  };

  it.each([
    ["2026-02-16T23:59:59.999Z", true],
    ["2026-02-16T12:00:00Z", true],
    ["2026-02-17T00:00:00Z", false],
    ["2026-03-01T08:00:00Z", false],
    [null, false],
  ])("a user created at %s without a checklist sees dismissed %s", (createdAt, dismissed) => {
    expect(getOnboardingChecklist({ createdAt })).toEqual({ ...allFalse, dismissed });
  });

  it("keeps a stored checklist over the cut-off and fills missing flags with false", () => {
    const checklist = getOnboardingChecklist({
      createdAt: "2025-01-01T00:00:00Z",
      onboardingChecklist: { inviteTeam: true, downloadApp: null },
    });
    expect(checklist).toEqual({ ...allFalse, inviteTeam: true, dismissed: false });
  });

  it.each([
    [{}, 0, false],
    [{ learnBasics: true, dismissed: true }, 1, false],
    [{ ...allFalse, inviteTeam: true, downloadApp: true, askAiForHelp: null }, 2, false],
    [
      {
        learnBasics: true,
        inviteTeam: true,
        joinCommunity: true,
        checkoutAiAgents: true,
        askAiForHelp: true,
        downloadApp: true,
        personalizePlatform: true,
      },
      7,
      true,
    ],
  ])("%j has %i steps done (complete %s)", (checklist, done, complete) => {
    expect(completedOnboardingSteps(checklist)).toBe(done);
    expect(isOnboardingComplete(checklist)).toBe(complete);
  });
});

describe("splitFullName", () => {
  it.each([
    ["Ada Lovelace", "Ada", "Lovelace"],
    ["Ada", "Ada", " "],
    ["  Ada  ", "Ada", " "],
    ["Ana Maria Lopez Diaz", "Ana", "Maria Lopez Diaz"],
    ["Ana   Maria  Lopez", "Ana", "Maria Lopez"],
    ["", "", " "],
  ])("%j splits into %j and %j", (fullname, firstname, lastname) => {
    expect(splitFullName(fullname)).toEqual({ firstname, lastname });
  });
});

describe("mapChatType", () => {
  it.each<[ChatKind, string]>([
    ["space", "project"],
    ["project", "project"],
    ["task", "task"],
    ["private", "privat"],
    ["ai", "ai"],
    ["meetingroom", "meetingroom"],
  ])("%s chats scope messages by %s", (type, key) => {
    expect(mapChatType(type)).toBe(key);
  });
});

describe("isTopLevelFile", () => {
  const project = { id: "p1" };
  it.each([
    ["a file with only its space", { project }, true],
    ["a file in a folder of the same space", { project, folder: { id: "f1" } }, false],
    ["a file of a task", { project, task: { id: "t1" } }, false],
    ["a file of a private chat", { project, privat: { id: "c1" } }, false],
    ["a file of another space", { project: { id: "p2" } }, false],
    ["a file whose references are null", { project, folder: null, task: null, privat: null }, true],
  ])("%s: %s", (_case, file, expected) => {
    expect(isTopLevelFile(file, "p1")).toBe(expected);
  });

  it("without a space only looks at folder, task and private chat", () => {
    expect(isTopLevelFile({ project })).toBe(true);
    expect(isTopLevelFile({ folder: { id: "f1" } })).toBe(false);
  });
});

describe("mention span", () => {
  it.each([
    ["a user of three letters at the start", 0, "user", "Ana", "@Ana ", 0, 5],
    ["a task further in", 6, "task", "Fix login", "#Fix login ", 6, 17],
    ["a doc", 0, "doc", "Plan", "#Plan ", 0, 6],
    ["an empty label", 2, "user", "", "@ ", 2, 4],
  ])("%s", (_case, start, type, label, text, from, to) => {
    expect(mentionText(type, label)).toBe(text);
    expect(mentionSpan(start, type, label)).toEqual({ start: from, end: to });
  });
});

describe("totalTrackedTime", () => {
  it.each([
    [[], 0],
    [null, 0],
    [[{ duration: 60 }, { duration: 1800 }, { duration: 5 }], 1865],
    [[{ duration: 60 }, { duration: null }, null, {}], 60],
  ])("%j sums to %i", (entries, total) => {
    expect(totalTrackedTime(entries)).toBe(total);
  });
});

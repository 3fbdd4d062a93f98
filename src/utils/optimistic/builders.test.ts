import {
  ApolloClient,
  ApolloLink,
  InMemoryCache,
  Observable,
  gql,
  type FetchResult,
} from "@apollo/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { TASK_DATA } from "@/js/queries/tasks";
import { TAG_DATA } from "@/js/queries/tags";
import { findTaskInCache, updateTaskCache } from "@/utils/cache-utils";
import { SET_TAG } from "./documents/tags";
import { optimisticResponses as o, isTempId, settingTempId } from "./index";
import { createTempIdMaker } from "./tempIds";

const NOW = "2026-04-01T12:00:00.000Z";

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date(NOW));
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("temporary ids", () => {
  it("stay unique within one millisecond", () => {
    const make = createTempIdMaker(() => 1700000000000);
    const ids = [make("temp-task-"), make("temp-task-"), make("temp-tag-"), make("temp-task-")];
    expect(ids).toEqual([
      "temp-task-1700000000000",
      "temp-task-1700000000000-1",
      "temp-tag-1700000000000-2",
      "temp-task-1700000000000-3",
    ]);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it("start over with the next millisecond", () => {
    let ms = 5;
    const make = createTempIdMaker(() => ms);
    make("temp-");
    ms = 6;
    expect(make("temp-")).toBe("temp-6");
  });

  it("two tags created at once get different ids", () => {
    expect(o.setTag({ name: "a", project: "p" }).setTag.id).not.toBe(
      o.setTag({ name: "b", project: "p" }).setTag.id,
    );
  });

  it.each([
    ["temp-task-1", true],
    ["temp-file", true],
    ["temp-darkmode", true],
    ["c123456789012345678901234", false],
    ["0123456789abcdef01234567", false],
    [null, false],
    [42, false],
  ])("isTempId(%j) is %s", (id, expected) => {
    expect(isTempId(id)).toBe(expected);
  });

  it.each([
    [{ id: "s1", name: "darkmode" }, "s1"],
    [{ id: null, name: "darkmode" }, "temp-darkmode"],
  ])("a setting's optimistic id of %j is %s", (setting, id) => {
    expect(settingTempId(setting)).toBe(id);
  });
});

describe("temporary ids by builder", () => {
  it.each([
    ["setTask with an id keeps it", () => o.setTask({ id: "c1", name: "x" }).setTask.id, "c1"],
    ["setTask without one", () => o.setTask({ name: "x" }).setTask.id, /^temp-task-\d+/],
    ["setMessage without one", () => o.setMessage({ body: "x" }).setMessage.id, /^temp-\d+/],
    ["setTag always", () => o.setTag({ name: "x", project: "p" }).setTag.id, /^temp-tag-\d+/],
    ["setTeam without one", () => o.setTeam({}).setTeam.id, /^temp-team-\d+/],
    [
      "configureWorkspace with a team",
      () => o.configureWorkspace({ team: "t9", onboarding: {} }).configureWorkspace.id,
      "t9",
    ],
    ["ediFile without ids", () => o.ediFile({}).ediFile.id, "temp-file"],
    ["ediFile by file", () => o.ediFile({ file: "f1", id: "f2" }).ediFile.id, "f1"],
    [
      "joinVideocall without a call",
      () => o.joinVideocall({}, { id: "u1" }).joinVideocall.id,
      /^temp-videocall-\d+/,
    ],
    [
      "leaveVideocall from the cached call",
      () => o.leaveVideocall({}, { id: "v7" }, null).leaveVideocall.id,
      "v7",
    ],
    [
      "leaveVideocall knowing nothing",
      () => o.leaveVideocall({}, null, null).leaveVideocall.id,
      "temp-videocall",
    ],
    [
      "setReaction",
      () => o.setReaction({ messageId: "m", emoji: "x" }, null).setReaction.id,
      /^temp-\d+/,
    ],
  ])("%s", (_, build, expected) => {
    const id = build();
    if (expected instanceof RegExp) expect(id).toMatch(expected);
    else expect(id).toBe(expected);
  });
});

describe("new records", () => {
  it("a task created with priority 0 shows the low priority at once", () => {
    expect(o.setTask({ name: "x", priority: 0 }).setTask.priority).toBe(0);
    expect(o.setTask({ name: "x" }).setTask.priority).toBeNull();
  });

  it("fills a new task's defaults", () => {
    const task = o.setTask({
      name: "Écrire",
      deadline: new Date("2026-05-01T00:00:00Z"),
      project: { id: "p1", name: "Space" },
    }).setTask;
    expect(task).toMatchObject({
      letter: "Éc",
      color: "#D5E1E4",
      positionSection: 0,
      userPosition: 0,
      unread: 0,
      hasYjsState: true,
      deadline: "2026-05-01T00:00:00.000Z",
      length: { __typename: "Length", minutes: 0, hours: 0, days: 0, weeks: 0 },
      updated: NOW,
      lastMessage: NOW,
      project: { __typename: "Project", id: "p1" },
      files: [],
      tags: [],
    });
    expect(task.project).toEqual({ __typename: "Project", id: "p1" });
  });

  it("names a meeting room after its author", () => {
    expect(
      o.initiateMeetingroom({ id: "r", author: { id: "u", firstname: "Ann" } }).initiateMeetingroom
        .name,
    ).toBe("Meeting with Ann");
  });

  it("gives each mention of a new message its own id", () => {
    const message = o.setMessage({
      body: "x",
      entities: [{ label: "a" }, { label: "b" }],
    }).setMessage;
    const [a, b] = message.entities ?? [];
    expect(a.id).not.toBe(b.id);
    expect(a.id).toMatch(/^[0-9a-f-]{36}$/);
  });

  it("refers to a message's space and task by id only, so their names and colours stay", () => {
    const message = o.setMessage({
      project: { id: "p1", name: "", color: "" },
      task: "t1",
    }).setMessage;
    expect([message.project, message.task]).toEqual([
      { __typename: "Project", id: "p1" },
      { __typename: "Task", id: "t1" },
    ]);
  });

  it("a duplicated task sorts right after its source in all three groupings", () => {
    const source = {
      id: "t1",
      name: "a",
      positionSection: 2,
      positionAsignee: 5,
      positionDuedate: null,
    };
    const copy = o.duplicateTask({ id: "t2", task: "t1" }, source).duplicateTask;
    expect([copy.id, copy.positionSection, copy.positionAsignee, copy.positionDuedate]).toEqual([
      "t2",
      2.00001,
      5.00001,
      0.00001,
    ]);
  });
});

describe("edits keep what they do not change", () => {
  const cachedTask = {
    __typename: "Task",
    id: "t1",
    name: "Old",
    letter: "Ol",
    tags: [{ __typename: "Tag", id: "tag1", name: "bug" }],
    files: [{ __typename: "File", id: "f1", name: "a.png" }],
    completedAt: "2026-03-01T00:00:00.000Z",
    deadline: "2026-03-05T00:00:00.000Z",
    lastMessage: "2026-03-02T00:00:00.000Z",
    sprint: { __typename: "Tag", id: "list1" },
    length: { minutes: 30, hours: 2, days: 0, weeks: 0 },
    project: { __typename: "Project", id: "p1", name: "Space" },
  };

  it("a rename keeps tags, files, completion, due date and the chat's time", () => {
    const task = o.ediTask({ id: "t1", name: "New" }, cachedTask).ediTask;
    expect(task).toMatchObject({
      name: "New",
      letter: "Ne",
      tags: [{ __typename: "Tag", id: "tag1" }],
      files: [{ __typename: "File", id: "f1" }],
      completedAt: "2026-03-01T00:00:00.000Z",
      deadline: "2026-03-05T00:00:00.000Z",
      lastMessage: "2026-03-02T00:00:00.000Z",
      sprint: { __typename: "Tag", id: "list1" },
    });
  });

  it.each([
    ["clears the list when given null", { sprint: null }, "sprint", null],
    ["reopens the task when told to", { completedAt: null }, "completedAt", null],
    [
      "merges the estimate unit by unit",
      { length: { hours: 4 } },
      "length",
      { __typename: "Length", minutes: 30, hours: 4, days: 0, weeks: 0 },
    ],
    [
      "moves the task to its new space",
      { newproject: "p2" },
      "project",
      { __typename: "Project", id: "p2" },
    ],
    [
      "takes the epoch as the chat's time when nothing is cached",
      {},
      "lastMessage",
      "1970-01-01T00:00:00.000Z",
    ],
  ])("an edit %s", (_, variables, field, expected) => {
    const cached = field === "lastMessage" ? null : cachedTask;
    const task = o.ediTask({ id: "t1", ...variables }, cached).ediTask as Record<string, unknown>;
    expect(task[field]).toEqual(expected);
  });

  it("a doc edit without folder keeps the doc in its folder", () => {
    const cached = {
      id: "d1",
      title: "Old",
      folder: { id: "f1" },
      project: { id: "p1" },
      shared: true,
    };
    expect(o.ediDoc({ wall: "d1", title: "New" }, cached).updateWall).toMatchObject({
      title: "New",
      shared: true,
      folder: { __typename: "Folder", id: "f1" },
      project: { __typename: "Project", id: "p1" },
    });
    expect(o.ediDoc({ wall: "d1", folder: null }, cached).updateWall.folder).toBeNull();
  });

  it("a file edit without folder keeps the file in its folder", () => {
    const cached = { id: "x", name: "a", folder: { id: "f1" }, task: { id: "t1" }, size: 10 };
    expect(o.ediFile({ file: "x", shared: true }, cached).ediFile).toMatchObject({
      name: "a",
      shared: true,
      size: 10,
      folder: { __typename: "Folder", id: "f1" },
      task: { __typename: "Task", id: "t1" },
    });
  });

  it("an event edit keeps the cached room unless the meeting is cleared", () => {
    const cached = {
      id: "e1",
      title: "a",
      meet: { id: "r1" },
      createdAt: "2026-01-01T00:00:00.000Z",
    };
    expect(o.ediEvent({ id: "e1", title: "b" }, cached).ediEvent).toMatchObject({
      title: "b",
      meet: { __typename: "Meetingroom", id: "r1" },
      createdAt: "2026-01-01T00:00:00.000Z",
      updatedAt: NOW,
    });
    expect(o.ediEvent({ id: "e1", meeting: null }, cached).ediEvent.meet).toBeNull();
  });

  it("a tag edit keeps its name, kind and tasks", () => {
    const cached = {
      id: "l1",
      name: "Sprint 1",
      color: "#0f0",
      isSprint: true,
      tasks: [{ id: "t1" }],
      project: { id: "p1" },
    };
    expect(o.ediTag({ id: "l1", name: "Sprint 2" }, cached).ediTag).toEqual({
      __typename: "Tag",
      id: "l1",
      name: "Sprint 2",
      color: "#0f0",
      isSprint: true,
      tasks: [{ __typename: "Task", id: "t1" }],
      project: { __typename: "Project", id: "p1" },
    });
  });

  it("an update of the team keeps its members and takes out the one kicked", () => {
    const cached = {
      id: "t",
      name: "Team",
      users: [{ id: "a" }, { id: "b" }],
      invited: [{ id: "b" }],
      logo: "x.png",
    };
    expect(o.updateTeam({ team: "t", kick: "b" }, cached).updateTeam).toMatchObject({
      name: "Team",
      logo: "x.png",
      users: [{ __typename: "User", id: "a" }],
      invited: [],
    });
  });
});

describe("calls", () => {
  const call = { id: "v1", users: [{ id: "u1" }, { id: "u2" }], meeting: null, attendee: null };

  it("leaving a call takes the current user out at once", () => {
    expect(o.leaveVideocall({ videocall: "v1" }, call, { id: "u1" }).leaveVideocall.users).toEqual([
      { __typename: "User", id: "u2" },
    ]);
  });

  it("joining a cached call keeps the people already in it", () => {
    const joined = o.joinVideocall({ videocall: "v1" }, { id: "u3" }, call).joinVideocall;
    expect(joined.users?.map((u) => u.id)).toEqual(["u1", "u2", "u3"]);
    expect(joined.attendee).toMatchObject({ externalUserId: "u3", joinToken: "jdhl-pulk-uifuv" });
  });
});

describe("predictions in a real client", () => {
  const GET_TASKS = gql`
    query GetTasks($project: ID) {
      getTasks(project: $project) {
        ...taskData
      }
    }
    ${TASK_DATA}
  `;
  const EDI_TASK = gql`
    mutation EdiTask($id: ID!, $name: String) {
      ediTask(id: $id, name: $name) {
        ...taskData
      }
    }
    ${TASK_DATA}
  `;
  const SET_TASK = gql`
    mutation SetTask($id: ID, $name: String!, $project: ID) {
      setTask(id: $id, name: $name, project: $project) {
        ...taskData
      }
    }
    ${TASK_DATA}
  `;
  const GET_TAGS = gql`
    query GetTags($project: ID) {
      getTags(project: $project) {
        ...tagData
      }
    }
    ${TAG_DATA}
  `;

  /** A link that answers each operation when the test says so. */
  function pendingLink() {
    const pending: Array<(result: FetchResult | Error) => void> = [];
    const link = new ApolloLink(
      () =>
        new Observable<FetchResult>((observer) => {
          pending.push((result) => {
            if (result instanceof Error) observer.error(result);
            else {
              observer.next(result);
              observer.complete();
            }
          });
        }),
    );
    return { link, answer: (result: FetchResult | Error) => pending.shift()?.(result) };
  }

  function clientWithTask() {
    const { link, answer } = pendingLink();
    const client = new ApolloClient({ cache: new InMemoryCache(), link });
    const base = o.setTask({ id: "t1", name: "Old name", project: { id: "p1" } }).setTask;
    client.writeQuery({
      query: GET_TASKS,
      variables: { project: "p1" },
      data: {
        getTasks: [{ ...base, project: { __typename: "Project", id: "p1", name: "Space" } }],
      },
    });
    return { client, answer };
  }

  const names = (client: ApolloClient<unknown>) =>
    client
      .readQuery({ query: GET_TASKS, variables: { project: "p1" } }, true)
      ?.getTasks.map((t: { name: string }) => t.name);

  it("a failed edit of a task name returns the old name everywhere", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { client, answer } = clientWithTask();
    const variables = { id: "t1", name: "New name" };
    const done = client
      .mutate({
        mutation: EDI_TASK,
        variables,
        optimisticResponse: o.ediTask(variables, findTaskInCache(client, "t1")),
        update: (cache, { data }) => updateTaskCache(cache, data?.ediTask ?? {}),
      })
      .catch((error: unknown) => error);
    await vi.advanceTimersByTimeAsync(0);
    expect(names(client)).toEqual(["New name"]);
    answer(new Error("Not allowed"));
    await vi.runAllTimersAsync();
    expect(await done).toBeInstanceOf(Error);
    expect(names(client)).toEqual(["Old name"]);
  });

  it("a new task created with a client-chosen id keeps that id when the service answers", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { client, answer } = clientWithTask();
    const variables = { id: "c2", name: "Second", project: "p1" };
    const optimistic = o.setTask({ ...variables, project: { id: "p1" } });
    const done = client.mutate({
      mutation: SET_TASK,
      variables,
      optimisticResponse: optimistic,
      update: (cache, { data }) => updateTaskCache(cache, data?.setTask ?? {}),
    });
    await vi.advanceTimersByTimeAsync(0);
    expect(names(client)).toEqual(["Second", "Old name"]);
    answer({
      data: {
        setTask: {
          ...optimistic.setTask,
          project: { __typename: "Project", id: "p1", name: "Space" },
          idCode: "7",
        },
      },
    });
    await vi.runAllTimersAsync();
    await done;
    const ids = client
      .readQuery({ query: GET_TASKS, variables: { project: "p1" } }, true)
      ?.getTasks.map((t: { id: string; idCode: string }) => [t.id, t.idCode]);
    expect(ids).toEqual([
      ["c2", "7"],
      ["t1", ""],
    ]);
  });

  it("a new tag shows under its temporary id until the answer replaces it", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { link, answer } = pendingLink();
    const client = new ApolloClient({ cache: new InMemoryCache(), link });
    client.writeQuery({ query: GET_TAGS, variables: { project: "p1" }, data: { getTags: [] } });
    const variables = { name: "Bug", project: "p1", color: "#f00" };
    const appendTag = (
      cache: InMemoryCache | ApolloClient<unknown>["cache"],
      tag: { id: string } | null | undefined,
    ) => {
      if (!tag) return;
      cache.modify({
        fields: {
          getTags: (list, { toReference }) => [
            ...(Array.isArray(list) ? list : []),
            toReference({ __typename: "Tag", id: tag.id }),
          ],
        },
      });
    };
    const done = client.mutate({
      mutation: SET_TAG,
      variables,
      optimisticResponse: o.setTag(variables),
      update: (cache, { data }) => appendTag(cache, data?.setTag),
    });
    const ids = () =>
      client
        .readQuery({ query: GET_TAGS, variables: { project: "p1" } }, true)
        ?.getTags.map((t: { id: string }) => t.id);
    await vi.advanceTimersByTimeAsync(0);
    expect(ids()).toEqual([expect.stringMatching(/^temp-tag-/)]);
    answer({
      data: {
        setTag: {
          __typename: "Tag",
          id: "0123456789abcdef01234567",
          name: "Bug",
          color: "#f00",
          isSprint: false,
        },
      },
    });
    await vi.runAllTimersAsync();
    await done;
    expect(ids()).toEqual(["0123456789abcdef01234567"]);
  });
});

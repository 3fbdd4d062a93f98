// Every builder's prediction, written through its operation's document into a
// real cache that already holds the records it refers to: the whole selection
// must read back complete, and no record other than the one the mutation
// changes may be altered by the prediction.
import { InMemoryCache, gql, type DocumentNode } from "@apollo/client";
import { readFileSync, readdirSync } from "node:fs";
import { join, resolve } from "node:path";
import {
  Kind,
  OperationTypeNode,
  buildASTSchema,
  getNamedType,
  isListType,
  isNonNullType,
  isObjectType,
  isScalarType,
  parse,
  type FragmentDefinitionNode,
  type GraphQLOutputType,
  type GraphQLSchema,
  type SelectionSetNode,
} from "graphql";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { DOC_DATA } from "@/js/queries/docs";
import { EVENT_DATA } from "@/js/queries/events";
import { FILE_DATA } from "@/js/queries/files";
import { FOLDER_DATA } from "@/js/queries/folders";
import { MEETINGROOM_DATA } from "@/js/queries/meetingrooms";
import { MESSAGE_DATA, REACTION_DATA } from "@/js/queries/messages";
import { PRIVATS_DATA } from "@/js/queries/privats";
import { PROJECT_DATA } from "@/js/queries/spaces";
import { DELETE_STATE, STATE_PROJECT_DATA, UPDATE_STATE } from "@/js/queries/states";
import { TAG_DATA } from "@/js/queries/tags";
import { TASK_DATA } from "@/js/queries/tasks";
import { TEAM_DATA } from "@/js/queries/teams";
import { USER_DATA } from "@/js/queries/users";
import { VIDEOCALL_DATA } from "@/js/queries/videocalls";
import {
  findDocInCache,
  findEventInCache,
  findFileInCache,
  findIdInCache,
  findStateProjectInCache,
  findTagInCache,
  findTaskInCache,
  findUserInCache,
  findVideocallInCache,
} from "@/utils/cache-utils";
import { SET_TAG } from "./documents/tags";
import { optimisticResponses as o } from "./index";

// Records the cache holds before each prediction, one of each type, with the
// same values wherever they appear.

const root = resolve(__dirname, "../../..");

function loadSchema(): GraphQLSchema {
  const dir = join(root, "service/src/schema");
  const files: string[] = [];
  const walk = (path: string) => {
    for (const entry of readdirSync(path, { withFileTypes: true })) {
      const full = join(path, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (entry.name.endsWith(".graphql")) files.push(full);
    }
  };
  walk(dir);
  return buildASTSchema(parse(files.map((f) => readFileSync(f, "utf8")).join("\n")));
}

const IDS: Record<string, string> = {
  User: "u1",
  Project: "p1",
  Task: "t1",
  Tag: "tag1",
  StateProject: "s1",
  Folder: "f1",
  File: "file1",
  Message: "m1",
  Team: "team1",
  Privat: "c1",
  Meetingroom: "room1",
  Event: "e1",
  Videocall: "v1",
  Wall: "d1",
  Reaction: "r1",
  TrackingTime: "tt1",
  GithubLink: "gh1",
  Setting: "set1",
  Entity: "en1",
};

function scalar(type: string, typename: string, field: string): unknown {
  switch (type) {
    case "ID":
      return IDS[typename] ?? `${typename}-1`;
    case "Int":
      return 3;
    case "Float":
      return 1.5;
    case "Boolean":
      return true;
    case "DateTime":
      return "2026-01-02T03:04:05.000Z";
    case "JSON":
      return { n: 1 };
    default:
      return `${typename}.${field}`;
  }
}

/** A complete value for a selection set, the same for a type wherever it is selected. */
function complete(
  schema: GraphQLSchema,
  typename: string,
  selectionSet: SelectionSetNode,
  fragments: Map<string, FragmentDefinitionNode>,
): Record<string, unknown> {
  const type = schema.getType(typename);
  if (!isObjectType(type)) throw new Error(`no object type ${typename}`);
  const out: Record<string, unknown> = { __typename: typename };
  for (const selection of selectionSet.selections) {
    if (selection.kind === Kind.FRAGMENT_SPREAD) {
      const fragment = fragments.get(selection.name.value);
      if (!fragment) throw new Error(`no fragment ${selection.name.value}`);
      Object.assign(out, complete(schema, typename, fragment.selectionSet, fragments));
      continue;
    }
    if (selection.kind !== Kind.FIELD) continue;
    const name = selection.name.value;
    const fieldType: GraphQLOutputType = type.getFields()[name].type;
    const unwrapped = isNonNullType(fieldType) ? fieldType.ofType : fieldType;
    const named = getNamedType(fieldType);
    const value = isScalarType(named)
      ? scalar(named.name, typename, name)
      : complete(schema, named.name, selection.selectionSet as SelectionSetNode, fragments);
    const merged =
      out[name] && typeof out[name] === "object" && !Array.isArray(value)
        ? { ...(out[name] as object), ...(value as object) }
        : value;
    out[name] = isListType(unwrapped) ? (Array.isArray(merged) ? merged : [merged]) : merged;
  }
  return out;
}

const FRAGMENT_DOCS: DocumentNode[] = [
  USER_DATA,
  TEAM_DATA,
  PROJECT_DATA,
  PRIVATS_DATA,
  MEETINGROOM_DATA,
  TASK_DATA,
  STATE_PROJECT_DATA,
  TAG_DATA,
  FOLDER_DATA,
  FILE_DATA,
  DOC_DATA,
  MESSAGE_DATA,
  REACTION_DATA,
  EVENT_DATA,
  VIDEOCALL_DATA,
];

function fragmentMap(): Map<string, FragmentDefinitionNode> {
  const map = new Map<string, FragmentDefinitionNode>();
  for (const doc of FRAGMENT_DOCS) {
    for (const def of doc.definitions) {
      if (def.kind === Kind.FRAGMENT_DEFINITION) map.set(def.name.value, def);
    }
  }
  // The user fields that lists and references select, beyond userData.
  const extra = parse(
    "fragment userListData on User { id firstname lastname profileImg email isAuth }",
  );
  map.set("userListData", extra.definitions[0] as FragmentDefinitionNode);
  return map;
}

let schema: GraphQLSchema;
let fragments: Map<string, FragmentDefinitionNode>;

function record(typename: string, fragmentName: string): Record<string, unknown> {
  const fragment = fragments.get(fragmentName) as FragmentDefinitionNode;
  return complete(schema, typename, fragment.selectionSet, fragments);
}

const SEEDS: Array<[string, string]> = [
  ["User", "userData"],
  ["User", "userListData"],
  ["Team", "teamData"],
  ["Project", "projectData"],
  ["Privat", "privatsData"],
  ["Meetingroom", "meetingroomData"],
  ["Task", "taskData"],
  ["StateProject", "stateProjectData"],
  ["Tag", "tagData"],
  ["Folder", "folderData"],
  ["File", "fileData"],
  ["Wall", "docData"],
  ["Message", "messageData"],
  ["Reaction", "reactionData"],
  ["Event", "eventData"],
  ["Videocall", "videocallData"],
];

function seededCache(): InMemoryCache {
  const cache = new InMemoryCache();
  for (const [typename, fragmentName] of SEEDS) {
    const fragment = fragments.get(fragmentName) as FragmentDefinitionNode;
    cache.writeFragment({
      id: `${typename}:${IDS[typename]}`,
      fragment: { kind: Kind.DOCUMENT, definitions: [...fragments.values()] },
      fragmentName: fragment.name.value,
      data: record(typename, fragmentName),
    });
  }
  // A second person, the current user of the call cases.
  cache.writeFragment({
    id: "User:u2",
    fragment: { kind: Kind.DOCUMENT, definitions: [...fragments.values()] },
    fragmentName: "userListData",
    data: { ...record("User", "userListData"), id: "u2" },
  });
  return cache;
}

// The operations. Where the service defines one, its real document; otherwise
// the result field with the selection the operation is specified to select.

const op = (field: string, selection: string, fragmentDocs: DocumentNode[] = []) =>
  gql`
    mutation Predict {
      ${field} ${selection}
    }
    ${fragmentDocs.map((d) => d.loc?.source.body ?? "").join("\n")}
  `;

const userData = (field: string) => op(field, "{ ...userData }", [USER_DATA]);
const teamData = (field: string) => op(field, "{ ...teamData }", [TEAM_DATA]);
const taskData = (field: string) => op(field, "{ ...taskData }", [TASK_DATA, FILE_DATA]);
const messageData = (field: string) => op(field, "{ ...messageData }", [MESSAGE_DATA]);
const docData = (field: string) => op(field, "{ ...docData }", [DOC_DATA]);
const onlyId = (field: string) => op(field, "{ id }");

interface Case {
  name: string;
  document: () => DocumentNode;
  variables?: Record<string, unknown>;
  build: (cache: InMemoryCache) => Record<string, unknown>;
  /** The record the mutation changes, which the prediction may rewrite. */
  target?: string;
}

const CASES: Case[] = [
  {
    name: "ediUser",
    document: () => userData("ediUser"),
    build: (cache) =>
      o.ediUser({ ...(findUserInCache(cache, "u1") ?? {}), id: "u1", firstname: "New" }),
    target: "User:u1",
  },
  {
    name: "configureWorkspace",
    document: () => teamData("configureWorkspace"),
    build: (cache) =>
      o.configureWorkspace(
        { team: "team1", onboarding: { role: "lead" } },
        findIdInCache(cache, "team1"),
      ),
    target: "Team:team1",
  },
  {
    name: "setTeam",
    document: () => teamData("setTeam"),
    build: () => o.setTeam({ name: "New team" }),
  },
  {
    name: "updateTeam",
    document: () => teamData("updateTeam"),
    build: (cache) =>
      o.updateTeam({ team: "team1", name: "Renamed" }, findIdInCache(cache, "team1")),
    target: "Team:team1",
  },
  {
    name: "leaveTeam",
    document: () => teamData("leaveTeam"),
    build: (cache) => o.leaveTeam({ team: "team1" }, findIdInCache(cache, "team1"), "u1"),
    target: "Team:team1",
  },
  {
    name: "removeUserTeam",
    document: () => teamData("removeUserTeam"),
    build: (cache) =>
      o.removeUserTeam({ user: "u1", team: "team1" }, findIdInCache(cache, "team1")),
    target: "Team:team1",
  },
  {
    name: "addUserTeam",
    document: () => teamData("addUserTeam"),
    build: (cache) => o.addUserTeam({ email: "new@x.co" }, findIdInCache(cache, "team1")),
    target: "Team:team1",
  },
  {
    name: "initiateMeetingroom",
    document: () => op("initiateMeetingroom", "{ ...meetingroomData }", [MEETINGROOM_DATA]),
    build: (cache) =>
      o.initiateMeetingroom({
        id: "room2",
        project: "p1",
        author: findUserInCache(cache, "u1") as { id: string },
      }),
  },
  {
    name: "setMessage",
    document: () => messageData("setMessage"),
    build: () =>
      o.setMessage({
        body: "hi",
        project: "p1",
        task: "t1",
        author: "u1",
        file: "file1",
        parentId: "m1",
        entities: [{ type: "user", idMention: "u1", label: "Ann", start: 0, end: 5 }],
      }),
  },
  {
    name: "delMessage",
    document: () => messageData("delMessage"),
    build: (cache) => o.delMessage({ id: "m1" }, findIdInCache(cache, "m1")),
    target: "Message:m1",
  },
  {
    name: "setReaction",
    document: () => op("setReaction", "{ id emoji user { id firstname lastname profileImg } }"),
    build: () => o.setReaction({ messageId: "m1", emoji: "🎉" }, { id: "u1" }),
  },
  {
    name: "delReaction",
    document: () => onlyId("delReaction"),
    build: () => o.delReaction({ id: "r1" }),
    target: "Reaction:r1",
  },
  {
    name: "setTask",
    document: () => taskData("setTask"),
    build: (cache) =>
      o.setTask({
        name: "Write the report",
        project: "p1",
        users: [findUserInCache(cache, "u1") as { id: string }],
        tags: ["tag1"],
        stateProject: "s1",
        sprint: "tag1",
        parentTask: "t1",
        priority: 0,
      }),
  },
  {
    name: "ediTask",
    document: () => taskData("ediTask"),
    build: (cache) => o.ediTask({ id: "t1", name: "Renamed" }, findTaskInCache(cache, "t1")),
    target: "Task:t1",
  },
  {
    name: "duplicateTask",
    document: () => taskData("duplicateTask"),
    build: (cache) => o.duplicateTask({ id: "t2", task: "t1" }, findTaskInCache(cache, "t1")),
  },
  {
    name: "delTask",
    document: () => op("delTask", "{ id parentTask { id } }"),
    build: () => o.delTask({ task: "t1" }),
    target: "Task:t1",
  },
  {
    name: "followTask",
    document: () => taskData("followTask"),
    build: (cache) => {
      const task = findTaskInCache(cache, "t1") ?? {};
      return o.followTask({ task: "t1" }, { ...task, followers: [{ id: "u1" }] });
    },
    target: "Task:t1",
  },
  {
    name: "unfollowTask",
    document: () => taskData("unfollowTask"),
    build: (cache) =>
      o.unfollowTask({ task: "t1" }, { ...(findTaskInCache(cache, "t1") ?? {}), followers: [] }),
    target: "Task:t1",
  },
  {
    name: "updateState",
    document: () => UPDATE_STATE,
    variables: { state: "s1", icon: 4 },
    build: (cache) => o.updateState({ state: "s1", icon: 4 }, findStateProjectInCache(cache, "s1")),
    target: "StateProject:s1",
  },
  {
    name: "deleteState",
    document: () => DELETE_STATE,
    variables: { state: "s1" },
    build: (cache) => o.deleteState({ state: "s1" }, findStateProjectInCache(cache, "s1")),
    target: "StateProject:s1",
  },
  {
    name: "ediProject",
    document: () => op("ediProject", "{ ...projectData }", [PROJECT_DATA]),
    build: () => o.ediProject({ id: "p1" }),
    target: "Project:p1",
  },
  {
    name: "delProject",
    document: () => onlyId("delProject"),
    build: () => o.delProject({ project: "p1" }),
    target: "Project:p1",
  },
  {
    name: "setDoc",
    document: () => docData("setWorkspace"),
    build: () => o.setDoc({ id: "d2", project: "p1", folder: "f1" }),
  },
  {
    name: "ediDoc",
    document: () => docData("updateWall"),
    build: (cache) => o.ediDoc({ wall: "d1", title: "New title" }, findDocInCache(cache, "d1")),
    target: "Wall:d1",
  },
  {
    name: "delDoc",
    document: () => onlyId("delWorkspace"),
    build: () => o.delDoc({ wall: "d1" }),
    target: "Wall:d1",
  },
  {
    name: "ediFile",
    document: () => op("ediFile", "{ ...fileData }", [FILE_DATA]),
    build: (cache) => o.ediFile({ file: "file1", name: "b.png" }, findFileInCache(cache, "file1")),
    target: "File:file1",
  },
  {
    name: "delFile",
    document: () => onlyId("delFile"),
    build: () => o.delFile({ file: "file1", size: 10 }),
    target: "File:file1",
  },
  {
    name: "setTag",
    document: () => SET_TAG,
    variables: { name: "Bug", project: "p1", isSprint: false, color: "#f00" },
    build: () => o.setTag({ name: "Bug", project: "p1", isSprint: false, color: "#f00" }),
  },
  {
    name: "ediTag",
    document: () => op("ediTag", "{ ...tagData }", [TAG_DATA]),
    build: (cache) => o.ediTag({ id: "tag1", name: "Renamed" }, findTagInCache(cache, "tag1")),
    target: "Tag:tag1",
  },
  {
    name: "delTag",
    document: () => op("delTag", "{ ...tagData }", [TAG_DATA]),
    build: () => o.delTag({ id: "tag1" }),
    target: "Tag:tag1",
  },
  {
    name: "setEvent",
    document: () => op("setEvent", "{ ...eventData }", [EVENT_DATA]),
    build: () =>
      o.setEvent({
        id: "e2",
        title: "Planning",
        startDate: "2026-03-01T09:00:00.000Z",
        endDate: "2026-03-01T10:00:00.000Z",
        invited: ["u1"],
        meeting: "room1",
        author: "u1",
      }),
  },
  {
    name: "ediEvent",
    document: () => op("ediEvent", "{ ...eventData }", [EVENT_DATA]),
    build: (cache) => o.ediEvent({ id: "e1", title: "Moved" }, findEventInCache(cache, "e1")),
    target: "Event:e1",
  },
  {
    name: "joinVideocall",
    document: () => op("joinVideocall", "{ ...videocallData }", [VIDEOCALL_DATA]),
    build: (cache) =>
      o.joinVideocall(
        { videocall: "v1", project: "p1" },
        { id: "u2" },
        findVideocallInCache(cache, "v1"),
      ),
    target: "Videocall:v1",
  },
  {
    name: "leaveVideocall",
    document: () => op("leaveVideocall", "{ ...videocallData }", [VIDEOCALL_DATA]),
    build: (cache) =>
      o.leaveVideocall({ videocall: "v1" }, findVideocallInCache(cache, "v1"), { id: "u1" }),
    target: "Videocall:v1",
  },
];

/** The same selection read as a query (the cache reads only queries). */
function asQuery(document: DocumentNode): DocumentNode {
  return {
    ...document,
    definitions: document.definitions.map((def) =>
      def.kind === Kind.OPERATION_DEFINITION ? { ...def, operation: OperationTypeNode.QUERY } : def,
    ),
  };
}

beforeAll(() => {
  schema = loadSchema();
  fragments = fragmentMap();
  // Apollo reports reference fields that a prediction leaves to the cache; the
  // read-back below is the check.
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterAll(() => {
  vi.restoreAllMocks();
});

describe("optimistic builders written through their documents", () => {
  it("covers every builder", () => {
    expect(CASES.map((c) => c.name).sort()).toEqual(Object.keys(o).sort());
  });

  it.each(CASES.map((c) => [c.name, c] as const))("%s reads back complete", (_, c) => {
    const cache = seededCache();
    const document = c.document();
    const result = c.build(cache);
    cache.write({ query: document, variables: c.variables, dataId: "ROOT_MUTATION", result });
    const diff = cache.diff({
      query: asQuery(document),
      variables: c.variables,
      id: "ROOT_MUTATION",
      optimistic: false,
      returnPartialData: true,
    });
    expect(diff.missing?.map((m) => m.message) ?? []).toEqual([]);
    expect(diff.complete).toBe(true);
  });

  it.each(CASES.map((c) => [c.name, c] as const))(
    "%s leaves every record it only refers to as it was",
    (_, c) => {
      const cache = seededCache();
      const before = cache.extract();
      cache.write({
        query: c.document(),
        variables: c.variables,
        dataId: "ROOT_MUTATION",
        result: c.build(cache),
      });
      const after = cache.extract();
      const changed = Object.keys(before).filter(
        (key) =>
          key !== c.target &&
          key !== "ROOT_MUTATION" &&
          JSON.stringify(before[key]) !== JSON.stringify(after[key]),
      );
      expect(changed).toEqual([]);
    },
  );
});

import {
  type ApolloCache,
  type ApolloClient,
  type Reference,
  type StoreObject,
} from "@apollo/client";
import { isReference } from "@apollo/client/utilities";
import type { ModifierDetails } from "@apollo/client/cache";

// The few primitives every cache helper is built on: which cache, which
// entity, what a stored field's arguments were, and how an input value is
// stored (records with an id become references to their entities).

export type AnyCache = ApolloCache<unknown>;
export type CacheOrClient = AnyCache | ApolloClient<unknown>;

/** Helpers take either the cache or the client that owns it. */
export function cacheOf(target: CacheOrClient): AnyCache {
  return "mutate" in target && "cache" in target
    ? (target.cache as AnyCache)
    : (target as AnyCache);
}

export type Input = Record<string, unknown>;
export type Args = Record<string, unknown>;
type ToReference = ModifierDetails["toReference"];

/**
 * The arguments a stored field was called with, read back from its stored name
 * (the field name, then the JSON text of its arguments in parentheses). A name
 * without arguments, or one that does not parse, counts as a call without any.
 */
export function parseStoreFieldName(storeFieldName: string): Args {
  const open = storeFieldName.indexOf("(");
  if (open === -1 || !storeFieldName.endsWith(")")) return {};
  try {
    const args: unknown = JSON.parse(storeFieldName.slice(open + 1, -1));
    return args !== null && typeof args === "object" && !Array.isArray(args) ? (args as Args) : {};
  } catch {
    return {};
  }
}

/** The entity key of a record: type name, ":" and id. */
export function entityKey(typename: string, id: string): string {
  return `${typename}:${id}`;
}

/** The id of the record a reference points to (the cache keys by type name and id). */
export function idOfReference(ref: Reference): string {
  const colon = ref.__ref.indexOf(":");
  return colon === -1 ? ref.__ref : ref.__ref.slice(colon + 1);
}

export function typenameOfReference(ref: Reference): string {
  const colon = ref.__ref.indexOf(":");
  return colon === -1 ? "" : ref.__ref.slice(0, colon);
}

/** The id carried by a value given as an id, a record with an id, or a reference. */
export function idOf(value: unknown): string | null {
  if (typeof value === "string") return value === "" ? null : value;
  if (isReference(value)) return idOfReference(value);
  if (value !== null && typeof value === "object") {
    const id = (value as { id?: unknown }).id;
    if (typeof id === "string" && id !== "") return id;
    if (typeof id === "number") return String(id);
  }
  return null;
}

/** The type name of each field that holds records, for inputs that leave `__typename` out. */
export const FIELD_TYPENAMES: Readonly<Record<string, string>> = {
  attendee: "Attendee",
  author: "User",
  doc: "Wall",
  entities: "Entity",
  event: "Event",
  file: "File",
  files: "File",
  folder: "Folder",
  followers: "User",
  githubLinks: "GithubLink",
  invited: "User",
  length: "Length",
  mediaPlacement: "MediaPlacement",
  meet: "Meetingroom",
  meeting: "Meeting",
  meetingroom: "Meetingroom",
  message: "Message",
  messages: "Message",
  onboarding: "TeamOnboarding",
  onboardingChecklist: "OnboardingChecklist",
  parent: "Message",
  parentTask: "Task",
  privat: "Privat",
  project: "Project",
  reactions: "Reaction",
  replies: "Message",
  repositories: "GithubRepository",
  settings: "Setting",
  space: "Project",
  sprint: "Tag",
  stateProject: "StateProject",
  subtasks: "Task",
  tags: "Tag",
  task: "Task",
  tasks: "Task",
  team: "Team",
  trackingTimes: "TrackingTime",
  upfolder: "Folder",
  user: "User",
  users: "User",
  usersAccepted: "User",
  usersInvited: "User",
  usersRejected: "User",
  wall: "Wall",
};

// Lists of records that inputs may give as bare ids ("users": ["id1", ...]).
const ID_LIST_FIELDS = new Set([
  "users",
  "invited",
  "followers",
  "tags",
  "tasks",
  "usersInvited",
  "usersAccepted",
  "usersRejected",
]);

/**
 * An input value as the cache stores it. A record with an id is merged into its
 * entity and replaced by a reference (the given fields win, the others stay);
 * a record without one is stored in place; bare ids in lists of records
 * become references.
 */
export function toStoreValue(value: unknown, fieldName: string, toReference: ToReference): unknown {
  if (Array.isArray(value)) {
    return value.map((item) =>
      typeof item === "string" && ID_LIST_FIELDS.has(fieldName) && FIELD_TYPENAMES[fieldName]
        ? toReference({ __typename: FIELD_TYPENAMES[fieldName], id: item }, true)
        : toStoreValue(item, fieldName, toReference),
    );
  }
  if (value === null || typeof value !== "object" || isReference(value)) return value;
  const record = value as Input;
  const typename =
    typeof record.__typename === "string" ? record.__typename : FIELD_TYPENAMES[fieldName];
  const stored: Input = {};
  for (const [key, inner] of Object.entries(record)) {
    stored[key] = key === "__typename" ? inner : toStoreValue(inner, key, toReference);
  }
  if (typename !== undefined) stored.__typename = typename;
  if (typename !== undefined && idOf(record) !== null) {
    return toReference(stored as StoreObject, true) ?? stored;
  }
  return stored;
}

/**
 * Reads an entity's stored fields (references left as references), or null
 * when the cache does not hold it. Reads the layer the user sees, optimistic
 * changes included.
 */
export function readEntity(cache: AnyCache, dataId: string): Input | null {
  let entity: Input | null = null;
  cache.modify({
    id: dataId,
    optimistic: true,
    broadcast: false,
    fields: (value, { storeFieldName }) => {
      entity ??= {};
      entity[storeFieldName] = value;
      return value;
    },
  });
  return entity;
}

/**
 * Stores the input's values for the fields the cached entity already has (not
 * `id` or `__typename`), and returns the entity's fields as they now are, or
 * null when the cache does not hold it (then nothing is written).
 */
export function writeFields(cache: AnyCache, typename: string, input: Input): Input | null {
  const id = idOf(input);
  if (id === null) return null;
  let entity: Input | null = null;
  cache.modify({
    id: entityKey(typename, id),
    fields: (value, { fieldName, storeFieldName, toReference }) => {
      entity ??= {};
      const writable =
        storeFieldName === fieldName &&
        fieldName !== "id" &&
        fieldName !== "__typename" &&
        Object.prototype.hasOwnProperty.call(input, fieldName) &&
        input[fieldName] !== undefined;
      const next = writable ? toStoreValue(input[fieldName], fieldName, toReference) : value;
      entity[storeFieldName] = next;
      return next as typeof value;
    },
  });
  return entity;
}

export interface ListEdit {
  list: ReadonlyArray<unknown>;
  args: Args;
  details: ModifierDetails;
}

/** Runs `edit` on every stored variant of a root list field. */
export function editRootLists(
  cache: AnyCache,
  field: string,
  edit: (context: ListEdit) => ReadonlyArray<unknown>,
): void {
  cache.modify({
    id: "ROOT_QUERY",
    fields: {
      [field]: (value: unknown, details: ModifierDetails) => {
        if (!Array.isArray(value)) return value;
        return edit({ list: value, args: parseStoreFieldName(details.storeFieldName), details });
      },
    },
  });
}

/**
 * Runs a list edit and, when it added an item, makes sure the entity it points
 * to exists (with just its type name and id when the cache had none).
 */
export function withEntity(
  details: ModifierDetails,
  record: { __typename: string; id: string },
  before: ReadonlyArray<unknown>,
  edit: () => ReadonlyArray<unknown>,
): ReadonlyArray<unknown> {
  const after = edit();
  if (after.length > before.length) details.toReference(record, true);
  return after;
}

/** Whether a list item (a reference or a stored record) is the record with that id. */
export function isItem(item: unknown, ref: Reference, id: string): boolean {
  if (isReference(item)) return item.__ref === ref.__ref;
  return idOf(item) === id;
}

export type Placement = "prepend" | "append";

/**
 * A list with the record in or out of it. `member` true keeps it (in place) or
 * adds it; false takes it out; null leaves the list as it is.
 */
export function placeInList(
  list: ReadonlyArray<unknown>,
  ref: Reference,
  id: string,
  member: boolean | null,
  placement: Placement,
): ReadonlyArray<unknown> {
  if (member === null) return list;
  const index = list.findIndex((item) => isItem(item, ref, id));
  if (!member) return index === -1 ? list : list.filter((_, i) => i !== index);
  if (index !== -1)
    return isReference(list[index]) ? list : list.map((x, i) => (i === index ? ref : x));
  return placement === "prepend" ? [ref, ...list] : [...list, ref];
}

/** The id a stored or given relation points to: null for none, undefined when not known. */
export function relationId(
  entity: Input | null,
  input: Input,
  field: string,
): string | null | undefined {
  const source =
    Object.prototype.hasOwnProperty.call(input, field) && input[field] !== undefined
      ? input
      : entity;
  if (source === null || !Object.prototype.hasOwnProperty.call(source, field)) return undefined;
  const value = source[field];
  if (value === null || value === undefined) return null;
  return idOf(value);
}

/** Logs and swallows a helper's error, so a failed helper never breaks the caller. */
export function guarded(label: string, run: () => void): void {
  try {
    run();
  } catch (error) {
    console.error(label, error);
  }
}

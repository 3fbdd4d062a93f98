import { type Reference } from "@apollo/client";
import { isReference } from "@apollo/client/utilities";
import { readEntity, typenameOfReference, idOfReference, type AnyCache, type Input } from "./core";

// A cached record with its references replaced by the records they point to,
// for building optimistic responses from what the cache holds.

const LIST_FIELDS = new Set([
  "users",
  "files",
  "tags",
  "subtasks",
  "messages",
  "followers",
  "trackingTimes",
]);

const SINGLE_FIELDS = new Set([
  "project",
  "sprint",
  "stateProject",
  "parentTask",
  "folder",
  "author",
  "state",
  "wall",
  "length",
  "user",
]);

const TRACKING_TIME_USER_FIELDS = ["__typename", "id", "firstname", "lastname", "profileImg"];

/** A reference left unresolved, as a plain record stub the builders can read. */
function stub(ref: Reference): Input {
  return { __typename: typenameOfReference(ref), id: idOfReference(ref) };
}

function pick(record: Input, fields: readonly string[]): Input {
  return Object.fromEntries(fields.filter((f) => f in record).map((f) => [f, record[f]]));
}

/**
 * A shallow copy of the record in which the usual relation fields hold the
 * records they refer to (references to missing entities are dropped from lists
 * and left as stubs in single fields); other references become stubs with
 * type name and id. A record met again on the current path is returned as
 * stored, which stops cycles.
 */
export function resolveReferences(
  cache: AnyCache,
  record: Input,
  path: ReadonlySet<string> = new Set(),
): Input {
  const here =
    typeof record.__typename === "string" && record.id !== undefined
      ? `${record.__typename}:${String(record.id)}`
      : null;
  if (here !== null && path.has(here)) return record;
  const next = here === null ? path : new Set([...path, here]);

  const resolveRef = (ref: Reference): Input | null => {
    if (next.has(ref.__ref)) return readEntity(cache, ref.__ref);
    const entity = readEntity(cache, ref.__ref);
    return entity === null ? null : resolveReferences(cache, entity, next);
  };

  const copy: Input = {};
  for (const [field, value] of Object.entries(record)) {
    if (Array.isArray(value) && LIST_FIELDS.has(field)) {
      copy[field] = value.flatMap((item) => {
        if (!isReference(item)) return [item];
        const resolved = resolveRef(item);
        return resolved === null ? [] : [resolved];
      });
    } else if (isReference(value) && SINGLE_FIELDS.has(field)) {
      copy[field] = resolveRef(value) ?? stub(value);
    } else if (isReference(value)) {
      copy[field] = stub(value);
    } else if (Array.isArray(value)) {
      copy[field] = value.map((item) => (isReference(item) ? stub(item) : item));
    } else {
      copy[field] = value;
    }
  }
  if (copy.__typename === "TrackingTime" && copy.user !== null && typeof copy.user === "object") {
    copy.user = pick(copy.user as Input, TRACKING_TIME_USER_FIELDS);
  }
  return copy;
}

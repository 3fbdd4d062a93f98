import { InMemoryCache, isReference } from "@apollo/client";
import { getStoreKeyName } from "@apollo/client/utilities";
import { parse } from "graphql";
import { idOfReference, readEntity, type Args, type Input } from "./core";

// Test support: seed stored lists under given arguments and read them back as
// ids, without going through any feature's query documents.

function literal(value: unknown): string {
  if (value === null) return "null";
  if (typeof value === "string") return JSON.stringify(value);
  return String(value);
}

function argumentText(args: Args): string {
  const entries = Object.entries(args);
  return entries.length === 0
    ? ""
    : `(${entries.map(([k, v]) => `${k}: ${literal(v)}`).join(", ")})`;
}

/** Writes `items` as the list stored for `field` with these arguments. */
export function seedList(
  cache: InMemoryCache,
  field: string,
  args: Args,
  items: Input[],
  selection: string,
): void {
  const query = parse(`query Seed { ${field}${argumentText(args)} { ${selection} } }`);
  cache.writeQuery({ query, data: { [field]: items } });
}

/** Writes a record (its fields as given) under its entity. */
export function seedRecord(cache: InMemoryCache, record: Input, selection: string): void {
  const query = parse(`query SeedOne { record { ${selection} } }`);
  cache.writeQuery({ query, data: { record } });
  cache.evict({ id: "ROOT_QUERY", fieldName: "record" });
}

/** The ids of the list stored for `field` with these arguments, or null when none is stored. */
export function listIds(cache: InMemoryCache, field: string, args: Args = {}): string[] | null {
  const root = readEntity(cache, "ROOT_QUERY");
  const name = Object.keys(args).length === 0 ? field : getStoreKeyName(field, args);
  const list = root?.[name];
  if (!Array.isArray(list)) return null;
  return list.map((item) =>
    isReference(item)
      ? idOfReference(item)
      : String((item as Input).id ?? (item as Input).location),
  );
}

export function entity(cache: InMemoryCache, typename: string, id: string): Input | null {
  return readEntity(cache, `${typename}:${id}`);
}

import { isReference } from "@apollo/client/utilities";

// What every builder shares: references, values taken from the variables or
// the cached record, and the fillers of new records.

export const EPOCH = "1970-01-01T00:00:00.000Z";

/** The logo a new team shows until it has its own (the service's default team logo). */
export const DEFAULT_TEAM_LOGO = "/images/logos/Logo.svg";

export type Maybe<T> = T | null | undefined;
export type Vars = Record<string, unknown>;
export type Cached = Record<string, unknown> | null | undefined;

export function nowIso(): string {
  return new Date().toISOString();
}

/** A reference to an existing record: its type name and id, nothing that could overwrite it. */
export interface Ref<T extends string> {
  __typename: T;
  id: string;
}

function idFrom(value: unknown): string | null {
  if (typeof value === "string") return value === "" ? null : value;
  if (isReference(value)) {
    const colon = value.__ref.indexOf(":");
    return colon === -1 ? null : value.__ref.slice(colon + 1);
  }
  if (value !== null && typeof value === "object") {
    const id = (value as { id?: unknown }).id;
    return typeof id === "string" && id !== "" ? id : null;
  }
  return null;
}

/** A reference from an id, a record or a cache reference; null for none. */
export function ref<T extends string>(typename: T, value: unknown): Ref<T> | null {
  const id = idFrom(value);
  return id === null ? null : { __typename: typename, id };
}

/** References from a list of ids or records; entries without an id are left out. */
export function refs<T extends string>(typename: T, values: unknown): Ref<T>[] {
  if (!Array.isArray(values)) return [];
  return values.flatMap((value) => {
    const reference = ref(typename, value);
    return reference === null ? [] : [reference];
  });
}

export function given(variables: Vars, key: string): boolean {
  return Object.prototype.hasOwnProperty.call(variables, key) && variables[key] !== undefined;
}

/** The variable when given, else the cached value when known, else the fallback. */
export function pick<T>(variables: Vars, cached: Cached, key: string, fallback: T): T {
  if (given(variables, key)) return variables[key] as T;
  if (cached && cached[key] !== undefined) return cached[key] as T;
  return fallback;
}

/** A reference from the variable when given (null clears it), else the cached one. */
export function pickRef<T extends string>(
  typename: T,
  variables: Vars,
  cached: Cached,
  key: string,
  variableKey: string = key,
): Ref<T> | null {
  if (given(variables, variableKey)) return ref(typename, variables[variableKey]);
  return cached ? ref(typename, cached[key]) : null;
}

/** References from the variable when given, else the cached ones. */
export function pickRefs<T extends string>(
  typename: T,
  variables: Vars,
  cached: Cached,
  key: string,
  variableKey: string = key,
): Ref<T>[] {
  if (given(variables, variableKey)) return refs(typename, variables[variableKey]);
  return cached ? refs(typename, cached[key]) : [];
}

export function text(value: unknown, fallback = ""): string {
  return typeof value === "string" ? value : fallback;
}

export function isoOrNull(value: unknown): string | null {
  if (value === null || value === undefined || value === "") return null;
  const time = new Date(value as string | number | Date);
  return Number.isNaN(time.getTime()) ? null : time.toISOString();
}

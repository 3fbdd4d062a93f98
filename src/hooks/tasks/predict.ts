import type { ApolloCache } from "@apollo/client";
import { GET_STATES_PROJECT } from "@/js/queries/states";
import type {
  EdiTaskMutationVariables,
  GetStatesProjectQuery,
  SetTaskMutationVariables,
  StateProjectDataFragment,
} from "@/js/types/graphql";
import { isCompletedState } from "@/js/utils/records";
import {
  findFileInCache,
  findProjectInCache,
  findStateProjectInCache,
  findTaskInCache,
  findUserInCache,
} from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";
import type { EdiTaskVariables } from "@/utils/optimistic/tasks";

// Predicted results of task writes. Related records come from the cache: a
// relation whose record the cache lacks is left out of the prediction, since a
// bare reference would leave fields the lists read unfilled.

type Cache = ApolloCache<unknown>;
type Person = {
  __typename: "User";
  id: string;
  firstname: unknown;
  lastname: unknown;
  profileImg: unknown;
};

function person(cache: Cache, id: string): Person | null {
  const user = findUserInCache(cache, id);
  if (!user) return null;
  const { firstname = null, lastname = null, profileImg = null } = user;
  return { __typename: "User", id, firstname, lastname, profileImg };
}

function people(cache: Cache, ids: ReadonlyArray<string | null | undefined>): Person[] {
  return ids.flatMap((id) => {
    const found = id ? person(cache, id) : null;
    return found ? [found] : [];
  });
}

type Found = { id: string; [field: string]: unknown };

/** A cached record as a relation of a prediction, or null when the cache lacks it. */
function found(record: Record<string, unknown> | null): Found | null {
  return record && typeof record.id === "string" ? (record as Found) : null;
}

/** A list variable, which GraphQL also takes as a single value. */
function list<T>(value: T | readonly T[] | null | undefined): T[] {
  if (value === null || value === undefined) return [];
  return Array.isArray(value) ? [...(value as T[])] : [value as T];
}

const byId = (a: { id: string }, b: { id: string }) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);

/** The states of a space as cached, or null when they were never loaded. */
export function cachedStates(cache: Cache, project: string | null | undefined) {
  if (!project) return null;
  const data = cache.readQuery<GetStatesProjectQuery>({
    query: GET_STATES_PROJECT,
    variables: { project },
  });
  return (
    (data?.getStatesProject?.filter(Boolean) as StateProjectDataFragment[] | undefined) ?? null
  );
}

/**
 * `completedAt` for a task entering `stateId` in `project`: kept or now in the
 * space's completed state, null in any other; undefined when the space's
 * states are not known.
 */
export function completedAtIn(
  cache: Cache,
  project: string | null | undefined,
  stateId: string | null | undefined,
  before: string | null | undefined,
): string | null | undefined {
  const states = cachedStates(cache, project);
  if (!states) return undefined;
  if (!isCompletedState({ id: stateId }, states)) return null;
  return before ?? new Date().toISOString();
}

/** The predicted answer of `setTask`; the task number shows as "N" until the service gives one. */
export function predictCreate(cache: Cache, variables: SetTaskMutationVariables) {
  const state = variables.stateProject
    ? found(findStateProjectInCache(cache, variables.stateProject))
    : null;
  const completedAt = completedAtIn(
    cache,
    variables.project,
    state ? variables.stateProject : null,
    null,
  );
  return optimisticResponses.setTask({
    ...variables,
    idCode: "N",
    users: people(cache, list(variables.users)),
    tags: list(variables.tags).filter((id): id is string => Boolean(id)),
    // A new task's files are attached once it exists.
    files: [],
    stateProject: state,
    project: variables.project ? found(findProjectInCache(cache, variables.project)) : null,
    parentTask: variables.parentTask ? found(findTaskInCache(cache, variables.parentTask)) : null,
    completedAt: completedAt ?? null,
    length: variables.length ?? undefined,
  });
}

/**
 * The predicted answer of `ediTask` over the cached task, or undefined when
 * the task is not cached (nothing to predict from).
 */
export function predictEdit(cache: Cache, variables: EdiTaskMutationVariables) {
  const cached = findTaskInCache(cache, variables.id);
  if (!cached) return undefined;
  const { newproject: _unused, ...sent } = variables;
  const next = { ...sent, tags: undefined } as EdiTaskVariables;
  if (variables.tags !== undefined) {
    next.tags = list(variables.tags).filter((id): id is string => Boolean(id));
  }
  if (variables.users !== undefined) {
    const users = people(cache, list(variables.users)).sort(byId);
    const followers = Array.isArray(cached.followers) ? (cached.followers as Person[]) : [];
    const followed = new Map([...followers, ...users].map((user) => [user.id, user]));
    next.users = users;
    next.followers = [...followed.values()].sort(byId);
  }
  if (variables.project !== undefined) {
    const project = variables.project ? found(findProjectInCache(cache, variables.project)) : null;
    if (project || !variables.project) next.project = project;
    else delete next.project;
  }
  if (variables.parentTask !== undefined) {
    const parent = variables.parentTask
      ? found(findTaskInCache(cache, variables.parentTask))
      : null;
    if (parent || !variables.parentTask) next.parentTask = parent;
    else delete next.parentTask;
  }
  if (variables.stateProject !== undefined) {
    const state = variables.stateProject
      ? found(findStateProjectInCache(cache, variables.stateProject))
      : null;
    if (state || !variables.stateProject) {
      next.stateProject = state;
      const project = (next.project as { id?: string } | null | undefined)?.id;
      const space = project ?? (cached.project as { id?: string } | null | undefined)?.id;
      const completedAt = completedAtIn(
        cache,
        space,
        state ? variables.stateProject : null,
        cached.completedAt as string | null | undefined,
      );
      if (completedAt !== undefined) next.completedAt = completedAt;
    } else delete next.stateProject;
  }
  if (variables.files !== undefined) {
    next.files = list(variables.files).filter(
      (id): id is string => Boolean(id) && findFileInCache(cache, id as string) !== null,
    );
  }
  if (variables.length) next.length = variables.length;
  return optimisticResponses.ediTask(next, cached);
}

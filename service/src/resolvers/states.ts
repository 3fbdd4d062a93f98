import type { ServiceContext } from "../context.js";
import type { SpaceRef } from "../domain/spaces/membership.js";
import { publishSpaceChange } from "../domain/spaces/events.js";
import { publishTaskChanges } from "../domain/tasks/events.js";
import { pairPositions } from "../domain/tasks/positions.js";
import {
  createState,
  deleteState,
  setStatePositions,
  updateState,
  type StateWrite,
} from "../domain/tasks/state-writes.js";
import { statesOf } from "../domain/tasks/states.js";
import type { RootResolvers } from "./types.js";

// Task states (board columns) of a space. Open boards refetch a space's states
// when the space's event arrives; tasks that changed along go out as tasks.

async function published(
  { db, events }: ServiceContext,
  space: SpaceRef,
  changedTasks: readonly string[],
): Promise<void> {
  await publishTaskChanges(db, events, changedTasks);
  await publishSpaceChange(db, events, { projectId: space.id, teamId: space.teamId });
}

async function answer(context: ServiceContext, space: SpaceRef, write: StateWrite) {
  await published(context, space, write.tasks);
  return { ...write.state, project: { id: space.id } };
}

async function getStatesProject(
  _: unknown,
  args: { project?: string | null },
  { db, access }: ServiceContext,
) {
  const space = await access.spaceOrPersonal(args.project);
  const states = await statesOf(db, space.id);
  return states.map((state) => ({ ...state, project: { id: space.id } }));
}

async function create(
  _: unknown,
  args: { value?: string | null; position?: number | null; project?: string | null },
  context: ServiceContext,
) {
  const space = await context.access.spaceOrPersonal(args.project);
  return answer(context, space, await createState(context.db, space.id, args));
}

async function update(
  _: unknown,
  args: { state: string; value?: string | null; icon?: number | null; position?: number | null },
  context: ServiceContext,
) {
  const { state, ...fields } = args;
  const space = await context.access.spaceOfState(state);
  return answer(context, space, await updateState(context.db, space.id, state, fields));
}

async function remove(_: unknown, args: { state: string }, context: ServiceContext) {
  const space = await context.access.spaceOfState(args.state);
  return answer(context, space, await deleteState(context.db, space.id, args.state));
}

async function updateStates(
  _: unknown,
  args: { ids?: (string | null)[] | null; positions?: (number | null)[] | null },
  context: ServiceContext,
) {
  const positions = pairPositions(args.ids, args.positions);
  if (positions.size === 0) return true;
  const space = await context.access.spaceOfStates([...positions.keys()]);
  await published(context, space, await setStatePositions(context.db, space.id, positions));
  return true;
}

export const stateResolvers: RootResolvers = {
  Query: { getStatesProject },
  Mutation: { createState: create, updateState: update, deleteState: remove, updateStates },
};

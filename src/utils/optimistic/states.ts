import { pick, text, type Cached, type Maybe } from "./shared";

// Task states of a space. A new state is named by the service, so only edits
// and deletions are predicted.

export interface OptimisticState {
  __typename: "StateProject";
  id: string;
  value: string;
  position: number;
  icon: number;
}

export interface UpdateStateVariables {
  state: string;
  value?: Maybe<string>;
  position?: Maybe<number>;
  icon?: Maybe<number>;
}

/** Grey, the colour of an unknown icon. */
const DEFAULT_ICON = 6;

function stateFields(id: string, variables: Record<string, unknown>, cached: Cached) {
  return {
    __typename: "StateProject" as const,
    id,
    value: text(pick(variables, cached, "value", "")),
    position: pick(variables, cached, "position", 0),
    icon: pick(variables, cached, "icon", DEFAULT_ICON),
  };
}

/** The variables over the cached state; fields not sent keep their values. */
export function updateState(
  variables: UpdateStateVariables,
  cached?: Cached,
): { updateState: OptimisticState } {
  const { state, ...changes } = variables;
  return { updateState: stateFields(state, changes, cached) };
}

export function deleteState(
  variables: { state: string },
  cached?: Cached,
): { deleteState: OptimisticState } {
  return { deleteState: stateFields(variables.state, {}, cached) };
}

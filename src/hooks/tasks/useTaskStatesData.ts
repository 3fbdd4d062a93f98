import { useQuery } from "@apollo/client";
import { useCallback, useMemo, useRef, useState, type SetStateAction } from "react";
import { GET_STATES_PROJECT } from "@/js/queries/states";
import type { GetStatesProjectQuery, GetStatesProjectQueryVariables } from "@/js/types/graphql";
import type { FilterType, StateType } from "@/js/types/views";
import { sectionColumns } from "./taskColumns";
import { useTaskContext } from "./taskContext";
import { useTaskData } from "./useTaskData";

const NO_STATES: NonNullable<GetStatesProjectQuery["getStatesProject"]> = [];

/**
 * The board's columns: the space's states, each with its tasks in board
 * order. `setStates` shows a new arrangement at once (a drop); it holds until
 * the columns are next computed from the cache, which then carries the change.
 */
export function useTaskStatesData(_filter?: Partial<FilterType>, spaceId?: string | null) {
  const context = useTaskContext();
  const space = spaceId ?? context.space;
  const stateSpace = space ?? context.personalSpace?.id ?? null;

  const statesQuery = useQuery<GetStatesProjectQuery, GetStatesProjectQueryVariables>(
    GET_STATES_PROJECT,
    { variables: { project: stateSpace }, skip: !stateSpace, fetchPolicy: "cache-first" },
  );
  const projectStates = statesQuery.data?.getStatesProject ?? NO_STATES;
  const {
    tasks,
    loading,
    error,
    refetch: refetchTasks,
  } = useTaskData({
    project: space,
    list: context.list,
  });

  const computed = useMemo(() => sectionColumns(projectStates, tasks), [projectStates, tasks]);
  const latest = useRef(computed);
  latest.current = computed;
  const [arranged, setArranged] = useState<{ base: StateType[]; states: StateType[] } | null>(null);
  const states = arranged && arranged.base === computed ? arranged.states : computed;

  const setStates = useCallback((next: SetStateAction<StateType[]>) => {
    setArranged((previous) => {
      const base = latest.current;
      const current = previous && previous.base === base ? previous.states : base;
      return { base, states: typeof next === "function" ? next(current) : next };
    });
  }, []);

  const { refetch: refetchStates } = statesQuery;
  const refetch = useCallback(
    () => Promise.all([refetchTasks(), stateSpace ? refetchStates() : null]),
    [refetchStates, refetchTasks, stateSpace],
  );

  return {
    states,
    setStates,
    tasks,
    projectStates,
    loading: loading || (statesQuery.loading && !statesQuery.data),
    error: error ?? (statesQuery.data ? undefined : statesQuery.error),
    refetch,
  };
}

import type { DocumentNode } from "graphql";
import { GET_PRIVATS } from "@/js/queries/privats";
import { GET_PROJECTS } from "@/js/queries/spaces";
import { GET_STATES_PROJECT } from "@/js/queries/states";
import { GET_TASKS } from "@/js/queries/tasks";
import { GET_TEAM, GET_TEAMS } from "@/js/queries/teams";
import { GET_USER, GET_USERS } from "@/js/queries/users";
import type { PrefetchOperation } from "./prefetchPlan";

/**
 * The documents behind the planned start-up queries. An operation whose
 * document the client does not have yet is left out of the prefetch; each
 * feature registers its list query here when it adds it.
 */
export const PREFETCH_DOCUMENTS: Partial<Record<PrefetchOperation, DocumentNode>> = {
  GetUser: GET_USER,
  GetTeam: GET_TEAM,
  GetTeams: GET_TEAMS,
  GetUsers: GET_USERS,
  GetProjects: GET_PROJECTS,
  GetPrivats: GET_PRIVATS,
  GetTasks: GET_TASKS,
  GetStatesProject: GET_STATES_PROJECT,
};

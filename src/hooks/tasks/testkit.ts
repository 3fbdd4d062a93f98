import { GET_PROJECTS } from "@/js/queries/spaces";
import { GET_STATES_PROJECT } from "@/js/queries/states";
import { GET_TASKS } from "@/js/queries/tasks";
import type { TaskDataFragment } from "@/js/types/graphql";
import { ServiceGate, seededClient, signInAs, teamRecord, userRecord } from "../testkit";

// Test support for the task hooks: a signed-in user with a shared space "web"
// (states To Do, Doing, Shipped) and a personal space, and complete task records.

export const SPACE = "web";
export const PERSONAL = "mine";
const AT = "2026-03-01T09:00:00.000Z";

const person = (id: string) => ({
  __typename: "User" as const,
  id,
  firstname: id,
  lastname: "Tester",
  profileImg: null,
});

export const STATES = [
  { __typename: "StateProject" as const, id: "todo", value: "To Do", position: 1, icon: 1 },
  { __typename: "StateProject" as const, id: "doing", value: "Doing", position: 2, icon: 2 },
  // The last state, and so the completed one, though not named so.
  { __typename: "StateProject" as const, id: "shipped", value: "Shipped", position: 3, icon: 4 },
];

export interface TaskSeed {
  state?: string | null;
  section?: number | null;
  parent?: string | null;
  project?: string;
  users?: string[];
  deadline?: string | null;
}

export function taskRecord(id: string, seed: TaskSeed = {}): TaskDataFragment {
  const state = STATES.find((entry) => entry.id === (seed.state ?? "todo"));
  const project = seed.project ?? SPACE;
  return {
    __typename: "Task",
    id,
    idCode: "1",
    name: `Task ${id}`,
    letter: "Ta",
    hasYjsState: true,
    route: "",
    color: "#D5E1E4",
    positionSection: seed.section ?? 1,
    positionDuedate: 1,
    positionAsignee: 1,
    userPosition: 0,
    updated: AT,
    unread: 0,
    updatedAt: AT,
    cover: null,
    description: null,
    lastMessage: AT,
    length: { __typename: "Length", minutes: 0, hours: 0, days: 0, weeks: 0 },
    deadline: seed.deadline ?? null,
    parentTask: seed.parent
      ? { __typename: "Task", id: seed.parent, name: `Task ${seed.parent}` }
      : null,
    sprint: null,
    tags: [],
    priority: null,
    state: null,
    stateProject:
      seed.state === null || !state
        ? null
        : { __typename: "StateProject", id: state.id, icon: state.icon, value: state.value },
    files: [],
    users: (seed.users ?? []).map(person),
    followers: (seed.users ?? []).map(person),
    project: { __typename: "Project", id: project, name: project === SPACE ? "Web" : "Mine" },
    completedAt: null,
    recurrentFrequency: null,
    recurrentAmount: null,
    createdAt: AT,
    githubLinks: [],
    trackingTimes: [],
    totalTrackedTime: 0,
  };
}

function spaceRecord(id: string, name: string, isPersonal: boolean) {
  return {
    __typename: "Project",
    id,
    name,
    isPersonal,
    logo: null,
    color: "#4F46E5",
    position: null,
    updated: null,
    unread: 0,
    lastMessage: null,
    createdAt: AT,
    users: [{ ...person("me"), email: "me@tessaloom.local", isAuth: true }],
  };
}

/** A client whose service answers only through `gate`, with the spaces, states and tasks cached. */
export function taskWorkspace(tasks: TaskDataFragment[], states = STATES) {
  const gate = new ServiceGate();
  const user = userRecord("me");
  signInAs(user);
  const team = teamRecord("t1", ["me", "ann"]);
  const client = seededClient(gate, { user, team, teams: [team] });
  client.writeQuery({
    query: GET_PROJECTS,
    data: { getProjects: [spaceRecord(SPACE, "Web", false), spaceRecord(PERSONAL, "Mine", true)] },
  });
  client.writeQuery({
    query: GET_STATES_PROJECT,
    variables: { project: SPACE },
    data: { getStatesProject: states },
  });
  client.writeQuery({
    query: GET_TASKS,
    variables: { project: SPACE },
    data: { getTasks: tasks.filter((task) => task.project?.id === SPACE) },
  });
  client.writeQuery({ query: GET_TASKS, variables: {}, data: { getTasks: tasks } });
  return { gate, client };
}

/** The ids of the cached task list of a space (every space for null), as the user sees it. */
export function listedTaskIds(
  client: ReturnType<typeof taskWorkspace>["client"],
  project: string | null,
): string[] | undefined {
  const data = client.readQuery<{ getTasks: { id: string }[] | null }>(
    { query: GET_TASKS, variables: project === null ? {} : { project } },
    true,
  );
  return data?.getTasks?.map((task) => task.id);
}

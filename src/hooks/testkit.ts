import { createElement, type ReactNode } from "react";
import {
  ApolloClient,
  ApolloLink,
  ApolloProvider,
  InMemoryCache,
  Observable,
  type FetchResult,
  type Operation,
} from "@apollo/client";
import { MemoryRouter, Route, Routes } from "react-router-dom";
import { GET_TEAM, GET_TEAMS } from "@/js/queries/teams";
import { GET_USER, GET_USERS } from "@/js/queries/users";
import type { TeamData, UserData } from "@/js/types/records";

// Test support for the user and team hooks: a client whose service answers
// only when the test says so, and a cache seeded with the signed-in user and
// their teams, so the queries never reach the service.

interface Pending {
  operation: Operation;
  answer(result: FetchResult): void;
}

/** A link that holds every operation until the test answers it. */
export class ServiceGate {
  readonly pending: Pending[] = [];

  readonly link = new ApolloLink(
    (operation) =>
      new Observable<FetchResult>((observer) => {
        this.pending.push({
          operation,
          answer(result) {
            observer.next(result);
            observer.complete();
          },
        });
      }),
  );

  /** The oldest operation still waiting. */
  private next(): Pending {
    const first = this.pending.shift();
    if (!first) throw new Error("No operation is waiting for the service");
    return first;
  }

  confirm(data: Record<string, unknown>): Operation {
    const first = this.next();
    first.answer({ data });
    return first.operation;
  }

  refuse(message: string): Operation {
    const first = this.next();
    first.answer({ errors: [{ message }] as FetchResult["errors"] });
    return first.operation;
  }
}

export function userRecord(id: string, fields: Partial<UserData> = {}): UserData {
  return {
    __typename: "User",
    id,
    email: `${id}@tessaloom.local`,
    language: "en",
    theme: null,
    settings: [],
    firstname: id,
    lastname: "Tester",
    role: null,
    profileImg: null,
    logged: true,
    login: "email",
    createdAt: "2026-03-01T00:00:00.000Z",
    deviceId: null,
    onboardingChecklist: null,
    ...fields,
  };
}

export function teamRecord(
  id: string,
  memberIds: string[],
  fields: Partial<TeamData> = {},
): TeamData {
  return {
    __typename: "Team",
    id,
    logo: null,
    url: id,
    name: `Team ${id}`,
    storage: 0,
    ambientAnswers: false,
    brainMention: false,
    reportsAi: false,
    onboarding: null,
    users: memberIds.map((member) => ({ __typename: "User", id: member })),
    invited: memberIds.map((member) => ({
      __typename: "User",
      id: member,
      email: `${member}@tessaloom.local`,
      firstname: member,
      lastname: "Tester",
      profileImg: null,
    })),
    createdAt: "2026-03-01T00:00:00.000Z",
    ...fields,
  };
}

export interface Workspace {
  user: UserData;
  team: TeamData;
  teams: TeamData[];
}

export function seededClient(gate: ServiceGate, { user, team, teams }: Workspace) {
  const client = new ApolloClient({ link: gate.link, cache: new InMemoryCache() });
  client.writeQuery({ query: GET_USER, data: { getUser: user } });
  client.writeQuery({ query: GET_TEAMS, data: { getTeams: teams } });
  client.writeQuery({ query: GET_TEAM, data: { getTeam: team } });
  client.writeQuery({
    query: GET_USERS,
    data: {
      getUsers: (team.invited ?? []).map((member) => ({ ...member, isAuth: true })),
    },
  });
  return client;
}

/** Renders hooks inside the client and a dashboard route. */
export function providers(client: ApolloClient<unknown>, path = "/p1/tasks") {
  return function Providers({ children }: { children: ReactNode }) {
    // One route for every path, so moving to another page keeps the hooks mounted.
    const routes = createElement(
      Routes,
      null,
      createElement(Route, { path: "/:project/:category?/*", element: children }),
    );
    return createElement(ApolloProvider, {
      client,
      children: createElement(MemoryRouter, { initialEntries: [path] }, routes),
    });
  };
}

/** Signs the page in for the hooks that read the "user" cookie. */
export function signInAs(user: { id: string; email?: string | null }): void {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: user.id, email: user.email }))}; path=/`;
}

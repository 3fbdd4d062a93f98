// What the client asks for before the first route renders, and in which
// stage. Pure data, so the rules read (and are tested) apart from the client.

/** The start-up queries, by operation name. */
export type PrefetchOperation =
  | "GetUser"
  | "GetTeam"
  | "GetUsers"
  | "GetProjects"
  | "GetPrivats"
  | "GetAiConversations"
  | "GetTasks"
  | "GetFiles"
  | "GetNotifications"
  | "GetEvents"
  | "GetVideocalls"
  | "GetTeams"
  | "GetFolders"
  | "GetWalls"
  | "GetTags"
  | "GetStatesProject";

export interface PlannedQuery {
  operation: PrefetchOperation;
  variables?: Record<string, unknown>;
}

export interface PrefetchPlan {
  /** Awaited together before the first render; each may fail alone. */
  essential: PlannedQuery[];
  /** Started right after, not awaited. */
  background: PlannedQuery[];
  /** For the space in the address, shortly after; not awaited. */
  space: PlannedQuery[];
}

const SPACE_ID = /^\/([0-9a-fA-F]{24})(?:\/|$)/;

/** The space named by the first path segment, when it is a service id. */
export function spaceIdFromPath(pathname: string): string | null {
  return SPACE_ID.exec(pathname)?.[1] ?? null;
}

/**
 * Only a signed-in dashboard prefetches: meeting rooms and the stand-alone
 * editor work without a session and load their own data.
 */
export function shouldPrefetch(pathname: string, signedIn: boolean): boolean {
  return signedIn && !pathname.includes("meetingroom") && !pathname.includes("doceditor");
}

export function prefetchPlan(spaceId: string | null): PrefetchPlan {
  const inSpace = spaceId === null ? {} : { variables: { project: spaceId } };
  const forSpace = (operation: PrefetchOperation): PlannedQuery => ({
    operation,
    variables: { project: spaceId },
  });
  return {
    essential: [
      { operation: "GetTeam" },
      { operation: "GetUsers" },
      { operation: "GetProjects" },
      { operation: "GetPrivats" },
      { operation: "GetAiConversations" },
      { operation: "GetTasks", ...inSpace },
      { operation: "GetFiles", ...inSpace },
    ],
    background: [
      { operation: "GetNotifications", variables: { first: 20 } },
      { operation: "GetEvents" },
      { operation: "GetVideocalls" },
      { operation: "GetTeams" },
    ],
    space:
      spaceId === null
        ? []
        : [
            { operation: "GetTasks" },
            { operation: "GetFiles" },
            forSpace("GetUsers"),
            forSpace("GetFolders"),
            forSpace("GetWalls"),
            forSpace("GetTags"),
            forSpace("GetFiles"),
            forSpace("GetStatesProject"),
          ],
  };
}

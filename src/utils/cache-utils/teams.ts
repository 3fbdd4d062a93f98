import type { Reference } from "@apollo/client";
import {
  cacheOf,
  editRootLists,
  entityKey,
  guarded,
  idOf,
  placeInList,
  writeFields,
  type CacheOrClient,
  type Input,
} from "./core";

export interface TeamMembership {
  /** Listed among the team's active users. */
  active: boolean;
  /** Active or invited. */
  member: boolean;
}

function lists(team: Input, field: "users" | "invited", userId: string): boolean {
  const entries = team[field];
  return Array.isArray(entries) && entries.some((entry) => idOf(entry) === userId);
}

/** The current user's place in the team, when the input tells it; null when it does not. */
export function teamMembership(team: Input, currentUserId?: string | null): TeamMembership | null {
  if (!currentUserId) return null;
  if (!Array.isArray(team.users) && !Array.isArray(team.invited)) return null;
  const active = lists(team, "users", currentUserId);
  return { active, member: active || lists(team, "invited", currentUserId) };
}

/**
 * Writes a team's fields; when the input tells whether the current user
 * belongs to it, adds it to or takes it out of the team list, and makes it the
 * current team when the user is active in it.
 */
export function updateTeamCache(
  target: CacheOrClient,
  team: Input,
  currentUserId?: string | null,
): void {
  guarded("Error updating team cache:", () => {
    const id = idOf(team);
    if (id === null) return;
    const cache = cacheOf(target);
    writeFields(cache, "Team", team);
    const membership = teamMembership(team, currentUserId);
    const ref: Reference = { __ref: entityKey("Team", id) };
    if (membership !== null) {
      editRootLists(cache, "getTeams", ({ list, details }) => {
        const next = placeInList(list, ref, id, membership.member, "append");
        if (next.length > list.length) details.toReference({ __typename: "Team", id }, true);
        return next;
      });
    }
    if (membership?.active) {
      cache.modify({
        id: "ROOT_QUERY",
        fields: {
          getTeam: (value: unknown, { toReference }) =>
            toReference({ __typename: "Team", id }, true) ?? value,
        },
      });
    }
  });
}

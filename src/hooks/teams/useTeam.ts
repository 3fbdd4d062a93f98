import { useCallback, useState } from "react";
import { useApolloClient } from "@apollo/client";
import { useTranslation } from "react-i18next";
import { useNavigate, useParams } from "react-router-dom";
import { showToast } from "@/cindera";
import {
  ADD_USER_TEAM,
  GET_TEAM,
  LEAVE_TEAM,
  REMOVE_USER_TEAM,
  SET_TEAM,
  UPDATE_TEAM,
} from "@/js/queries/teams";
import type {
  AddUserTeamMutationVariables,
  RemoveUserTeamMutationVariables,
  UpdateTeamMutationVariables,
} from "@/js/types/graphql";
import { findItemInCache } from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";
import type { UpdateTeamVariables } from "@/utils/optimistic/teams";
import { track } from "../analytics";
import { useCurrentUser } from "../users/useCurrentUser";
import { moveToTeamPage } from "./browser";
import { mutateTeam } from "./mutateTeam";
import { overviewPath, predictedMembers } from "./teamLogic";
import { useTeamCurrent } from "./useTeamCurrent";
import { useTeams } from "./useTeams";

export interface TeamSwitches {
  ambientAnswers?: boolean;
  brainMention?: boolean;
  reportsAi?: boolean;
}

/** The user's teams: create, rename, switch, leave, members and AI switches. */
export function useTeam() {
  const client = useApolloClient();
  const navigate = useNavigate();
  const { project, category } = useParams<{ project?: string; category?: string }>();
  const { t } = useTranslation();
  const { user } = useCurrentUser();
  const { team, users } = useTeamCurrent();
  const { teams, loading: teamsLoading } = useTeams(team?.id);
  const [creating, setCreating] = useState(false);
  const me = user?.id ?? null;

  const cachedTeam = useCallback((id: string) => findItemInCache(client, id, "Team"), [client]);

  const updateTeam = useCallback(
    (variables: UpdateTeamMutationVariables) => {
      if (!me) return Promise.resolve(null);
      const cached = cachedTeam(variables.team);
      return mutateTeam(client, {
        mutation: UPDATE_TEAM,
        field: "updateTeam",
        variables,
        optimisticResponse: optimisticResponses.updateTeam(
          { ...variables, users: predictedMembers(cached?.users, me) } as UpdateTeamVariables,
          cached,
        ),
        currentUserId: me,
      });
    },
    [cachedTeam, client, me],
  );

  const createTeam = useCallback(
    async (name: string) => {
      if (!me) return false;
      setCreating(false);
      const created = await mutateTeam(client, {
        mutation: SET_TEAM,
        field: "setTeam",
        variables: { name },
        optimisticResponse: optimisticResponses.setTeam({ name, users: [me], invited: [me] }),
        currentUserId: me,
      });
      if (!created) return false;
      navigate("/overview");
      track("team_created", { teamId: created.id });
      return true;
    },
    [client, me, navigate],
  );

  /** Saves the team's name, slug and logo; a new slug moves the browser once accepted. */
  const handleSubmit = useCallback(
    async (name: string, url: string, logo?: string | null) => {
      if (!team || !me) return false;
      const slugChanged = url !== team.url;
      const saved = await updateTeam({
        team: team.id,
        name,
        url,
        logo,
        user: slugChanged ? me : undefined,
      });
      if (!saved) return false;
      track("team_updated", { teamId: saved.id });
      if (slugChanged) moveToTeamPage(saved.url, "/overview");
      return true;
    },
    [me, team, updateTeam],
  );

  const handleUpdateSettings = useCallback(
    async (switches: TeamSwitches) => {
      if (!team) return false;
      const saved = await updateTeam({ team: team.id, ...switches });
      if (saved) track("team_updated", { teamId: saved.id, ...switches });
      return saved !== null;
    },
    [team, updateTeam],
  );

  /** Makes another team the current one and loads it on its own origin. */
  const changeTeam = useCallback(
    async (target: { id: string; url?: string | null }) => {
      if (!me) return false;
      const saved = await updateTeam({ team: target.id, user: me });
      if (!saved) return false;
      moveToTeamPage(saved.url ?? target.url, overviewPath(category));
      return true;
    },
    [category, me, updateTeam],
  );

  const handleLeave = useCallback(async () => {
    if (!team || !me) return false;
    // Until the list is known the service decides (it refuses with the same text).
    if (!teamsLoading && teams.length <= 1) {
      showToast({ variant: "warning", title: t("teams.title"), description: t("teams.last_team") });
      return false;
    }
    const left = await mutateTeam(client, {
      mutation: LEAVE_TEAM,
      field: "leaveTeam",
      variables: { team: team.id },
      optimisticResponse: optimisticResponses.leaveTeam({ team: team.id }, cachedTeam(team.id), me),
      currentUserId: me,
    });
    if (!left) return false;
    // The service has chosen another current team; the dashboard shows it.
    void client.refetchQueries({ include: [GET_TEAM] }).catch(() => {});
    navigate("/overview");
    showToast({ variant: "success", title: t("teams.title"), description: t("teams.left") });
    track("team_left", { teamId: left.id });
    return true;
  }, [cachedTeam, client, me, navigate, t, team, teams.length, teamsLoading]);

  const addUserTeam = useCallback(
    async (variables: AddUserTeamMutationVariables) => {
      if (!team) return null;
      const added = await mutateTeam(client, {
        mutation: ADD_USER_TEAM,
        field: "addUserTeam",
        variables,
        optimisticResponse: optimisticResponses.addUserTeam(variables, cachedTeam(team.id)),
        currentUserId: me,
      });
      if (added) track("team_user_added", { teamId: added.id });
      return added;
    },
    [cachedTeam, client, me, team],
  );

  const removeUserTeam = useCallback(
    (variables: RemoveUserTeamMutationVariables) =>
      mutateTeam(client, {
        mutation: REMOVE_USER_TEAM,
        field: "removeUserTeam",
        variables,
        optimisticResponse: optimisticResponses.removeUserTeam(
          variables,
          cachedTeam(variables.team),
        ),
        currentUserId: me,
      }),
    [cachedTeam, client, me],
  );

  const navigateToTeam = useCallback(
    () => navigate(`/${project ?? "overview"}/profile/team-settings`),
    [navigate, project],
  );

  return {
    team,
    users,
    teams,
    createDialog: {
      open: creating,
      title: `${t("teams.create")} ${t("teams.title")}`,
      hint: t("teams.create_hint"),
      confirmLabel: t("teams.create"),
      discardLabel: t("teams.discard"),
      close: () => setCreating(false),
      confirm: createTeam,
    },
    handleCreate: () => setCreating(true),
    createTeam,
    handleSubmit,
    handleUpdateSettings,
    changeTeam,
    handleLeave,
    addUserTeam,
    removeUserTeam,
    navigateToTeam,
  };
}

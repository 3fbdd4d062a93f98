import { useEffect, useRef, useState } from "react";
import { useApolloClient } from "@apollo/client";
import { useLocation, useNavigate } from "react-router-dom";
import { showToast } from "@/cindera";
import { JOIN_PROJECT } from "@/js/queries/auth";
import type { JoinProjectMutation, JoinProjectMutationVariables } from "@/js/types/graphql";
import { isSignedIn } from "@/utils/service/cookies";
import { thrownMessage } from "./failures";
import { carriedSearch } from "./query";

export type JoinState =
  { kind: "idle" } | { kind: "joining" } | { kind: "refused"; message: string };

/**
 * A signed-in user who opens an invitation link joins the space at once and
 * lands on it. The service admits only someone the invitation is addressed to.
 */
export function useJoinInvitedProject(project: string | undefined): JoinState {
  const client = useApolloClient();
  const navigate = useNavigate();
  const { pathname, search } = useLocation();
  const [state, setState] = useState<JoinState>({ kind: "idle" });
  const started = useRef<string | null>(null);
  const applies = pathname.startsWith("/signup/invite") && isSignedIn() && Boolean(project);

  useEffect(() => {
    if (!applies || !project || started.current === project) return;
    started.current = project;
    setState({ kind: "joining" });
    client
      .mutate<JoinProjectMutation, JoinProjectMutationVariables>({
        mutation: JOIN_PROJECT,
        variables: { project },
        errorPolicy: "all",
        fetchPolicy: "no-cache",
      })
      .then(async ({ data, errors }) => {
        const joined = data?.joinProject?.id;
        if (!joined) {
          setState({
            kind: "refused",
            message: errors?.[0]?.message ?? "Could not join the project",
          });
          return;
        }
        // The space may belong to another team than the one cached. Clearing
        // cancels the page's own lookups in flight; the state stays "joining"
        // until the page is left, so the page takes no other way meanwhile.
        await client.clearStore();
        showToast({
          variant: "success",
          title: "Project joined",
          description: "You have been joined to the project",
        });
        navigate(`/${joined}${carriedSearch(search)}`);
      })
      .catch((error: unknown) => setState({ kind: "refused", message: thrownMessage(error) }));
  }, [applies, client, navigate, project, search]);

  return applies ? state : { kind: "idle" };
}

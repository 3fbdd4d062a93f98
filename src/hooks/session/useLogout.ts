import { useCallback, useRef } from "react";
import { useApolloClient } from "@apollo/client";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router-dom";
import { showToast } from "@/cindera";
import { LOGOUT } from "@/js/queries/auth";
import type { LogoutMutation } from "@/js/types/graphql";
import { DEV_HOSTS, PUBLIC_WEBSITE } from "@/utils/constants/settings";
import { identifyUser, track } from "../analytics";
import { openSite } from "./browser";
import { forgetLocalSession } from "./localSession";
import { signOutDestination } from "./sessionStart";
import { signOut } from "./signOut";
import { useSessionClearing } from "./useSessionClearing";

/** Sign-out from the dashboard. */
export function useLogout() {
  const client = useApolloClient();
  const navigate = useNavigate();
  const { t } = useTranslation();
  const clearing = useSessionClearing();
  const running = useRef(false);

  const logout = useCallback(async () => {
    if (running.current) return false;
    running.current = true;
    try {
      return await signOut({
        ...clearing(),
        reportLogout: () => track("auth_logout"),
        resetIdentity: () => identifyUser(null),
        logout: async () => {
          const { data } = await client.mutate<LogoutMutation>({
            mutation: LOGOUT,
            fetchPolicy: "no-cache",
          });
          return data?.logout === true;
        },
        signOutFailed: () => {
          forgetLocalSession();
          showToast({
            variant: "warning",
            title: t("session.sign_out"),
            description: t("session.sign_out_failed"),
          });
        },
        leave: (confirmed) => {
          const destination = signOutDestination(
            window.location,
            confirmed,
            PUBLIC_WEBSITE,
            DEV_HOSTS,
          );
          if (destination.kind === "app") navigate(destination.path, { replace: true });
          else openSite(destination.url);
        },
      });
    } finally {
      running.current = false;
    }
  }, [client, clearing, navigate, t]);

  return { logout };
}

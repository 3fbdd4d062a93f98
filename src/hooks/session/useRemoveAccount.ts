import { useCallback } from "react";
import { useApolloClient } from "@apollo/client";
import { useTranslation } from "react-i18next";
import { showToast } from "@/cindera";
import { REMOVE_ACCOUNT } from "@/js/queries/session";
import type { RemoveAccountMutation } from "@/js/types/graphql";
import { restartApp } from "./browser";
import { removeAccount as runRemoval } from "./signOut";
import { useSessionClearing } from "./useSessionClearing";

/** Account removal, after the user confirmed it. */
export function useRemoveAccount() {
  const client = useApolloClient();
  const { t } = useTranslation();
  const clearing = useSessionClearing();

  /** Resolves true once the service removed the account (the page then reloads at "/"). */
  const removeAccount = useCallback(
    () =>
      runRemoval({
        ...clearing(),
        removeAccount: async () => {
          const { data } = await client.mutate<RemoveAccountMutation>({
            mutation: REMOVE_ACCOUNT,
            fetchPolicy: "no-cache",
          });
          return data?.removeAccount === true;
        },
        removalFailed: () =>
          showToast({
            variant: "error",
            title: t("session.remove_account"),
            description: t("session.remove_account_failed"),
          }),
        restart: restartApp,
      }),
    [client, clearing, t],
  );

  return { removeAccount };
}

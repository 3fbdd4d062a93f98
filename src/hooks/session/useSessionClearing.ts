import { useCallback } from "react";
import { useApolloClient } from "@apollo/client";
import { clearPersistedStores } from "@/components/stores/clear";
import { purgePersistedCache } from "@/utils/startup/apollo/cache";
import { forgetToken } from "./push";
import type { LocalClearing } from "./signOut";

/** What a page must forget of its user on sign-out and account removal. */
export function useSessionClearing(): () => LocalClearing {
  const client = useApolloClient();
  return useCallback(
    () => ({
      clearCache: () => client.clearStore(),
      purgePersistedCache: () => purgePersistedCache(),
      clearPersistedStores,
      forgetPushToken: () => forgetToken(),
    }),
    [client],
  );
}

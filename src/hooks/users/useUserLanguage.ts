import { useCallback } from "react";
import { useApolloClient } from "@apollo/client";
import { EDI_USER_LANGUAGE } from "@/js/queries/users";
import type { EdiUserLanguageMutation, EdiUserLanguageMutationVariables } from "@/js/types/graphql";
import { i18n, isLanguage, type Language } from "@/utils/i18n";
import { track } from "../analytics";
import { useCurrentUser } from "./useCurrentUser";

/** The interface language: switched at once, stored with the user. */
export function useUserLanguage() {
  const client = useApolloClient();
  const { user } = useCurrentUser();

  /** Resolves true once the service stored it; a refusal switches the interface back. */
  const changeLanguage = useCallback(
    async (language: Language) => {
      if (!user || !isLanguage(language)) return false;
      const before = i18n.language;
      void i18n.changeLanguage(language);
      try {
        const { data } = await client.mutate<
          EdiUserLanguageMutation,
          EdiUserLanguageMutationVariables
        >({
          mutation: EDI_USER_LANGUAGE,
          variables: { id: user.id, language, type: "profile" },
          optimisticResponse: { ediUserLanguage: { __typename: "User", id: user.id } },
          update(cache, { data: result }) {
            const id = result?.ediUserLanguage?.id;
            if (!id) return;
            // The answer carries the id only; the cached user gets the language.
            cache.modify({
              id: cache.identify({ __typename: "User", id }),
              fields: { language: () => language },
            });
          },
        });
        if (!data?.ediUserLanguage) throw new Error("No answer");
        track("user_language_updated", { language });
        return true;
      } catch (error) {
        console.error("Could not save the language:", error);
        if (isLanguage(before)) void i18n.changeLanguage(before);
        return false;
      }
    },
    [client, user],
  );

  const language: Language = isLanguage(user?.language) ? user.language : "en";
  return { language, changeLanguage };
}

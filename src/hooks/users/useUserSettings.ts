import { useCallback } from "react";
import { useApolloClient } from "@apollo/client";
import { applyTheme, currentTheme } from "@/cindera";
import { GET_USER, SET_SETTING } from "@/js/queries/users";
import type {
  GetUserQuery,
  SetSettingMutation,
  SetSettingMutationVariables,
} from "@/js/types/graphql";
import { settingTempId } from "@/utils/optimistic";
import { track } from "../analytics";
import { readSetting, settingIdToSend, settingName, withSavedSetting } from "./settings";
import { rememberDarkMode } from "./storage";
import { useCurrentUser } from "./useCurrentUser";

const DARK_MODE = "darkmode";

/** The user's switches: reading them, changing one, and dark mode. */
export function useUserSettings() {
  const client = useApolloClient();
  const { user } = useCurrentUser();
  const settings = user?.settings;

  const getSetting = useCallback(
    (channel: string, optionId?: string | null) => readSetting(settings, channel, optionId),
    [settings],
  );

  /** Stores a switch; resolves true once the service confirmed it. */
  const handleSetting = useCallback(
    async (channel: string, optionId: string | null | undefined, active: boolean) => {
      const name = settingName(channel, optionId);
      const id = settingIdToSend(settings, name);
      try {
        const { data } = await client.mutate<SetSettingMutation, SetSettingMutationVariables>({
          mutation: SET_SETTING,
          variables: { id, name, active },
          optimisticResponse: {
            setSetting: { __typename: "Setting", id: settingTempId({ id, name }), name, active },
          },
          update(cache, { data: result }) {
            const saved = result?.setSetting;
            if (!saved) return;
            try {
              const current = cache.readQuery<GetUserQuery>({ query: GET_USER });
              if (!current?.getUser) return;
              cache.writeQuery<GetUserQuery>({
                query: GET_USER,
                data: {
                  getUser: {
                    ...current.getUser,
                    settings: withSavedSetting(current.getUser.settings, saved),
                  },
                },
              });
            } catch (error) {
              console.error("Error updating the user's settings in the cache:", error);
            }
          },
        });
        const saved = data?.setSetting;
        if (!saved) return false;
        // Only a confirmed switch is remembered and reported.
        if (saved.name === DARK_MODE) rememberDarkMode(Boolean(saved.active));
        track("user_setting_updated", { name: saved.name, active: saved.active });
        return true;
      } catch (error) {
        console.error("Could not save the setting:", error);
        return false;
      }
    },
    [client, settings],
  );

  /** Flips dark mode: the page changes at once and changes back if the service refuses. */
  const handleDarkMode = useCallback(async () => {
    const next = !readSetting(settings, DARK_MODE);
    const before = currentTheme();
    applyTheme(next ? "dark" : "light");
    const saved = await handleSetting(DARK_MODE, null, next);
    if (!saved) applyTheme(before);
    return saved;
  }, [handleSetting, settings]);

  return { settings: settings ?? [], getSetting, handleSetting, handleDarkMode };
}

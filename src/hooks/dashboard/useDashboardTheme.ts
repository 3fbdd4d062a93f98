import { useMemo } from "react";
import { useCurrentUser } from "../users/useCurrentUser";
import { useUserSettings } from "../users/useUserSettings";
import { paletteFor, themeVariables, type ThemeVariables } from "./themes";

/** The user's sidebar palette as style variables for the dashboard's root. */
export function useDashboardTheme(): { variables: ThemeVariables; dark: boolean } {
  const { user } = useCurrentUser();
  const { getSetting } = useUserSettings();
  const dark = getSetting("darkmode");
  const theme = user?.theme;
  return useMemo(
    () => ({ variables: themeVariables(paletteFor(theme), dark), dark }),
    [theme, dark],
  );
}

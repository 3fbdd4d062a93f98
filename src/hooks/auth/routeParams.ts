import { useParams } from "react-router-dom";

export interface AuthRouteParams {
  /** A space id; "overview" reads as none. */
  project?: string;
  /** An invitation id; the text "undefined" reads as none. */
  invited?: string;
  /** An account created by an invitation and not yet completed. */
  user?: string;
}

export function readAuthParams(params: Record<string, string | undefined>): AuthRouteParams {
  const { project, invited, user } = params;
  return {
    project: project && project !== "overview" ? project : undefined,
    invited: invited && invited !== "undefined" ? invited : undefined,
    user: user || undefined,
  };
}

export function useAuthParams(): AuthRouteParams {
  return readAuthParams(useParams());
}

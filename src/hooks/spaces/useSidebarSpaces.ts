import { useSpaceData, type Space } from "./useSpaceData";

export type SidebarSpace = Space;

const NONE: Space[] = [];

/** The user's spaces in sidebar order; empty until the space list is in. */
export function useSidebarSpaces(): { spaces: Space[]; loading: boolean } {
  const { spaces, loading } = useSpaceData();
  return { spaces: spaces ?? NONE, loading };
}

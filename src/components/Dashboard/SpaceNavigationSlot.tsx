// The space tree lives in its own folder; the frame only places it.
export { default as SpaceNavigation } from "./SpaceNavigation";

export { track } from "./track";
export { EVENT_NAMES, type EventName, type EventProperties } from "./events";
export { updateUser, updateTeam } from "./identity";
export { experiments, EXPERIMENTS_START_TIMEOUT_MS } from "./experiments";
export { ExperimentsProvider } from "./ExperimentsProvider";
export { reportError, startErrorReporting } from "./errors";
export { startTagManager, sendAuthEvent } from "./tagManager";
export { pageTitleFor, trackPageView } from "./pageViews";
export { useSupportChat, openSupportChat, isSupportChatAvailable } from "./supportChat";

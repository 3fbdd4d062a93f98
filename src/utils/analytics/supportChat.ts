import { useEffect } from "react";
import { CRISP_WEBSITE_ID } from "@/utils/constants/settings";
import { loadScript, whenIdle } from "./scripts";

// The support chat. Its command queue exists from the start so commands sent
// before the script arrives are kept; the script itself is added only when a
// website id is configured, once the dashboard is idle.

export const CRISP_SCRIPT_URL = "https://client.crisp.chat/l.js";
export const CRISP_SCRIPT_ID = "crisp-chat-script";
const LOAD_IDLE_TIMEOUT_MS = 10000;

type CrispCommand = readonly unknown[];
// A plain list until the script arrives; the script then puts its own queue in its place.
type CrispQueue = { push(...commands: CrispCommand[]): unknown };
type CrispWindow = { $crisp?: CrispQueue; CRISP_WEBSITE_ID?: string };

function crispWindow(): CrispWindow {
  return globalThis as CrispWindow;
}

/** Creates the hidden chat's command queue; false when no website id is configured. */
export function prepareSupportChat(websiteId: string = CRISP_WEBSITE_ID): boolean {
  if (websiteId === "") return false;
  const target = crispWindow();
  if (target.$crisp === undefined) {
    const queue: CrispCommand[] = [["do", "chat:hide"]];
    target.$crisp = queue;
    target.CRISP_WEBSITE_ID = websiteId;
  }
  return true;
}

prepareSupportChat();

export function isSupportChatAvailable(websiteId: string = CRISP_WEBSITE_ID): boolean {
  return websiteId !== "";
}

/** Adds the chat script when idle, once per page. Returns a cancel. */
export function scheduleSupportChat(websiteId: string = CRISP_WEBSITE_ID): () => void {
  if (!prepareSupportChat(websiteId)) return () => {};
  return whenIdle(() => {
    loadScript(CRISP_SCRIPT_URL, { id: CRISP_SCRIPT_ID }).catch((error: unknown) =>
      console.warn("The support chat is unavailable:", error),
    );
  }, LOAD_IDLE_TIMEOUT_MS);
}

/** For the dashboard: loads the chat while it is mounted. */
export function useSupportChat(): void {
  useEffect(() => scheduleSupportChat(), []);
}

/** "Live Support": shows and opens the chat. False when there is none. */
export function openSupportChat(websiteId: string = CRISP_WEBSITE_ID): boolean {
  if (!prepareSupportChat(websiteId)) return false;
  crispWindow().$crisp?.push(["do", "chat:show"], ["do", "chat:open"]);
  return true;
}

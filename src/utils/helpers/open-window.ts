import { hostBridge, type HostBridge } from "./environment";

export interface OpenWindowOptions {
  url: string;
  target?: string;
  features?: string;
  /** "host-window" opens a window of the desktop host; anything else opens outside. */
  mode?: "external" | "host-window";
  /** Host window label; reusing one brings that window forward. */
  label?: string;
  title?: string;
}

export const HOST_COMMANDS = {
  createWindow: "plugin:webview|create_webview_window",
  listWindows: "plugin:window|get_all_windows",
  show: "plugin:window|show",
  focus: "plugin:window|set_focus",
  openUrl: "plugin:opener|open_url",
} as const;

function randomHex(digits: number): string {
  const bytes = crypto.getRandomValues(new Uint8Array(Math.ceil(digits / 2)));
  return Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0"))
    .join("")
    .slice(0, digits);
}

export function newWindowLabel(): string {
  return `window-${Date.now()}-${randomHex(8)}`;
}

async function openHostWindow(
  bridge: HostBridge,
  { url, label, title }: OpenWindowOptions,
): Promise<void> {
  const windowLabel = label ?? newWindowLabel();
  const open = await bridge.invoke<string[] | null>(HOST_COMMANDS.listWindows);
  if (Array.isArray(open) && open.includes(windowLabel)) {
    await bridge.invoke(HOST_COMMANDS.show, { label: windowLabel });
    await bridge.invoke(HOST_COMMANDS.focus, { label: windowLabel });
    return;
  }
  const options: Record<string, unknown> = { label: windowLabel, url, focus: true, visible: true };
  if (title !== undefined) options.title = title;
  try {
    await bridge.invoke(HOST_COMMANDS.createWindow, { options });
    console.info("host://created", windowLabel);
  } catch (error) {
    console.error("host://error", windowLabel, error);
  }
}

function absolute(url: string): string {
  try {
    return new URL(url, window.location.href).toString();
  } catch {
    return url;
  }
}

/**
 * Opens a URL. Inside the desktop host a "host-window" becomes (or brings
 * forward) a host window, and anything else goes to the system's browser; both
 * return nothing. In a browser it opens a new browser window and returns it.
 */
export function openWindow(options: OpenWindowOptions): Window | null | undefined {
  const { url, target = "_blank", features, mode = "external" } = options;
  const bridge = hostBridge();
  if (bridge === null) return window.open(url, target, features);

  if (mode === "host-window") {
    openHostWindow(bridge, options).catch((error: unknown) => {
      console.error("Could not open the window:", error);
    });
  } else {
    bridge.invoke(HOST_COMMANDS.openUrl, { url: absolute(url) }).catch((error: unknown) => {
      console.error("Could not open the link:", error);
    });
  }
  return undefined;
}

import { reloadOnce } from "./reloadOnce";

// How browsers word a dynamic import whose file is gone: Chromium, Safari, Firefox.
const CHUNK_ERROR_TEXTS = [
  "Failed to fetch dynamically imported module",
  "Importing a module script failed",
  "error loading dynamically imported module",
] as const;

export function isChunkLoadError(message: string): boolean {
  return CHUNK_ERROR_TEXTS.some((text) => message.includes(text));
}

function reasonMessage(reason: unknown): string {
  if (reason instanceof Error) return reason.message;
  if (reason !== null && typeof reason === "object" && "message" in reason) {
    return String((reason as { message: unknown }).message);
  }
  return String(reason);
}

/**
 * Catches stale-chunk failures that escape the lazy pages (a dynamic import
 * anywhere in the code) and reloads once to pick up the new build. Returns a
 * function that removes the listeners.
 */
export function handleChunkLoadErrors(
  target: Pick<Window, "addEventListener" | "removeEventListener"> = window,
  reload: () => boolean = () => reloadOnce(),
): () => void {
  const handle = (message: string, event: Event) => {
    if (!isChunkLoadError(message)) return;
    event.preventDefault();
    if (reload()) console.warn("Detected stale chunk. Reloading...");
  };
  const onError = (event: ErrorEvent) => {
    handle(event.message || reasonMessage(event.error), event);
  };
  const onRejection = (event: PromiseRejectionEvent) => {
    handle(reasonMessage(event.reason), event);
  };
  target.addEventListener("error", onError);
  target.addEventListener("unhandledrejection", onRejection);
  return () => {
    target.removeEventListener("error", onError);
    target.removeEventListener("unhandledrejection", onRejection);
  };
}

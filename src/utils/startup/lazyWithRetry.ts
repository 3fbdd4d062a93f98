import { lazy, type ComponentType, type LazyExoticComponent } from "react";
import { errorMessage } from "@/utils/service/errors";
import { isChunkLoadError } from "./chunkErrors";
import { reloadOnce } from "./reloadOnce";

export const RETRY_DELAY_MS = 1000;

/** Failures worth another try: a missing chunk or a dropped connection. */
export function isRetryableLoadError(message: string): boolean {
  return (
    isChunkLoadError(message) ||
    message.includes("Failed to fetch") ||
    message.toLowerCase().includes("chunk")
  );
}

export interface LoadDeps {
  wait: (ms: number) => Promise<void>;
  /** Reloads the page unless that was tried moments ago; says whether it did. */
  reload: () => boolean;
}

const pageDeps: LoadDeps = {
  wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  reload: () => reloadOnce(),
};

/**
 * Loads a module, trying again after a second when its chunk fails to arrive.
 * When every try fails the page reloads to fetch the current build, and the
 * promise never settles so nothing half-loaded renders meanwhile. If the page
 * was reloaded for this moments ago, the error goes on to the error screen.
 */
export async function loadWithRetry<T>(
  load: () => Promise<T>,
  retries: number = 1,
  deps: LoadDeps = pageDeps,
): Promise<T> {
  for (let left = retries; ; left -= 1) {
    try {
      return await load();
    } catch (error) {
      if (!isRetryableLoadError(errorMessage(error))) throw error;
      if (left > 0) {
        console.warn(`Chunk loading failed, retrying... (${left} attempts left)`);
        await deps.wait(RETRY_DELAY_MS);
        continue;
      }
      if (!deps.reload()) throw error;
      console.warn("Chunk loading failed after retries. Reloading page to fetch latest version...");
      return new Promise<T>(() => {});
    }
  }
}

/** `React.lazy` for pages, with the retry and reload above. */
export function lazyWithRetry<P extends object>(
  load: () => Promise<{ default: ComponentType<P> }>,
  retries: number = 1,
): LazyExoticComponent<ComponentType<P>> {
  return lazy(() => loadWithRetry(load, retries));
}

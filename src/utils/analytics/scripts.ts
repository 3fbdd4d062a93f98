// Vendor code is never bundled: each service's script is added to the page
// only when its identifier is configured, and only from an https address.

export interface ScriptOptions {
  /** An element with this id already on the page means the script is there. */
  id?: string;
  /** Subresource-integrity hash, for scripts pinned to one version. */
  integrity?: string;
  doc?: Document;
}

/** Adds a script element once; resolves when it has loaded. */
export function loadScript(url: string, options: ScriptOptions = {}): Promise<void> {
  const doc = options.doc ?? document;
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return Promise.reject(new Error(`Not a script address: ${url}`));
  }
  if (parsed.protocol !== "https:") return Promise.reject(new Error(`Not an https script: ${url}`));
  if (options.id && doc.getElementById(options.id)) return Promise.resolve();
  return new Promise((resolve, reject) => {
    const script = doc.createElement("script");
    script.src = parsed.href;
    script.async = true;
    if (options.id) script.id = options.id;
    if (options.integrity) {
      script.integrity = options.integrity;
      script.crossOrigin = "anonymous";
    }
    script.addEventListener("load", () => resolve());
    script.addEventListener("error", () => reject(new Error(`Could not load ${parsed.origin}`)));
    doc.head.appendChild(script);
  });
}

type IdleWindow = {
  requestIdleCallback?: (callback: () => void, options?: { timeout: number }) => number;
  cancelIdleCallback?: (handle: number) => void;
};

/** Runs work when the page is idle, at the latest after the time-out. Returns a cancel. */
export function whenIdle(work: () => void, timeout: number): () => void {
  const target = globalThis as IdleWindow;
  if (typeof target.requestIdleCallback === "function") {
    const handle = target.requestIdleCallback(work, { timeout });
    return () => target.cancelIdleCallback?.(handle);
  }
  const handle = setTimeout(work, Math.min(timeout, 1));
  return () => clearTimeout(handle);
}

import { createReadStream } from "node:fs";
import { realpath, stat } from "node:fs/promises";
import type { IncomingMessage, ServerResponse } from "node:http";
import { extname, join } from "node:path";
import { isInside, resolveInside } from "./safe-path.js";

const CONTENT_TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".map": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".txt": "text/plain; charset=utf-8",
  ".xml": "application/xml; charset=utf-8",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".jpeg": "image/jpeg",
  ".gif": "image/gif",
  ".webp": "image/webp",
  ".avif": "image/avif",
  ".ico": "image/x-icon",
  ".woff": "font/woff",
  ".woff2": "font/woff2",
  ".ttf": "font/ttf",
  ".otf": "font/otf",
  ".mp3": "audio/mpeg",
  ".wav": "audio/wav",
  ".ogg": "audio/ogg",
  ".mp4": "video/mp4",
  ".webm": "video/webm",
  ".wasm": "application/wasm",
  ".pdf": "application/pdf",
};

export function contentTypeOf(path: string): string {
  return CONTENT_TYPES[extname(path).toLowerCase()] ?? "application/octet-stream";
}

// Build output with content hashes in the names never changes.
const HASHED_ASSETS = "/assets/";

async function fileInside(root: string, path: string): Promise<string | null> {
  try {
    const info = await stat(path);
    if (!info.isFile()) return null;
    // Follow links before the final check, so a link cannot lead outside.
    const real = await realpath(path);
    return isInside(await realpath(root), real) ? real : null;
  } catch {
    return null;
  }
}

/**
 * Serves the built web client: files as they are, and index.html for every
 * other path so that client routes load the application. A missing hashed
 * asset is a 404 rather than the page, so a stale chunk fails visibly.
 */
export class StaticFiles {
  constructor(private readonly root: string) {}

  async serve(req: IncomingMessage, res: ServerResponse, pathname: string): Promise<void> {
    const target = resolveInside(this.root, pathname);
    if (target === null) return notFound(res);

    const file = pathname.endsWith("/") ? null : await fileInside(this.root, target);
    if (file) return send(req, res, file, pathname.startsWith(HASHED_ASSETS));
    if (pathname.startsWith(HASHED_ASSETS)) return notFound(res);

    const index = await fileInside(this.root, join(this.root, "index.html"));
    if (!index) return notFound(res, "The web client has not been built");
    return send(req, res, index, false);
  }
}

function notFound(res: ServerResponse, text = "Not found"): void {
  res.writeHead(404, { "Content-Type": "text/plain; charset=utf-8", "Cache-Control": "no-store" });
  res.end(text);
}

async function send(
  req: IncomingMessage,
  res: ServerResponse,
  file: string,
  immutable: boolean,
): Promise<void> {
  const info = await stat(file);
  res.writeHead(200, {
    "Content-Type": contentTypeOf(file),
    "Content-Length": info.size,
    "Cache-Control": immutable ? "public, max-age=31536000, immutable" : "no-cache",
    "Last-Modified": info.mtime.toUTCString(),
    "X-Content-Type-Options": "nosniff",
  });
  if (req.method === "HEAD") {
    res.end();
    return;
  }
  await new Promise<void>((resolvePromise) => {
    const stream = createReadStream(file);
    stream.on("error", () => {
      res.destroy();
      resolvePromise();
    });
    stream.on("end", resolvePromise);
    stream.pipe(res);
  });
}

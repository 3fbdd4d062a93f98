import type { ServerResponse } from "node:http";

const ESCAPES: Record<string, string> = {
  "&": "&amp;",
  "<": "&lt;",
  ">": "&gt;",
  '"': "&quot;",
  "'": "&#39;",
};

export function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (char) => ESCAPES[char]);
}

const STYLE = `body{font:15px/1.5 system-ui,sans-serif;margin:0;background:#f6f7f9;color:#18181b}
main{max-width:720px;margin:40px auto;padding:0 20px}h1{font-size:22px}
.card{background:#fff;border:1px solid #e4e4e7;border-radius:12px;padding:16px 20px;margin:12px 0}
button,a.button{font:inherit;background:#1b79df;color:#fff;border:0;border-radius:8px;padding:8px 14px;
cursor:pointer;text-decoration:none;display:inline-block}button.secondary{background:#e4e4e7;color:#18181b}
pre{white-space:pre-wrap;word-break:break-word;margin:8px 0 0}.muted{color:#71717a;font-size:13px}`;

/** A small stand-alone page; `body` must already be escaped. */
export function sendHtml(
  res: ServerResponse,
  status: number,
  title: string,
  body: string,
  headers: Record<string, string | string[]> = {},
): void {
  const text = `<!doctype html><html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width,initial-scale=1"><title>${escapeHtml(title)}</title>
<style>${STYLE}</style></head><body><main>${body}</main></body></html>`;
  res.writeHead(status, {
    "Content-Type": "text/html; charset=utf-8",
    "Content-Length": Buffer.byteLength(text),
    "Cache-Control": "no-store",
    // The pages run no script and are never framed.
    "Content-Security-Policy":
      "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'",
    ...headers,
  });
  res.end(text);
}

export function redirect(
  res: ServerResponse,
  location: string,
  headers: Record<string, string | string[]> = {},
): void {
  res.writeHead(302, { Location: location, "Cache-Control": "no-store", ...headers });
  res.end();
}

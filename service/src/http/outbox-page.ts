import type { IncomingMessage, ServerResponse } from "node:http";
import type { Db } from "../db/database.js";
import { listOutbox } from "../mail/outbox.js";
import { HttpError, sendJson } from "./errors.js";
import { escapeHtml, sendHtml } from "./html.js";

export const OUTBOX_PATHS = new Set(["/dev/outbox", "/dev/outbox.json"]);

/**
 * The local mailbox: every mail the service "sent", newest first, as a page
 * (/dev/outbox) or as JSON (/dev/outbox.json); `?to=` keeps one recipient's.
 * Mounted only in test mode or with DEV_OUTBOX=1.
 */
export async function serveOutbox(
  db: Db,
  req: IncomingMessage,
  res: ServerResponse,
  url: URL,
): Promise<void> {
  if (req.method !== "GET" && req.method !== "HEAD") {
    throw new HttpError(405, "Method not allowed", { Allow: "GET, HEAD" });
  }
  const to = url.searchParams.get("to") ?? undefined;
  const mails = await listOutbox(db, { to });
  if (url.pathname.endsWith(".json")) return sendJson(res, 200, { mails });
  const cards = mails
    .map(
      (mail) => `<div class="card"><div class="muted">${escapeHtml(mail.createdAt)} · to
${escapeHtml(mail.to)}</div><strong>${escapeHtml(mail.subject)}</strong>
<pre>${escapeHtml(mail.body)}</pre><p><a class="button" href="${escapeHtml(mail.link)}">Open the link</a></p></div>`,
    )
    .join("");
  sendHtml(
    res,
    200,
    "Outbox",
    `<h1>Outbox</h1><p class="muted">Mails the local service would have sent. Nothing leaves this machine.</p>${
      cards || '<p class="muted">No mails yet.</p>'
    }`,
  );
}

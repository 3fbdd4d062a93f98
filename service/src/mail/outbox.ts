import type { Db } from "../db/open.js";
import { newId } from "../domain/ids.js";

export type MailKind = "verification" | "password-reset" | "invitation";

export interface OutgoingMail {
  kind: MailKind;
  to: string;
  subject: string;
  body: string;
  /** The one link the mail is about. */
  link: string;
}

export interface OutboxEntry extends OutgoingMail {
  id: string;
  createdAt: string;
}

/**
 * Mails are written to the outbox table and never leave the machine: the
 * local service has no mail transport. The development outbox page reads them.
 */
export function queueMail(db: Db, mail: OutgoingMail, now = new Date()): string {
  const id = newId();
  db.prepare(
    `INSERT INTO mail_outbox (id, kind, recipient, subject, body, payload, created_at)
     VALUES (?, ?, ?, ?, ?, ?, ?)`,
  ).run(
    id,
    mail.kind,
    mail.to,
    mail.subject,
    mail.body,
    JSON.stringify({ link: mail.link }),
    now.toISOString(),
  );
  return id;
}

interface OutboxRow {
  id: string;
  kind: MailKind;
  recipient: string;
  subject: string;
  body: string;
  payload: string | null;
  createdAt: string;
}

function linkOf(payload: string | null): string {
  try {
    const value: unknown = payload ? JSON.parse(payload) : null;
    const link = (value as { link?: unknown } | null)?.link;
    return typeof link === "string" ? link : "";
  } catch {
    return "";
  }
}

/** Newest first; only the mails to one address when `to` is given. */
export function listOutbox(db: Db, options: { to?: string; limit?: number } = {}): OutboxEntry[] {
  const rows = db
    .prepare(
      `SELECT id, kind, recipient, subject, body, payload, created_at AS createdAt
       FROM mail_outbox WHERE (@to IS NULL OR recipient = @to COLLATE NOCASE)
       ORDER BY created_at DESC, rowid DESC LIMIT @limit`,
    )
    .all({ to: options.to?.trim() || null, limit: options.limit ?? 100 }) as OutboxRow[];
  return rows.map((row) => ({
    id: row.id,
    kind: row.kind,
    to: row.recipient,
    subject: row.subject,
    body: row.body,
    link: linkOf(row.payload),
    createdAt: row.createdAt,
  }));
}

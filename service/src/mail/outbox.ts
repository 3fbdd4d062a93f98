import { sql } from "kysely";
import type { Db } from "../db/database.js";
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
export async function queueMail(db: Db, mail: OutgoingMail, now = new Date()): Promise<string> {
  const id = newId();
  await db
    .insertInto("mail_outbox")
    .values({
      id,
      kind: mail.kind,
      recipient: mail.to,
      subject: mail.subject,
      body: mail.body,
      payload: JSON.stringify({ link: mail.link }),
      created_at: now.toISOString(),
    })
    .execute();
  return id;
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
export async function listOutbox(
  db: Db,
  options: { to?: string; limit?: number } = {},
): Promise<OutboxEntry[]> {
  const to = options.to?.trim() || null;
  let query = db
    .selectFrom("mail_outbox")
    .select(["id", "kind", "recipient", "subject", "body", "payload", "created_at as createdAt"])
    // The id only orders mails queued within the same millisecond.
    .orderBy("created_at", "desc")
    .orderBy("id", "desc")
    .limit(options.limit ?? 100);
  if (to !== null) query = query.where(sql<boolean>`lower(recipient) = lower(${to})`);
  const rows = await query.execute();
  return rows.map((row) => ({
    id: row.id,
    kind: row.kind as MailKind,
    to: row.recipient,
    subject: row.subject,
    body: row.body,
    link: linkOf(row.payload),
    createdAt: row.createdAt,
  }));
}

export interface Mail {
  id: string;
  kind: string;
  to: string;
  subject: string;
  body: string;
  link: string;
  createdAt: string;
}

/** Mails to one address in the service's outbox, newest first. */
export async function mailsTo(origin: string, to: string): Promise<Mail[]> {
  const response = await fetch(`${origin}/dev/outbox.json?to=${encodeURIComponent(to)}`);
  if (!response.ok) throw new Error(`outbox answered ${response.status}`);
  return ((await response.json()) as { mails: Mail[] }).mails;
}

/** The link of the newest mail to an address, split into path and query. */
export async function latestLink(origin: string, to: string) {
  const [mail] = await mailsTo(origin, to);
  if (!mail) throw new Error(`no mail to ${to}`);
  const url = new URL(mail.link);
  return { mail, url, path: url.pathname, query: Object.fromEntries(url.searchParams) };
}

import type { OutgoingMail } from "./outbox.js";

function greeting(firstname: string | null | undefined): string {
  const name = firstname?.trim();
  return name ? `Hi ${name},` : "Hi,";
}

export function verificationMail(to: string, firstname: string, link: string): OutgoingMail {
  return {
    kind: "verification",
    to,
    subject: "Verify your Tessaloom account",
    body: [
      greeting(firstname),
      "",
      "Welcome to Tessaloom! Confirm your e-mail address to start using your workspace:",
      link,
      "",
      "The link works once and expires in 48 hours.",
    ].join("\n"),
    link,
  };
}

export function passwordResetMail(to: string, firstname: string, link: string): OutgoingMail {
  return {
    kind: "password-reset",
    to,
    subject: "Reset your Tessaloom password",
    body: [
      greeting(firstname),
      "",
      "Someone asked to reset the password of your Tessaloom account. To choose a new one, open:",
      link,
      "",
      "The link works once and expires in 1 hour. If it was not you, ignore this mail.",
    ].join("\n"),
    link,
  };
}

export function invitationMail(
  to: string,
  invitation: { inviter: string | null; space: string | null; team: string },
  link: string,
): OutgoingMail {
  const who = invitation.inviter?.trim() || "A teammate";
  const where = invitation.space
    ? `the space "${invitation.space}" in ${invitation.team}`
    : invitation.team;
  return {
    kind: "invitation",
    to,
    subject: `${who} invited you to ${invitation.space ?? invitation.team} on Tessaloom`,
    body: [
      "Hi,",
      "",
      `${who} invited you to join ${where} on Tessaloom. To accept, open:`,
      link,
      "",
      "The link expires in 7 days.",
    ].join("\n"),
    link,
  };
}

// The one e-mail address check of the service, so that every form agrees on
// what it accepts.

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export function normalizeEmail(email: string): string {
  return email.replace(/\s+/g, "");
}

/** A loose check (text, an @, a dotted domain): it catches typos; the mail proves the rest. */
export function isEmail(text: string): boolean {
  return EMAIL.test(text);
}

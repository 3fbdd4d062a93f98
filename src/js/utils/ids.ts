import { v4 as uuidv4 } from "uuid";

const CUID_LENGTH = 25;

/**
 * Id for a record the client creates itself (tasks, docs, events...): "c", the time in base 36,
 * random base-36 digits, cut or padded with "0" to 25 characters.
 */
export function generateCuid(now: number = Date.now(), random: () => number = Math.random): string {
  const id =
    "c" +
    now.toString(36) +
    random().toString(36).substring(2, 15) +
    Math.floor(random() * 1000).toString(36);
  return id.slice(0, CUID_LENGTH).padEnd(CUID_LENGTH, "0");
}

function randomHex(digits: number): string {
  const bytes = new Uint8Array(Math.ceil(digits / 2));
  crypto.getRandomValues(bytes);
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0"))
    .join("")
    .slice(0, digits);
}

/** ObjectId-shaped id for AI messages: Unix seconds in hex, then 16 random hex digits. */
export function generateObjectId(now: number = Date.now()): string {
  return Math.floor(now / 1000).toString(16) + randomHex(16);
}

/** Random version-4 UUID (upload codes, mention entities, speech sessions). */
export function generateUuid(): string {
  return uuidv4();
}

const SERVICE_ID = /^[0-9a-f]{24}$/;

/** True for an id issued by the service: exactly 24 lower-case hexadecimal digits. */
export function isServiceId(value: unknown): value is string {
  return typeof value === "string" && SERVICE_ID.test(value);
}

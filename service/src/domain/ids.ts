import { randomBytes } from "node:crypto";
import { violationOf } from "../db/violations.js";
import { ServiceError, Messages } from "../errors.js";

const SERVICE_ID = /^[0-9a-f]{24}$/;
// generateCuid: "c" followed by 24 base-36 digits.
const CLIENT_ID = /^c[0-9a-z]{24}$/;

/** A fresh service id: 24 lower-case hexadecimal digits. */
export function newId(): string {
  return randomBytes(12).toString("hex");
}

export function isServiceId(value: string): boolean {
  return SERVICE_ID.test(value);
}

/** True for the id shapes a client may choose for a new record. */
export function isClientChosenId(value: string): boolean {
  return SERVICE_ID.test(value) || CLIENT_ID.test(value);
}

/** The id for a new record: the client's choice when it made one, else a fresh one. */
export function idForCreate(requested: string | null | undefined): string {
  if (requested === null || requested === undefined) return newId();
  if (!isClientChosenId(requested)) throw new ServiceError(Messages.invalidId);
  return requested;
}

/**
 * Runs an insert of a record whose id may come from the client. A clash with
 * an existing id is refused with a clear error; inserts never overwrite.
 */
export async function insertNew<T>(insert: () => Promise<T>): Promise<T> {
  try {
    return await insert();
  } catch (error) {
    if (violationOf(error) === "primary-key") throw new ServiceError(Messages.idTaken, "CONFLICT");
    throw error;
  }
}

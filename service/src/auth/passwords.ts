import { randomBytes, scrypt, timingSafeEqual } from "node:crypto";

// Stored as "N,r,p$salt$hash" (salt and hash in base64) so the cost can be
// raised later without breaking existing hashes.
const COST = { N: 16384, r: 8, p: 1 } as const;
const KEY_LENGTH = 64;
const SALT_BYTES = 16;
// Refuse stored parameters that would make one check take unbounded memory.
const MAX_N = 1 << 17;
const MAX_R = 16;
const MAX_P = 16;

interface Cost {
  N: number;
  r: number;
  p: number;
}

function derive(password: string, salt: Buffer, { N, r, p }: Cost): Promise<Buffer> {
  // scrypt needs 128 * N * r bytes; allow that with headroom.
  const maxmem = 256 * N * r;
  return new Promise((resolve, reject) => {
    scrypt(password.normalize("NFKC"), salt, KEY_LENGTH, { N, r, p, maxmem }, (error, key) =>
      error ? reject(error) : resolve(key),
    );
  });
}

export async function hashPassword(password: string): Promise<string> {
  const salt = randomBytes(SALT_BYTES);
  const key = await derive(password, salt, COST);
  return `${COST.N},${COST.r},${COST.p}$${salt.toString("base64")}$${key.toString("base64")}`;
}

/** Compares in constant time; a malformed stored hash never matches. */
export async function verifyPassword(password: string, stored: string): Promise<boolean> {
  const parts = stored.split("$");
  if (parts.length !== 3) return false;
  const [params, saltText, hashText] = parts;
  const numbers = params.split(",").map(Number);
  if (numbers.length !== 3 || numbers.some((n) => !Number.isInteger(n) || n < 1)) return false;
  const [N, r, p] = numbers;
  if (N > MAX_N || (N & (N - 1)) !== 0 || r > MAX_R || p > MAX_P) return false;
  const expected = Buffer.from(hashText, "base64");
  if (expected.length !== KEY_LENGTH) return false;
  const actual = await derive(password, Buffer.from(saltText, "base64"), { N, r, p });
  return timingSafeEqual(actual, expected);
}

import { sha256 } from "@/js/utils/crypto";

// The tag manager gets a hash of the address, never the address; each one is
// hashed once per page.
const hashes = new Map<string, Promise<string>>();

export function hashedEmail(email: string): Promise<string> {
  let hash = hashes.get(email);
  if (!hash) {
    hash = sha256(email);
    hashes.set(email, hash);
  }
  return hash;
}

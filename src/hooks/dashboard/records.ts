import { storageUrl } from "@/utils/service/addresses";

export const PRODUCT_LOGO = "/images/logos/Logo.svg";
export const PRODUCT_NAME = "Tessaloom";

/** A stored picture's address; full addresses and site paths stay as they are. */
export function pictureUrl(path: string | null | undefined): string | null {
  if (!path) return null;
  if (/^(https?:|data:|blob:|\/)/.test(path)) return path;
  return storageUrl(path);
}

/** A team's shown name: the product's when it has none or is the service's own "app". */
export function teamName(name: string | null | undefined): string {
  const trimmed = name?.trim();
  return trimmed && trimmed !== "app" ? trimmed : PRODUCT_NAME;
}

export interface NamedPerson {
  firstname?: string | null;
  lastname?: string | null;
  email?: string | null;
}

export function personName(person: NamedPerson | null | undefined): string {
  const name = [person?.firstname, person?.lastname]
    .map((part) => part?.trim())
    .filter(Boolean)
    .join(" ");
  return name || person?.email || "";
}

/** Avatars shown in a strip, and how many more there are. */
export function stripOf<T>(people: readonly T[], shown = 4): { shown: T[]; more: number } {
  return { shown: people.slice(0, shown), more: Math.max(0, people.length - shown) };
}

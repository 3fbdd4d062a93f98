import { randomInt } from "node:crypto";
import { Messages, ServiceError } from "../../errors.js";

// What a space's name, logo and colour may be. Every member's client shows
// them, so a logo is only ever an image carried in the record itself: an
// address would make each member's client fetch it from wherever it points.

const MAX_NAME = 100;
const MAX_LOGO = 256 * 1024;
const LOGO = /^data:image\/(?:png|jpeg);base64,[A-Za-z0-9+/]+={0,2}$/;
const COLOR = /^#[0-9A-Fa-f]{6}$/;

/** The colours a new space gets one of when none is given. */
export const SPACE_COLORS = [
  "#FB8C72",
  "#34D7F8",
  "#D867C7",
  "#FBD067",
  "#47A1ED",
  "#4ED297",
  "#D5E1E4",
] as const;

/** The trimmed name, 1 to 100 characters. */
export function spaceName(name: string): string {
  const trimmed = name.trim();
  const length = [...trimmed].length;
  if (length < 1 || length > MAX_NAME) throw new ServiceError(Messages.spaceName);
  return trimmed;
}

/** A PNG or JPEG data URL of at most 256 KB; empty (or null) means no logo. */
export function spaceLogo(logo: string | null): string | null {
  if (!logo) return null;
  if (logo.length > MAX_LOGO || !LOGO.test(logo)) throw new ServiceError(Messages.spaceLogo);
  return logo;
}

/** "#" and six hex digits; a random one of the space colours when none is given. */
export function spaceColor(color: string | null | undefined): string {
  if (color == null) return SPACE_COLORS[randomInt(SPACE_COLORS.length)];
  if (!COLOR.test(color)) throw new ServiceError(Messages.spaceColor);
  return color;
}

import { inTransaction, type Db } from "../../db/database.js";
import type { AccountLinks } from "../../mail/links.js";
import { inviteAddressesToSpace } from "../invitations/space-invitations.js";
import { addSpaceMember, requireSpaceCandidates } from "./membership.js";
import { spaceColor, spaceLogo, spaceName } from "./space-fields.js";
import { createSpace } from "./space-writes.js";

export interface NewSharedSpace {
  teamId: string;
  creatorId: string;
  name: string;
  description?: string | null;
  type?: string | null;
  logo?: string | null;
  /** None: one of the space colours. */
  color?: string | null;
  /** Registered members of the team; the creator is one whether listed or not. */
  users?: readonly string[] | null;
  /** Normalized addresses to invite by mail. */
  emails: readonly string[];
}

/**
 * A shared space of the team with its members, and invitations mailed to the
 * addresses: all of it or, when anything is refused, nothing. Answers its id.
 */
export function createSharedSpace(
  db: Db,
  links: AccountLinks,
  space: NewSharedSpace,
  now = new Date(),
): Promise<string> {
  const name = spaceName(space.name);
  const logo = spaceLogo(space.logo ?? null);
  const color = spaceColor(space.color);
  const members = [...new Set([space.creatorId, ...(space.users ?? [])])];
  return inTransaction(db, async (db) => {
    await requireSpaceCandidates(db, space.teamId, members);
    const id = await createSpace(
      db,
      {
        teamId: space.teamId,
        name,
        color,
        logo,
        description: space.description,
        type: space.type,
      },
      now,
    );
    for (const userId of members) await addSpaceMember(db, id, userId, now);
    await inviteAddressesToSpace(db, links, {
      projectId: id,
      emails: space.emails,
      invitedBy: space.creatorId,
    });
    return id;
  });
}

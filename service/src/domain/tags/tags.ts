import type { Db } from "../../db/database.js";
import { ServiceError } from "../../errors.js";
import { idForCreate, insertNew } from "../ids.js";
import type { TagRecord } from "../records.js";

export interface NewTag {
  id?: string | null;
  projectId: string;
  name: string;
  color?: string | null;
  isSprint?: boolean | null;
  authorId: string;
}

const HEX_COLOUR = /^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/;

/** Creates a tag, or a list when `isSprint`, in a space. */
export async function createTag(db: Db, input: NewTag): Promise<TagRecord> {
  const name = input.name.trim();
  if (name === "") throw new ServiceError("Tag name cannot be empty");
  const color = input.color ?? null;
  if (color !== null && !HEX_COLOUR.test(color)) throw new ServiceError("Invalid colour");
  const id = idForCreate(input.id);
  const isSprint = input.isSprint === true;
  const now = new Date().toISOString();
  await insertNew(() =>
    db
      .insertInto("tags")
      .values({
        id,
        project_id: input.projectId,
        name,
        color,
        is_sprint: isSprint ? 1 : 0,
        author_id: input.authorId,
        created_at: now,
        updated_at: now,
      })
      .execute(),
  );
  return { id, name, color, isSprint, tasks: [], project: { id: input.projectId } };
}

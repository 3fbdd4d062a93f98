import type { Reference } from "@apollo/client";
import {
  cacheOf,
  editRootLists,
  entityKey,
  guarded,
  idOf,
  placeInList,
  relationId,
  withEntity,
  writeFields,
  type Args,
  type CacheOrClient,
  type Input,
  type Placement,
} from "./core";
import { docBelongs, fileBelongs, folderBelongs, type RelationValue } from "./membership";

// Files, docs and folders: each is listed per space, folder, task or private
// chat, so an upsert decides membership list by list from the record's
// relations as they stand after the write (the input's, else the cache's).

interface ScopedList<R> {
  typename: string;
  field: string;
  relations: readonly (keyof R & string)[];
  belongs: (args: Args, relations: R) => boolean;
  placement: Placement;
}

function upsertScoped<R extends Record<string, RelationValue>>(
  target: CacheOrClient,
  record: Input,
  list: ScopedList<R>,
): void {
  const id = idOf(record);
  if (id === null) return;
  const cache = cacheOf(target);
  const entity = writeFields(cache, list.typename, record);
  const relations = Object.fromEntries(
    list.relations.map((key) => [key, relationId(entity, record, key)]),
  ) as R;
  const ref: Reference = { __ref: entityKey(list.typename, id) };
  editRootLists(cache, list.field, ({ list: items, args, details }) =>
    withEntity(details, { __typename: list.typename, id }, items, () =>
      placeInList(items, ref, id, list.belongs(args, relations), list.placement),
    ),
  );
}

/** Type of a folder: a text field, read like a relation for membership. */
function folderType(record: Input, entity: Input | null): RelationValue {
  const value = record.type !== undefined ? record.type : entity?.type;
  return typeof value === "string" ? value : value === null ? null : undefined;
}

export function updateFileCache(target: CacheOrClient, file: Input): void {
  guarded("Error updating file cache:", () =>
    upsertScoped(target, file, {
      typename: "File",
      field: "getFiles",
      relations: ["folder", "task", "privat", "project"],
      belongs: fileBelongs,
      placement: "prepend",
    }),
  );
}

export function updateDocCache(target: CacheOrClient, doc: Input): void {
  guarded("Error updating doc cache:", () =>
    upsertScoped(target, doc, {
      typename: "Wall",
      field: "getWalls",
      relations: ["folder", "project"],
      belongs: docBelongs,
      placement: "prepend",
    }),
  );
}

export function updateFolderCache(target: CacheOrClient, folder: Input): void {
  guarded("Error updating folder cache:", () => {
    const id = idOf(folder);
    if (id === null) return;
    const cache = cacheOf(target);
    const entity = writeFields(cache, "Folder", folder);
    const relations = {
      type: folderType(folder, entity),
      upfolder: relationId(entity, folder, "upfolder"),
      project: relationId(entity, folder, "project"),
    };
    const ref: Reference = { __ref: entityKey("Folder", id) };
    editRootLists(cache, "getFolders", ({ list, args, details }) =>
      withEntity(details, { __typename: "Folder", id }, list, () =>
        placeInList(list, ref, id, folderBelongs(args, relations), "append"),
      ),
    );
  });
}

import { useApolloClient, useMutation, useQuery, type ApolloClient } from "@apollo/client";
import { useCallback } from "react";
import { GET_WALLS } from "@/js/queries/docs";
import { GET_FILES } from "@/js/queries/files";
import { GET_FOLDER, GET_FOLDER_TASKS, GET_FOLDERS } from "@/js/queries/folders";
import { GET_TAGS } from "@/js/queries/tags";
import type {
  GetFilesQuery,
  GetFolderQuery,
  GetFolderTasksQuery,
  GetFoldersQuery,
  GetTagsQuery,
  GetWallsQuery,
  SetTagMutation,
  SetTagMutationVariables,
} from "@/js/types/graphql";
import { findFolderInCache, findTaskInCache } from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";
import { SET_TAG } from "@/utils/optimistic/documents/tags";
import { ancestorChain } from "@/components/Dashboard/SpaceNavigation/tree";

// One level of a space's tree each. The variables name the level the way the
// cache helpers decide membership (a root level has no `folder` key), so
// folders, docs and files that arrive live join the open levels by themselves.

type Listed<T extends readonly unknown[] | null | undefined> = NonNullable<NonNullable<T>[number]>;
export type TreeFolder = Listed<GetFoldersQuery["getFolders"]>;
export type TreeDoc = Listed<GetWallsQuery["getWalls"]>;
export type TreeFile = Listed<GetFilesQuery["getFiles"]>;
export type TreeList = Listed<GetTagsQuery["getTags"]>;

const present = <T>(items: readonly (T | null)[] | null | undefined): T[] =>
  (items ?? []).filter((item): item is T => item !== null);

const level = (project: string, folder: string | null) =>
  folder ? { project, folder } : { project };

export function useFolderLevel(type: "docs" | "files", project: string, folder: string | null) {
  const variables = { type, ...level(project, folder) };
  const { data, loading } = useQuery<GetFoldersQuery>(GET_FOLDERS, { variables });
  const { data: tasks } = useQuery<GetFolderTasksQuery>(GET_FOLDER_TASKS, { variables });
  const taskOf = new Map(
    present(tasks?.getFolders).map((entry) => [entry.id, entry.task?.id ?? null]),
  );
  return { folders: present(data?.getFolders), loading: loading && !data, taskOf };
}

export function useDocLevel(project: string, folder: string | null, skip: boolean) {
  const { data, loading } = useQuery<GetWallsQuery>(GET_WALLS, {
    variables: level(project, folder),
    skip,
  });
  return { docs: present(data?.getWalls), loading: loading && !data };
}

export function useFileLevel(project: string, folder: string | null, skip: boolean) {
  const { data, loading } = useQuery<GetFilesQuery>(GET_FILES, {
    variables: level(project, folder),
    skip,
  });
  return { files: present(data?.getFiles), loading: loading && !data };
}

/** A space's lists (its tags with `isSprint`). */
export function useSpaceLists(project: string) {
  const { data, loading } = useQuery<GetTagsQuery>(GET_TAGS, { variables: { project } });
  const lists = present(data?.getTags).filter((tag) => tag.isSprint);
  return { lists, loading: loading && !data };
}

const LIST_COLOUR = "#d5e1e4";

/** Creates a list in a space; it shows at the end of the space's lists at once. */
export function useListCreate() {
  const [mutate] = useMutation<SetTagMutation, SetTagMutationVariables>(SET_TAG);
  return useCallback(
    (project: string, name: string) => {
      const variables = { name, project, isSprint: true, color: LIST_COLOUR };
      return mutate({
        variables,
        optimisticResponse: optimisticResponses.setTag(variables) as SetTagMutation,
        update: (cache, { data }) => {
          const tag = data?.setTag;
          if (!tag) return;
          const cached = cache.readQuery<GetTagsQuery>({ query: GET_TAGS, variables: { project } });
          if (!cached) return;
          const tags = present(cached.getTags);
          if (tags.some((entry) => entry.id === tag.id)) return;
          cache.writeQuery<GetTagsQuery>({
            query: GET_TAGS,
            variables: { project },
            data: { getTags: [...tags, tag] },
          });
        },
      }).catch(() => null);
    },
    [mutate],
  );
}

/** The cached folder of a task, found by its `task` relation. */
function folderOfTask(client: ApolloClient<unknown>, taskId: string): string | null {
  const store = client.cache.extract(true) as Record<string, Record<string, unknown> | undefined>;
  for (const entity of Object.values(store)) {
    if (entity?.__typename !== "Folder") continue;
    const task = entity.task as { __ref?: string } | null | undefined;
    if (task?.__ref === `Task:${taskId}`) return String(entity.id);
  }
  return null;
}

/**
 * The folders from the root down to the address's folder, read from the cache;
 * a folder above it that is not cached yet is asked for, one at a time. The
 * address may name a task for its folder: that folder stands in, and a task
 * without a cached folder is not asked for as a folder.
 */
export function useFolderChain(
  type: "docs" | "files" | null,
  project: string | null,
  folderId: string | null,
): string[] {
  const client = useApolloClient();
  // The root level names the task folders there; until it is in, a task's id
  // cannot be told from a folder's.
  const root = useQuery<GetFolderTasksQuery>(GET_FOLDER_TASKS, {
    variables: { type, project: project ?? "" },
    skip: !type || !project || !folderId,
  });
  const parentOf = (id: string) => {
    const folder = findFolderInCache(client, id);
    if (!folder) return undefined;
    const up = folder.upfolder as { id?: string } | null | undefined;
    return up?.id ?? null;
  };
  const isTask = folderId !== null && findTaskInCache(client, folderId) !== null;
  const start = folderId && (folderOfTask(client, folderId) ?? (isTask ? null : folderId));
  const { chain, complete } = ancestorChain(start, parentOf);
  const missing = complete || !root.data ? null : chain[0];
  useQuery<GetFolderQuery>(GET_FOLDER, {
    variables: { folder: missing },
    skip: missing === null,
  });
  return chain;
}

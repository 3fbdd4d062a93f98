import { gql } from "graphql-tag";

export const FOLDER_DATA = gql`
  fragment folderData on Folder {
    id
    type
    name
    upfolder {
      id
    }
    project {
      id
    }
  }
`;

/** One level of a space's files or docs tree: its root, or inside `folder`. */
export const GET_FOLDERS = gql`
  query GetFolders($type: String, $project: ID, $folder: ID) {
    getFolders(type: $type, project: $project, folder: $folder) {
      ...folderData
    }
  }
  ${FOLDER_DATA}
`;

/**
 * Which of a level's folders belong to a task (their dot takes the task's
 * colour). Kept out of GetFolders so folders that arrive live, with
 * `folderData` only, leave that list complete.
 */
export const GET_FOLDER_TASKS = gql`
  query GetFolderTasks($type: String, $project: ID, $folder: ID) {
    getFolders(type: $type, project: $project, folder: $folder) {
      id
      task {
        id
      }
    }
  }
`;

/** One folder, for the chain of folders above the one in the address. */
export const GET_FOLDER = gql`
  query GetFolder($folder: ID) {
    getFolder(folder: $folder) {
      ...folderData
    }
  }
  ${FOLDER_DATA}
`;

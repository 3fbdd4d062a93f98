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

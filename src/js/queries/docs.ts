import { gql } from "graphql-tag";

export const DOC_DATA = gql`
  fragment docData on Wall {
    id
    title
    emoji
    cover
    shared
    hasYjsState
    description
    folder {
      id
    }
    project {
      id
    }
    updatedAt
  }
`;

/** The docs of a folder, else of a space's root. */
export const GET_WALLS = gql`
  query GetWalls($project: ID, $folder: ID, $limit: Int, $offset: Int) {
    getWalls(project: $project, folder: $folder, limit: $limit, offset: $offset) {
      ...docData
    }
  }
  ${DOC_DATA}
`;

/** Creates a doc; the client chooses its id. */
export const SET_WORKSPACE = gql`
  mutation SetWorkspace($id: ID, $title: String, $project: ID, $folder: ID, $description: String) {
    setWorkspace(
      id: $id
      title: $title
      project: $project
      folder: $folder
      description: $description
    ) {
      ...docData
    }
  }
  ${DOC_DATA}
`;

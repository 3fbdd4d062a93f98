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

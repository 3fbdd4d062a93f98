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

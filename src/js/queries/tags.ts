import { gql } from "graphql-tag";

export const TAG_DATA = gql`
  fragment tagData on Tag {
    id
    name
    color
    isSprint
  }
`;

/** A space's tags and lists (`isSprint`). */
export const GET_TAGS = gql`
  query GetTags($project: ID) {
    getTags(project: $project) {
      ...tagData
    }
  }
  ${TAG_DATA}
`;

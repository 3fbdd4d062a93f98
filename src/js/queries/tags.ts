import { gql } from "graphql-tag";

export const TAG_DATA = gql`
  fragment tagData on Tag {
    id
    name
    color
    isSprint
  }
`;

import { gql } from "graphql-tag";
import { TAG_DATA } from "@/js/queries/tags";

/** Creates a tag, or a list with `isSprint`, in a space. */
export const SET_TAG = gql`
  mutation SetTag($name: String!, $project: ID!, $isSprint: Boolean, $color: String) {
    setTag(name: $name, project: $project, isSprint: $isSprint, color: $color) {
      ...tagData
    }
  }
  ${TAG_DATA}
`;

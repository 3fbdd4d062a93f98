import { gql } from "graphql-tag";

export const STATE_PROJECT_DATA = gql`
  fragment stateProjectData on StateProject {
    id
    value
    position
    icon
  }
`;

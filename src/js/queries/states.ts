import { gql } from "graphql-tag";

export const STATE_PROJECT_DATA = gql`
  fragment stateProjectData on StateProject {
    id
    value
    position
    icon
  }
`;

/** The states (board columns) of a space, by position. */
export const GET_STATES_PROJECT = gql`
  query GetStatesProject($project: ID) {
    getStatesProject(project: $project) {
      ...stateProjectData
    }
  }
  ${STATE_PROJECT_DATA}
`;

export const CREATE_STATE = gql`
  mutation CreateState($value: String, $position: Int, $project: ID) {
    createState(value: $value, position: $position, project: $project) {
      ...stateProjectData
    }
  }
  ${STATE_PROJECT_DATA}
`;

export const UPDATE_STATE = gql`
  mutation UpdateState($state: ID!, $position: Int, $icon: Int, $value: String) {
    updateState(state: $state, position: $position, icon: $icon, value: $value) {
      ...stateProjectData
    }
  }
  ${STATE_PROJECT_DATA}
`;

export const DELETE_STATE = gql`
  mutation DeleteState($state: ID!) {
    deleteState(state: $state) {
      ...stateProjectData
    }
  }
  ${STATE_PROJECT_DATA}
`;

/** Column order: the positions of a space's states, pairwise. */
export const UPDATE_STATES = gql`
  mutation UpdateStates($ids: [ID], $positions: [Int]) {
    updateStates(ids: $ids, positions: $positions)
  }
`;

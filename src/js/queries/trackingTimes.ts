import { gql } from "graphql-tag";

export const TRACKING_TIME_DATA = gql`
  fragment trackingTimeData on TrackingTime {
    id
    duration
    startTime
    description
    createdAt
    user {
      id
      firstname
      lastname
      profileImg
    }
  }
`;

/** `id` is the entry's id, chosen by the client; `duration` in whole seconds. */
export const ADD_TIME_ENTRY = gql`
  mutation AddTimeEntry(
    $task: ID!
    $duration: Int!
    $description: String
    $startTime: DateTime!
    $id: ID!
  ) {
    addTimeEntry(
      task: $task
      duration: $duration
      description: $description
      startTime: $startTime
      id: $id
    ) {
      ...trackingTimeData
    }
  }
  ${TRACKING_TIME_DATA}
`;

export const REMOVE_TIME_ENTRY = gql`
  mutation RemoveTimeEntry($id: ID!) {
    removeTimeEntry(id: $id) {
      id
    }
  }
`;

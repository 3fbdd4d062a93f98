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

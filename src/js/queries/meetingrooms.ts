import { gql } from "graphql-tag";

export const MEETINGROOM_DATA = gql`
  fragment meetingroomData on Meetingroom {
    id
    name
    author {
      id
      firstname
    }
    lastMessage
    updated
    unread
    createdAt
    updatedAt
  }
`;

export const GET_MEETINGROOMS = gql`
  query GetMeetingrooms {
    getMeetingrooms {
      ...meetingroomData
    }
  }
  ${MEETINGROOM_DATA}
`;

export const GET_MEETINGROOM = gql`
  query GetMeetingroom($meetingroom: ID!) {
    getMeetingroom(meetingroom: $meetingroom) {
      id
      team {
        id
      }
    }
  }
`;

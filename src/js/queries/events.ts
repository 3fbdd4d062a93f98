import { gql } from "graphql-tag";

export const EVENT_DATA = gql`
  fragment eventData on Event {
    id
    title
    description
    startDate
    endDate
    type
    recurring
    meet {
      id
    }
    team {
      id
    }
    author {
      id
      firstname
      lastname
      profileImg
    }
    usersInvited {
      id
      firstname
      lastname
      profileImg
      email
    }
    usersAccepted {
      id
      firstname
      lastname
      profileImg
      email
    }
    usersRejected {
      id
      firstname
      lastname
      profileImg
      email
    }
    createdAt
    updatedAt
  }
`;

import { gql } from "graphql-tag";

export const MESSAGE_DATA = gql`
  fragment messageData on Message {
    id
    body
    type
    author {
      id
      firstname
      lastname
      profileImg
    }
    file {
      id
      name
      base64
      duration
      createdAt
      location
      size
      type
    }
    createdAt
    privat {
      id
    }
    project {
      id
      logo
      name
      color
    }
    task {
      id
      logo
      name
      color
    }
    meetingroom {
      id
    }
    entities {
      id
      type
      idMention
      start
      end
      label
    }
    reactions {
      id
      emoji
      user {
        id
        firstname
        lastname
        profileImg
      }
    }
    parent {
      id
      body
      author {
        id
        firstname
        lastname
      }
    }
    replies {
      id
      createdAt
    }
  }
`;

export const REACTION_DATA = gql`
  fragment reactionData on Reaction {
    id
    emoji
    createdAt
    user {
      id
      firstname
      lastname
      profileImg
    }
    message {
      id
    }
  }
`;

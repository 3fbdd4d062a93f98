import { gql } from "graphql-tag";

export const PRIVATS_DATA = gql`
  fragment privatsData on Privat {
    id
    logo
    name
    lastMessage
    inactive
    updated
    unread
    createdAt
    users {
      id
    }
  }
`;

export const GET_PRIVATS = gql`
  query GetPrivats {
    getPrivats {
      ...privatsData
    }
  }
  ${PRIVATS_DATA}
`;

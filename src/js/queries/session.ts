import { gql } from "graphql-tag";

// Session start and account removal. Sign-out is `LOGOUT` with the other session operations.

export const SET_IDBROWSER = gql`
  mutation SetIdbrowser($token: String) {
    setIdbrowser(token: $token)
  }
`;

export const REMOVE_ACCOUNT = gql`
  mutation RemoveAccount {
    removeAccount
  }
`;

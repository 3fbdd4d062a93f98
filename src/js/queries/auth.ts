import { gql } from "graphql-tag";

// The session rides on the cookies set with the answer; the token only serves the mobile hand-off.
export const LOGIN = gql`
  mutation Login($email: String!, $password: String, $project: ID) {
    login(email: $email, password: $password, project: $project) {
      token
      user {
        id
        team {
          id
          url
        }
      }
    }
  }
`;

export const REFRESH_TOKEN = gql`
  mutation RefreshToken {
    refreshToken {
      token
    }
  }
`;

export const LOGOUT = gql`
  mutation Logout {
    logout
  }
`;

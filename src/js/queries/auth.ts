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

// Account entry. Answers carry the session cookies; `token` only serves the mobile hand-off.

// A query despite its name: it only reads whether the address can sign up.
export const CHECK_EMAIL = gql`
  query CheckEmailMutation($email: String!) {
    checkEmail(email: $email)
  }
`;

// `token` continues an invitation whose link carried it.
export const SET_USER_BASIC = gql`
  mutation SetUserBasic(
    $firstname: String
    $lastname: String
    $email: String
    $password: String
    $project: ID
    $invited: ID
    $token: String
  ) {
    setUserBasic(
      firstname: $firstname
      lastname: $lastname
      email: $email
      password: $password
      project: $project
      invited: $invited
      token: $token
    ) {
      token
      user {
        id
        firstname
        lastname
        email
      }
    }
  }
`;

// Completes an account an invitation created; `token` is the invitation link's secret.
export const EDI_USER_BASIC = gql`
  mutation EdiUserBasic(
    $id: ID!
    $firstname: String!
    $lastname: String!
    $email: String!
    $password: String!
    $profileImg: String
    $token: String
  ) {
    ediUserBasic(
      id: $id
      firstname: $firstname
      lastname: $lastname
      email: $email
      password: $password
      profileImg: $profileImg
      token: $token
    ) {
      token
      user {
        id
        email
        team {
          id
          url
        }
      }
    }
  }
`;

export const JOIN_PROJECT = gql`
  mutation JoinProject($project: ID!) {
    joinProject(project: $project) {
      id
    }
  }
`;

export const VERIFY_ACCOUNT = gql`
  query VerifyAccount($email: String!, $token: String!) {
    verifyAccount(email: $email, token: $token) {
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

export const RESEND_EMAIL = gql`
  mutation ResendEmail($email: String!) {
    resendEmail(email: $email)
  }
`;

export const FORGOT_PASSWORD = gql`
  mutation ForgotPassword($email: String!) {
    forgotPassword(email: $email)
  }
`;

export const UPDATE_PASSWORD = gql`
  mutation UpdatePassword($email: String!, $password: String!, $token: String!) {
    updatePassword(email: $email, password: $password, token: $token) {
      token
      user {
        id
      }
    }
  }
`;

import { gql } from "graphql-tag";

export const USER_DATA = gql`
  fragment userData on User {
    id
    email
    language
    theme
    settings {
      id
      name
      active
    }
    firstname
    lastname
    role
    profileImg
    logged
    login
    createdAt
    deviceId
    onboardingChecklist {
      learnBasics
      inviteTeam
      joinCommunity
      checkoutAiAgents
      askAiForHelp
      downloadApp
      personalizePlatform
      dismissed
    }
  }
`;

export const GET_USER = gql`
  query GetUser {
    getUser {
      ...userData
    }
  }
  ${USER_DATA}
`;

export const GET_USERS = gql`
  query GetUsers($project: ID, $task: ID, $auth: Boolean) {
    getUsers(project: $project, task: $task, auth: $auth) {
      id
      firstname
      lastname
      profileImg
      email
      isAuth
    }
  }
`;

// Answered without a session: the sign-up page reads the e-mail of an invited account.
export const GET_USER_BASIC = gql`
  query GetUserBasic($id: ID!) {
    getUserBasic(id: $id) {
      id
      email
    }
  }
`;

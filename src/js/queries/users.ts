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

// A new password or e-mail needs the current password when the account has one.
export const EDI_USER = gql`
  mutation EdiUser(
    $id: ID!
    $resume: FileInput
    $currency: String
    $rate: Int
    $firstname: String
    $lastname: String
    $description: String
    $email: String
    $password: String
    $currentPassword: String
    $profileImg: String
    $role: String
    $project: ID
    $theme: String
    $onboardingChecklist: OnboardingChecklistInput
  ) {
    ediUser(
      id: $id
      resume: $resume
      currency: $currency
      rate: $rate
      firstname: $firstname
      lastname: $lastname
      description: $description
      email: $email
      password: $password
      currentPassword: $currentPassword
      profileImg: $profileImg
      role: $role
      project: $project
      theme: $theme
      onboardingChecklist: $onboardingChecklist
    ) {
      ...userData
    }
  }
  ${USER_DATA}
`;

export const SET_SETTING = gql`
  mutation SetSetting($id: ID, $name: String!, $active: Boolean!, $type: String) {
    setSetting(id: $id, name: $name, active: $active, type: $type) {
      id
      name
      active
    }
  }
`;

export const EDI_USER_LANGUAGE = gql`
  mutation EdiUserLanguage($id: ID!, $language: String, $type: String) {
    ediUserLanguage(id: $id, language: $language, type: $type) {
      id
    }
  }
`;

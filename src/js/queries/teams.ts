import { gql } from "graphql-tag";

export const TEAM_DATA = gql`
  fragment teamData on Team {
    id
    logo
    url
    name
    storage
    ambientAnswers
    brainMention
    reportsAi
    onboarding {
      role
      teamSize
      workType
      currentTools
      interestedFeatures
      setupWorkspace
      configureWorkspace
      initialModal
      createdAt
      updatedAt
    }
    users {
      id
    }
    invited {
      id
      email
      firstname
      lastname
      profileImg
    }
    createdAt
  }
`;

export const GET_TEAM = gql`
  query GetTeam {
    getTeam {
      ...teamData
    }
  }
  ${TEAM_DATA}
`;

export const GET_TEAMS = gql`
  query GetTeams {
    getTeams {
      ...teamData
    }
  }
  ${TEAM_DATA}
`;

// Answered without a session: public share and meeting pages show the owning team.
export const GET_TEAM_DATA = gql`
  query GetTeamData($file: ID, $doc: ID, $meetingroom: ID) {
    getTeamData(file: $file, doc: $doc, meetingroom: $meetingroom) {
      id
      logo
      name
    }
  }
`;

export const SET_TEAM = gql`
  mutation SetTeam($name: String, $logo: String) {
    setTeam(name: $name, logo: $logo) {
      ...teamData
    }
  }
  ${TEAM_DATA}
`;

// `user` makes the team the caller's current one; `kick` takes a member out.
export const UPDATE_TEAM = gql`
  mutation UpdateTeam(
    $team: ID!
    $logo: String
    $url: String
    $name: String
    $type: String
    $user: ID
    $kick: ID
    $ambientAnswers: Boolean
    $brainMention: Boolean
    $reportsAi: Boolean
  ) {
    updateTeam(
      team: $team
      logo: $logo
      url: $url
      name: $name
      type: $type
      user: $user
      kick: $kick
      ambientAnswers: $ambientAnswers
      brainMention: $brainMention
      reportsAi: $reportsAi
    ) {
      ...teamData
    }
  }
  ${TEAM_DATA}
`;

export const LEAVE_TEAM = gql`
  mutation LeaveTeam($team: ID!) {
    leaveTeam(team: $team) {
      ...teamData
    }
  }
  ${TEAM_DATA}
`;

export const ADD_USER_TEAM = gql`
  mutation AddUserTeam($text: String, $email: String, $id: ID, $type: String) {
    addUserTeam(text: $text, email: $email, id: $id, type: $type) {
      ...teamData
    }
  }
  ${TEAM_DATA}
`;

export const REMOVE_USER_TEAM = gql`
  mutation RemoveUserTeam($user: ID!, $team: ID!) {
    removeUserTeam(user: $user, team: $team) {
      ...teamData
    }
  }
  ${TEAM_DATA}
`;

export const CONFIGURE_WORKSPACE = gql`
  mutation ConfigureWorkspace($team: ID!, $onboarding: TeamOnboardingInput!) {
    configureWorkspace(team: $team, onboarding: $onboarding) {
      ...teamData
    }
  }
  ${TEAM_DATA}
`;

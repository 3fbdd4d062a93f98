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

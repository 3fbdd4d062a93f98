import { gql } from "graphql-tag";

export const PROJECT_DATA = gql`
  fragment projectData on Project {
    id
    name
    isPersonal
    logo
    color
    position
    updated
    unread
    lastMessage
    createdAt
    users {
      id
      firstname
      lastname
      profileImg
      email
      isAuth
    }
  }
`;

export const GET_PROJECTS = gql`
  query GetProjects {
    getProjects {
      ...projectData
    }
  }
  ${PROJECT_DATA}
`;

// Answered without a session: the invitation page names the space.
export const GET_PROJECT_BASIC = gql`
  query GetProjectBasic($id: ID!) {
    getProjectBasic(id: $id) {
      id
      name
      logo
      color
    }
  }
`;

/** Places a space in the caller's own sidebar order. */
export const UPDATE_SPACE_POSITION = gql`
  mutation UpdateSpacePosition($project: ID!, $position: Float!) {
    updateSpacePosition(project: $project, position: $position)
  }
`;

export const SET_PROJECT = gql`
  mutation SetProject(
    $name: String!
    $description: String
    $users: [ID!]
    $newusers: [Employee]
    $logo: String
    $color: String
    $type: String
  ) {
    setProject(
      name: $name
      description: $description
      users: $users
      newusers: $newusers
      logo: $logo
      color: $color
      type: $type
    ) {
      ...projectData
    }
  }
  ${PROJECT_DATA}
`;

export const EDI_PROJECT = gql`
  mutation EdiProject(
    $id: ID!
    $name: String
    $description: String
    $logo: String
    $newusers: [Employee]
    $users: [ID]
    $type: String
  ) {
    ediProject(
      id: $id
      name: $name
      description: $description
      logo: $logo
      newusers: $newusers
      users: $users
      type: $type
    ) {
      ...projectData
    }
  }
  ${PROJECT_DATA}
`;

export const DEL_PROJECT = gql`
  mutation DelProject($project: ID!) {
    delProject(project: $project) {
      id
    }
  }
`;

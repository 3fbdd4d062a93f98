import { gql } from "graphql-tag";
import { FILE_DATA } from "./files";
import { TRACKING_TIME_DATA } from "./trackingTimes";

export const TASK_DATA = gql`
  fragment taskData on Task {
    id
    idCode
    name
    letter
    hasYjsState
    route
    color
    positionSection
    positionDuedate
    positionAsignee
    userPosition
    updated
    unread
    updatedAt
    cover
    description
    lastMessage
    length {
      minutes
      hours
      days
      weeks
    }
    deadline
    parentTask {
      id
      name
    }
    sprint {
      id
    }
    tags {
      id
    }
    priority
    state
    stateProject {
      id
      icon
      value
    }
    files {
      ...fileData
    }
    users {
      id
      firstname
      lastname
      profileImg
    }
    followers {
      id
      firstname
      lastname
      profileImg
    }
    project {
      id
      name
    }
    completedAt
    recurrentFrequency
    recurrentAmount
    createdAt
    githubLinks {
      id
      type
      githubId
      number
      title
      url
      branch
      state
      metadata
      createdAt
    }
    trackingTimes {
      ...trackingTimeData
    }
    totalTrackedTime
  }
  ${FILE_DATA}
  ${TRACKING_TIME_DATA}
`;

/** The tasks of a space, or of every space of the user when no space is given. */
export const GET_TASKS = gql`
  query GetTasks($project: ID) {
    getTasks(project: $project) {
      ...taskData
    }
  }
  ${TASK_DATA}
`;

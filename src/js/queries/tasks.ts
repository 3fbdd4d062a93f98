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

export const GET_TASK = gql`
  query GetTask($id: ID!) {
    getTask(id: $id) {
      ...taskData
    }
  }
  ${TASK_DATA}
`;

export const SET_TASK = gql`
  mutation SetTask(
    $id: ID
    $stateProject: ID
    $name: String!
    $yjsState: Uint8Array
    $project: ID
    $color: String
    $sprint: ID
    $users: [ID!]
    $logo: String
    $cover: String
    $length: LengthInput
    $files: [ID]
    $deadline: DateTime
    $priority: Int
    $tags: [ID]
    $parentTask: ID
    $positionSection: Float
    $positionAsignee: Float
    $positionDuedate: Float
    $recurrentFrequency: String
    $recurrentAmount: Int
  ) {
    setTask(
      id: $id
      stateProject: $stateProject
      name: $name
      yjsState: $yjsState
      project: $project
      color: $color
      sprint: $sprint
      users: $users
      logo: $logo
      cover: $cover
      length: $length
      files: $files
      deadline: $deadline
      priority: $priority
      tags: $tags
      parentTask: $parentTask
      positionSection: $positionSection
      positionAsignee: $positionAsignee
      positionDuedate: $positionDuedate
      recurrentFrequency: $recurrentFrequency
      recurrentAmount: $recurrentAmount
    ) {
      ...taskData
    }
  }
  ${TASK_DATA}
`;

export const EDI_TASK = gql`
  mutation EdiTask(
    $id: ID!
    $stateProject: ID
    $name: String
    $color: String
    $project: ID
    $newproject: ID
    $users: [ID]
    $logo: String
    $cover: String
    $length: LengthInput
    $deadline: DateTime
    $priority: Int
    $positionSection: Float
    $positionAsignee: Float
    $positionDuedate: Float
    $files: [ID]
    $tags: [ID]
    $sprint: ID
    $parentTask: ID
    $recurrentFrequency: String
    $recurrentAmount: Int
  ) {
    ediTask(
      id: $id
      stateProject: $stateProject
      name: $name
      color: $color
      project: $project
      newproject: $newproject
      users: $users
      logo: $logo
      cover: $cover
      length: $length
      deadline: $deadline
      priority: $priority
      positionSection: $positionSection
      positionAsignee: $positionAsignee
      positionDuedate: $positionDuedate
      files: $files
      tags: $tags
      sprint: $sprint
      parentTask: $parentTask
      recurrentFrequency: $recurrentFrequency
      recurrentAmount: $recurrentAmount
    ) {
      ...taskData
    }
  }
  ${TASK_DATA}
`;

export const DEL_TASK = gql`
  mutation DelTask($task: ID!, $delSubtasks: Boolean) {
    delTask(task: $task, delSubtasks: $delSubtasks) {
      id
      parentTask {
        id
      }
    }
  }
`;

/** `id` is the copy's new id, chosen by the client; `task` the source. */
export const DUPLICATE_TASK = gql`
  mutation DuplicateTask($id: ID, $task: ID!) {
    duplicateTask(id: $id, task: $task) {
      ...taskData
    }
  }
  ${TASK_DATA}
`;

export const FOLLOW_TASK = gql`
  mutation FollowTask($task: ID!) {
    followTask(task: $task) {
      ...taskData
    }
  }
  ${TASK_DATA}
`;

export const UNFOLLOW_TASK = gql`
  mutation UnfollowTask($task: ID!) {
    unfollowTask(task: $task) {
      ...taskData
    }
  }
  ${TASK_DATA}
`;

export const UPDATE_SUBTASK_POSITION = gql`
  mutation UpdateSubtaskPosition($task: ID!, $position: Float!) {
    updateSubtaskPosition(task: $task, position: $position)
  }
`;

/** One position field of many tasks at once, pairwise: a board column renumbered. */
export const UPDATE_TASK_POSITIONS = gql`
  mutation UpdateTaskPositions($field: String!, $ids: [ID!]!, $positions: [Float!]!) {
    updateTaskPositions(field: $field, ids: $ids, positions: $positions)
  }
`;

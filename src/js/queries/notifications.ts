import { gql } from "graphql-tag";
import { EVENT_DATA } from "./events";
import { TASK_DATA } from "./tasks";

export const NOTIFICATION_DATA = gql`
  fragment notificationData on Notification {
    id
    type
    description
    read
    marked
    author {
      id
      firstname
      lastname
      profileImg
    }
    project {
      id
      name
      logo
      color
      letter
    }
    privat {
      id
    }
    task {
      ...taskData
    }
    meetingroom {
      id
    }
    file {
      id
      name
    }
    doc {
      id
      title
      folder {
        id
      }
    }
    event {
      ...eventData
    }
    createdAt
  }
  ${TASK_DATA}
  ${EVENT_DATA}
`;

import { gql } from "graphql-tag";

export const VIDEOCALL_DATA = gql`
  fragment videocallData on Videocall {
    id
    name
    createdAt
    updatedAt
    finishedAt
    meetingroom {
      id
    }
    project {
      id
    }
    task {
      id
    }
    privat {
      id
    }
    meeting {
      meetingId
      externalMeetingId
      mediaRegion
      mediaPlacement {
        audioHostUrl
        screenDataUrl
        screenSharingUrl
        screenViewingUrl
        signalingUrl
        turnControlUrl
      }
    }
    attendee {
      attendeeId
      joinToken
      externalUserId
    }
    users {
      id
      firstname
      lastname
      profileImg
    }
  }
`;

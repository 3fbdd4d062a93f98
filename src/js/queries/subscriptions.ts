import { gql } from "graphql-tag";
import { DOC_DATA } from "./docs";
import { EVENT_DATA } from "./events";
import { FILE_DATA } from "./files";
import { FOLDER_DATA } from "./folders";
import { MESSAGE_DATA, REACTION_DATA } from "./messages";
import { PRIVATS_DATA } from "./privats";
import { PROJECT_DATA } from "./spaces";
import { TASK_DATA } from "./tasks";
import { TEAM_DATA } from "./teams";
import { USER_DATA } from "./users";

// The workspace's live events, opened together by the dashboard.

export const SUB_MESSAGE = gql`
  subscription SubMessage {
    subMessage {
      ...messageData
    }
  }
  ${MESSAGE_DATA}
`;

export const SUB_PRIVAT = gql`
  subscription SubPrivat {
    subPrivat {
      ...privatsData
    }
  }
  ${PRIVATS_DATA}
`;

export const SUB_PROJECT = gql`
  subscription SubProject {
    subProject {
      ...projectData
    }
  }
  ${PROJECT_DATA}
`;

export const SUB_TASK = gql`
  subscription SubTask($team: ID!) {
    subTask(team: $team) {
      ...taskData
    }
  }
  ${TASK_DATA}
`;

export const SUB_FILE = gql`
  subscription SubFile($team: ID!) {
    subFile(team: $team) {
      ...fileData
    }
  }
  ${FILE_DATA}
`;

export const SUB_FOLDER = gql`
  subscription SubFolder($team: ID!) {
    subFolder(team: $team) {
      ...folderData
    }
  }
  ${FOLDER_DATA}
`;

export const SUB_DOC = gql`
  subscription SubDoc($team: ID!) {
    subDoc(team: $team) {
      ...docData
    }
  }
  ${DOC_DATA}
`;

export const SUB_EVENT = gql`
  subscription SubEvent {
    subEvent {
      ...eventData
    }
  }
  ${EVENT_DATA}
`;

export const SUB_TEAM = gql`
  subscription SubTeam($user: ID!) {
    subTeam(user: $user) {
      ...teamData
    }
  }
  ${TEAM_DATA}
`;

export const SUB_USER = gql`
  subscription SubUser($team: ID!) {
    subUser(team: $team) {
      ...userData
    }
  }
  ${USER_DATA}
`;

export const SUB_REACTION = gql`
  subscription SubReaction {
    subReaction {
      ...reactionData
    }
  }
  ${REACTION_DATA}
`;

export const SUB_GITHUB_INSTALLATION = gql`
  subscription SubGithubInstallation {
    subGithubInstallation {
      id
      installationId
      accountLogin
      accountId
      targetType
      syncPrStatus
      autoLinkByTaskId
      createTasksFromIssues
      issuesProjectId
      repositories {
        id
        fullName
        htmlUrl
        project {
          id
          name
        }
      }
      createdAt
      updatedAt
    }
  }
`;

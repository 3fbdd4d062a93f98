// Records as the client holds them: each is the standard selection set of its type, so a list
// entry and a single fetch of the same record have the same shape.
import type {
  ConversationAiDataFragment,
  DocDataFragment,
  EventDataFragment,
  FileDataFragment,
  FolderDataFragment,
  MeetingroomDataFragment,
  MessageAiDataFragment,
  MessageDataFragment,
  NotificationDataFragment,
  PrivatsDataFragment,
  ProjectDataFragment,
  ReactionDataFragment,
  StateProjectDataFragment,
  TagDataFragment,
  TaskDataFragment,
  TeamDataFragment,
  TrackingTimeDataFragment,
  UserDataFragment,
  VideocallDataFragment,
} from "./graphql";

export type {
  Attendee,
  ConversationAi,
  Entity,
  EntityInput,
  Event,
  EventCalendar,
  File,
  FileDetails,
  FileInput,
  Folder,
  GithubInstallation,
  GithubLink,
  GithubRepository,
  InvitedUser,
  Length,
  LengthInput,
  MediaPlacement,
  Meeting,
  Meetingroom,
  Message,
  MessageAi,
  Notification,
  OnboardingChecklist,
  OnboardingChecklistInput,
  Privat,
  Project,
  Reaction,
  Report,
  SearchResult,
  Setting,
  StateProject,
  Tag,
  Task,
  Team,
  TeamOnboarding,
  TeamOnboardingInput,
  TrackingTime,
  User,
  Videocall,
  Wall,
} from "./graphql";

export type UserData = UserDataFragment;
export type TeamData = TeamDataFragment;
export type ProjectData = ProjectDataFragment;
export type PrivatData = PrivatsDataFragment;
export type MeetingroomData = MeetingroomDataFragment;
export type TaskData = TaskDataFragment;
export type TrackingTimeData = TrackingTimeDataFragment;
export type StateProjectData = StateProjectDataFragment;
export type TagData = TagDataFragment;
export type FolderData = FolderDataFragment;
export type FileData = FileDataFragment;
export type DocData = DocDataFragment;
export type MessageData = MessageDataFragment;
export type ReactionData = ReactionDataFragment;
export type NotificationData = NotificationDataFragment;
export type EventData = EventDataFragment;
export type VideocallData = VideocallDataFragment;
export type ConversationAiData = ConversationAiDataFragment;
export type MessageAiData = MessageAiDataFragment;

/** A person as lists and references show them. */
export interface UserRef {
  __typename?: "User";
  id: string;
  firstname?: string | null;
  lastname?: string | null;
  profileImg?: string | null;
  email?: string | null;
}

/** A file while it uploads: the record plus the upload's own progress. */
export type UploadingFile = FileData & {
  /** 0 to 100. */
  progress?: number;
  /** The upload's UUID. */
  code?: string;
  available?: boolean;
};

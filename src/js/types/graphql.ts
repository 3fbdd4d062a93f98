export type Maybe<T> = T | null;
export type InputMaybe<T> = T | null;
export type Exact<T extends { [key: string]: unknown }> = { [K in keyof T]: T[K] };
export type MakeOptional<T, K extends keyof T> = Omit<T, K> & { [SubKey in K]?: Maybe<T[SubKey]> };
export type MakeMaybe<T, K extends keyof T> = Omit<T, K> & { [SubKey in K]: Maybe<T[SubKey]> };
export type MakeEmpty<T extends { [key: string]: unknown }, K extends keyof T> = { [_ in K]?: never };
export type Incremental<T> = T | { [P in keyof T]?: P extends ' $fragmentName' | '__typename' ? T[P] : never };
/** All built-in and custom scalars, mapped to their actual values */
export type Scalars = {
  ID: { input: string; output: string; }
  String: { input: string; output: string; }
  Boolean: { input: boolean; output: boolean; }
  Int: { input: number; output: number; }
  Float: { input: number; output: number; }
  /** An instant as ISO-8601 text, e.g. 2026-02-17T09:30:00.000Z. */
  DateTime: { input: string; output: string; }
  /** Free-form JSON value (objects, lists, texts, numbers). */
  JSON: { input: unknown; output: unknown; }
  /** Binary data (a collaborative document state) carried as base64 text. */
  Uint8Array: { input: string; output: string; }
};

export type Attendee = {
  __typename?: 'Attendee';
  attendeeId?: Maybe<Scalars['String']['output']>;
  externalUserId?: Maybe<Scalars['String']['output']>;
  joinToken?: Maybe<Scalars['String']['output']>;
};

/** Session result of the sign-in family of operations; the cookies carry the session, the token serves the mobile hand-off. */
export type AuthResult = {
  __typename?: 'AuthResult';
  token?: Maybe<Scalars['String']['output']>;
  user?: Maybe<User>;
};

export type ConversationAi = {
  __typename?: 'ConversationAi';
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  id: Scalars['ID']['output'];
  lastMessage?: Maybe<Scalars['DateTime']['output']>;
  name?: Maybe<Scalars['String']['output']>;
  type?: Maybe<Scalars['String']['output']>;
};

/** A person to invite by e-mail. */
export type Employee = {
  email: Scalars['String']['input'];
  firstname?: InputMaybe<Scalars['String']['input']>;
  lastname?: InputMaybe<Scalars['String']['input']>;
};

/** A mention inside a message; start and end (exclusive) index its plain text. */
export type Entity = {
  __typename?: 'Entity';
  end?: Maybe<Scalars['Int']['output']>;
  id: Scalars['ID']['output'];
  idMention?: Maybe<Scalars['ID']['output']>;
  label?: Maybe<Scalars['String']['output']>;
  start?: Maybe<Scalars['Int']['output']>;
  /** The kind of record mentioned: user, task, space, doc or file. */
  type?: Maybe<Scalars['String']['output']>;
};

export type EntityInput = {
  end?: InputMaybe<Scalars['Int']['input']>;
  idMention?: InputMaybe<Scalars['ID']['input']>;
  label?: InputMaybe<Scalars['String']['input']>;
  start?: InputMaybe<Scalars['Int']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
};

/** A calendar event. */
export type Event = {
  __typename?: 'Event';
  author?: Maybe<User>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  description?: Maybe<Scalars['String']['output']>;
  endDate?: Maybe<Scalars['DateTime']['output']>;
  /** E-mail addresses of outside guests. */
  guests?: Maybe<Array<Scalars['String']['output']>>;
  id: Scalars['ID']['output'];
  location?: Maybe<Scalars['String']['output']>;
  /** The room of an online meeting. */
  meet?: Maybe<Meetingroom>;
  project?: Maybe<Project>;
  /** No, Daily, Weekly, Monthly or Weekdays. */
  recurring?: Maybe<Scalars['String']['output']>;
  startDate?: Maybe<Scalars['DateTime']['output']>;
  team?: Maybe<Team>;
  title?: Maybe<Scalars['String']['output']>;
  type?: Maybe<Scalars['String']['output']>;
  updatedAt?: Maybe<Scalars['DateTime']['output']>;
  usersAccepted?: Maybe<Array<User>>;
  usersInvited?: Maybe<Array<User>>;
  usersRejected?: Maybe<Array<User>>;
};

/** An agenda item from a synchronised outside calendar, or a task with a due date (calendar tasks, location the task id). */
export type EventCalendar = {
  __typename?: 'EventCalendar';
  calendar?: Maybe<Scalars['String']['output']>;
  description?: Maybe<Scalars['String']['output']>;
  end?: Maybe<Scalars['String']['output']>;
  endDate?: Maybe<Scalars['DateTime']['output']>;
  location?: Maybe<Scalars['String']['output']>;
  project?: Maybe<Project>;
  /** ISO text; a date alone for all-day items. */
  start?: Maybe<Scalars['String']['output']>;
  startDate?: Maybe<Scalars['DateTime']['output']>;
  title?: Maybe<Scalars['String']['output']>;
};

/** An uploaded file. */
export type File = {
  __typename?: 'File';
  author?: Maybe<User>;
  /** Small preview image as a data URL. */
  base64?: Maybe<Scalars['String']['output']>;
  /** media, document or story. */
  category?: Maybe<Scalars['String']['output']>;
  /** The upload's UUID; duplicates keep the original's. */
  code?: Maybe<Scalars['String']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  /** Seconds of audio or video. */
  duration?: Maybe<Scalars['Int']['output']>;
  folder?: Maybe<Folder>;
  id: Scalars['ID']['output'];
  /** Storage path the file was uploaded to. */
  location?: Maybe<Scalars['String']['output']>;
  name?: Maybe<Scalars['String']['output']>;
  privat?: Maybe<Privat>;
  project?: Maybe<Project>;
  /** Reachable by a public link. */
  shared?: Maybe<Scalars['Boolean']['output']>;
  /** Bytes. */
  size?: Maybe<Scalars['Float']['output']>;
  task?: Maybe<Task>;
  /** MIME type. */
  type?: Maybe<Scalars['String']['output']>;
  updatedAt?: Maybe<Scalars['DateTime']['output']>;
  url?: Maybe<Scalars['String']['output']>;
};

/** A stored file's details, kept inside another record (a user's resume). */
export type FileDetails = {
  __typename?: 'FileDetails';
  location?: Maybe<Scalars['String']['output']>;
  name?: Maybe<Scalars['String']['output']>;
  size?: Maybe<Scalars['Float']['output']>;
  type?: Maybe<Scalars['String']['output']>;
  url?: Maybe<Scalars['String']['output']>;
};

export type FileInput = {
  location?: InputMaybe<Scalars['String']['input']>;
  name?: InputMaybe<Scalars['String']['input']>;
  size?: InputMaybe<Scalars['Float']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
  url?: InputMaybe<Scalars['String']['input']>;
};

/** A folder of files or docs. */
export type Folder = {
  __typename?: 'Folder';
  id: Scalars['ID']['output'];
  /** Nesting depth. */
  level?: Maybe<Scalars['Int']['output']>;
  name?: Maybe<Scalars['String']['output']>;
  project?: Maybe<Project>;
  task?: Maybe<Task>;
  /** The view the folder belongs to: files or docs. */
  type?: Maybe<Scalars['String']['output']>;
  /** The parent folder; null for a root folder. */
  upfolder?: Maybe<Folder>;
};

/** A connected GitHub account. */
export type GithubInstallation = {
  __typename?: 'GithubInstallation';
  accountId?: Maybe<Scalars['Int']['output']>;
  accountLogin?: Maybe<Scalars['String']['output']>;
  autoLinkByTaskId?: Maybe<Scalars['Boolean']['output']>;
  createTasksFromIssues?: Maybe<Scalars['Boolean']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  id: Scalars['ID']['output'];
  installationId?: Maybe<Scalars['Int']['output']>;
  issuesProjectId?: Maybe<Scalars['ID']['output']>;
  repositories?: Maybe<Array<GithubRepository>>;
  syncPrStatus?: Maybe<Scalars['Boolean']['output']>;
  targetType?: Maybe<Scalars['String']['output']>;
  updatedAt?: Maybe<Scalars['DateTime']['output']>;
};

export type GithubLink = {
  __typename?: 'GithubLink';
  branch?: Maybe<Scalars['String']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  githubId?: Maybe<Scalars['String']['output']>;
  id: Scalars['ID']['output'];
  metadata?: Maybe<Scalars['JSON']['output']>;
  number?: Maybe<Scalars['Int']['output']>;
  state?: Maybe<Scalars['String']['output']>;
  title?: Maybe<Scalars['String']['output']>;
  /** PR or COMMIT. */
  type?: Maybe<Scalars['String']['output']>;
  url?: Maybe<Scalars['String']['output']>;
};

export type GithubRepository = {
  __typename?: 'GithubRepository';
  fullName?: Maybe<Scalars['String']['output']>;
  htmlUrl?: Maybe<Scalars['String']['output']>;
  id: Scalars['ID']['output'];
  project?: Maybe<Project>;
};

/** A guest asking to enter a meeting room without an account. */
export type InvitedUser = {
  __typename?: 'InvitedUser';
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  id: Scalars['ID']['output'];
  name?: Maybe<Scalars['String']['output']>;
  /** pending, accepted or rejected. */
  state?: Maybe<Scalars['String']['output']>;
};

/** A task estimate. */
export type Length = {
  __typename?: 'Length';
  days?: Maybe<Scalars['Int']['output']>;
  hours?: Maybe<Scalars['Int']['output']>;
  minutes?: Maybe<Scalars['Int']['output']>;
  weeks?: Maybe<Scalars['Int']['output']>;
};

export type LengthInput = {
  days?: InputMaybe<Scalars['Int']['input']>;
  hours?: InputMaybe<Scalars['Int']['input']>;
  minutes?: InputMaybe<Scalars['Int']['input']>;
  weeks?: InputMaybe<Scalars['Int']['input']>;
};

export type MediaPlacement = {
  __typename?: 'MediaPlacement';
  audioHostUrl?: Maybe<Scalars['String']['output']>;
  screenDataUrl?: Maybe<Scalars['String']['output']>;
  screenSharingUrl?: Maybe<Scalars['String']['output']>;
  screenViewingUrl?: Maybe<Scalars['String']['output']>;
  signalingUrl?: Maybe<Scalars['String']['output']>;
  turnControlUrl?: Maybe<Scalars['String']['output']>;
};

export type Meeting = {
  __typename?: 'Meeting';
  externalMeetingId?: Maybe<Scalars['String']['output']>;
  mediaPlacement?: Maybe<MediaPlacement>;
  mediaRegion?: Maybe<Scalars['String']['output']>;
  meetingId?: Maybe<Scalars['String']['output']>;
};

/** A persistent video meeting room with its own chat. */
export type Meetingroom = {
  __typename?: 'Meetingroom';
  author?: Maybe<User>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  id: Scalars['ID']['output'];
  lastMessage?: Maybe<Scalars['DateTime']['output']>;
  name?: Maybe<Scalars['String']['output']>;
  team?: Maybe<Team>;
  unread?: Maybe<Scalars['Int']['output']>;
  updated?: Maybe<Scalars['DateTime']['output']>;
  updatedAt?: Maybe<Scalars['DateTime']['output']>;
};

/** One chat message. */
export type Message = {
  __typename?: 'Message';
  author?: Maybe<User>;
  /** Editor blocks as JSON text; older messages are plain text. */
  body?: Maybe<Scalars['String']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  deleted?: Maybe<Scalars['Boolean']['output']>;
  entities?: Maybe<Array<Entity>>;
  file?: Maybe<File>;
  id: Scalars['ID']['output'];
  meetingroom?: Maybe<Meetingroom>;
  /** The message replied to. */
  parent?: Maybe<Message>;
  privat?: Maybe<Privat>;
  project?: Maybe<Project>;
  reactions?: Maybe<Array<Reaction>>;
  replies?: Maybe<Array<Message>>;
  task?: Maybe<Task>;
  /** text, file, Activity or videoactivity. */
  type?: Maybe<Scalars['String']['output']>;
};

export type MessageAi = {
  __typename?: 'MessageAi';
  body?: Maybe<Scalars['String']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  id: Scalars['ID']['output'];
  type?: Maybe<Scalars['String']['output']>;
};

export type Mutation = {
  __typename?: 'Mutation';
  /** Records time the caller spent on a task; duration in whole seconds, id chosen by the client. */
  addTimeEntry?: Maybe<TrackingTime>;
  /** Invites a person by e-mail, or an existing user by id, to the caller's current team. */
  addUserTeam?: Maybe<Team>;
  /** Stores the onboarding answers of a team of the caller. */
  configureWorkspace?: Maybe<Team>;
  /** Adds a state to a space the caller belongs to; position defaults to after the last one. */
  createState?: Maybe<StateProject>;
  /** Deletes an event; only its author may. */
  delEvent?: Maybe<Event>;
  /** Deletes a file record. */
  delFile?: Maybe<File>;
  /** Deletes a folder with its subfolders and every file and doc in them. */
  delFolder?: Maybe<Folder>;
  /** Deletes one of the caller's own messages for good. */
  delMessage?: Maybe<Message>;
  /** The caller leaves a space; a space left by its last member is deleted. A personal space cannot be left. */
  delProject?: Maybe<Project>;
  /** Removes one of the caller's own reactions. */
  delReaction?: Maybe<Reaction>;
  /** Deletes a tag or list; its tasks lose it. */
  delTag?: Maybe<Tag>;
  /** Deletes a task; its subtasks go with it when delSubtasks is true and become top-level tasks otherwise. */
  delTask?: Maybe<Task>;
  /** Deletes a doc. */
  delWorkspace?: Maybe<Wall>;
  /** Deletes a state; its tasks move to the first remaining state. A space keeps at least one state. */
  deleteState?: Maybe<StateProject>;
  /** Copies a task (without its chat, files and subtasks) right after it; id is the copy's id, chosen by the client. */
  duplicateTask?: Maybe<Task>;
  /** Changes an event; someone who only answers or leaves changes their own place in it. */
  ediEvent?: Maybe<Event>;
  /** Renames, shares or moves a file; without folder and project it stays where it is. */
  ediFile?: Maybe<File>;
  /** Renames a folder. */
  ediFolder?: Maybe<Folder>;
  /** Replaces the text of one of the caller's own messages; its mentions stay. */
  ediMessage?: Maybe<Message>;
  /** Changes only the fields sent of a space the caller belongs to. users is the full list of its registered members; newusers are invited by e-mail. */
  ediProject?: Maybe<Project>;
  /** Changes only the fields sent of a tag or list; tasks is the full list of tasks that carry it. */
  ediTag?: Maybe<Tag>;
  /** Changes only the fields sent. project (or newproject) moves the task, with its subtasks, to another space. */
  ediTask?: Maybe<Task>;
  /** Edits the signed-in user's profile; id must be the caller. A new password or e-mail needs currentPassword when the account has a password. */
  ediUser?: Maybe<User>;
  /** Completes an account an invitation created; token is the secret of the invitation link. Signs in. */
  ediUserBasic?: Maybe<AuthResult>;
  /** Sets the signed-in user's interface language (en, es, fr, it, pt, de, vi, ja, ko or cs). */
  ediUserLanguage?: Maybe<User>;
  /** The caller follows a task. */
  followTask?: Maybe<Task>;
  /** Mails a password-reset link when the address has an account; answers true either way. */
  forgotPassword?: Maybe<Scalars['Boolean']['output']>;
  /** Opens a new meeting room in the team of a space the caller belongs to. */
  initiateMeetingroom?: Maybe<Meetingroom>;
  /** Joins a space the signed-in user was invited to, and makes its team the current one. */
  joinProject?: Maybe<Project>;
  /** Marks a chat as read up to now for the caller. Name exactly one chat. */
  lastViewed?: Maybe<Scalars['Boolean']['output']>;
  /** The caller leaves a team; refused for their last team. */
  leaveTeam?: Maybe<Team>;
  /** Signs in and sets the session cookies; with project, makes that space's team the current one. */
  login?: Maybe<AuthResult>;
  /** Ends the session and clears its cookies. */
  logout?: Maybe<Scalars['Boolean']['output']>;
  /** Renews the session cookies. */
  refreshToken?: Maybe<AuthResult>;
  /** Deletes the signed-in user's account, ends all of its sessions and clears the session cookies. */
  removeAccount?: Maybe<Scalars['Boolean']['output']>;
  /** Removes a time entry of a task the caller can see. */
  removeTimeEntry?: Maybe<TrackingTime>;
  /** Takes another member or invitee out of a team of the caller. */
  removeUserTeam?: Maybe<Team>;
  /** Mails a new verification link to an account whose address is not yet confirmed; false when there is none. */
  resendEmail?: Maybe<Scalars['Boolean']['output']>;
  /** Creates an event in the current team. id may be chosen by the client. */
  setEvent?: Maybe<Event>;
  /** Records an uploaded file in a folder, a task, a private chat or a space's root (the caller's personal space when none is given). */
  setFile?: Maybe<File>;
  /** Creates a folder of files or docs in a space, at the root or inside folder. */
  setFolder?: Maybe<Folder>;
  /** Registers this browser's push token for the signed-in user and answers it; an empty token removes this browser's registration. */
  setIdbrowser?: Maybe<Scalars['String']['output']>;
  /** Sends a message to exactly one chat: a private chat, a space, a task or a meeting room. id may be chosen by the client. */
  setMessage?: Maybe<Message>;
  /** Creates a shared space in the current team with the caller and users as members; newusers are invited by e-mail. */
  setProject?: Maybe<Project>;
  /** Adds the caller's reaction to a message; the same emoji twice keeps one reaction. */
  setReaction?: Maybe<Reaction>;
  /** Switches one named setting of the signed-in user; id names an existing setting of theirs. */
  setSetting?: Maybe<Setting>;
  /** Creates a tag, or a list with isSprint, in a space. id may be chosen by the client. */
  setTag?: Maybe<Tag>;
  /** Creates a task (a subtask with parentTask) in a space; without project, in the caller's personal space. id may be chosen by the client. */
  setTask?: Maybe<Task>;
  /** Creates a team with the caller as its member and makes it the caller's current team. */
  setTeam?: Maybe<Team>;
  /** Creates an account with its own team and personal space and mails the verification link; signs nothing in. invited (with the invitation link's token, or addressed to this e-mail) is joined once the address is verified. */
  setUserBasic?: Maybe<AuthResult>;
  /** Creates a doc. id may be chosen by the client. */
  setWorkspace?: Maybe<Wall>;
  /** The caller stops following a task; assignees always follow their tasks. */
  unfollowTask?: Maybe<Task>;
  /** Sets a new password with the reset link's token and signs in; other sessions of the account end. */
  updatePassword?: Maybe<AuthResult>;
  /** Places a space in the caller's own sidebar order (ascending); other members' orders do not change. A position within 1e-6 of another of the caller's spreads all of the caller's spaces of that team 1024 apart, in the sidebar order. */
  updateSpacePosition?: Maybe<Scalars['Boolean']['output']>;
  /** Changes only the fields sent; icon is 1 to 12. */
  updateState?: Maybe<StateProject>;
  /** Sets the positions of states of one space, pairwise. */
  updateStates?: Maybe<Scalars['Boolean']['output']>;
  /** Places a subtask among its siblings (ascending); a position within 1e-6 of a neighbour renumbers the siblings 1, 2, 3 … in order. */
  updateSubtaskPosition?: Maybe<Scalars['Boolean']['output']>;
  /** Sets one position field (positionSection, positionAsignee or positionDuedate) of tasks of one space, pairwise. */
  updateTaskPositions?: Maybe<Scalars['Boolean']['output']>;
  /** Changes a team of the caller: name, slug, logo, AI switches; user (the caller only) makes it their current team; kick removes another member. */
  updateTeam?: Maybe<Team>;
  /** Changes a doc, or moves it to another folder or space. */
  updateWall?: Maybe<Wall>;
};


export type MutationAddTimeEntryArgs = {
  description?: InputMaybe<Scalars['String']['input']>;
  duration: Scalars['Int']['input'];
  id: Scalars['ID']['input'];
  startTime: Scalars['DateTime']['input'];
  task: Scalars['ID']['input'];
};


export type MutationAddUserTeamArgs = {
  email?: InputMaybe<Scalars['String']['input']>;
  id?: InputMaybe<Scalars['ID']['input']>;
  text?: InputMaybe<Scalars['String']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
};


export type MutationConfigureWorkspaceArgs = {
  onboarding: TeamOnboardingInput;
  team: Scalars['ID']['input'];
};


export type MutationCreateStateArgs = {
  position?: InputMaybe<Scalars['Int']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  value?: InputMaybe<Scalars['String']['input']>;
};


export type MutationDelEventArgs = {
  id: Scalars['ID']['input'];
};


export type MutationDelFileArgs = {
  file: Scalars['ID']['input'];
};


export type MutationDelFolderArgs = {
  folder: Scalars['ID']['input'];
};


export type MutationDelMessageArgs = {
  id: Scalars['ID']['input'];
};


export type MutationDelProjectArgs = {
  project: Scalars['ID']['input'];
};


export type MutationDelReactionArgs = {
  id: Scalars['ID']['input'];
};


export type MutationDelTagArgs = {
  id: Scalars['ID']['input'];
};


export type MutationDelTaskArgs = {
  delSubtasks?: InputMaybe<Scalars['Boolean']['input']>;
  task: Scalars['ID']['input'];
};


export type MutationDelWorkspaceArgs = {
  wall: Scalars['ID']['input'];
};


export type MutationDeleteStateArgs = {
  state: Scalars['ID']['input'];
};


export type MutationDuplicateTaskArgs = {
  id?: InputMaybe<Scalars['ID']['input']>;
  task: Scalars['ID']['input'];
};


export type MutationEdiEventArgs = {
  accepted?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
  description?: InputMaybe<Scalars['String']['input']>;
  endDate?: InputMaybe<Scalars['DateTime']['input']>;
  guests?: InputMaybe<Array<InputMaybe<Scalars['String']['input']>>>;
  id: Scalars['ID']['input'];
  invited?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
  meeting?: InputMaybe<Scalars['ID']['input']>;
  recurring?: InputMaybe<Scalars['String']['input']>;
  rejected?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
  startDate?: InputMaybe<Scalars['DateTime']['input']>;
  title?: InputMaybe<Scalars['String']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
};


export type MutationEdiFileArgs = {
  file: Scalars['ID']['input'];
  folder?: InputMaybe<Scalars['ID']['input']>;
  name?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  shared?: InputMaybe<Scalars['Boolean']['input']>;
};


export type MutationEdiFolderArgs = {
  folder?: InputMaybe<Scalars['ID']['input']>;
  name: Scalars['String']['input'];
};


export type MutationEdiMessageArgs = {
  body?: InputMaybe<Scalars['String']['input']>;
  id: Scalars['ID']['input'];
};


export type MutationEdiProjectArgs = {
  description?: InputMaybe<Scalars['String']['input']>;
  id: Scalars['ID']['input'];
  logo?: InputMaybe<Scalars['String']['input']>;
  name?: InputMaybe<Scalars['String']['input']>;
  newusers?: InputMaybe<Array<InputMaybe<Employee>>>;
  type?: InputMaybe<Scalars['String']['input']>;
  users?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
};


export type MutationEdiTagArgs = {
  color?: InputMaybe<Scalars['String']['input']>;
  id: Scalars['ID']['input'];
  isSprint?: InputMaybe<Scalars['Boolean']['input']>;
  name?: InputMaybe<Scalars['String']['input']>;
  tasks?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
};


export type MutationEdiTaskArgs = {
  color?: InputMaybe<Scalars['String']['input']>;
  cover?: InputMaybe<Scalars['String']['input']>;
  deadline?: InputMaybe<Scalars['DateTime']['input']>;
  files?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
  id: Scalars['ID']['input'];
  length?: InputMaybe<LengthInput>;
  logo?: InputMaybe<Scalars['String']['input']>;
  name?: InputMaybe<Scalars['String']['input']>;
  newproject?: InputMaybe<Scalars['ID']['input']>;
  parentTask?: InputMaybe<Scalars['ID']['input']>;
  positionAsignee?: InputMaybe<Scalars['Float']['input']>;
  positionDuedate?: InputMaybe<Scalars['Float']['input']>;
  positionSection?: InputMaybe<Scalars['Float']['input']>;
  priority?: InputMaybe<Scalars['Int']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  recurrentAmount?: InputMaybe<Scalars['Int']['input']>;
  recurrentFrequency?: InputMaybe<Scalars['String']['input']>;
  sprint?: InputMaybe<Scalars['ID']['input']>;
  stateProject?: InputMaybe<Scalars['ID']['input']>;
  tags?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
  users?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
};


export type MutationEdiUserArgs = {
  currency?: InputMaybe<Scalars['String']['input']>;
  currentPassword?: InputMaybe<Scalars['String']['input']>;
  description?: InputMaybe<Scalars['String']['input']>;
  email?: InputMaybe<Scalars['String']['input']>;
  firstname?: InputMaybe<Scalars['String']['input']>;
  id: Scalars['ID']['input'];
  lastname?: InputMaybe<Scalars['String']['input']>;
  onboardingChecklist?: InputMaybe<OnboardingChecklistInput>;
  password?: InputMaybe<Scalars['String']['input']>;
  profileImg?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  rate?: InputMaybe<Scalars['Int']['input']>;
  resume?: InputMaybe<FileInput>;
  role?: InputMaybe<Scalars['String']['input']>;
  theme?: InputMaybe<Scalars['String']['input']>;
};


export type MutationEdiUserBasicArgs = {
  email: Scalars['String']['input'];
  firstname: Scalars['String']['input'];
  id: Scalars['ID']['input'];
  lastname: Scalars['String']['input'];
  password: Scalars['String']['input'];
  profileImg?: InputMaybe<Scalars['String']['input']>;
  token?: InputMaybe<Scalars['String']['input']>;
};


export type MutationEdiUserLanguageArgs = {
  id: Scalars['ID']['input'];
  language?: InputMaybe<Scalars['String']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
};


export type MutationFollowTaskArgs = {
  task: Scalars['ID']['input'];
};


export type MutationForgotPasswordArgs = {
  email: Scalars['String']['input'];
};


export type MutationInitiateMeetingroomArgs = {
  id: Scalars['ID']['input'];
  project: Scalars['ID']['input'];
};


export type MutationJoinProjectArgs = {
  project: Scalars['ID']['input'];
};


export type MutationLastViewedArgs = {
  meetingroom?: InputMaybe<Scalars['ID']['input']>;
  privat?: InputMaybe<Scalars['ID']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  task?: InputMaybe<Scalars['ID']['input']>;
};


export type MutationLeaveTeamArgs = {
  team: Scalars['ID']['input'];
};


export type MutationLoginArgs = {
  email: Scalars['String']['input'];
  password?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
};


export type MutationRemoveTimeEntryArgs = {
  id: Scalars['ID']['input'];
};


export type MutationRemoveUserTeamArgs = {
  team: Scalars['ID']['input'];
  user: Scalars['ID']['input'];
};


export type MutationResendEmailArgs = {
  email: Scalars['String']['input'];
};


export type MutationSetEventArgs = {
  description: Scalars['String']['input'];
  endDate: Scalars['DateTime']['input'];
  guests?: InputMaybe<Array<InputMaybe<Scalars['String']['input']>>>;
  id?: InputMaybe<Scalars['ID']['input']>;
  invited?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
  meeting?: InputMaybe<Scalars['ID']['input']>;
  recurring: Scalars['String']['input'];
  startDate: Scalars['DateTime']['input'];
  title: Scalars['String']['input'];
  type: Scalars['String']['input'];
};


export type MutationSetFileArgs = {
  base64?: InputMaybe<Scalars['String']['input']>;
  category?: InputMaybe<Scalars['String']['input']>;
  code: Scalars['String']['input'];
  duration?: InputMaybe<Scalars['Int']['input']>;
  folder?: InputMaybe<Scalars['ID']['input']>;
  freelancer?: InputMaybe<Scalars['ID']['input']>;
  location: Scalars['String']['input'];
  name: Scalars['String']['input'];
  privat?: InputMaybe<Scalars['ID']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  size: Scalars['Float']['input'];
  task?: InputMaybe<Scalars['ID']['input']>;
  type: Scalars['String']['input'];
};


export type MutationSetFolderArgs = {
  folder?: InputMaybe<Scalars['ID']['input']>;
  level?: InputMaybe<Scalars['Int']['input']>;
  name: Scalars['String']['input'];
  project: Scalars['ID']['input'];
  task?: InputMaybe<Scalars['ID']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
};


export type MutationSetIdbrowserArgs = {
  token?: InputMaybe<Scalars['String']['input']>;
};


export type MutationSetMessageArgs = {
  body?: InputMaybe<Scalars['String']['input']>;
  entities?: InputMaybe<Array<InputMaybe<EntityInput>>>;
  file?: InputMaybe<Scalars['ID']['input']>;
  id?: InputMaybe<Scalars['ID']['input']>;
  meetingroom?: InputMaybe<Scalars['ID']['input']>;
  parentId?: InputMaybe<Scalars['ID']['input']>;
  privat?: InputMaybe<Scalars['ID']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  task?: InputMaybe<Scalars['ID']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
};


export type MutationSetProjectArgs = {
  color?: InputMaybe<Scalars['String']['input']>;
  description?: InputMaybe<Scalars['String']['input']>;
  logo?: InputMaybe<Scalars['String']['input']>;
  name: Scalars['String']['input'];
  newusers?: InputMaybe<Array<InputMaybe<Employee>>>;
  type?: InputMaybe<Scalars['String']['input']>;
  users?: InputMaybe<Array<Scalars['ID']['input']>>;
};


export type MutationSetReactionArgs = {
  emoji: Scalars['String']['input'];
  messageId: Scalars['ID']['input'];
};


export type MutationSetSettingArgs = {
  active: Scalars['Boolean']['input'];
  id?: InputMaybe<Scalars['ID']['input']>;
  name: Scalars['String']['input'];
  type?: InputMaybe<Scalars['String']['input']>;
};


export type MutationSetTagArgs = {
  color?: InputMaybe<Scalars['String']['input']>;
  id?: InputMaybe<Scalars['ID']['input']>;
  isSprint?: InputMaybe<Scalars['Boolean']['input']>;
  name: Scalars['String']['input'];
  project: Scalars['ID']['input'];
};


export type MutationSetTaskArgs = {
  color?: InputMaybe<Scalars['String']['input']>;
  cover?: InputMaybe<Scalars['String']['input']>;
  deadline?: InputMaybe<Scalars['DateTime']['input']>;
  files?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
  id?: InputMaybe<Scalars['ID']['input']>;
  length?: InputMaybe<LengthInput>;
  logo?: InputMaybe<Scalars['String']['input']>;
  name: Scalars['String']['input'];
  parentTask?: InputMaybe<Scalars['ID']['input']>;
  positionAsignee?: InputMaybe<Scalars['Float']['input']>;
  positionDuedate?: InputMaybe<Scalars['Float']['input']>;
  positionSection?: InputMaybe<Scalars['Float']['input']>;
  priority?: InputMaybe<Scalars['Int']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  recurrentAmount?: InputMaybe<Scalars['Int']['input']>;
  recurrentFrequency?: InputMaybe<Scalars['String']['input']>;
  sprint?: InputMaybe<Scalars['ID']['input']>;
  stateProject?: InputMaybe<Scalars['ID']['input']>;
  tags?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
  users?: InputMaybe<Array<Scalars['ID']['input']>>;
  yjsState?: InputMaybe<Scalars['Uint8Array']['input']>;
};


export type MutationSetTeamArgs = {
  logo?: InputMaybe<Scalars['String']['input']>;
  name?: InputMaybe<Scalars['String']['input']>;
};


export type MutationSetUserBasicArgs = {
  email?: InputMaybe<Scalars['String']['input']>;
  firstname?: InputMaybe<Scalars['String']['input']>;
  invited?: InputMaybe<Scalars['ID']['input']>;
  lastname?: InputMaybe<Scalars['String']['input']>;
  password?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  token?: InputMaybe<Scalars['String']['input']>;
};


export type MutationSetWorkspaceArgs = {
  description?: InputMaybe<Scalars['String']['input']>;
  folder?: InputMaybe<Scalars['ID']['input']>;
  id?: InputMaybe<Scalars['ID']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  title?: InputMaybe<Scalars['String']['input']>;
};


export type MutationUnfollowTaskArgs = {
  task: Scalars['ID']['input'];
};


export type MutationUpdatePasswordArgs = {
  email: Scalars['String']['input'];
  password: Scalars['String']['input'];
  token: Scalars['String']['input'];
};


export type MutationUpdateSpacePositionArgs = {
  position: Scalars['Float']['input'];
  project: Scalars['ID']['input'];
};


export type MutationUpdateStateArgs = {
  icon?: InputMaybe<Scalars['Int']['input']>;
  position?: InputMaybe<Scalars['Int']['input']>;
  state: Scalars['ID']['input'];
  value?: InputMaybe<Scalars['String']['input']>;
};


export type MutationUpdateStatesArgs = {
  ids?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>>>;
  positions?: InputMaybe<Array<InputMaybe<Scalars['Int']['input']>>>;
};


export type MutationUpdateSubtaskPositionArgs = {
  position: Scalars['Float']['input'];
  task: Scalars['ID']['input'];
};


export type MutationUpdateTaskPositionsArgs = {
  field: Scalars['String']['input'];
  ids: Array<Scalars['ID']['input']>;
  positions: Array<Scalars['Float']['input']>;
};


export type MutationUpdateTeamArgs = {
  ambientAnswers?: InputMaybe<Scalars['Boolean']['input']>;
  brainMention?: InputMaybe<Scalars['Boolean']['input']>;
  kick?: InputMaybe<Scalars['ID']['input']>;
  logo?: InputMaybe<Scalars['String']['input']>;
  name?: InputMaybe<Scalars['String']['input']>;
  reportsAi?: InputMaybe<Scalars['Boolean']['input']>;
  team: Scalars['ID']['input'];
  type?: InputMaybe<Scalars['String']['input']>;
  url?: InputMaybe<Scalars['String']['input']>;
  user?: InputMaybe<Scalars['ID']['input']>;
};


export type MutationUpdateWallArgs = {
  cover?: InputMaybe<Scalars['String']['input']>;
  description?: InputMaybe<Scalars['String']['input']>;
  emoji?: InputMaybe<Scalars['String']['input']>;
  folder?: InputMaybe<Scalars['ID']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  shared?: InputMaybe<Scalars['Boolean']['input']>;
  title?: InputMaybe<Scalars['String']['input']>;
  wall: Scalars['ID']['input'];
};

export type Notification = {
  __typename?: 'Notification';
  author?: Maybe<User>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  description?: Maybe<Scalars['String']['output']>;
  doc?: Maybe<Wall>;
  event?: Maybe<Event>;
  file?: Maybe<File>;
  id: Scalars['ID']['output'];
  marked?: Maybe<Scalars['Boolean']['output']>;
  meetingroom?: Maybe<Meetingroom>;
  privat?: Maybe<Privat>;
  project?: Maybe<Project>;
  read?: Maybe<Scalars['Boolean']['output']>;
  task?: Maybe<Task>;
  /** Its prefix tells the kind: mentions, reaction, file, task, doc, space, event. */
  type?: Maybe<Scalars['String']['output']>;
};

export type OnboardingChecklist = {
  __typename?: 'OnboardingChecklist';
  askAiForHelp?: Maybe<Scalars['Boolean']['output']>;
  checkoutAiAgents?: Maybe<Scalars['Boolean']['output']>;
  dismissed?: Maybe<Scalars['Boolean']['output']>;
  downloadApp?: Maybe<Scalars['Boolean']['output']>;
  inviteTeam?: Maybe<Scalars['Boolean']['output']>;
  joinCommunity?: Maybe<Scalars['Boolean']['output']>;
  learnBasics?: Maybe<Scalars['Boolean']['output']>;
  personalizePlatform?: Maybe<Scalars['Boolean']['output']>;
};

export type OnboardingChecklistInput = {
  askAiForHelp?: InputMaybe<Scalars['Boolean']['input']>;
  checkoutAiAgents?: InputMaybe<Scalars['Boolean']['input']>;
  dismissed?: InputMaybe<Scalars['Boolean']['input']>;
  downloadApp?: InputMaybe<Scalars['Boolean']['input']>;
  inviteTeam?: InputMaybe<Scalars['Boolean']['input']>;
  joinCommunity?: InputMaybe<Scalars['Boolean']['input']>;
  learnBasics?: InputMaybe<Scalars['Boolean']['input']>;
  personalizePlatform?: InputMaybe<Scalars['Boolean']['input']>;
};

/** A private conversation between the user and others. */
export type Privat = {
  __typename?: 'Privat';
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  id: Scalars['ID']['output'];
  /** The conversation can no longer receive messages. */
  inactive?: Maybe<Scalars['Boolean']['output']>;
  lastMessage?: Maybe<Scalars['DateTime']['output']>;
  logo?: Maybe<Scalars['String']['output']>;
  name?: Maybe<Scalars['String']['output']>;
  unread?: Maybe<Scalars['Int']['output']>;
  updated?: Maybe<Scalars['DateTime']['output']>;
  users?: Maybe<Array<User>>;
};

/** A space: the container of tasks, docs, files and a group chat. */
export type Project = {
  __typename?: 'Project';
  /** CSS hex colour. */
  color?: Maybe<Scalars['String']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  description?: Maybe<Scalars['String']['output']>;
  id: Scalars['ID']['output'];
  isPersonal?: Maybe<Scalars['Boolean']['output']>;
  /** Short upper-case code used in branch names. */
  key?: Maybe<Scalars['String']['output']>;
  /** Date-time of the newest message. */
  lastMessage?: Maybe<Scalars['DateTime']['output']>;
  /** First letters of the name, shown without a logo. */
  letter?: Maybe<Scalars['String']['output']>;
  /** Image URL. */
  logo?: Maybe<Scalars['String']['output']>;
  name?: Maybe<Scalars['String']['output']>;
  /** The user's sidebar order, ascending. */
  position?: Maybe<Scalars['Float']['output']>;
  type?: Maybe<Scalars['String']['output']>;
  /** Messages the current user has not seen. */
  unread?: Maybe<Scalars['Int']['output']>;
  /** When the current user last viewed the space's chat. */
  updated?: Maybe<Scalars['DateTime']['output']>;
  updatedAt?: Maybe<Scalars['DateTime']['output']>;
  /** Members and pending invitees. */
  users?: Maybe<Array<User>>;
};

export type Query = {
  __typename?: 'Query';
  /** Whether an address can sign up: No Registered, Pending Registration (invited, not completed), Pending Authentication (not verified) or Registered. A signed-in caller who shares a team with the registered person gets instead a JSON text of their id, firstname, lastname, profileImg and email. */
  checkEmail?: Maybe<Scalars['String']['output']>;
  /** An event the caller wrote or takes part in, by id or by its meeting room. */
  getEvent?: Maybe<Event>;
  /** Events of the current team the caller wrote or takes part in, by start; with a range, those overlapping it and repeating ones started before its end. */
  getEvents?: Maybe<Array<Maybe<Event>>>;
  /** A file the caller can see. */
  getFile?: Maybe<File>;
  /** The files of a folder, else a task, else a space's top level, else a private chat; with none of them, every file of the caller's spaces, a page at a time. */
  getFiles?: Maybe<Array<Maybe<File>>>;
  /** A folder in one of the caller's spaces. */
  getFolder?: Maybe<Folder>;
  /** The folders of one level of a space's files or docs tree: its root, or inside folder. */
  getFolders?: Maybe<Array<Maybe<Folder>>>;
  /** A meeting room of the current team. */
  getMeetingroom?: Maybe<Meetingroom>;
  /** The meeting rooms of the current team. */
  getMeetingrooms?: Maybe<Array<Maybe<Meetingroom>>>;
  /** A page of a chat's messages, newest first; first is the number of newest messages to skip. Name exactly one chat. invitation is not served: guests do not read room chats. */
  getMessages?: Maybe<Array<Maybe<Message>>>;
  /** The user's private chats in the current team. */
  getPrivats?: Maybe<Array<Maybe<Privat>>>;
  /** Id, name, logo and colour of a space, for the invitation page; answered without a session. */
  getProjectBasic?: Maybe<Project>;
  /** The spaces of the current team that the user belongs to, personal space first, then by the user's position. */
  getProjects?: Maybe<Array<Maybe<Project>>>;
  /** The states (board columns) of a space the caller belongs to, by position. */
  getStatesProject?: Maybe<Array<Maybe<StateProject>>>;
  /** The tags and lists of a space; without project, of every space of the caller in the current team. */
  getTags?: Maybe<Array<Maybe<Tag>>>;
  /** A task of a space the caller belongs to. */
  getTask?: Maybe<Task>;
  /** Tasks of a space the caller belongs to; without project, of every space of theirs in the current team. */
  getTasks?: Maybe<Array<Maybe<Task>>>;
  /** The current team. */
  getTeam?: Maybe<Team>;
  /** Logo and name of the team owning a shared file, doc or meeting room; answered without a session. */
  getTeamData?: Maybe<Team>;
  /** Every team the user is an active member of. */
  getTeams?: Maybe<Array<Maybe<Team>>>;
  /** The signed-in user. */
  getUser?: Maybe<User>;
  /** Id and e-mail of an account created by an invitation and not yet completed; answered without a session. */
  getUserBasic?: Maybe<User>;
  /** Users of the current team, or of a space or of a task's space when given; with auth true, confirmed accounts only. */
  getUsers?: Maybe<Array<Maybe<User>>>;
  /** A doc in one of the caller's spaces. */
  getWall?: Maybe<Wall>;
  /** The docs of a folder, else of a space's root; with neither, every doc of the caller's spaces, a page at a time. */
  getWalls?: Maybe<Array<Maybe<Wall>>>;
  /** Confirms an address with the verification link's token and signs in. Fails with Link used or No such user. */
  verifyAccount?: Maybe<AuthResult>;
};


export type QueryCheckEmailArgs = {
  email: Scalars['String']['input'];
};


export type QueryGetEventArgs = {
  id?: InputMaybe<Scalars['ID']['input']>;
  meet?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryGetEventsArgs = {
  endDate?: InputMaybe<Scalars['DateTime']['input']>;
  limit?: InputMaybe<Scalars['Int']['input']>;
  offset?: InputMaybe<Scalars['Int']['input']>;
  startDate?: InputMaybe<Scalars['DateTime']['input']>;
};


export type QueryGetFileArgs = {
  file?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryGetFilesArgs = {
  category?: InputMaybe<Scalars['String']['input']>;
  folder?: InputMaybe<Scalars['ID']['input']>;
  limit?: InputMaybe<Scalars['Int']['input']>;
  offset?: InputMaybe<Scalars['Int']['input']>;
  portfolio?: InputMaybe<Scalars['ID']['input']>;
  privat?: InputMaybe<Scalars['ID']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  task?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryGetFolderArgs = {
  folder?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryGetFoldersArgs = {
  folder?: InputMaybe<Scalars['ID']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
};


export type QueryGetMeetingroomArgs = {
  meetingroom: Scalars['ID']['input'];
};


export type QueryGetMessagesArgs = {
  first?: InputMaybe<Scalars['Int']['input']>;
  invitation?: InputMaybe<Scalars['ID']['input']>;
  meetingroom?: InputMaybe<Scalars['ID']['input']>;
  privat?: InputMaybe<Scalars['ID']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  task?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryGetProjectBasicArgs = {
  id: Scalars['ID']['input'];
};


export type QueryGetStatesProjectArgs = {
  project?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryGetTagsArgs = {
  project?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryGetTaskArgs = {
  id: Scalars['ID']['input'];
};


export type QueryGetTasksArgs = {
  project?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryGetTeamDataArgs = {
  doc?: InputMaybe<Scalars['ID']['input']>;
  file?: InputMaybe<Scalars['ID']['input']>;
  meetingroom?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryGetUserBasicArgs = {
  id: Scalars['ID']['input'];
};


export type QueryGetUsersArgs = {
  auth?: InputMaybe<Scalars['Boolean']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  task?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryGetWallArgs = {
  id: Scalars['ID']['input'];
};


export type QueryGetWallsArgs = {
  folder?: InputMaybe<Scalars['ID']['input']>;
  limit?: InputMaybe<Scalars['Int']['input']>;
  offset?: InputMaybe<Scalars['Int']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
};


export type QueryVerifyAccountArgs = {
  email: Scalars['String']['input'];
  token: Scalars['String']['input'];
};

export type Reaction = {
  __typename?: 'Reaction';
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  emoji?: Maybe<Scalars['String']['output']>;
  id: Scalars['ID']['output'];
  message?: Maybe<Message>;
  user?: Maybe<User>;
};

/** An AI progress report of a space. */
export type Report = {
  __typename?: 'Report';
  /** Markdown. */
  content?: Maybe<Scalars['String']['output']>;
  dateEnd?: Maybe<Scalars['String']['output']>;
  dateStart?: Maybe<Scalars['String']['output']>;
  id: Scalars['ID']['output'];
  space?: Maybe<Project>;
};

/** One search hit. */
export type SearchResult = {
  __typename?: 'SearchResult';
  color?: Maybe<Scalars['String']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  description?: Maybe<Scalars['String']['output']>;
  emoji?: Maybe<Scalars['String']['output']>;
  id: Scalars['ID']['output'];
  /** A path in the client. */
  link?: Maybe<Scalars['String']['output']>;
  logo?: Maybe<Scalars['String']['output']>;
  messageId?: Maybe<Scalars['ID']['output']>;
  /** task_comment, meeting, space, chat, ai or other. */
  messageType?: Maybe<Scalars['String']['output']>;
  /** The space id. */
  project?: Maybe<Scalars['ID']['output']>;
  projectColor?: Maybe<Scalars['String']['output']>;
  projectLogo?: Maybe<Scalars['String']['output']>;
  projectTitle?: Maybe<Scalars['String']['output']>;
  title?: Maybe<Scalars['String']['output']>;
  /** Task, Workspace (a doc), File, Message, Users or another kind with a link. */
  type?: Maybe<Scalars['String']['output']>;
};

/** One named switch of a user. */
export type Setting = {
  __typename?: 'Setting';
  active?: Maybe<Scalars['Boolean']['output']>;
  id: Scalars['ID']['output'];
  name?: Maybe<Scalars['String']['output']>;
};

/** One state (board column) of a space. */
export type StateProject = {
  __typename?: 'StateProject';
  /** Colour index 1 to 12. */
  icon?: Maybe<Scalars['Int']['output']>;
  id: Scalars['ID']['output'];
  /** Column order, ascending. */
  position?: Maybe<Scalars['Int']['output']>;
  project?: Maybe<Project>;
  /** The label. */
  value?: Maybe<Scalars['String']['output']>;
};

export type Subscription = {
  __typename?: 'Subscription';
  /** Docs created or changed in the caller's spaces of a team they belong to. */
  subDoc?: Maybe<Wall>;
  /** Events of the current team that the subscriber takes part in. */
  subEvent?: Maybe<Event>;
  /** Files created or changed in the caller's spaces of a team they belong to. */
  subFile?: Maybe<File>;
  /** Folders created in the caller's spaces of a team they belong to. */
  subFolder?: Maybe<Folder>;
  /** Changes to the caller's own GitHub installations. */
  subGithubInstallation?: Maybe<GithubInstallation>;
  /** New messages in the chats the subscriber may see, in their current team. */
  subMessage?: Maybe<Message>;
  /** Private chats of the subscriber that were created or changed, in their current team. */
  subPrivat?: Maybe<Privat>;
  /** Changed spaces of the subscriber, including one they were just removed from. */
  subProject?: Maybe<Project>;
  /** New reactions on messages the subscriber may see, in their current team. */
  subReaction?: Maybe<Reaction>;
  /** Changed tasks of the spaces the subscriber belongs to in a team of theirs; a task deleted or moved out of their spaces comes with project and stateProject null. */
  subTask?: Maybe<Task>;
  /** Changes to the caller's teams; user must be the caller. users lists the members whose current team it is. */
  subTeam?: Maybe<Team>;
  /** Changes to the users of a team the subscriber belongs to. */
  subUser?: Maybe<User>;
};


export type SubscriptionSubDocArgs = {
  team: Scalars['ID']['input'];
};


export type SubscriptionSubFileArgs = {
  team: Scalars['ID']['input'];
};


export type SubscriptionSubFolderArgs = {
  team: Scalars['ID']['input'];
};


export type SubscriptionSubTaskArgs = {
  team: Scalars['ID']['input'];
};


export type SubscriptionSubTeamArgs = {
  user: Scalars['ID']['input'];
};


export type SubscriptionSubUserArgs = {
  team: Scalars['ID']['input'];
};

/** A label of tasks; with isSprint it is a list. */
export type Tag = {
  __typename?: 'Tag';
  color?: Maybe<Scalars['String']['output']>;
  id: Scalars['ID']['output'];
  isSprint?: Maybe<Scalars['Boolean']['output']>;
  name?: Maybe<Scalars['String']['output']>;
  project?: Maybe<Project>;
  tasks?: Maybe<Array<Task>>;
};

/** A unit of work in a space. */
export type Task = {
  __typename?: 'Task';
  author?: Maybe<User>;
  color?: Maybe<Scalars['String']['output']>;
  completedAt?: Maybe<Scalars['DateTime']['output']>;
  /** Image URL. */
  cover?: Maybe<Scalars['String']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  deadline?: Maybe<Scalars['DateTime']['output']>;
  /** Editor blocks as JSON text. */
  description?: Maybe<Scalars['String']['output']>;
  files?: Maybe<Array<File>>;
  followers?: Maybe<Array<User>>;
  githubLinks?: Maybe<Array<GithubLink>>;
  /** The body is stored as a collaborative document state. */
  hasYjsState?: Maybe<Scalars['Boolean']['output']>;
  id: Scalars['ID']['output'];
  /** The task's number within its space. */
  idCode?: Maybe<Scalars['String']['output']>;
  lastMessage?: Maybe<Scalars['DateTime']['output']>;
  length?: Maybe<Length>;
  /** First two characters of the name. */
  letter?: Maybe<Scalars['String']['output']>;
  logo?: Maybe<Scalars['String']['output']>;
  messages?: Maybe<Array<Message>>;
  name?: Maybe<Scalars['String']['output']>;
  parentTask?: Maybe<Task>;
  positionAsignee?: Maybe<Scalars['Float']['output']>;
  positionDuedate?: Maybe<Scalars['Float']['output']>;
  positionSection?: Maybe<Scalars['Float']['output']>;
  /** 0 low, 1 normal, 2 high, 3 urgent. */
  priority?: Maybe<Scalars['Int']['output']>;
  project?: Maybe<Project>;
  recurrentAmount?: Maybe<Scalars['Int']['output']>;
  recurrentFrequency?: Maybe<Scalars['String']['output']>;
  route?: Maybe<Scalars['String']['output']>;
  sprint?: Maybe<Tag>;
  /** A second state value carried unchanged by the client. */
  state?: Maybe<Scalars['String']['output']>;
  stateProject?: Maybe<StateProject>;
  subtasks?: Maybe<Array<Task>>;
  tags?: Maybe<Array<Tag>>;
  /** Sum of the entries' durations, in seconds. */
  totalTrackedTime?: Maybe<Scalars['Int']['output']>;
  trackingTimes?: Maybe<Array<TrackingTime>>;
  unread?: Maybe<Scalars['Int']['output']>;
  updated?: Maybe<Scalars['DateTime']['output']>;
  updatedAt?: Maybe<Scalars['DateTime']['output']>;
  /** Order among sibling subtasks. */
  userPosition?: Maybe<Scalars['Float']['output']>;
  users?: Maybe<Array<User>>;
};

/** A workspace the user belongs to. */
export type Team = {
  __typename?: 'Team';
  ambientAnswers?: Maybe<Scalars['Boolean']['output']>;
  brainMention?: Maybe<Scalars['Boolean']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  id: Scalars['ID']['output'];
  /** Everyone who belongs to or was invited to the team. */
  invited?: Maybe<Array<User>>;
  /** Image URL. */
  logo?: Maybe<Scalars['String']['output']>;
  name?: Maybe<Scalars['String']['output']>;
  onboarding?: Maybe<TeamOnboarding>;
  reportsAi?: Maybe<Scalars['Boolean']['output']>;
  /** Bytes of files stored by the team. */
  storage?: Maybe<Scalars['Float']['output']>;
  /** The team's slug; app is the shared default origin. */
  url?: Maybe<Scalars['String']['output']>;
  /** Active members. */
  users?: Maybe<Array<User>>;
};

export type TeamOnboarding = {
  __typename?: 'TeamOnboarding';
  configureWorkspace?: Maybe<Scalars['Boolean']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  currentTools?: Maybe<Array<Scalars['String']['output']>>;
  /** True once the welcome dialog has been shown for this team. */
  initialModal?: Maybe<Scalars['Boolean']['output']>;
  interestedFeatures?: Maybe<Array<Scalars['String']['output']>>;
  role?: Maybe<Scalars['String']['output']>;
  setupWorkspace?: Maybe<Scalars['Boolean']['output']>;
  teamSize?: Maybe<Scalars['String']['output']>;
  updatedAt?: Maybe<Scalars['DateTime']['output']>;
  workType?: Maybe<Array<Scalars['String']['output']>>;
};

export type TeamOnboardingInput = {
  configureWorkspace?: InputMaybe<Scalars['Boolean']['input']>;
  currentTools?: InputMaybe<Array<InputMaybe<Scalars['String']['input']>>>;
  initialModal?: InputMaybe<Scalars['Boolean']['input']>;
  interestedFeatures?: InputMaybe<Array<InputMaybe<Scalars['String']['input']>>>;
  role?: InputMaybe<Scalars['String']['input']>;
  setupWorkspace?: InputMaybe<Scalars['Boolean']['input']>;
  teamSize?: InputMaybe<Scalars['String']['input']>;
  workType?: InputMaybe<Array<InputMaybe<Scalars['String']['input']>>>;
};

/** A time entry. */
export type TrackingTime = {
  __typename?: 'TrackingTime';
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  description?: Maybe<Scalars['String']['output']>;
  /** Seconds. */
  duration?: Maybe<Scalars['Int']['output']>;
  id: Scalars['ID']['output'];
  startTime?: Maybe<Scalars['DateTime']['output']>;
  task?: Maybe<Task>;
  user?: Maybe<User>;
};

/** A person with an account. */
export type User = {
  __typename?: 'User';
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  currency?: Maybe<Scalars['String']['output']>;
  description?: Maybe<Scalars['String']['output']>;
  /** Set once the user has the mobile app on a phone. */
  deviceId?: Maybe<Scalars['String']['output']>;
  email?: Maybe<Scalars['String']['output']>;
  firstname?: Maybe<Scalars['String']['output']>;
  id: Scalars['ID']['output'];
  /** True once the account is confirmed (user lists only). */
  isAuth?: Maybe<Scalars['Boolean']['output']>;
  /** Interface language code: en, es, fr, it, pt, de, vi, ja, ko or cs. */
  language?: Maybe<Scalars['String']['output']>;
  lastname?: Maybe<Scalars['String']['output']>;
  /** False until the first visit has been recorded. */
  logged?: Maybe<Scalars['Boolean']['output']>;
  /** Sign-in method: google, apple or another value for e-mail sign-up. */
  login?: Maybe<Scalars['String']['output']>;
  onboardingChecklist?: Maybe<OnboardingChecklist>;
  /** Image URL. */
  profileImg?: Maybe<Scalars['String']['output']>;
  rate?: Maybe<Scalars['Int']['output']>;
  resume?: Maybe<FileDetails>;
  /** Role the user gave during onboarding. */
  role?: Maybe<Scalars['String']['output']>;
  settings?: Maybe<Array<Setting>>;
  /** The user's current team. */
  team?: Maybe<Team>;
  /** Sidebar colour theme id; null means default. */
  theme?: Maybe<Scalars['String']['output']>;
};

/** A live call. */
export type Videocall = {
  __typename?: 'Videocall';
  /** The current user's seat in the meeting. */
  attendee?: Maybe<Attendee>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  finishedAt?: Maybe<Scalars['DateTime']['output']>;
  id: Scalars['ID']['output'];
  meeting?: Maybe<Meeting>;
  meetingroom?: Maybe<Meetingroom>;
  name?: Maybe<Scalars['String']['output']>;
  privat?: Maybe<Privat>;
  project?: Maybe<Project>;
  task?: Maybe<Task>;
  updatedAt?: Maybe<Scalars['DateTime']['output']>;
  /** People in the call; none means the call is over. */
  users?: Maybe<Array<User>>;
};

/** A doc. */
export type Wall = {
  __typename?: 'Wall';
  author?: Maybe<User>;
  /** Image URL. */
  cover?: Maybe<Scalars['String']['output']>;
  createdAt?: Maybe<Scalars['DateTime']['output']>;
  /** Editor blocks as JSON text, or the URL of an embedded document. */
  description?: Maybe<Scalars['String']['output']>;
  emoji?: Maybe<Scalars['String']['output']>;
  folder?: Maybe<Folder>;
  hasYjsState?: Maybe<Scalars['Boolean']['output']>;
  id: Scalars['ID']['output'];
  project?: Maybe<Project>;
  shared?: Maybe<Scalars['Boolean']['output']>;
  task?: Maybe<Task>;
  title?: Maybe<Scalars['String']['output']>;
  updatedAt?: Maybe<Scalars['DateTime']['output']>;
};

export type ConversationAiDataFragment = { __typename?: 'ConversationAi', id: string, name?: string | null, type?: string | null, createdAt?: string | null, lastMessage?: string | null };

export type MessageAiDataFragment = { __typename?: 'MessageAi', id: string, body?: string | null, type?: string | null, createdAt?: string | null };

export type LoginMutationVariables = Exact<{
  email: Scalars['String']['input'];
  password?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
}>;


export type LoginMutation = { __typename?: 'Mutation', login?: { __typename?: 'AuthResult', token?: string | null, user?: { __typename?: 'User', id: string, team?: { __typename?: 'Team', id: string, url?: string | null } | null } | null } | null };

export type RefreshTokenMutationVariables = Exact<{ [key: string]: never; }>;


export type RefreshTokenMutation = { __typename?: 'Mutation', refreshToken?: { __typename?: 'AuthResult', token?: string | null } | null };

export type LogoutMutationVariables = Exact<{ [key: string]: never; }>;


export type LogoutMutation = { __typename?: 'Mutation', logout?: boolean | null };

export type CheckEmailMutationQueryVariables = Exact<{
  email: Scalars['String']['input'];
}>;


export type CheckEmailMutationQuery = { __typename?: 'Query', checkEmail?: string | null };

export type SetUserBasicMutationVariables = Exact<{
  firstname?: InputMaybe<Scalars['String']['input']>;
  lastname?: InputMaybe<Scalars['String']['input']>;
  email?: InputMaybe<Scalars['String']['input']>;
  password?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  invited?: InputMaybe<Scalars['ID']['input']>;
  token?: InputMaybe<Scalars['String']['input']>;
}>;


export type SetUserBasicMutation = { __typename?: 'Mutation', setUserBasic?: { __typename?: 'AuthResult', token?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, email?: string | null } | null } | null };

export type EdiUserBasicMutationVariables = Exact<{
  id: Scalars['ID']['input'];
  firstname: Scalars['String']['input'];
  lastname: Scalars['String']['input'];
  email: Scalars['String']['input'];
  password: Scalars['String']['input'];
  profileImg?: InputMaybe<Scalars['String']['input']>;
  token?: InputMaybe<Scalars['String']['input']>;
}>;


export type EdiUserBasicMutation = { __typename?: 'Mutation', ediUserBasic?: { __typename?: 'AuthResult', token?: string | null, user?: { __typename?: 'User', id: string, email?: string | null, team?: { __typename?: 'Team', id: string, url?: string | null } | null } | null } | null };

export type JoinProjectMutationVariables = Exact<{
  project: Scalars['ID']['input'];
}>;


export type JoinProjectMutation = { __typename?: 'Mutation', joinProject?: { __typename?: 'Project', id: string } | null };

export type VerifyAccountQueryVariables = Exact<{
  email: Scalars['String']['input'];
  token: Scalars['String']['input'];
}>;


export type VerifyAccountQuery = { __typename?: 'Query', verifyAccount?: { __typename?: 'AuthResult', token?: string | null, user?: { __typename?: 'User', id: string, team?: { __typename?: 'Team', id: string, url?: string | null } | null } | null } | null };

export type ResendEmailMutationVariables = Exact<{
  email: Scalars['String']['input'];
}>;


export type ResendEmailMutation = { __typename?: 'Mutation', resendEmail?: boolean | null };

export type ForgotPasswordMutationVariables = Exact<{
  email: Scalars['String']['input'];
}>;


export type ForgotPasswordMutation = { __typename?: 'Mutation', forgotPassword?: boolean | null };

export type UpdatePasswordMutationVariables = Exact<{
  email: Scalars['String']['input'];
  password: Scalars['String']['input'];
  token: Scalars['String']['input'];
}>;


export type UpdatePasswordMutation = { __typename?: 'Mutation', updatePassword?: { __typename?: 'AuthResult', token?: string | null, user?: { __typename?: 'User', id: string } | null } | null };

export type DocDataFragment = { __typename?: 'Wall', id: string, title?: string | null, emoji?: string | null, cover?: string | null, shared?: boolean | null, hasYjsState?: boolean | null, description?: string | null, updatedAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, project?: { __typename?: 'Project', id: string } | null };

export type GetWallsQueryVariables = Exact<{
  project?: InputMaybe<Scalars['ID']['input']>;
  folder?: InputMaybe<Scalars['ID']['input']>;
  limit?: InputMaybe<Scalars['Int']['input']>;
  offset?: InputMaybe<Scalars['Int']['input']>;
}>;


export type GetWallsQuery = { __typename?: 'Query', getWalls?: Array<{ __typename?: 'Wall', id: string, title?: string | null, emoji?: string | null, cover?: string | null, shared?: boolean | null, hasYjsState?: boolean | null, description?: string | null, updatedAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, project?: { __typename?: 'Project', id: string } | null } | null> | null };

export type SetWorkspaceMutationVariables = Exact<{
  id?: InputMaybe<Scalars['ID']['input']>;
  title?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  folder?: InputMaybe<Scalars['ID']['input']>;
  description?: InputMaybe<Scalars['String']['input']>;
}>;


export type SetWorkspaceMutation = { __typename?: 'Mutation', setWorkspace?: { __typename?: 'Wall', id: string, title?: string | null, emoji?: string | null, cover?: string | null, shared?: boolean | null, hasYjsState?: boolean | null, description?: string | null, updatedAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, project?: { __typename?: 'Project', id: string } | null } | null };

export type EventDataFragment = { __typename?: 'Event', id: string, title?: string | null, description?: string | null, startDate?: string | null, endDate?: string | null, type?: string | null, recurring?: string | null, createdAt?: string | null, updatedAt?: string | null, meet?: { __typename?: 'Meetingroom', id: string } | null, team?: { __typename?: 'Team', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, usersInvited?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null }> | null, usersAccepted?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null }> | null, usersRejected?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null }> | null };

export type FileDataFragment = { __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null };

export type GetFilesQueryVariables = Exact<{
  project?: InputMaybe<Scalars['ID']['input']>;
  task?: InputMaybe<Scalars['ID']['input']>;
  privat?: InputMaybe<Scalars['ID']['input']>;
  category?: InputMaybe<Scalars['String']['input']>;
  portfolio?: InputMaybe<Scalars['ID']['input']>;
  folder?: InputMaybe<Scalars['ID']['input']>;
  offset?: InputMaybe<Scalars['Int']['input']>;
  limit?: InputMaybe<Scalars['Int']['input']>;
}>;


export type GetFilesQuery = { __typename?: 'Query', getFiles?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null } | null> | null };

export type FolderDataFragment = { __typename?: 'Folder', id: string, type?: string | null, name?: string | null, upfolder?: { __typename?: 'Folder', id: string } | null, project?: { __typename?: 'Project', id: string } | null };

export type GetFoldersQueryVariables = Exact<{
  type?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  folder?: InputMaybe<Scalars['ID']['input']>;
}>;


export type GetFoldersQuery = { __typename?: 'Query', getFolders?: Array<{ __typename?: 'Folder', id: string, type?: string | null, name?: string | null, upfolder?: { __typename?: 'Folder', id: string } | null, project?: { __typename?: 'Project', id: string } | null } | null> | null };

export type GetFolderTasksQueryVariables = Exact<{
  type?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  folder?: InputMaybe<Scalars['ID']['input']>;
}>;


export type GetFolderTasksQuery = { __typename?: 'Query', getFolders?: Array<{ __typename?: 'Folder', id: string, task?: { __typename?: 'Task', id: string } | null } | null> | null };

export type GetFolderQueryVariables = Exact<{
  folder?: InputMaybe<Scalars['ID']['input']>;
}>;


export type GetFolderQuery = { __typename?: 'Query', getFolder?: { __typename?: 'Folder', id: string, type?: string | null, name?: string | null, upfolder?: { __typename?: 'Folder', id: string } | null, project?: { __typename?: 'Project', id: string } | null } | null };

export type MeetingroomDataFragment = { __typename?: 'Meetingroom', id: string, name?: string | null, lastMessage?: string | null, updated?: string | null, unread?: number | null, createdAt?: string | null, updatedAt?: string | null, author?: { __typename?: 'User', id: string, firstname?: string | null } | null };

export type GetMeetingroomsQueryVariables = Exact<{ [key: string]: never; }>;


export type GetMeetingroomsQuery = { __typename?: 'Query', getMeetingrooms?: Array<{ __typename?: 'Meetingroom', id: string, name?: string | null, lastMessage?: string | null, updated?: string | null, unread?: number | null, createdAt?: string | null, updatedAt?: string | null, author?: { __typename?: 'User', id: string, firstname?: string | null } | null } | null> | null };

export type GetMeetingroomQueryVariables = Exact<{
  meetingroom: Scalars['ID']['input'];
}>;


export type GetMeetingroomQuery = { __typename?: 'Query', getMeetingroom?: { __typename?: 'Meetingroom', id: string, team?: { __typename?: 'Team', id: string } | null } | null };

export type MessageDataFragment = { __typename?: 'Message', id: string, body?: string | null, type?: string | null, createdAt?: string | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, file?: { __typename?: 'File', id: string, name?: string | null, base64?: string | null, duration?: number | null, createdAt?: string | null, location?: string | null, size?: number | null, type?: string | null } | null, privat?: { __typename?: 'Privat', id: string } | null, project?: { __typename?: 'Project', id: string, logo?: string | null, name?: string | null, color?: string | null } | null, task?: { __typename?: 'Task', id: string, logo?: string | null, name?: string | null, color?: string | null } | null, meetingroom?: { __typename?: 'Meetingroom', id: string } | null, entities?: Array<{ __typename?: 'Entity', id: string, type?: string | null, idMention?: string | null, start?: number | null, end?: number | null, label?: string | null }> | null, reactions?: Array<{ __typename?: 'Reaction', id: string, emoji?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null, parent?: { __typename?: 'Message', id: string, body?: string | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null } | null } | null, replies?: Array<{ __typename?: 'Message', id: string, createdAt?: string | null }> | null };

export type ReactionDataFragment = { __typename?: 'Reaction', id: string, emoji?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, message?: { __typename?: 'Message', id: string } | null };

export type NotificationDataFragment = { __typename?: 'Notification', id: string, type?: string | null, description?: string | null, read?: boolean | null, marked?: boolean | null, createdAt?: string | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string, name?: string | null, logo?: string | null, color?: string | null, letter?: string | null } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string, idCode?: string | null, name?: string | null, letter?: string | null, hasYjsState?: boolean | null, route?: string | null, color?: string | null, positionSection?: number | null, positionDuedate?: number | null, positionAsignee?: number | null, userPosition?: number | null, updated?: string | null, unread?: number | null, updatedAt?: string | null, cover?: string | null, description?: string | null, lastMessage?: string | null, deadline?: string | null, priority?: number | null, state?: string | null, completedAt?: string | null, recurrentFrequency?: string | null, recurrentAmount?: number | null, createdAt?: string | null, totalTrackedTime?: number | null, length?: { __typename?: 'Length', minutes?: number | null, hours?: number | null, days?: number | null, weeks?: number | null } | null, parentTask?: { __typename?: 'Task', id: string, name?: string | null } | null, sprint?: { __typename?: 'Tag', id: string } | null, tags?: Array<{ __typename?: 'Tag', id: string }> | null, stateProject?: { __typename?: 'StateProject', id: string, icon?: number | null, value?: string | null } | null, files?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null }> | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, followers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null, githubLinks?: Array<{ __typename?: 'GithubLink', id: string, type?: string | null, githubId?: string | null, number?: number | null, title?: string | null, url?: string | null, branch?: string | null, state?: string | null, metadata?: unknown | null, createdAt?: string | null }> | null, trackingTimes?: Array<{ __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null } | null, meetingroom?: { __typename?: 'Meetingroom', id: string } | null, file?: { __typename?: 'File', id: string, name?: string | null } | null, doc?: { __typename?: 'Wall', id: string, title?: string | null, folder?: { __typename?: 'Folder', id: string } | null } | null, event?: { __typename?: 'Event', id: string, title?: string | null, description?: string | null, startDate?: string | null, endDate?: string | null, type?: string | null, recurring?: string | null, createdAt?: string | null, updatedAt?: string | null, meet?: { __typename?: 'Meetingroom', id: string } | null, team?: { __typename?: 'Team', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, usersInvited?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null }> | null, usersAccepted?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null }> | null, usersRejected?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null }> | null } | null };

export type PrivatsDataFragment = { __typename?: 'Privat', id: string, logo?: string | null, name?: string | null, lastMessage?: string | null, inactive?: boolean | null, updated?: string | null, unread?: number | null, createdAt?: string | null, users?: Array<{ __typename?: 'User', id: string }> | null };

export type GetPrivatsQueryVariables = Exact<{ [key: string]: never; }>;


export type GetPrivatsQuery = { __typename?: 'Query', getPrivats?: Array<{ __typename?: 'Privat', id: string, logo?: string | null, name?: string | null, lastMessage?: string | null, inactive?: boolean | null, updated?: string | null, unread?: number | null, createdAt?: string | null, users?: Array<{ __typename?: 'User', id: string }> | null } | null> | null };

export type SetIdbrowserMutationVariables = Exact<{
  token?: InputMaybe<Scalars['String']['input']>;
}>;


export type SetIdbrowserMutation = { __typename?: 'Mutation', setIdbrowser?: string | null };

export type RemoveAccountMutationVariables = Exact<{ [key: string]: never; }>;


export type RemoveAccountMutation = { __typename?: 'Mutation', removeAccount?: boolean | null };

export type ProjectDataFragment = { __typename?: 'Project', id: string, name?: string | null, isPersonal?: boolean | null, logo?: string | null, color?: string | null, position?: number | null, updated?: string | null, unread?: number | null, lastMessage?: string | null, createdAt?: string | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null, isAuth?: boolean | null }> | null };

export type GetProjectsQueryVariables = Exact<{ [key: string]: never; }>;


export type GetProjectsQuery = { __typename?: 'Query', getProjects?: Array<{ __typename?: 'Project', id: string, name?: string | null, isPersonal?: boolean | null, logo?: string | null, color?: string | null, position?: number | null, updated?: string | null, unread?: number | null, lastMessage?: string | null, createdAt?: string | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null, isAuth?: boolean | null }> | null } | null> | null };

export type GetProjectBasicQueryVariables = Exact<{
  id: Scalars['ID']['input'];
}>;


export type GetProjectBasicQuery = { __typename?: 'Query', getProjectBasic?: { __typename?: 'Project', id: string, name?: string | null, logo?: string | null, color?: string | null } | null };

export type UpdateSpacePositionMutationVariables = Exact<{
  project: Scalars['ID']['input'];
  position: Scalars['Float']['input'];
}>;


export type UpdateSpacePositionMutation = { __typename?: 'Mutation', updateSpacePosition?: boolean | null };

export type SetProjectMutationVariables = Exact<{
  name: Scalars['String']['input'];
  description?: InputMaybe<Scalars['String']['input']>;
  users?: InputMaybe<Array<Scalars['ID']['input']> | Scalars['ID']['input']>;
  newusers?: InputMaybe<Array<InputMaybe<Employee>> | InputMaybe<Employee>>;
  logo?: InputMaybe<Scalars['String']['input']>;
  color?: InputMaybe<Scalars['String']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
}>;


export type SetProjectMutation = { __typename?: 'Mutation', setProject?: { __typename?: 'Project', id: string, name?: string | null, isPersonal?: boolean | null, logo?: string | null, color?: string | null, position?: number | null, updated?: string | null, unread?: number | null, lastMessage?: string | null, createdAt?: string | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null, isAuth?: boolean | null }> | null } | null };

export type EdiProjectMutationVariables = Exact<{
  id: Scalars['ID']['input'];
  name?: InputMaybe<Scalars['String']['input']>;
  description?: InputMaybe<Scalars['String']['input']>;
  logo?: InputMaybe<Scalars['String']['input']>;
  newusers?: InputMaybe<Array<InputMaybe<Employee>> | InputMaybe<Employee>>;
  users?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>> | InputMaybe<Scalars['ID']['input']>>;
  type?: InputMaybe<Scalars['String']['input']>;
}>;


export type EdiProjectMutation = { __typename?: 'Mutation', ediProject?: { __typename?: 'Project', id: string, name?: string | null, isPersonal?: boolean | null, logo?: string | null, color?: string | null, position?: number | null, updated?: string | null, unread?: number | null, lastMessage?: string | null, createdAt?: string | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null, isAuth?: boolean | null }> | null } | null };

export type DelProjectMutationVariables = Exact<{
  project: Scalars['ID']['input'];
}>;


export type DelProjectMutation = { __typename?: 'Mutation', delProject?: { __typename?: 'Project', id: string } | null };

export type StateProjectDataFragment = { __typename?: 'StateProject', id: string, value?: string | null, position?: number | null, icon?: number | null };

export type GetStatesProjectQueryVariables = Exact<{
  project?: InputMaybe<Scalars['ID']['input']>;
}>;


export type GetStatesProjectQuery = { __typename?: 'Query', getStatesProject?: Array<{ __typename?: 'StateProject', id: string, value?: string | null, position?: number | null, icon?: number | null } | null> | null };

export type CreateStateMutationVariables = Exact<{
  value?: InputMaybe<Scalars['String']['input']>;
  position?: InputMaybe<Scalars['Int']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
}>;


export type CreateStateMutation = { __typename?: 'Mutation', createState?: { __typename?: 'StateProject', id: string, value?: string | null, position?: number | null, icon?: number | null } | null };

export type UpdateStateMutationVariables = Exact<{
  state: Scalars['ID']['input'];
  position?: InputMaybe<Scalars['Int']['input']>;
  icon?: InputMaybe<Scalars['Int']['input']>;
  value?: InputMaybe<Scalars['String']['input']>;
}>;


export type UpdateStateMutation = { __typename?: 'Mutation', updateState?: { __typename?: 'StateProject', id: string, value?: string | null, position?: number | null, icon?: number | null } | null };

export type DeleteStateMutationVariables = Exact<{
  state: Scalars['ID']['input'];
}>;


export type DeleteStateMutation = { __typename?: 'Mutation', deleteState?: { __typename?: 'StateProject', id: string, value?: string | null, position?: number | null, icon?: number | null } | null };

export type UpdateStatesMutationVariables = Exact<{
  ids?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>> | InputMaybe<Scalars['ID']['input']>>;
  positions?: InputMaybe<Array<InputMaybe<Scalars['Int']['input']>> | InputMaybe<Scalars['Int']['input']>>;
}>;


export type UpdateStatesMutation = { __typename?: 'Mutation', updateStates?: boolean | null };

export type SubMessageSubscriptionVariables = Exact<{ [key: string]: never; }>;


export type SubMessageSubscription = { __typename?: 'Subscription', subMessage?: { __typename?: 'Message', id: string, body?: string | null, type?: string | null, createdAt?: string | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, file?: { __typename?: 'File', id: string, name?: string | null, base64?: string | null, duration?: number | null, createdAt?: string | null, location?: string | null, size?: number | null, type?: string | null } | null, privat?: { __typename?: 'Privat', id: string } | null, project?: { __typename?: 'Project', id: string, logo?: string | null, name?: string | null, color?: string | null } | null, task?: { __typename?: 'Task', id: string, logo?: string | null, name?: string | null, color?: string | null } | null, meetingroom?: { __typename?: 'Meetingroom', id: string } | null, entities?: Array<{ __typename?: 'Entity', id: string, type?: string | null, idMention?: string | null, start?: number | null, end?: number | null, label?: string | null }> | null, reactions?: Array<{ __typename?: 'Reaction', id: string, emoji?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null, parent?: { __typename?: 'Message', id: string, body?: string | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null } | null } | null, replies?: Array<{ __typename?: 'Message', id: string, createdAt?: string | null }> | null } | null };

export type SubPrivatSubscriptionVariables = Exact<{ [key: string]: never; }>;


export type SubPrivatSubscription = { __typename?: 'Subscription', subPrivat?: { __typename?: 'Privat', id: string, logo?: string | null, name?: string | null, lastMessage?: string | null, inactive?: boolean | null, updated?: string | null, unread?: number | null, createdAt?: string | null, users?: Array<{ __typename?: 'User', id: string }> | null } | null };

export type SubProjectSubscriptionVariables = Exact<{ [key: string]: never; }>;


export type SubProjectSubscription = { __typename?: 'Subscription', subProject?: { __typename?: 'Project', id: string, name?: string | null, isPersonal?: boolean | null, logo?: string | null, color?: string | null, position?: number | null, updated?: string | null, unread?: number | null, lastMessage?: string | null, createdAt?: string | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null, isAuth?: boolean | null }> | null } | null };

export type SubTaskSubscriptionVariables = Exact<{
  team: Scalars['ID']['input'];
}>;


export type SubTaskSubscription = { __typename?: 'Subscription', subTask?: { __typename?: 'Task', id: string, idCode?: string | null, name?: string | null, letter?: string | null, hasYjsState?: boolean | null, route?: string | null, color?: string | null, positionSection?: number | null, positionDuedate?: number | null, positionAsignee?: number | null, userPosition?: number | null, updated?: string | null, unread?: number | null, updatedAt?: string | null, cover?: string | null, description?: string | null, lastMessage?: string | null, deadline?: string | null, priority?: number | null, state?: string | null, completedAt?: string | null, recurrentFrequency?: string | null, recurrentAmount?: number | null, createdAt?: string | null, totalTrackedTime?: number | null, length?: { __typename?: 'Length', minutes?: number | null, hours?: number | null, days?: number | null, weeks?: number | null } | null, parentTask?: { __typename?: 'Task', id: string, name?: string | null } | null, sprint?: { __typename?: 'Tag', id: string } | null, tags?: Array<{ __typename?: 'Tag', id: string }> | null, stateProject?: { __typename?: 'StateProject', id: string, icon?: number | null, value?: string | null } | null, files?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null }> | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, followers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null, githubLinks?: Array<{ __typename?: 'GithubLink', id: string, type?: string | null, githubId?: string | null, number?: number | null, title?: string | null, url?: string | null, branch?: string | null, state?: string | null, metadata?: unknown | null, createdAt?: string | null }> | null, trackingTimes?: Array<{ __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null } | null };

export type SubFileSubscriptionVariables = Exact<{
  team: Scalars['ID']['input'];
}>;


export type SubFileSubscription = { __typename?: 'Subscription', subFile?: { __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null } | null };

export type SubFolderSubscriptionVariables = Exact<{
  team: Scalars['ID']['input'];
}>;


export type SubFolderSubscription = { __typename?: 'Subscription', subFolder?: { __typename?: 'Folder', id: string, type?: string | null, name?: string | null, upfolder?: { __typename?: 'Folder', id: string } | null, project?: { __typename?: 'Project', id: string } | null } | null };

export type SubDocSubscriptionVariables = Exact<{
  team: Scalars['ID']['input'];
}>;


export type SubDocSubscription = { __typename?: 'Subscription', subDoc?: { __typename?: 'Wall', id: string, title?: string | null, emoji?: string | null, cover?: string | null, shared?: boolean | null, hasYjsState?: boolean | null, description?: string | null, updatedAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, project?: { __typename?: 'Project', id: string } | null } | null };

export type SubEventSubscriptionVariables = Exact<{ [key: string]: never; }>;


export type SubEventSubscription = { __typename?: 'Subscription', subEvent?: { __typename?: 'Event', id: string, title?: string | null, description?: string | null, startDate?: string | null, endDate?: string | null, type?: string | null, recurring?: string | null, createdAt?: string | null, updatedAt?: string | null, meet?: { __typename?: 'Meetingroom', id: string } | null, team?: { __typename?: 'Team', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, usersInvited?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null }> | null, usersAccepted?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null }> | null, usersRejected?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null }> | null } | null };

export type SubTeamSubscriptionVariables = Exact<{
  user: Scalars['ID']['input'];
}>;


export type SubTeamSubscription = { __typename?: 'Subscription', subTeam?: { __typename?: 'Team', id: string, logo?: string | null, url?: string | null, name?: string | null, storage?: number | null, ambientAnswers?: boolean | null, brainMention?: boolean | null, reportsAi?: boolean | null, createdAt?: string | null, onboarding?: { __typename?: 'TeamOnboarding', role?: string | null, teamSize?: string | null, workType?: Array<string> | null, currentTools?: Array<string> | null, interestedFeatures?: Array<string> | null, setupWorkspace?: boolean | null, configureWorkspace?: boolean | null, initialModal?: boolean | null, createdAt?: string | null, updatedAt?: string | null } | null, users?: Array<{ __typename?: 'User', id: string }> | null, invited?: Array<{ __typename?: 'User', id: string, email?: string | null, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null } | null };

export type SubUserSubscriptionVariables = Exact<{
  team: Scalars['ID']['input'];
}>;


export type SubUserSubscription = { __typename?: 'Subscription', subUser?: { __typename?: 'User', id: string, email?: string | null, language?: string | null, theme?: string | null, firstname?: string | null, lastname?: string | null, role?: string | null, profileImg?: string | null, logged?: boolean | null, login?: string | null, createdAt?: string | null, deviceId?: string | null, settings?: Array<{ __typename?: 'Setting', id: string, name?: string | null, active?: boolean | null }> | null, onboardingChecklist?: { __typename?: 'OnboardingChecklist', learnBasics?: boolean | null, inviteTeam?: boolean | null, joinCommunity?: boolean | null, checkoutAiAgents?: boolean | null, askAiForHelp?: boolean | null, downloadApp?: boolean | null, personalizePlatform?: boolean | null, dismissed?: boolean | null } | null } | null };

export type SubReactionSubscriptionVariables = Exact<{ [key: string]: never; }>;


export type SubReactionSubscription = { __typename?: 'Subscription', subReaction?: { __typename?: 'Reaction', id: string, emoji?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, message?: { __typename?: 'Message', id: string } | null } | null };

export type SubGithubInstallationSubscriptionVariables = Exact<{ [key: string]: never; }>;


export type SubGithubInstallationSubscription = { __typename?: 'Subscription', subGithubInstallation?: { __typename?: 'GithubInstallation', id: string, installationId?: number | null, accountLogin?: string | null, accountId?: number | null, targetType?: string | null, syncPrStatus?: boolean | null, autoLinkByTaskId?: boolean | null, createTasksFromIssues?: boolean | null, issuesProjectId?: string | null, createdAt?: string | null, updatedAt?: string | null, repositories?: Array<{ __typename?: 'GithubRepository', id: string, fullName?: string | null, htmlUrl?: string | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null }> | null } | null };

export type TagDataFragment = { __typename?: 'Tag', id: string, name?: string | null, color?: string | null, isSprint?: boolean | null };

export type GetTagsQueryVariables = Exact<{
  project?: InputMaybe<Scalars['ID']['input']>;
}>;


export type GetTagsQuery = { __typename?: 'Query', getTags?: Array<{ __typename?: 'Tag', id: string, name?: string | null, color?: string | null, isSprint?: boolean | null } | null> | null };

export type TaskDataFragment = { __typename?: 'Task', id: string, idCode?: string | null, name?: string | null, letter?: string | null, hasYjsState?: boolean | null, route?: string | null, color?: string | null, positionSection?: number | null, positionDuedate?: number | null, positionAsignee?: number | null, userPosition?: number | null, updated?: string | null, unread?: number | null, updatedAt?: string | null, cover?: string | null, description?: string | null, lastMessage?: string | null, deadline?: string | null, priority?: number | null, state?: string | null, completedAt?: string | null, recurrentFrequency?: string | null, recurrentAmount?: number | null, createdAt?: string | null, totalTrackedTime?: number | null, length?: { __typename?: 'Length', minutes?: number | null, hours?: number | null, days?: number | null, weeks?: number | null } | null, parentTask?: { __typename?: 'Task', id: string, name?: string | null } | null, sprint?: { __typename?: 'Tag', id: string } | null, tags?: Array<{ __typename?: 'Tag', id: string }> | null, stateProject?: { __typename?: 'StateProject', id: string, icon?: number | null, value?: string | null } | null, files?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null }> | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, followers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null, githubLinks?: Array<{ __typename?: 'GithubLink', id: string, type?: string | null, githubId?: string | null, number?: number | null, title?: string | null, url?: string | null, branch?: string | null, state?: string | null, metadata?: unknown | null, createdAt?: string | null }> | null, trackingTimes?: Array<{ __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null };

export type GetTasksQueryVariables = Exact<{
  project?: InputMaybe<Scalars['ID']['input']>;
}>;


export type GetTasksQuery = { __typename?: 'Query', getTasks?: Array<{ __typename?: 'Task', id: string, idCode?: string | null, name?: string | null, letter?: string | null, hasYjsState?: boolean | null, route?: string | null, color?: string | null, positionSection?: number | null, positionDuedate?: number | null, positionAsignee?: number | null, userPosition?: number | null, updated?: string | null, unread?: number | null, updatedAt?: string | null, cover?: string | null, description?: string | null, lastMessage?: string | null, deadline?: string | null, priority?: number | null, state?: string | null, completedAt?: string | null, recurrentFrequency?: string | null, recurrentAmount?: number | null, createdAt?: string | null, totalTrackedTime?: number | null, length?: { __typename?: 'Length', minutes?: number | null, hours?: number | null, days?: number | null, weeks?: number | null } | null, parentTask?: { __typename?: 'Task', id: string, name?: string | null } | null, sprint?: { __typename?: 'Tag', id: string } | null, tags?: Array<{ __typename?: 'Tag', id: string }> | null, stateProject?: { __typename?: 'StateProject', id: string, icon?: number | null, value?: string | null } | null, files?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null }> | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, followers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null, githubLinks?: Array<{ __typename?: 'GithubLink', id: string, type?: string | null, githubId?: string | null, number?: number | null, title?: string | null, url?: string | null, branch?: string | null, state?: string | null, metadata?: unknown | null, createdAt?: string | null }> | null, trackingTimes?: Array<{ __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null } | null> | null };

export type GetTaskQueryVariables = Exact<{
  id: Scalars['ID']['input'];
}>;


export type GetTaskQuery = { __typename?: 'Query', getTask?: { __typename?: 'Task', id: string, idCode?: string | null, name?: string | null, letter?: string | null, hasYjsState?: boolean | null, route?: string | null, color?: string | null, positionSection?: number | null, positionDuedate?: number | null, positionAsignee?: number | null, userPosition?: number | null, updated?: string | null, unread?: number | null, updatedAt?: string | null, cover?: string | null, description?: string | null, lastMessage?: string | null, deadline?: string | null, priority?: number | null, state?: string | null, completedAt?: string | null, recurrentFrequency?: string | null, recurrentAmount?: number | null, createdAt?: string | null, totalTrackedTime?: number | null, length?: { __typename?: 'Length', minutes?: number | null, hours?: number | null, days?: number | null, weeks?: number | null } | null, parentTask?: { __typename?: 'Task', id: string, name?: string | null } | null, sprint?: { __typename?: 'Tag', id: string } | null, tags?: Array<{ __typename?: 'Tag', id: string }> | null, stateProject?: { __typename?: 'StateProject', id: string, icon?: number | null, value?: string | null } | null, files?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null }> | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, followers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null, githubLinks?: Array<{ __typename?: 'GithubLink', id: string, type?: string | null, githubId?: string | null, number?: number | null, title?: string | null, url?: string | null, branch?: string | null, state?: string | null, metadata?: unknown | null, createdAt?: string | null }> | null, trackingTimes?: Array<{ __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null } | null };

export type SetTaskMutationVariables = Exact<{
  id?: InputMaybe<Scalars['ID']['input']>;
  stateProject?: InputMaybe<Scalars['ID']['input']>;
  name: Scalars['String']['input'];
  yjsState?: InputMaybe<Scalars['Uint8Array']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  color?: InputMaybe<Scalars['String']['input']>;
  sprint?: InputMaybe<Scalars['ID']['input']>;
  users?: InputMaybe<Array<Scalars['ID']['input']> | Scalars['ID']['input']>;
  logo?: InputMaybe<Scalars['String']['input']>;
  cover?: InputMaybe<Scalars['String']['input']>;
  length?: InputMaybe<LengthInput>;
  files?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>> | InputMaybe<Scalars['ID']['input']>>;
  deadline?: InputMaybe<Scalars['DateTime']['input']>;
  priority?: InputMaybe<Scalars['Int']['input']>;
  tags?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>> | InputMaybe<Scalars['ID']['input']>>;
  parentTask?: InputMaybe<Scalars['ID']['input']>;
  positionSection?: InputMaybe<Scalars['Float']['input']>;
  positionAsignee?: InputMaybe<Scalars['Float']['input']>;
  positionDuedate?: InputMaybe<Scalars['Float']['input']>;
  recurrentFrequency?: InputMaybe<Scalars['String']['input']>;
  recurrentAmount?: InputMaybe<Scalars['Int']['input']>;
}>;


export type SetTaskMutation = { __typename?: 'Mutation', setTask?: { __typename?: 'Task', id: string, idCode?: string | null, name?: string | null, letter?: string | null, hasYjsState?: boolean | null, route?: string | null, color?: string | null, positionSection?: number | null, positionDuedate?: number | null, positionAsignee?: number | null, userPosition?: number | null, updated?: string | null, unread?: number | null, updatedAt?: string | null, cover?: string | null, description?: string | null, lastMessage?: string | null, deadline?: string | null, priority?: number | null, state?: string | null, completedAt?: string | null, recurrentFrequency?: string | null, recurrentAmount?: number | null, createdAt?: string | null, totalTrackedTime?: number | null, length?: { __typename?: 'Length', minutes?: number | null, hours?: number | null, days?: number | null, weeks?: number | null } | null, parentTask?: { __typename?: 'Task', id: string, name?: string | null } | null, sprint?: { __typename?: 'Tag', id: string } | null, tags?: Array<{ __typename?: 'Tag', id: string }> | null, stateProject?: { __typename?: 'StateProject', id: string, icon?: number | null, value?: string | null } | null, files?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null }> | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, followers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null, githubLinks?: Array<{ __typename?: 'GithubLink', id: string, type?: string | null, githubId?: string | null, number?: number | null, title?: string | null, url?: string | null, branch?: string | null, state?: string | null, metadata?: unknown | null, createdAt?: string | null }> | null, trackingTimes?: Array<{ __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null } | null };

export type EdiTaskMutationVariables = Exact<{
  id: Scalars['ID']['input'];
  stateProject?: InputMaybe<Scalars['ID']['input']>;
  name?: InputMaybe<Scalars['String']['input']>;
  color?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  newproject?: InputMaybe<Scalars['ID']['input']>;
  users?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>> | InputMaybe<Scalars['ID']['input']>>;
  logo?: InputMaybe<Scalars['String']['input']>;
  cover?: InputMaybe<Scalars['String']['input']>;
  length?: InputMaybe<LengthInput>;
  deadline?: InputMaybe<Scalars['DateTime']['input']>;
  priority?: InputMaybe<Scalars['Int']['input']>;
  positionSection?: InputMaybe<Scalars['Float']['input']>;
  positionAsignee?: InputMaybe<Scalars['Float']['input']>;
  positionDuedate?: InputMaybe<Scalars['Float']['input']>;
  files?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>> | InputMaybe<Scalars['ID']['input']>>;
  tags?: InputMaybe<Array<InputMaybe<Scalars['ID']['input']>> | InputMaybe<Scalars['ID']['input']>>;
  sprint?: InputMaybe<Scalars['ID']['input']>;
  parentTask?: InputMaybe<Scalars['ID']['input']>;
  recurrentFrequency?: InputMaybe<Scalars['String']['input']>;
  recurrentAmount?: InputMaybe<Scalars['Int']['input']>;
}>;


export type EdiTaskMutation = { __typename?: 'Mutation', ediTask?: { __typename?: 'Task', id: string, idCode?: string | null, name?: string | null, letter?: string | null, hasYjsState?: boolean | null, route?: string | null, color?: string | null, positionSection?: number | null, positionDuedate?: number | null, positionAsignee?: number | null, userPosition?: number | null, updated?: string | null, unread?: number | null, updatedAt?: string | null, cover?: string | null, description?: string | null, lastMessage?: string | null, deadline?: string | null, priority?: number | null, state?: string | null, completedAt?: string | null, recurrentFrequency?: string | null, recurrentAmount?: number | null, createdAt?: string | null, totalTrackedTime?: number | null, length?: { __typename?: 'Length', minutes?: number | null, hours?: number | null, days?: number | null, weeks?: number | null } | null, parentTask?: { __typename?: 'Task', id: string, name?: string | null } | null, sprint?: { __typename?: 'Tag', id: string } | null, tags?: Array<{ __typename?: 'Tag', id: string }> | null, stateProject?: { __typename?: 'StateProject', id: string, icon?: number | null, value?: string | null } | null, files?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null }> | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, followers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null, githubLinks?: Array<{ __typename?: 'GithubLink', id: string, type?: string | null, githubId?: string | null, number?: number | null, title?: string | null, url?: string | null, branch?: string | null, state?: string | null, metadata?: unknown | null, createdAt?: string | null }> | null, trackingTimes?: Array<{ __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null } | null };

export type DelTaskMutationVariables = Exact<{
  task: Scalars['ID']['input'];
  delSubtasks?: InputMaybe<Scalars['Boolean']['input']>;
}>;


export type DelTaskMutation = { __typename?: 'Mutation', delTask?: { __typename?: 'Task', id: string, parentTask?: { __typename?: 'Task', id: string } | null } | null };

export type DuplicateTaskMutationVariables = Exact<{
  id?: InputMaybe<Scalars['ID']['input']>;
  task: Scalars['ID']['input'];
}>;


export type DuplicateTaskMutation = { __typename?: 'Mutation', duplicateTask?: { __typename?: 'Task', id: string, idCode?: string | null, name?: string | null, letter?: string | null, hasYjsState?: boolean | null, route?: string | null, color?: string | null, positionSection?: number | null, positionDuedate?: number | null, positionAsignee?: number | null, userPosition?: number | null, updated?: string | null, unread?: number | null, updatedAt?: string | null, cover?: string | null, description?: string | null, lastMessage?: string | null, deadline?: string | null, priority?: number | null, state?: string | null, completedAt?: string | null, recurrentFrequency?: string | null, recurrentAmount?: number | null, createdAt?: string | null, totalTrackedTime?: number | null, length?: { __typename?: 'Length', minutes?: number | null, hours?: number | null, days?: number | null, weeks?: number | null } | null, parentTask?: { __typename?: 'Task', id: string, name?: string | null } | null, sprint?: { __typename?: 'Tag', id: string } | null, tags?: Array<{ __typename?: 'Tag', id: string }> | null, stateProject?: { __typename?: 'StateProject', id: string, icon?: number | null, value?: string | null } | null, files?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null }> | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, followers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null, githubLinks?: Array<{ __typename?: 'GithubLink', id: string, type?: string | null, githubId?: string | null, number?: number | null, title?: string | null, url?: string | null, branch?: string | null, state?: string | null, metadata?: unknown | null, createdAt?: string | null }> | null, trackingTimes?: Array<{ __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null } | null };

export type FollowTaskMutationVariables = Exact<{
  task: Scalars['ID']['input'];
}>;


export type FollowTaskMutation = { __typename?: 'Mutation', followTask?: { __typename?: 'Task', id: string, idCode?: string | null, name?: string | null, letter?: string | null, hasYjsState?: boolean | null, route?: string | null, color?: string | null, positionSection?: number | null, positionDuedate?: number | null, positionAsignee?: number | null, userPosition?: number | null, updated?: string | null, unread?: number | null, updatedAt?: string | null, cover?: string | null, description?: string | null, lastMessage?: string | null, deadline?: string | null, priority?: number | null, state?: string | null, completedAt?: string | null, recurrentFrequency?: string | null, recurrentAmount?: number | null, createdAt?: string | null, totalTrackedTime?: number | null, length?: { __typename?: 'Length', minutes?: number | null, hours?: number | null, days?: number | null, weeks?: number | null } | null, parentTask?: { __typename?: 'Task', id: string, name?: string | null } | null, sprint?: { __typename?: 'Tag', id: string } | null, tags?: Array<{ __typename?: 'Tag', id: string }> | null, stateProject?: { __typename?: 'StateProject', id: string, icon?: number | null, value?: string | null } | null, files?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null }> | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, followers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null, githubLinks?: Array<{ __typename?: 'GithubLink', id: string, type?: string | null, githubId?: string | null, number?: number | null, title?: string | null, url?: string | null, branch?: string | null, state?: string | null, metadata?: unknown | null, createdAt?: string | null }> | null, trackingTimes?: Array<{ __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null } | null };

export type UnfollowTaskMutationVariables = Exact<{
  task: Scalars['ID']['input'];
}>;


export type UnfollowTaskMutation = { __typename?: 'Mutation', unfollowTask?: { __typename?: 'Task', id: string, idCode?: string | null, name?: string | null, letter?: string | null, hasYjsState?: boolean | null, route?: string | null, color?: string | null, positionSection?: number | null, positionDuedate?: number | null, positionAsignee?: number | null, userPosition?: number | null, updated?: string | null, unread?: number | null, updatedAt?: string | null, cover?: string | null, description?: string | null, lastMessage?: string | null, deadline?: string | null, priority?: number | null, state?: string | null, completedAt?: string | null, recurrentFrequency?: string | null, recurrentAmount?: number | null, createdAt?: string | null, totalTrackedTime?: number | null, length?: { __typename?: 'Length', minutes?: number | null, hours?: number | null, days?: number | null, weeks?: number | null } | null, parentTask?: { __typename?: 'Task', id: string, name?: string | null } | null, sprint?: { __typename?: 'Tag', id: string } | null, tags?: Array<{ __typename?: 'Tag', id: string }> | null, stateProject?: { __typename?: 'StateProject', id: string, icon?: number | null, value?: string | null } | null, files?: Array<{ __typename?: 'File', id: string, name?: string | null, type?: string | null, shared?: boolean | null, size?: number | null, url?: string | null, base64?: string | null, duration?: number | null, location?: string | null, category?: string | null, createdAt?: string | null, folder?: { __typename?: 'Folder', id: string } | null, author?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null, project?: { __typename?: 'Project', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, task?: { __typename?: 'Task', id: string } | null }> | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, followers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null, project?: { __typename?: 'Project', id: string, name?: string | null } | null, githubLinks?: Array<{ __typename?: 'GithubLink', id: string, type?: string | null, githubId?: string | null, number?: number | null, title?: string | null, url?: string | null, branch?: string | null, state?: string | null, metadata?: unknown | null, createdAt?: string | null }> | null, trackingTimes?: Array<{ __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null }> | null } | null };

export type UpdateSubtaskPositionMutationVariables = Exact<{
  task: Scalars['ID']['input'];
  position: Scalars['Float']['input'];
}>;


export type UpdateSubtaskPositionMutation = { __typename?: 'Mutation', updateSubtaskPosition?: boolean | null };

export type UpdateTaskPositionsMutationVariables = Exact<{
  field: Scalars['String']['input'];
  ids: Array<Scalars['ID']['input']> | Scalars['ID']['input'];
  positions: Array<Scalars['Float']['input']> | Scalars['Float']['input'];
}>;


export type UpdateTaskPositionsMutation = { __typename?: 'Mutation', updateTaskPositions?: boolean | null };

export type TeamDataFragment = { __typename?: 'Team', id: string, logo?: string | null, url?: string | null, name?: string | null, storage?: number | null, ambientAnswers?: boolean | null, brainMention?: boolean | null, reportsAi?: boolean | null, createdAt?: string | null, onboarding?: { __typename?: 'TeamOnboarding', role?: string | null, teamSize?: string | null, workType?: Array<string> | null, currentTools?: Array<string> | null, interestedFeatures?: Array<string> | null, setupWorkspace?: boolean | null, configureWorkspace?: boolean | null, initialModal?: boolean | null, createdAt?: string | null, updatedAt?: string | null } | null, users?: Array<{ __typename?: 'User', id: string }> | null, invited?: Array<{ __typename?: 'User', id: string, email?: string | null, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null };

export type GetTeamQueryVariables = Exact<{ [key: string]: never; }>;


export type GetTeamQuery = { __typename?: 'Query', getTeam?: { __typename?: 'Team', id: string, logo?: string | null, url?: string | null, name?: string | null, storage?: number | null, ambientAnswers?: boolean | null, brainMention?: boolean | null, reportsAi?: boolean | null, createdAt?: string | null, onboarding?: { __typename?: 'TeamOnboarding', role?: string | null, teamSize?: string | null, workType?: Array<string> | null, currentTools?: Array<string> | null, interestedFeatures?: Array<string> | null, setupWorkspace?: boolean | null, configureWorkspace?: boolean | null, initialModal?: boolean | null, createdAt?: string | null, updatedAt?: string | null } | null, users?: Array<{ __typename?: 'User', id: string }> | null, invited?: Array<{ __typename?: 'User', id: string, email?: string | null, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null } | null };

export type GetTeamsQueryVariables = Exact<{ [key: string]: never; }>;


export type GetTeamsQuery = { __typename?: 'Query', getTeams?: Array<{ __typename?: 'Team', id: string, logo?: string | null, url?: string | null, name?: string | null, storage?: number | null, ambientAnswers?: boolean | null, brainMention?: boolean | null, reportsAi?: boolean | null, createdAt?: string | null, onboarding?: { __typename?: 'TeamOnboarding', role?: string | null, teamSize?: string | null, workType?: Array<string> | null, currentTools?: Array<string> | null, interestedFeatures?: Array<string> | null, setupWorkspace?: boolean | null, configureWorkspace?: boolean | null, initialModal?: boolean | null, createdAt?: string | null, updatedAt?: string | null } | null, users?: Array<{ __typename?: 'User', id: string }> | null, invited?: Array<{ __typename?: 'User', id: string, email?: string | null, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null } | null> | null };

export type GetTeamDataQueryVariables = Exact<{
  file?: InputMaybe<Scalars['ID']['input']>;
  doc?: InputMaybe<Scalars['ID']['input']>;
  meetingroom?: InputMaybe<Scalars['ID']['input']>;
}>;


export type GetTeamDataQuery = { __typename?: 'Query', getTeamData?: { __typename?: 'Team', id: string, logo?: string | null, name?: string | null } | null };

export type SetTeamMutationVariables = Exact<{
  name?: InputMaybe<Scalars['String']['input']>;
  logo?: InputMaybe<Scalars['String']['input']>;
}>;


export type SetTeamMutation = { __typename?: 'Mutation', setTeam?: { __typename?: 'Team', id: string, logo?: string | null, url?: string | null, name?: string | null, storage?: number | null, ambientAnswers?: boolean | null, brainMention?: boolean | null, reportsAi?: boolean | null, createdAt?: string | null, onboarding?: { __typename?: 'TeamOnboarding', role?: string | null, teamSize?: string | null, workType?: Array<string> | null, currentTools?: Array<string> | null, interestedFeatures?: Array<string> | null, setupWorkspace?: boolean | null, configureWorkspace?: boolean | null, initialModal?: boolean | null, createdAt?: string | null, updatedAt?: string | null } | null, users?: Array<{ __typename?: 'User', id: string }> | null, invited?: Array<{ __typename?: 'User', id: string, email?: string | null, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null } | null };

export type UpdateTeamMutationVariables = Exact<{
  team: Scalars['ID']['input'];
  logo?: InputMaybe<Scalars['String']['input']>;
  url?: InputMaybe<Scalars['String']['input']>;
  name?: InputMaybe<Scalars['String']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
  user?: InputMaybe<Scalars['ID']['input']>;
  kick?: InputMaybe<Scalars['ID']['input']>;
  ambientAnswers?: InputMaybe<Scalars['Boolean']['input']>;
  brainMention?: InputMaybe<Scalars['Boolean']['input']>;
  reportsAi?: InputMaybe<Scalars['Boolean']['input']>;
}>;


export type UpdateTeamMutation = { __typename?: 'Mutation', updateTeam?: { __typename?: 'Team', id: string, logo?: string | null, url?: string | null, name?: string | null, storage?: number | null, ambientAnswers?: boolean | null, brainMention?: boolean | null, reportsAi?: boolean | null, createdAt?: string | null, onboarding?: { __typename?: 'TeamOnboarding', role?: string | null, teamSize?: string | null, workType?: Array<string> | null, currentTools?: Array<string> | null, interestedFeatures?: Array<string> | null, setupWorkspace?: boolean | null, configureWorkspace?: boolean | null, initialModal?: boolean | null, createdAt?: string | null, updatedAt?: string | null } | null, users?: Array<{ __typename?: 'User', id: string }> | null, invited?: Array<{ __typename?: 'User', id: string, email?: string | null, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null } | null };

export type LeaveTeamMutationVariables = Exact<{
  team: Scalars['ID']['input'];
}>;


export type LeaveTeamMutation = { __typename?: 'Mutation', leaveTeam?: { __typename?: 'Team', id: string, logo?: string | null, url?: string | null, name?: string | null, storage?: number | null, ambientAnswers?: boolean | null, brainMention?: boolean | null, reportsAi?: boolean | null, createdAt?: string | null, onboarding?: { __typename?: 'TeamOnboarding', role?: string | null, teamSize?: string | null, workType?: Array<string> | null, currentTools?: Array<string> | null, interestedFeatures?: Array<string> | null, setupWorkspace?: boolean | null, configureWorkspace?: boolean | null, initialModal?: boolean | null, createdAt?: string | null, updatedAt?: string | null } | null, users?: Array<{ __typename?: 'User', id: string }> | null, invited?: Array<{ __typename?: 'User', id: string, email?: string | null, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null } | null };

export type AddUserTeamMutationVariables = Exact<{
  text?: InputMaybe<Scalars['String']['input']>;
  email?: InputMaybe<Scalars['String']['input']>;
  id?: InputMaybe<Scalars['ID']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
}>;


export type AddUserTeamMutation = { __typename?: 'Mutation', addUserTeam?: { __typename?: 'Team', id: string, logo?: string | null, url?: string | null, name?: string | null, storage?: number | null, ambientAnswers?: boolean | null, brainMention?: boolean | null, reportsAi?: boolean | null, createdAt?: string | null, onboarding?: { __typename?: 'TeamOnboarding', role?: string | null, teamSize?: string | null, workType?: Array<string> | null, currentTools?: Array<string> | null, interestedFeatures?: Array<string> | null, setupWorkspace?: boolean | null, configureWorkspace?: boolean | null, initialModal?: boolean | null, createdAt?: string | null, updatedAt?: string | null } | null, users?: Array<{ __typename?: 'User', id: string }> | null, invited?: Array<{ __typename?: 'User', id: string, email?: string | null, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null } | null };

export type RemoveUserTeamMutationVariables = Exact<{
  user: Scalars['ID']['input'];
  team: Scalars['ID']['input'];
}>;


export type RemoveUserTeamMutation = { __typename?: 'Mutation', removeUserTeam?: { __typename?: 'Team', id: string, logo?: string | null, url?: string | null, name?: string | null, storage?: number | null, ambientAnswers?: boolean | null, brainMention?: boolean | null, reportsAi?: boolean | null, createdAt?: string | null, onboarding?: { __typename?: 'TeamOnboarding', role?: string | null, teamSize?: string | null, workType?: Array<string> | null, currentTools?: Array<string> | null, interestedFeatures?: Array<string> | null, setupWorkspace?: boolean | null, configureWorkspace?: boolean | null, initialModal?: boolean | null, createdAt?: string | null, updatedAt?: string | null } | null, users?: Array<{ __typename?: 'User', id: string }> | null, invited?: Array<{ __typename?: 'User', id: string, email?: string | null, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null } | null };

export type ConfigureWorkspaceMutationVariables = Exact<{
  team: Scalars['ID']['input'];
  onboarding: TeamOnboardingInput;
}>;


export type ConfigureWorkspaceMutation = { __typename?: 'Mutation', configureWorkspace?: { __typename?: 'Team', id: string, logo?: string | null, url?: string | null, name?: string | null, storage?: number | null, ambientAnswers?: boolean | null, brainMention?: boolean | null, reportsAi?: boolean | null, createdAt?: string | null, onboarding?: { __typename?: 'TeamOnboarding', role?: string | null, teamSize?: string | null, workType?: Array<string> | null, currentTools?: Array<string> | null, interestedFeatures?: Array<string> | null, setupWorkspace?: boolean | null, configureWorkspace?: boolean | null, initialModal?: boolean | null, createdAt?: string | null, updatedAt?: string | null } | null, users?: Array<{ __typename?: 'User', id: string }> | null, invited?: Array<{ __typename?: 'User', id: string, email?: string | null, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null } | null };

export type TrackingTimeDataFragment = { __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null };

export type AddTimeEntryMutationVariables = Exact<{
  task: Scalars['ID']['input'];
  duration: Scalars['Int']['input'];
  description?: InputMaybe<Scalars['String']['input']>;
  startTime: Scalars['DateTime']['input'];
  id: Scalars['ID']['input'];
}>;


export type AddTimeEntryMutation = { __typename?: 'Mutation', addTimeEntry?: { __typename?: 'TrackingTime', id: string, duration?: number | null, startTime?: string | null, description?: string | null, createdAt?: string | null, user?: { __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null } | null } | null };

export type RemoveTimeEntryMutationVariables = Exact<{
  id: Scalars['ID']['input'];
}>;


export type RemoveTimeEntryMutation = { __typename?: 'Mutation', removeTimeEntry?: { __typename?: 'TrackingTime', id: string } | null };

export type UserDataFragment = { __typename?: 'User', id: string, email?: string | null, language?: string | null, theme?: string | null, firstname?: string | null, lastname?: string | null, role?: string | null, profileImg?: string | null, logged?: boolean | null, login?: string | null, createdAt?: string | null, deviceId?: string | null, settings?: Array<{ __typename?: 'Setting', id: string, name?: string | null, active?: boolean | null }> | null, onboardingChecklist?: { __typename?: 'OnboardingChecklist', learnBasics?: boolean | null, inviteTeam?: boolean | null, joinCommunity?: boolean | null, checkoutAiAgents?: boolean | null, askAiForHelp?: boolean | null, downloadApp?: boolean | null, personalizePlatform?: boolean | null, dismissed?: boolean | null } | null };

export type GetUserQueryVariables = Exact<{ [key: string]: never; }>;


export type GetUserQuery = { __typename?: 'Query', getUser?: { __typename?: 'User', id: string, email?: string | null, language?: string | null, theme?: string | null, firstname?: string | null, lastname?: string | null, role?: string | null, profileImg?: string | null, logged?: boolean | null, login?: string | null, createdAt?: string | null, deviceId?: string | null, settings?: Array<{ __typename?: 'Setting', id: string, name?: string | null, active?: boolean | null }> | null, onboardingChecklist?: { __typename?: 'OnboardingChecklist', learnBasics?: boolean | null, inviteTeam?: boolean | null, joinCommunity?: boolean | null, checkoutAiAgents?: boolean | null, askAiForHelp?: boolean | null, downloadApp?: boolean | null, personalizePlatform?: boolean | null, dismissed?: boolean | null } | null } | null };

export type GetUsersQueryVariables = Exact<{
  project?: InputMaybe<Scalars['ID']['input']>;
  task?: InputMaybe<Scalars['ID']['input']>;
  auth?: InputMaybe<Scalars['Boolean']['input']>;
}>;


export type GetUsersQuery = { __typename?: 'Query', getUsers?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null, email?: string | null, isAuth?: boolean | null } | null> | null };

export type GetUserBasicQueryVariables = Exact<{
  id: Scalars['ID']['input'];
}>;


export type GetUserBasicQuery = { __typename?: 'Query', getUserBasic?: { __typename?: 'User', id: string, email?: string | null } | null };

export type EdiUserMutationVariables = Exact<{
  id: Scalars['ID']['input'];
  resume?: InputMaybe<FileInput>;
  currency?: InputMaybe<Scalars['String']['input']>;
  rate?: InputMaybe<Scalars['Int']['input']>;
  firstname?: InputMaybe<Scalars['String']['input']>;
  lastname?: InputMaybe<Scalars['String']['input']>;
  description?: InputMaybe<Scalars['String']['input']>;
  email?: InputMaybe<Scalars['String']['input']>;
  password?: InputMaybe<Scalars['String']['input']>;
  currentPassword?: InputMaybe<Scalars['String']['input']>;
  profileImg?: InputMaybe<Scalars['String']['input']>;
  role?: InputMaybe<Scalars['String']['input']>;
  project?: InputMaybe<Scalars['ID']['input']>;
  theme?: InputMaybe<Scalars['String']['input']>;
  onboardingChecklist?: InputMaybe<OnboardingChecklistInput>;
}>;


export type EdiUserMutation = { __typename?: 'Mutation', ediUser?: { __typename?: 'User', id: string, email?: string | null, language?: string | null, theme?: string | null, firstname?: string | null, lastname?: string | null, role?: string | null, profileImg?: string | null, logged?: boolean | null, login?: string | null, createdAt?: string | null, deviceId?: string | null, settings?: Array<{ __typename?: 'Setting', id: string, name?: string | null, active?: boolean | null }> | null, onboardingChecklist?: { __typename?: 'OnboardingChecklist', learnBasics?: boolean | null, inviteTeam?: boolean | null, joinCommunity?: boolean | null, checkoutAiAgents?: boolean | null, askAiForHelp?: boolean | null, downloadApp?: boolean | null, personalizePlatform?: boolean | null, dismissed?: boolean | null } | null } | null };

export type SetSettingMutationVariables = Exact<{
  id?: InputMaybe<Scalars['ID']['input']>;
  name: Scalars['String']['input'];
  active: Scalars['Boolean']['input'];
  type?: InputMaybe<Scalars['String']['input']>;
}>;


export type SetSettingMutation = { __typename?: 'Mutation', setSetting?: { __typename?: 'Setting', id: string, name?: string | null, active?: boolean | null } | null };

export type EdiUserLanguageMutationVariables = Exact<{
  id: Scalars['ID']['input'];
  language?: InputMaybe<Scalars['String']['input']>;
  type?: InputMaybe<Scalars['String']['input']>;
}>;


export type EdiUserLanguageMutation = { __typename?: 'Mutation', ediUserLanguage?: { __typename?: 'User', id: string } | null };

export type VideocallDataFragment = { __typename?: 'Videocall', id: string, name?: string | null, createdAt?: string | null, updatedAt?: string | null, finishedAt?: string | null, meetingroom?: { __typename?: 'Meetingroom', id: string } | null, project?: { __typename?: 'Project', id: string } | null, task?: { __typename?: 'Task', id: string } | null, privat?: { __typename?: 'Privat', id: string } | null, meeting?: { __typename?: 'Meeting', meetingId?: string | null, externalMeetingId?: string | null, mediaRegion?: string | null, mediaPlacement?: { __typename?: 'MediaPlacement', audioHostUrl?: string | null, screenDataUrl?: string | null, screenSharingUrl?: string | null, screenViewingUrl?: string | null, signalingUrl?: string | null, turnControlUrl?: string | null } | null } | null, attendee?: { __typename?: 'Attendee', attendeeId?: string | null, joinToken?: string | null, externalUserId?: string | null } | null, users?: Array<{ __typename?: 'User', id: string, firstname?: string | null, lastname?: string | null, profileImg?: string | null }> | null };

export type SetTagMutationVariables = Exact<{
  name: Scalars['String']['input'];
  project: Scalars['ID']['input'];
  isSprint?: InputMaybe<Scalars['Boolean']['input']>;
  color?: InputMaybe<Scalars['String']['input']>;
}>;


export type SetTagMutation = { __typename?: 'Mutation', setTag?: { __typename?: 'Tag', id: string, name?: string | null, color?: string | null, isSprint?: boolean | null } | null };

import type { UserRecord } from "../records.js";

// Shapes of the task records as the resolvers return them (the client's
// `taskData` selection).

export interface LengthRecord {
  minutes: number;
  hours: number;
  days: number;
  weeks: number;
}

export interface StateRecord {
  id: string;
  value: string;
  position: number;
  icon: number;
}

export interface TaskFileRecord {
  id: string;
  name: string;
  type: string | null;
  shared: boolean;
  size: number;
  url: string | null;
  base64: string | null;
  duration: number | null;
  location: string | null;
  category: string | null;
  folder: { id: string } | null;
  author: UserRecord | null;
  project: { id: string } | null;
  privat: { id: string } | null;
  task: { id: string } | null;
  createdAt: string;
}

export interface TrackingTimeRecord {
  id: string;
  /** Seconds. */
  duration: number;
  description: string | null;
  startTime: string;
  createdAt: string;
  user: UserRecord | null;
  task: { id: string };
}

export interface TaskRecord {
  id: string;
  idCode: string | null;
  name: string;
  letter: string;
  logo: null;
  hasYjsState: boolean;
  route: string;
  color: string;
  cover: string | null;
  description: string | null;
  positionSection: number | null;
  positionAsignee: number | null;
  positionDuedate: number | null;
  userPosition: number | null;
  stateProject: StateRecord | null;
  state: string | null;
  priority: number | null;
  deadline: string | null;
  completedAt: string | null;
  length: LengthRecord;
  recurrentFrequency: string | null;
  recurrentAmount: number | null;
  parentTask: { id: string; name: string } | null;
  sprint: { id: string } | null;
  tags: { id: string }[];
  users: UserRecord[];
  followers: UserRecord[];
  project: { id: string; name: string };
  files: TaskFileRecord[];
  trackingTimes: TrackingTimeRecord[];
  totalTrackedTime: number;
  githubLinks: never[];
  updated: string | null;
  unread: number;
  lastMessage: string | null;
  updatedAt: string;
  createdAt: string;
}

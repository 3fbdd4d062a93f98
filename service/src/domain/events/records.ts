import type { UserRecord } from "../records.js";

export type EventStatus = "invited" | "accepted" | "rejected";

/** How the store spells an event that does not repeat; clients send and read "". */
export const NO_REPETITION = "No";

export interface EventRecord {
  id: string;
  title: string;
  description: string | null;
  startDate: string;
  endDate: string;
  type: string | null;
  recurring: string;
  meet: { id: string } | null;
  team: { id: string };
  author: UserRecord | null;
  usersInvited: UserRecord[];
  usersAccepted: UserRecord[];
  usersRejected: UserRecord[];
  guests: string[];
  location: string | null;
  project: { id: string } | null;
  createdAt: string;
  updatedAt: string;
}

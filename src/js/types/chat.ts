import type { ChatKind } from "@/js/utils/records";
import type { File, UserRef } from "./records";

export type { ChatKind, ChatScopeKey } from "@/js/utils/records";

/** One entry of the combined chat list: a space, a task chat, a private chat, a room or an AI chat. */
export interface ChatItemType {
  id: string;
  name: string;
  type: ChatKind;
  logo?: string | null;
  color?: string | null;
  nameProject?: string | null;
  isPersonal?: boolean;
  inactive?: boolean;
  isOptimistic?: boolean;
  unread?: number;
  /** ISO date-time of the newest message. */
  lastMessage?: string | null;
  created?: string | null;
  update?: string | null;
  files?: File[];
  /** The owning space. */
  project?: {
    id: string;
    name?: string | null;
    isPersonal?: boolean | null;
    logo?: string | null;
    color?: string | null;
    users?: UserRef[] | null;
  } | null;
}

/** The scope of a chat or gallery, by the ids that name it. */
export interface ChatValues {
  project?: string;
  privat?: string;
  task?: string;
  meetingroom?: string;
  folder?: string;
  ai?: string;
  recent?: string;
}

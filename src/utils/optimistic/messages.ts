import type { MeetingroomData, MessageData, ReactionData } from "@/js/types/records";
import { generateUuid } from "@/js/utils/ids";
import { nowIso, pick, ref, refs, type Cached, type Maybe, type Vars } from "./shared";
import { tempMessageId, tempReactionId } from "./tempIds";

type Id = string;
type Related = Id | { id: Id; [field: string]: unknown };

export type OptimisticMeetingroom = MeetingroomData & { __typename: "Meetingroom" };
export type OptimisticMessage = MessageData & {
  __typename: "Message";
  parentId?: Id | null;
  deleted?: boolean;
};

export interface InitiateMeetingroomVariables {
  id: Id;
  project?: Maybe<Id>;
  name?: Maybe<string>;
  /** The current user. */
  author?: Maybe<{ id: Id; firstname?: Maybe<string> }>;
}

export function initiateMeetingroom(variables: InitiateMeetingroomVariables): {
  initiateMeetingroom: OptimisticMeetingroom;
} {
  const now = nowIso();
  const firstname = variables.author?.firstname ?? "";
  return {
    initiateMeetingroom: {
      __typename: "Meetingroom",
      id: variables.id,
      name: variables.name || `Meeting with ${firstname}`,
      author: ref("User", variables.author),
      lastMessage: null,
      unread: 0,
      updated: now,
      createdAt: now,
      updatedAt: now,
    },
  };
}

export interface EntityValues {
  type?: Maybe<string>;
  idMention?: Maybe<Id>;
  label?: Maybe<string>;
  start?: Maybe<number>;
  end?: Maybe<number>;
}

export interface SetMessageVariables {
  id?: Maybe<Id>;
  body?: Maybe<string>;
  type?: Maybe<string>;
  project?: Maybe<Related>;
  task?: Maybe<Related>;
  privat?: Maybe<Related>;
  meetingroom?: Maybe<Related>;
  file?: Maybe<Related>;
  entities?: Maybe<EntityValues[]>;
  parentId?: Maybe<Id>;
  /** The current user. */
  author?: Maybe<Related>;
}

type EntityData = NonNullable<MessageData["entities"]>[number];

function entities(values: Maybe<EntityValues[]>): EntityData[] {
  return (values ?? []).map((entity) => ({
    __typename: "Entity",
    id: generateUuid(),
    type: entity.type ?? null,
    idMention: entity.idMention ?? null,
    label: entity.label ?? null,
    start: entity.start ?? null,
    end: entity.end ?? null,
  }));
}

/**
 * A new message at the top of its chat. The chat, the author, the file and the
 * message replied to are references only: a message never renames or
 * recolours its space or task while it is sent.
 */
export function setMessage(variables: SetMessageVariables): { setMessage: OptimisticMessage } {
  const parent = ref("Message", variables.parentId);
  return {
    setMessage: {
      __typename: "Message",
      id: variables.id || tempMessageId(),
      body: variables.body ?? "",
      type: variables.type || "text",
      entities: entities(variables.entities),
      file: ref("File", variables.file),
      createdAt: nowIso(),
      author: ref("User", variables.author),
      privat: ref("Privat", variables.privat),
      project: ref("Project", variables.project),
      task: ref("Task", variables.task),
      meetingroom: ref("Meetingroom", variables.meetingroom),
      parent: parent as MessageData["parent"],
      parentId: parent?.id ?? null,
      replies: [],
      reactions: [],
    },
  };
}

/** A deleted message keeps its place, author and chat; only its content goes. */
export function delMessage(
  variables: { id: Id },
  cached?: Cached,
): { delMessage: OptimisticMessage } {
  const c = cached ?? null;
  const none: Vars = {};
  const author = ref("User", c?.author) ?? {
    __typename: "User" as const,
    id: "",
    firstname: "",
    lastname: "",
    profileImg: null,
  };
  return {
    delMessage: {
      __typename: "Message",
      id: variables.id,
      body: "",
      type: "text",
      author,
      file: null,
      createdAt: pick(none, c, "createdAt", nowIso()),
      privat: ref("Privat", c?.privat),
      project: ref("Project", c?.project),
      task: ref("Task", c?.task),
      meetingroom: ref("Meetingroom", c?.meetingroom),
      entities: [],
      reactions: refs("Reaction", c?.reactions) as MessageData["reactions"],
      parent: ref("Message", c?.parent) as MessageData["parent"],
      replies: refs("Message", c?.replies) as MessageData["replies"],
      deleted: true,
    },
  };
}

export type OptimisticReaction = ReactionData & { __typename: "Reaction" };

export function setReaction(
  variables: { messageId: Id; emoji: string },
  user: Maybe<{ id?: Maybe<Id> }>,
): { setReaction: OptimisticReaction } {
  return {
    setReaction: {
      __typename: "Reaction",
      id: tempReactionId(),
      emoji: variables.emoji,
      createdAt: nowIso(),
      user: ref("User", user?.id ?? null),
      message: ref("Message", variables.messageId),
    },
  };
}

export function delReaction(variables: { id: Id }): {
  delReaction: { __typename: "Reaction"; id: Id; message: { __typename: "Message"; id: string } };
} {
  return {
    delReaction: {
      __typename: "Reaction",
      id: variables.id,
      message: { __typename: "Message", id: "" },
    },
  };
}

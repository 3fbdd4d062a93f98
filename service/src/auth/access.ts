import type { Db } from "../db/database.js";
import { Messages, ServiceError, notFound } from "../errors.js";
import {
  CHAT_TYPENAMES,
  chatOfUser,
  type ChatRef,
  type ChatScope,
} from "../domain/chats/chat-scope.js";
import { roomOfTeam } from "../domain/chats/meetingrooms.js";
import { inPrivat } from "../domain/chats/privats.js";
import { visibleDoc, type DocRef } from "../domain/docs/docs.js";
import { visibleEvent, type EventRef } from "../domain/events/events.js";
import { visibleFile, type FileRef } from "../domain/files/files.js";
import { visibleFolder, type FolderRef } from "../domain/folders/folders.js";
import { placeOfMessage, type MessagePlace } from "../domain/messages/read.js";
import {
  memberSpace,
  memberSpaceOfTask,
  personalSpaceOf,
  type SpaceRef,
} from "../domain/spaces/membership.js";
import { tagSpace } from "../domain/tags/tags.js";
import { spacesOfStates } from "../domain/tasks/states.js";
import { spacesOfTasks } from "../domain/tasks/task-refs.js";
import { taskOfEntry } from "../domain/tasks/time-entries.js";
import { isActiveMember, type SharedItemOwner } from "../domain/teams/teams.js";
import type { SessionState } from "./sessions.js";

/** The signed-in caller: who they are and the team they are working in. */
export interface Viewer {
  userId: string;
  sessionId: string;
  /** The current team, if the user is still an active member of it. */
  teamId: string | null;
}

/**
 * The one place that decides what a caller may read or change. Every resolver
 * reaches records through these checks; a record the caller may not see is
 * reported exactly like one that does not exist.
 */
export class Access {
  // One look-up per request, shared by resolvers that ask at the same time.
  private resolved: Promise<Viewer | null> | undefined;

  constructor(
    private readonly db: Db,
    readonly session: SessionState,
  ) {}

  /** The caller, or null when there is no valid session. */
  optionalViewer(): Promise<Viewer | null> {
    this.resolved ??= this.lookUpViewer();
    return this.resolved;
  }

  private async lookUpViewer(): Promise<Viewer | null> {
    if (this.session.kind !== "valid") return null;
    const { id: sessionId, userId } = this.session.session;
    const row = await this.db
      .selectFrom("users as u")
      .leftJoin("team_members as tm", (join) =>
        join
          .onRef("tm.team_id", "=", "u.current_team_id")
          .onRef("tm.user_id", "=", "u.id")
          .on("tm.status", "=", "active"),
      )
      .select(["u.id", "tm.team_id as teamId"])
      .where("u.id", "=", userId)
      .executeTakeFirst();
    return row ? { userId, sessionId, teamId: row.teamId } : null;
  }

  /** The caller; without a valid session the texts the client reacts to. */
  async viewer(): Promise<Viewer> {
    const viewer = await this.optionalViewer();
    if (viewer) return viewer;
    if (this.session.kind === "none")
      throw new ServiceError(Messages.noAccessToken, "UNAUTHENTICATED");
    throw new ServiceError(Messages.tokenExpired, "UNAUTHENTICATED");
  }

  /** The caller's current team. */
  async team(): Promise<{ viewer: Viewer; teamId: string }> {
    const viewer = await this.viewer();
    if (!viewer.teamId) throw new ServiceError("No current team", "FORBIDDEN");
    return { viewer, teamId: viewer.teamId };
  }

  /** A team the caller is an active member of. */
  async memberTeam(teamId: string): Promise<string> {
    const viewer = await this.viewer();
    if (!(await isActiveMember(this.db, teamId, viewer.userId))) throw notFound("Team");
    return teamId;
  }

  /** A space of the caller's current team that the caller belongs to. */
  async space(projectId: string): Promise<SpaceRef> {
    const { viewer, teamId } = await this.team();
    const space = await memberSpace(this.db, projectId, viewer.userId);
    if (!space || space.teamId !== teamId) throw notFound("Project");
    return space;
  }

  /** The given space of the caller's, or without one their personal space. */
  async spaceOrPersonal(projectId: string | null | undefined): Promise<SpaceRef> {
    if (projectId) return this.space(projectId);
    const { viewer, teamId } = await this.team();
    const personal = await personalSpaceOf(this.db, viewer.userId, teamId);
    if (!personal) throw notFound("Project");
    return this.space(personal);
  }

  /** The space of a task the caller can see. */
  async spaceOfTask(taskId: string): Promise<SpaceRef> {
    const { viewer, teamId } = await this.team();
    const space = await memberSpaceOfTask(this.db, taskId, viewer.userId);
    if (!space || space.teamId !== teamId) throw notFound("Task");
    return space;
  }

  /** The space of a task state the caller can see. */
  async spaceOfState(stateId: string): Promise<SpaceRef> {
    return this.oneSpaceOf([stateId], "State", spacesOfStates, Messages.statesOfOneSpace);
  }

  /** The one space of several states, each of which the caller can see. */
  async spaceOfStates(stateIds: readonly string[]): Promise<SpaceRef> {
    return this.oneSpaceOf(stateIds, "State", spacesOfStates, Messages.statesOfOneSpace);
  }

  /** The one space of several tasks, each of which the caller can see. */
  async spaceOfTasks(taskIds: readonly string[]): Promise<SpaceRef> {
    return this.oneSpaceOf(taskIds, "Task", spacesOfTasks, Messages.tasksOfOneSpace);
  }

  /** The task of a time entry the caller can see, and its space. */
  async taskOfTimeEntry(entryId: string): Promise<{ taskId: string; space: SpaceRef }> {
    const { viewer, teamId } = await this.team();
    const taskId = await taskOfEntry(this.db, entryId);
    const space = taskId ? await memberSpaceOfTask(this.db, taskId, viewer.userId) : null;
    if (!taskId || !space || space.teamId !== teamId) throw notFound("Time entry");
    return { taskId, space };
  }

  /**
   * The space all of `ids` belong to. An id the caller cannot see is not
   * found; records of two spaces the caller can see are refused with `mixed`.
   */
  private async oneSpaceOf(
    ids: readonly string[],
    kind: string,
    spacesOf: (db: Db, ids: readonly string[]) => Promise<Map<string, string>>,
    mixed: string,
  ): Promise<SpaceRef> {
    const { viewer, teamId } = await this.team();
    const found = await spacesOf(this.db, ids);
    const spaces: SpaceRef[] = [];
    for (const projectId of new Set(ids.map((id) => found.get(id)))) {
      const space = projectId ? await memberSpace(this.db, projectId, viewer.userId) : null;
      if (!space || space.teamId !== teamId) throw notFound(kind);
      spaces.push(space);
    }
    if (spaces.length !== 1) throw new ServiceError(mixed);
    return spaces[0];
  }

  // Chats and messages.

  /** A chat of the current team that the caller may read and write. */
  async chat(scope: ChatScope): Promise<ChatRef> {
    const { viewer, teamId } = await this.team();
    const chat = await chatOfUser(this.db, scope, viewer.userId, teamId);
    if (!chat) throw notFound(CHAT_TYPENAMES[scope.kind]);
    return chat;
  }

  /** A live message in a chat the caller may use. */
  async message(messageId: string): Promise<{ place: MessagePlace; chat: ChatRef }> {
    const { viewer, teamId } = await this.team();
    const place = await placeOfMessage(this.db, messageId);
    const chat = place && (await chatOfUser(this.db, place.scope, viewer.userId, teamId));
    if (!place || !chat) throw notFound("Message");
    return { place, chat };
  }

  /** The space of a tag or list the caller can see. */
  async spaceOfTag(tagId: string): Promise<SpaceRef> {
    const { viewer, teamId } = await this.team();
    const projectId = await tagSpace(this.db, tagId);
    const space = projectId ? await memberSpace(this.db, projectId, viewer.userId) : null;
    if (!space || space.teamId !== teamId) throw notFound("Tag");
    return space;
  }

  /**
   * The team whose face (logo, name) may be shown for a file, doc or room:
   * anyone may see it for a shared item, members of the team for any item.
   */
  async sharedItemTeam(owner: SharedItemOwner | null): Promise<string | null> {
    if (!owner) return null;
    if (owner.shared) return owner.teamId;
    const viewer = await this.optionalViewer();
    return viewer && (await isActiveMember(this.db, owner.teamId, viewer.userId))
      ? owner.teamId
      : null;
  }

  // Folders, files and docs: members of their space (a file of a private chat:
  // members of the chat) in the caller's current team. Events: their author
  // and participants, in the caller's current team.

  async folder(folderId: string): Promise<FolderRef> {
    const { viewer, teamId } = await this.team();
    const folder = await visibleFolder(this.db, folderId, viewer.userId, teamId);
    if (!folder) throw notFound("Folder");
    return folder;
  }

  async file(fileId: string): Promise<FileRef> {
    const { viewer, teamId } = await this.team();
    const file = await visibleFile(this.db, fileId, viewer.userId, teamId);
    if (!file) throw notFound("File");
    return file;
  }

  async doc(docId: string): Promise<DocRef> {
    const { viewer, teamId } = await this.team();
    const doc = await visibleDoc(this.db, docId, viewer.userId, teamId);
    if (!doc) throw notFound("Doc");
    return doc;
  }

  /** A private chat of the current team that the caller is in. */
  async privat(privatId: string): Promise<string> {
    const { viewer, teamId } = await this.team();
    if (!(await inPrivat(this.db, privatId, viewer.userId, teamId))) throw notFound("Privat");
    return privatId;
  }

  /** A meeting room of the current team. */
  async meetingroom(roomId: string): Promise<string> {
    const { viewer, teamId } = await this.team();
    if (!(await roomOfTeam(this.db, roomId, teamId, viewer.userId))) throw notFound("Meetingroom");
    return roomId;
  }

  async event(eventId: string): Promise<EventRef> {
    const { viewer, teamId } = await this.team();
    const event = await visibleEvent(this.db, eventId, viewer.userId, teamId);
    if (!event) throw notFound("Event");
    return event;
  }
}

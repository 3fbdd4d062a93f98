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
import { memberSpace, memberSpaceOfTask, type SpaceRef } from "../domain/spaces/membership.js";
import { tagSpace } from "../domain/tags/tags.js";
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

  /** The space of a task the caller can see. */
  async spaceOfTask(taskId: string): Promise<SpaceRef> {
    const { viewer, teamId } = await this.team();
    const space = await memberSpaceOfTask(this.db, taskId, viewer.userId);
    if (!space || space.teamId !== teamId) throw notFound("Task");
    return space;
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

import type { Db } from "../db/open.js";
import { Messages, ServiceError, notFound } from "../errors.js";
import {
  CHAT_TYPENAMES,
  chatOfUser,
  type ChatRef,
  type ChatScope,
} from "../domain/chats/chat-scope.js";
import { placeOfMessage, type MessagePlace } from "../domain/chats/message-read.js";
import { memberSpace, memberSpaceOfTask, type SpaceRef } from "../domain/spaces/spaces.js";
import { tagSpace } from "../domain/tags/tag-edit.js";
import { isActiveMember, type SharedItemOwner } from "../domain/teams/teams.js";
import { visibleEvent, type EventRef } from "../domain/events/events.js";
import {
  inPrivat,
  visibleDoc,
  visibleFile,
  visibleFolder,
  type DocRef,
  type FileRef,
  type FolderRef,
} from "../domain/places/visibility.js";
import { roomOfTeam } from "../domain/chats/meetingrooms.js";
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
  private resolved: Viewer | null | undefined;

  constructor(
    private readonly db: Db,
    readonly session: SessionState,
  ) {}

  /** The caller, or null when there is no valid session. */
  optionalViewer(): Viewer | null {
    if (this.resolved !== undefined) return this.resolved;
    if (this.session.kind !== "valid") return (this.resolved = null);
    const { id: sessionId, userId } = this.session.session;
    const row = this.db
      .prepare(
        `SELECT u.id, tm.team_id AS teamId FROM users u
         LEFT JOIN team_members tm ON tm.team_id = u.current_team_id AND tm.user_id = u.id
           AND tm.status = 'active'
         WHERE u.id = ?`,
      )
      .get(userId) as { id: string; teamId: string | null } | undefined;
    this.resolved = row ? { userId, sessionId, teamId: row.teamId } : null;
    return this.resolved;
  }

  /** The caller; without a valid session the texts the client reacts to. */
  viewer(): Viewer {
    const viewer = this.optionalViewer();
    if (viewer) return viewer;
    if (this.session.kind === "none")
      throw new ServiceError(Messages.noAccessToken, "UNAUTHENTICATED");
    throw new ServiceError(Messages.tokenExpired, "UNAUTHENTICATED");
  }

  /** The caller's current team. */
  team(): { viewer: Viewer; teamId: string } {
    const viewer = this.viewer();
    if (!viewer.teamId) throw new ServiceError("No current team", "FORBIDDEN");
    return { viewer, teamId: viewer.teamId };
  }

  /** A team the caller is an active member of. */
  memberTeam(teamId: string): string {
    const viewer = this.viewer();
    if (!isActiveMember(this.db, teamId, viewer.userId)) throw notFound("Team");
    return teamId;
  }

  /** A space of the caller's current team that the caller belongs to. */
  space(projectId: string): SpaceRef {
    const { viewer, teamId } = this.team();
    const space = memberSpace(this.db, projectId, viewer.userId);
    if (!space || space.teamId !== teamId) throw notFound("Project");
    return space;
  }

  /** The space of a task the caller can see. */
  spaceOfTask(taskId: string): SpaceRef {
    const { viewer, teamId } = this.team();
    const space = memberSpaceOfTask(this.db, taskId, viewer.userId);
    if (!space || space.teamId !== teamId) throw notFound("Task");
    return space;
  }

  // Chats and messages.

  /** A chat of the current team that the caller may read and write. */
  chat(scope: ChatScope): ChatRef {
    const { viewer, teamId } = this.team();
    const chat = chatOfUser(this.db, scope, viewer.userId, teamId);
    if (!chat) throw notFound(CHAT_TYPENAMES[scope.kind]);
    return chat;
  }

  /** A live message in a chat the caller may use. */
  message(messageId: string): { place: MessagePlace; chat: ChatRef } {
    const { viewer, teamId } = this.team();
    const place = placeOfMessage(this.db, messageId);
    const chat = place && chatOfUser(this.db, place.scope, viewer.userId, teamId);
    if (!place || !chat) throw notFound("Message");
    return { place, chat };
  }

  /** The space of a tag or list the caller can see. */
  spaceOfTag(tagId: string): SpaceRef {
    const { viewer, teamId } = this.team();
    const projectId = tagSpace(this.db, tagId);
    const space = projectId ? memberSpace(this.db, projectId, viewer.userId) : null;
    if (!space || space.teamId !== teamId) throw notFound("Tag");
    return space;
  }

  /**
   * The team whose face (logo, name) may be shown for a file, doc or room:
   * anyone may see it for a shared item, members of the team for any item.
   */
  sharedItemTeam(owner: SharedItemOwner | null): string | null {
    if (!owner) return null;
    if (owner.shared) return owner.teamId;
    const viewer = this.optionalViewer();
    return viewer && isActiveMember(this.db, owner.teamId, viewer.userId) ? owner.teamId : null;
  }

  // Folders, files and docs: members of their space (a file of a private chat:
  // members of the chat) in the caller's current team. Events: their author
  // and participants, in the caller's current team.

  folder(folderId: string): FolderRef {
    const { viewer, teamId } = this.team();
    const folder = visibleFolder(this.db, folderId, viewer.userId, teamId);
    if (!folder) throw notFound("Folder");
    return folder;
  }

  file(fileId: string): FileRef {
    const { viewer, teamId } = this.team();
    const file = visibleFile(this.db, fileId, viewer.userId, teamId);
    if (!file) throw notFound("File");
    return file;
  }

  doc(docId: string): DocRef {
    const { viewer, teamId } = this.team();
    const doc = visibleDoc(this.db, docId, viewer.userId, teamId);
    if (!doc) throw notFound("Doc");
    return doc;
  }

  /** A private chat of the current team that the caller is in. */
  privat(privatId: string): string {
    const { viewer, teamId } = this.team();
    if (!inPrivat(this.db, privatId, viewer.userId, teamId)) throw notFound("Privat");
    return privatId;
  }

  /** A meeting room of the current team. */
  meetingroom(roomId: string): string {
    const { viewer, teamId } = this.team();
    if (!roomOfTeam(this.db, roomId, teamId, viewer.userId)) throw notFound("Meetingroom");
    return roomId;
  }

  event(eventId: string): EventRef {
    const { viewer, teamId } = this.team();
    const event = visibleEvent(this.db, eventId, viewer.userId, teamId);
    if (!event) throw notFound("Event");
    return event;
  }
}

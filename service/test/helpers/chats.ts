import { seedLookups } from "./seeded-places.js";
import { EMAILS, type TestService } from "./service.js";

// The selections the web client makes on chat records.
export const MESSAGE_DATA = `id body type createdAt
  author { id firstname lastname profileImg }
  file { id name base64 duration createdAt location size type }
  privat { id } project { id logo name color } task { id logo name color } meetingroom { id }
  entities { id type idMention start end label }
  reactions { id emoji user { id firstname lastname profileImg } }
  parent { id body author { id firstname lastname } }
  replies { id createdAt }`;

export const REACTION_DATA = `id emoji createdAt user { id firstname lastname profileImg } message { id }`;

export const PRIVATS_DATA = `id logo name lastMessage inactive updated unread createdAt users { id }`;

export const SET_MESSAGE = `mutation SetMessage($id: ID, $body: String, $project: ID, $meetingroom: ID,
    $privat: ID, $task: ID, $type: String, $file: ID, $entities: [EntityInput], $parentId: ID) {
  setMessage(id: $id, body: $body, project: $project, meetingroom: $meetingroom, privat: $privat,
    task: $task, type: $type, file: $file, entities: $entities, parentId: $parentId) {
    ${MESSAGE_DATA}
  }
}`;

export const GET_MESSAGES = `query GetMessages($project: ID, $invitation: ID, $meetingroom: ID,
    $task: ID, $privat: ID, $first: Int) {
  getMessages(project: $project, invitation: $invitation, meetingroom: $meetingroom, task: $task,
    privat: $privat, first: $first) {
    ${MESSAGE_DATA}
  }
}`;

export const DEL_MESSAGE = `mutation DelMessage($id: ID!) { delMessage(id: $id) { ${MESSAGE_DATA} } }`;

export const SET_REACTION = `mutation SetReaction($messageId: ID!, $emoji: String!) {
  setReaction(messageId: $messageId, emoji: $emoji) { id emoji user { id firstname lastname profileImg } }
}`;

export const DEL_REACTION = `mutation DelReaction($id: ID!) { delReaction(id: $id) { id } }`;

export const GET_PRIVATS = `query GetPrivats { getPrivats { ${PRIVATS_DATA} } }`;

export const INITIATE_MEETINGROOM = `mutation InitiateMeetingroom($id: ID!, $project: ID!) {
  initiateMeetingroom(id: $id, project: $project) {
    id name author { id firstname } lastMessage updated unread createdAt updatedAt
  }
}`;

export type ChatIds = Record<string, string>;

/** Ids of the seeded chats and the records around them. */
export function lookUpChatIds(service: TestService): ChatIds {
  const { one, user, space, privatOf } = seedLookups(service.inspect());
  return {
    demoUser: user(EMAILS.demo),
    alexUser: user(EMAILS.alex),
    samUser: user(EMAILS.sam),
    robinUser: user(EMAILS.robin),
    web: space("Website Relaunch"),
    marketing: space("Marketing"),
    ops: space("Northwind Ops"),
    demoPersonal: one(
      `SELECT p.id FROM projects p JOIN teams t ON t.id = p.team_id
       WHERE p.is_personal = 1 AND p.owner_id = ? AND t.url = 'demo'`,
      user(EMAILS.demo),
    ),
    webTask: one("SELECT task_id FROM messages WHERE task_id IS NOT NULL"),
    marketingTask: one("SELECT id FROM tasks WHERE project_id = ?", space("Marketing")),
    opsTask: one("SELECT id FROM tasks WHERE project_id = ?", space("Northwind Ops")),
    standup: one("SELECT id FROM meetingrooms WHERE name = 'Daily standup'"),
    northwindRoom: one("SELECT id FROM meetingrooms WHERE name = 'Meeting with Robin'"),
    demoAlex: privatOf(EMAILS.demo, EMAILS.alex),
    samAlex: privatOf(EMAILS.sam, EMAILS.alex),
    samRobin: privatOf(EMAILS.sam, EMAILS.robin),
    webFile: one("SELECT id FROM files WHERE name = 'navigation-mockup.png'"),
    privatFile: one("SELECT id FROM files WHERE name = 'sprint-notes.txt'"),
    northwindFile: one("SELECT id FROM files WHERE name = 'floor-plan.pdf'"),
    // The demo user's own seeded message in the space chat.
    webMessage: one(
      "SELECT id FROM messages WHERE project_id = ? AND author_id = ? ORDER BY created_at LIMIT 1",
      space("Website Relaunch"),
      user(EMAILS.demo),
    ),
    marketingMessage: one("SELECT id FROM messages WHERE project_id = ?", space("Marketing")),
  };
}

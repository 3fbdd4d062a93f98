import { sql } from "./db.js";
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
export async function lookUpChatIds(service: TestService): Promise<ChatIds> {
  const { one, user, space, privatOf } = seedLookups(service.inspect());
  const demoUser = await user(EMAILS.demo);
  const web = await space("Website Relaunch");
  const marketing = await space("Marketing");
  const ops = await space("Northwind Ops");
  return {
    demoUser,
    alexUser: await user(EMAILS.alex),
    samUser: await user(EMAILS.sam),
    robinUser: await user(EMAILS.robin),
    web,
    marketing,
    ops,
    demoPersonal: await one(
      sql`SELECT p.id FROM projects p JOIN teams t ON t.id = p.team_id
       WHERE p.is_personal = 1 AND p.owner_id = ${demoUser} AND t.url = 'demo'`,
    ),
    webTask: await one(sql`SELECT task_id FROM messages WHERE task_id IS NOT NULL`),
    marketingTask: await one(sql`SELECT id FROM tasks WHERE project_id = ${marketing}`),
    opsTask: await one(sql`SELECT id FROM tasks WHERE project_id = ${ops}`),
    standup: await one(sql`SELECT id FROM meetingrooms WHERE name = 'Daily standup'`),
    northwindRoom: await one(sql`SELECT id FROM meetingrooms WHERE name = 'Meeting with Robin'`),
    demoAlex: await privatOf(EMAILS.demo, EMAILS.alex),
    samAlex: await privatOf(EMAILS.sam, EMAILS.alex),
    samRobin: await privatOf(EMAILS.sam, EMAILS.robin),
    webFile: await one(sql`SELECT id FROM files WHERE name = 'navigation-mockup.png'`),
    privatFile: await one(sql`SELECT id FROM files WHERE name = 'sprint-notes.txt'`),
    northwindFile: await one(sql`SELECT id FROM files WHERE name = 'floor-plan.pdf'`),
    // The demo user's own seeded message in the space chat.
    webMessage: await one(
      sql`SELECT id FROM messages WHERE project_id = ${web} AND author_id = ${demoUser}
       ORDER BY created_at LIMIT 1`,
    ),
    marketingMessage: await one(sql`SELECT id FROM messages WHERE project_id = ${marketing}`),
  };
}

import { newId } from "../domain/ids.js";
import { paragraphs } from "./demo-data.js";
import type { SeededWork } from "./demo-work.js";
import { DAY, MINUTE, type SeedContext } from "./seed-context.js";

export interface SeededChats {
  demoAlex: string;
  standup: string;
}

/** Private chats, meeting rooms and a few messages in every kind of chat. */
export function seedChats(seed: SeedContext, work: SeededWork): SeededChats {
  const { rows, created, at, team, user } = seed;
  const { web, marketing, ops, contactForm } = work;
  // Chats: private conversations and a meeting room per team.
  const addPrivat = (teamKey: string, members: string[]) => {
    const id = newId();
    rows.put("privats", {
      id,
      team_id: team(teamKey),
      name: null,
      inactive: 0,
      created_at: created,
      updated_at: created,
    });
    for (const member of members) {
      rows.put("privat_members", { privat_id: id, user_id: user(member), updated: null });
    }
    return id;
  };
  const demoAlex = addPrivat("demo", ["demo", "alex"]);
  const samAlex = addPrivat("demo", ["sam", "alex"]);
  const samRobin = addPrivat("northwind", ["sam", "robin"]);

  const addRoom = (teamKey: string, name: string, author: string) => {
    const id = newId();
    rows.put("meetingrooms", {
      id,
      team_id: team(teamKey),
      name,
      author_id: user(author),
      created_at: created,
      updated_at: created,
    });
    return id;
  };
  const standup = addRoom("demo", "Daily standup", "demo");
  addRoom("northwind", "Meeting with Robin", "robin");

  let minute = 0;
  const addMessage = (
    author: string,
    text: string,
    scope: { project?: string; privat?: string; task?: string; meetingroom?: string },
  ) => {
    minute += 7;
    const createdAt = at(-2 * DAY + minute * MINUTE);
    rows.put("messages", {
      id: newId(),
      author_id: user(author),
      body: paragraphs(text),
      type: "text",
      project_id: scope.project ?? null,
      privat_id: scope.privat ?? null,
      task_id: scope.task ?? null,
      meetingroom_id: scope.meetingroom ?? null,
      created_at: createdAt,
      updated_at: createdAt,
    });
    return createdAt;
  };
  addMessage("alex", "Morning! The navigation mock-ups are in the Designs folder.", {
    project: web,
  });
  const demoRead = addMessage("demo", "Thanks, I will review them this afternoon.", {
    project: web,
  });
  addMessage("sam", "The contact form fix is ready for review.", { project: web });
  addMessage("alex", "Newsletter draft is coming along.", { project: marketing });
  addMessage("alex", "Do you have a minute to go over the sprint?", { privat: demoAlex });
  addMessage("demo", "Sure, after lunch.", { privat: demoAlex });
  addMessage("sam", "Can you check the footer spacing?", { privat: samAlex });
  addMessage("demo", "Looks good on my phone now.", { task: contactForm });
  addMessage("sam", "Running five minutes late.", { meetingroom: standup });
  addMessage("robin", "Welcome to Northwind, Sam!", { project: ops });
  addMessage("robin", "Lease papers arrive on Monday.", { privat: samRobin });
  // The demo user has read the space chat up to their own message.
  rows.amend(
    "project_members",
    (member) => member.project_id === web && member.user_id === user("demo"),
    { updated: demoRead },
  );

  return { demoAlex, standup };
}

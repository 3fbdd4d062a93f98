import { newId } from "../domain/ids.js";
import { DEMO_ACCOUNTS, DEMO_TEAMS } from "./demo-data.js";
import type { SeedContext } from "./seed-context.js";

/** The two teams, the four people with their memberships, and a setting. */
export function seedPeople(seed: SeedContext, passwordHashes: readonly string[]): void {
  const { rows, created, teams, users, team, user } = seed;
  for (const demoTeam of DEMO_TEAMS) {
    const id = newId();
    teams.set(demoTeam.key, id);
    rows.put("teams", {
      id,
      name: demoTeam.name,
      logo: null,
      url: demoTeam.url,
      ambient_answers: 1,
      brain_mention: 1,
      reports_ai: 0,
      onboarding: JSON.stringify({
        role: "Manager",
        teamSize: "2-10",
        workType: ["Product"],
        currentTools: [],
        interestedFeatures: ["tasks", "chat", "docs"],
        setupWorkspace: true,
        configureWorkspace: true,
        initialModal: true,
        createdAt: created,
        updatedAt: created,
      }),
      created_at: created,
      updated_at: created,
    });
  }
  DEMO_ACCOUNTS.forEach((account, index) => {
    const id = newId();
    users.set(account.key, id);
    rows.put("users", {
      id,
      email: account.email,
      password_hash: passwordHashes[index],
      firstname: account.firstname,
      lastname: account.lastname,
      language: "en",
      role: account.role,
      logged: 1,
      login: "email",
      is_auth: 1,
      current_team_id: team(account.teams[0]),
      created_at: created,
      updated_at: created,
    });
    for (const teamKey of account.teams) {
      rows.put("team_members", {
        team_id: team(teamKey),
        user_id: id,
        status: "active",
        created_at: created,
      });
    }
  });
  rows.put("settings", {
    id: newId(),
    user_id: user("demo"),
    name: "darkmode",
    active: 0,
    created_at: created,
    updated_at: created,
  });
}

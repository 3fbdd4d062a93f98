// The fixed names of the demo workspace. Tests and the run command rely on
// these e-mails; the first account is the demo sign-in.

export interface DemoAccount {
  key: string;
  email: string;
  firstname: string;
  lastname: string;
  role: string;
  /** Team keys; the first is the current team. */
  teams: string[];
}

export const DEMO_TEAMS = [
  { key: "demo", name: "Tessaloom Demo", url: "demo" },
  { key: "northwind", name: "Northwind Studio", url: "northwind" },
] as const;

export const DEMO_ACCOUNTS: readonly DemoAccount[] = [
  {
    key: "demo",
    email: "demo@tessaloom.local",
    firstname: "Demo",
    lastname: "User",
    role: "Product manager",
    teams: ["demo"],
  },
  {
    key: "alex",
    email: "alex@tessaloom.local",
    firstname: "Alex",
    lastname: "Rivera",
    role: "Designer",
    teams: ["demo"],
  },
  {
    key: "sam",
    email: "sam@tessaloom.local",
    firstname: "Sam",
    lastname: "Carter",
    role: "Developer",
    teams: ["demo", "northwind"],
  },
  {
    key: "robin",
    email: "robin@northwind.local",
    firstname: "Robin",
    lastname: "Park",
    role: "Operations",
    teams: ["northwind"],
  },
];

export const DEMO_EMAIL = DEMO_ACCOUNTS[0].email;

/** The body of a new task: one empty paragraph block. */
export const DEFAULT_TASK_DESCRIPTION =
  '[{"id":"temp","type":"paragraph","props":{"textColor":"default","backgroundColor":"default","textAlignment":"left"},"content":[],"children":[]}]';

/** Editor blocks (JSON text) holding one paragraph of plain text. */
export function paragraphs(text: string): string {
  return JSON.stringify([
    {
      id: "p1",
      type: "paragraph",
      props: { textColor: "default", backgroundColor: "default", textAlignment: "left" },
      content: [{ type: "text", text, styles: {} }],
      children: [],
    },
  ]);
}

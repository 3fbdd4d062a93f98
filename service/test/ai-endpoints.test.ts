import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TokenBuckets } from "../src/ai/rate-limit.js";
import { signedIn, TestClient } from "./helpers/client.js";
import { sql, value } from "./helpers/db.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

let service: TestService;
let limited: TestService;

beforeAll(async () => {
  [service, limited] = await Promise.all([
    // Generous, so that only the rate-limit cases meet the limit.
    startTestService({ file: true, aiRateLimit: { burst: 1000, perMinute: 1000 } }),
    startTestService({ aiRateLimit: { burst: 2, perMinute: 1 } }),
  ]);
});
afterAll(() => Promise.all([service.close(), limited.close()]));

const DATA_VALUE = /data: "((?:[^"\\]|\\.)*)"/g;

/** Reads an answer the way the web client does: the pieces joined, and the last status. */
function readStream(text: string) {
  const pieces = Array.from(text.matchAll(DATA_VALUE), (match) => match[1]);
  const status = /loading: ([^\n]*)\n/.exec(text)?.[1] ?? null;
  const answer = pieces.join("").replace(/\\n/g, "\n").replace(/\\"/g, '"');
  return { answer, status, lines: text.split("\n").filter(Boolean) };
}

async function ask(
  client: TestClient | null,
  base: string,
  endpoint: "brain" | "ai-request",
  body: unknown,
  init: { contentType?: string; method?: string } = {},
) {
  const response = await fetch(`${base}api/${endpoint}`, {
    method: init.method ?? "POST",
    headers: {
      "Content-Type": init.contentType ?? "application/json",
      ...(client ? { Cookie: client.cookieHeader() } : {}),
    },
    body: init.method === "GET" ? undefined : JSON.stringify(body),
  });
  return { response, text: await response.text() };
}

describe("who may ask", () => {
  it.each([
    ["no session cookie", () => new TestClient(service.api), 401, "No access token"],
    [
      "an unknown session",
      () => {
        const client = new TestClient(service.api);
        client.cookies.set("session", "forged-token");
        return client;
      },
      401,
      "Token expired or invalid",
    ],
    [
      "an expired session",
      async () => {
        const client = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
        await client.post("/__test/expire-session");
        return client;
      },
      401,
      "Token expired or invalid",
    ],
    [
      "only a forged user cookie",
      () => {
        const client = new TestClient(service.api);
        client.cookies.set("user", JSON.stringify({ id: "0".repeat(24), email: EMAILS.demo }));
        return client;
      },
      401,
      "No access token",
    ],
  ])("refuses %s with 401 and details.message", async (_case, makeClient, status, message) => {
    const client = await makeClient();
    for (const endpoint of ["brain", "ai-request"] as const) {
      const { response, text } = await ask(client, service.api, endpoint, {
        message: "hi",
        action: "shorter",
      });
      expect(response.status).toBe(status);
      expect(JSON.parse(text)).toEqual({ details: { message } });
    }
  });

  it.each([
    ["a GET", { method: "GET" }, {}, 405, "Method not allowed"],
    ["a form post", { contentType: "text/plain" }, { message: "x" }, 415, "Content-Type"],
    ["a JSON list", {}, ["message"], 400, "must be a JSON object"],
    ["a question without text", {}, { message: "  " }, 400, "message is required"],
    ["a question that is not text", {}, { message: 3 }, 400, "message must be a text"],
  ])(
    "refuses %s to api/brain with its status and details.message",
    async (_case, init, body, status, message) => {
      const demo = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
      const { response, text } = await ask(demo, service.api, "brain", body, init);
      expect(response.status).toBe(status);
      expect((JSON.parse(text) as { details: { message: string } }).details.message).toContain(
        message,
      );
    },
  );
});

describe("api/brain", () => {
  let demo: TestClient;
  beforeAll(async () => {
    demo = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
  });

  it("streams a status line and then the caller's own open tasks, grouped by space", async () => {
    const { response, text } = await ask(demo, service.api, "brain", {
      message: "What are my open tasks?",
      conversation: "c1",
    });
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toBe("text/plain; charset=utf-8");
    const { answer, status, lines } = readStream(text);
    expect(lines[0]).toBe("loading: Looking through your workspace");
    expect(status).toBe("Looking through your workspace");
    expect(lines.slice(1).every((line) => /^data: ".*"$/.test(line))).toBe(true);
    expect(answer).toContain("You have **3 open tasks**.");
    for (const task of [
      "**WEB-1** Draft the new homepage copy",
      "**MKT-1** Plan the launch newsletter",
      "**Read the getting-started guide** — To Do",
    ]) {
      expect(answer).toContain(task);
    }
    // Others' tasks, finished ones and those of another team stay out.
    for (const other of ["Design the navigation", "Set up analytics", "Renew the office lease"]) {
      expect(answer).not.toContain(other);
    }
    expect(answer.indexOf("### Personal")).toBeLessThan(answer.indexOf("### Website Relaunch"));
  });

  it("narrows to a space named in the question or passed as project, and refuses a space of another team", async () => {
    const named = readStream(
      (await ask(demo, service.api, "brain", { message: "@brain what is due in marketing?" })).text,
    );
    expect(named.answer).toMatch(/^You have \*\*1 open task\*\* in \*\*Marketing\*\*\./);
    expect(named.answer).not.toContain("Draft the new homepage copy");

    const ops = await value(
      service.inspect(),
      sql`SELECT id FROM projects WHERE name = 'Northwind Ops'`,
    );
    const { response, text } = await ask(demo, service.api, "brain", {
      message: "tasks",
      project: ops,
    });
    expect(response.status).toBe(404);
    expect(JSON.parse(text)).toEqual({ details: { message: "Project not found" } });
  });

  it.each([
    ["Which spaces am I in?", "You are in 3 spaces:"],
    ["Hello there", "Hi Demo! I answer from what you can see in this workspace"],
    ['What does "launch" mean?', 'You asked: “What does "launch" mean?”'],
  ])("answers %j with %j", async (message, expected) => {
    const { answer } = readStream((await ask(demo, service.api, "brain", { message })).text);
    expect(answer).toContain(expected);
  });
});

describe("api/ai-request", () => {
  let demo: TestClient;
  beforeAll(async () => {
    demo = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
  });

  const blocks = [
    { type: "heading", props: { level: 2 }, content: [{ type: "text", text: "Launch plan" }] },
    {
      type: "paragraph",
      content: [{ type: "text", text: "The launch needs a newsletter. It goes out on Monday." }],
      children: [{ type: "paragraph", content: [{ type: "text", text: "Design is ready." }] }],
    },
  ];

  it.each([
    ["spelling", "teh  team  recieve the the files", "The team receive the files."],
    ["changetone to formal", "We don't ship today!", "We do not ship today."],
    ["changetone to casual", "We do not ship today.", "We don't ship today."],
    ["simplify", "We utilize numerous tools in order to help.", "We use many tools to help."],
    ["shorter", "This is really very good (mostly).", "This is good."],
    ["translate to german", "Hello", "Translating to german needs an AI model"],
    ["summarize", "", "- The launch needs a newsletter.\n- Design is ready."],
    ["writereport", "", "## Open tasks (3)"],
    ["Please summarise this for me", "", "- The launch needs a newsletter."],
    ["Sing me a song", "la la", "**Your request:** Sing me a song"],
  ])("answers %j on %j", async (action, message, expected) => {
    const { response, text } = await ask(demo, service.api, "ai-request", {
      action,
      message,
      context: { blocks, title: "Launch" },
    });
    expect(response.status).toBe(200);
    expect(readStream(text).answer).toContain(expected);
  });

  it("refuses a context that is not editor blocks", async () => {
    const { response } = await ask(demo, service.api, "ai-request", {
      action: "summarize",
      context: { blocks: "text" },
    });
    expect(response.status).toBe(400);
  });
});

describe("the rate limit", () => {
  it("refuses a session past its burst with 429, a wait and details.message, and leaves other sessions alone", async () => {
    const alex = await signedIn(limited.api, EMAILS.alex, DEMO_PASSWORD);
    const sam = await signedIn(limited.api, EMAILS.sam, DEMO_PASSWORD);
    const body = { message: "tasks" };
    const statuses = [];
    for (let i = 0; i < 2; i++)
      statuses.push((await ask(alex, limited.api, "brain", body)).response.status);
    const refused = await ask(alex, limited.api, "ai-request", {
      action: "spelling",
      message: "x",
    });
    expect([...statuses, refused.response.status]).toEqual([200, 200, 429]);
    expect(refused.response.headers.get("retry-after")).toBe("60");
    expect(JSON.parse(refused.text)).toEqual({
      details: { message: "Too many AI requests. Please wait 60 seconds and try again." },
    });
    expect((await ask(sam, limited.api, "brain", body)).response.status).toBe(200);
  });

  it("refills each bucket over time", async () => {
    let now = 0;
    const buckets = new TokenBuckets(service.inspect(), { burst: 2, perMinute: 6 }, () => now);
    // One after another: each answer depends on the takes before it.
    const takes = async (times: number) => {
      const answers: boolean[] = [];
      for (let i = 0; i < times; i++) answers.push((await buckets.take("s")).ok);
      return answers;
    };
    expect(await takes(3)).toEqual([true, true, false]);
    expect(await buckets.take("s")).toEqual({ ok: false, retryAfterMs: 10_000 });
    now = 10_000;
    expect(await takes(2)).toEqual([true, false]);
    now = 1_000_000;
    expect(await takes(3)).toEqual([true, true, false]);
    expect((await buckets.take("other")).ok).toBe(true);
  });
});

// Message throughput of the Workspace service: concurrent clients each send
// SetMessage into a shared space chat, one after another, while every client
// listens on its own graphql-ws socket with the dashboard's SubMessage. Runs
// on (a) SQLite, (b) PostgreSQL with one instance and (c) PostgreSQL with two
// instances (clients alternate between them), and prints messages/s, the
// send-to-subscriber latency (every receipt by every subscriber counts) and
// each instance's memory. msgs/s counts acknowledged sends over "sent s"
// (first send to last answer); "heard s" runs to the last receipt; "cpu s" is
// the CPU time the clients in this process took, which the service did not get.
//
//   npm run build -w service && npx vite-node bench/service/throughput.bench.ts [clients] [messages]
//
// PostgreSQL: TEST_DATABASE_URL names a server on which the bench creates and
// drops its databases; when it is unset, the bench starts a throwaway cluster
// with scripts/postgres.sh on BENCH_PG_PORT (default 55441), which needs root
// or the postgres user, and stops it at the end.
//
// Accounts: every client is a new user of its own (one session, one socket),
// invited through the test hook into the demo team's shared spaces (Website
// Relaunch and Marketing, alternately) and completed with the link from the
// outbox, so that a message reaches the subscribers of its space's clients.
import { execFile } from "node:child_process";
import { randomBytes } from "node:crypto";
import { readFileSync } from "node:fs";
import { cpus } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { print } from "graphql";
import { createClient, type Client } from "graphql-ws";
import WebSocket from "ws";
import { SUB_MESSAGE } from "../../src/js/queries/subscriptions";
import { ApiClient, signedInClient, startCluster } from "../../e2e/fixtures/cluster";
import { latestLink, inviteToSpace } from "../../e2e/fixtures/outbox";
import { DEMO_EMAIL, REPO_ROOT, startService } from "../../e2e/fixtures/service";
import { waitForListeners } from "../../e2e/fixtures/session";

const CLIENTS = Number(process.argv[2] ?? 20);
const MESSAGES = Number(process.argv[3] ?? 200);
const SPACE_NAMES = ["Website Relaunch", "Marketing"];
// Deliveries still missing once none has come for this long count as lost.
const DELIVERY_STALL_MS = 15_000;

const SET_MESSAGE = `mutation SetMessage($id: ID, $project: ID, $body: String) {
  setMessage(id: $id, project: $project, body: $body) { id }
}`;
const EDI_USER_BASIC = `mutation EdiUserBasic($id: ID!, $firstname: String!, $lastname: String!,
    $email: String!, $password: String!, $token: String) {
  ediUserBasic(id: $id, firstname: $firstname, lastname: $lastname, email: $email,
    password: $password, token: $token) { user { id } }
}`;

const run = promisify(execFile);

interface Deployment {
  label: string;
  urls: string[];
  pids: number[];
  stop(): Promise<void>;
}

interface Figures {
  label: string;
  perSecond: number;
  /** From the first send to the last answer, and to the last receipt. */
  sendSeconds: number;
  heardSeconds: number;
  /** CPU time this process (the clients) took meanwhile: the cores it kept from the service. */
  benchCpuSeconds: number;
  p50: number;
  p95: number;
  failedSends: number;
  lostDeliveries: number;
  memory: string[];
}

/** A PostgreSQL server to create databases on: TEST_DATABASE_URL, or a throwaway cluster. */
async function postgresServer(): Promise<{ adminUrl: string; stop(): Promise<void> }> {
  const given = process.env.TEST_DATABASE_URL;
  if (given) return { adminUrl: given, stop: async () => {} };
  const script = join(REPO_ROOT, "scripts/postgres.sh");
  const port = process.env.BENCH_PG_PORT ?? "55441";
  const { stdout } = await run("bash", [
    "-c",
    'source "$0" && start_postgres "$1" >&2 && echo "$PG_CLUSTER_DIR" && echo "$PG_ADMIN_URL"',
    script,
    port,
  ]);
  const [dir, adminUrl] = stdout.trim().split("\n");
  return {
    adminUrl,
    stop: async () => {
      await run("bash", ["-c", 'source "$0" && PG_CLUSTER_DIR="$1" stop_postgres', script, dir]);
    },
  };
}

/** Resident and peak memory of a process, in MB, from /proc. */
function memory(pid: number): string {
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  const field = (name: string) =>
    Number(new RegExp(`^${name}:\\s+(\\d+) kB`, "m").exec(status)?.[1]);
  return `${(field("VmRSS") / 1024).toFixed(0)} (peak ${(field("VmHWM") / 1024).toFixed(0)})`;
}

function percentile(sorted: readonly number[], p: number): number {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

function body(text: string): string {
  return JSON.stringify([{ type: "paragraph", content: [{ type: "text", text }] }]);
}

interface BenchClient {
  api: ApiClient;
  user: string;
  space: string;
  url: string;
}

/** A new user in `space`, signed in on `url` through the invitation link. */
async function newUser(admin: string, url: string, space: string, n: number): Promise<BenchClient> {
  const email = `bench-${n}@example.com`;
  const { userId } = await inviteToSpace(admin, space, email);
  const token = new URL(await latestLink(admin, email, "invitation")).searchParams.get("token");
  const api = new ApiClient(url);
  const answer = await api.gql(EDI_USER_BASIC, {
    id: userId,
    firstname: "Bench",
    lastname: `User ${n}`,
    email,
    password: `bench-password-${n}`,
    token,
  });
  if (answer.errors) throw new Error(`account ${email}: ${JSON.stringify(answer.errors)}`);
  return { api, user: userId, space, url };
}

async function measure(deployment: Deployment): Promise<Figures> {
  const [admin] = deployment.urls;
  const demo = await signedInClient(admin, DEMO_EMAIL);
  const listed = await demo.client.gql<{ getProjects: { id: string; name: string }[] }>(
    "{ getProjects { id name } }",
  );
  const spaces = SPACE_NAMES.map((name) => {
    const space = listed.data?.getProjects.find((entry) => entry.name === name);
    if (!space) throw new Error(`no space named ${name}`);
    return space.id;
  });

  const clients: BenchClient[] = [];
  for (let n = 0; n < CLIENTS; n++) {
    const url = deployment.urls[n % deployment.urls.length];
    clients.push(await newUser(admin, url, spaces[n % spaces.length], n));
  }

  const sentAt = new Map<string, number>();
  const latencies: number[] = [];
  const sockets: Client[] = [];
  let received = 0;
  let lastReceipt = 0;
  for (const client of clients) {
    const socket = createClient({
      url: client.url.replace(/^http/, "ws"),
      webSocketImpl: WebSocket,
      connectionParams: { authorization: `Bearer ${client.api.cookie("ws-access-token")}` },
      retryAttempts: 0,
    });
    sockets.push(socket);
    socket.subscribe<{ subMessage: { id: string } | null }>(
      { query: print(SUB_MESSAGE) },
      {
        next: ({ data }) => {
          const at = sentAt.get(data?.subMessage?.id ?? "");
          if (at === undefined) return;
          lastReceipt = performance.now();
          latencies.push(lastReceipt - at);
          received += 1;
        },
        error: (error) => console.error(`subscription of ${client.user} failed:`, error),
        complete: () => {},
      },
    );
  }
  await Promise.all(clients.map((client) => waitForListeners(client.url, "message", client.user)));

  let failedSends = 0;
  const acknowledged = new Map<string, number>();
  const cpuBefore = process.cpuUsage();
  const started = performance.now();
  await Promise.all(
    clients.map(async (client, n) => {
      for (let i = 0; i < MESSAGES; i++) {
        const id = randomBytes(12).toString("hex");
        sentAt.set(id, performance.now());
        const answer = await client.api.gql(SET_MESSAGE, {
          id,
          project: client.space,
          body: body(`Client ${n}, message ${i}`),
        });
        if (answer.errors) failedSends += 1;
        else acknowledged.set(client.space, (acknowledged.get(client.space) ?? 0) + 1);
      }
    }),
  );
  const seconds = (performance.now() - started) / 1000;
  const sent = CLIENTS * MESSAGES - failedSends;

  // Each message reaches every client of its space (the sender's own socket too).
  const expected = clients.reduce((sum, client) => sum + (acknowledged.get(client.space) ?? 0), 0);
  let progress = { received, at: Date.now() };
  while (received < expected && Date.now() - progress.at < DELIVERY_STALL_MS) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    if (received > progress.received) progress = { received, at: Date.now() };
  }
  const memoryNow = deployment.pids.map(memory);
  const cpu = process.cpuUsage(cpuBefore);
  await Promise.all(sockets.map((socket) => socket.dispose()));

  latencies.sort((x, y) => x - y);
  return {
    label: deployment.label,
    perSecond: sent / seconds,
    sendSeconds: seconds,
    heardSeconds: (lastReceipt - started) / 1000,
    benchCpuSeconds: (cpu.user + cpu.system) / 1e6,
    p50: percentile(latencies, 50),
    p95: percentile(latencies, 95),
    failedSends,
    lostDeliveries: Math.max(0, expected - received),
    memory: memoryNow,
  };
}

async function onSqlite(): Promise<Deployment> {
  // An empty DATABASE_URL keeps a caller's own setting from moving it to PostgreSQL.
  const service = await startService({ DATABASE_URL: "" });
  return {
    label: "(a) SQLite",
    urls: [service.url],
    pids: [service.pid],
    stop: () => service.stop(),
  };
}

async function onPostgres(adminUrl: string, instances: number): Promise<Deployment> {
  const cluster = await startCluster(instances, adminUrl);
  return {
    label: `(${instances === 1 ? "b" : "c"}) PostgreSQL, ${instances} instance${instances === 1 ? "" : "s"}`,
    urls: cluster.instances.map((instance) => instance.url),
    pids: cluster.instances.map((instance) => instance.pid),
    stop: () => cluster.stop(),
  };
}

async function measured(start: () => Promise<Deployment>): Promise<Figures> {
  const deployment = await start();
  try {
    return await measure(deployment);
  } finally {
    await deployment.stop();
  }
}

function verdict(met: boolean): string {
  return met ? "met" : "NOT met";
}

function printRow(row: Figures): void {
  const trouble = [
    row.failedSends > 0 ? `${row.failedSends} sends failed` : "",
    row.lostDeliveries > 0 ? `${row.lostDeliveries} deliveries missing` : "",
  ].filter(Boolean);
  console.log(
    `${row.label.padEnd(32)}${row.perSecond.toFixed(0).padStart(8)}` +
      `${row.p50.toFixed(1).padStart(9)}${row.p95.toFixed(1).padStart(9)}` +
      `${row.sendSeconds.toFixed(1).padStart(8)}${row.heardSeconds.toFixed(1).padStart(9)}` +
      `${row.benchCpuSeconds.toFixed(1).padStart(7)}   ` +
      `${row.memory.join(", ")}${trouble.length ? `   (${trouble.join(", ")})` : ""}`,
  );
}

async function main() {
  console.log(
    `${CLIENTS} clients × ${MESSAGES} SetMessage, one SubMessage socket per client ` +
      `(${cpus().length} cores, Node ${process.version})`,
  );
  console.log(
    `${"".padEnd(32)}${"msgs/s".padStart(8)}${"p50 ms".padStart(9)}${"p95 ms".padStart(9)}` +
      `${"sent s".padStart(8)}${"heard s".padStart(9)}${"cpu s".padStart(7)}   RSS MB per instance`,
  );
  const postgres = await postgresServer();
  const figures: Figures[] = [];
  try {
    for (const start of [
      onSqlite,
      () => onPostgres(postgres.adminUrl, 1),
      () => onPostgres(postgres.adminUrl, 2),
    ]) {
      figures.push(await measured(start));
      printRow(figures[figures.length - 1]);
    }
  } finally {
    await postgres.stop();
  }
  const [a, b, c] = figures;
  const ratio = (x: Figures, y: Figures) => x.perSecond / y.perSecond;
  console.log("Targets:");
  console.log(`  (b) ≥ 0.7 × (a): ${ratio(b, a).toFixed(2)} × — ${verdict(ratio(b, a) >= 0.7)}`);
  console.log(`  (c) ≥ 1.2 × (b): ${ratio(c, b).toFixed(2)} × — ${verdict(ratio(c, b) >= 1.2)}`);
  for (const row of figures) {
    console.log(
      `  p95 ≤ 50 ms, ${row.label}: ${row.p95.toFixed(1)} ms — ${verdict(row.p95 <= 50)}`,
    );
  }
}

await main();

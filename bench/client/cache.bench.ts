// Writes and reads task lists through the page's cache configuration and
// through a plain InMemoryCache, and prints the times side by side.
//
//   npx vite-node bench/client/cache.bench.ts [rounds] [sizes, e.g. 1000,10000]
import { InMemoryCache, gql, type ApolloCache } from "@apollo/client";
import { TASK_DATA } from "../../src/js/queries/tasks";
import { updateTaskCache } from "../../src/utils/cache-utils/tasks";
import { createCache } from "../../src/utils/startup/apollo/cache/createCache";

const GET_TASKS = gql`
  query GetTasks($project: ID) {
    getTasks(project: $project) {
      ...taskData
    }
  }
  ${TASK_DATA}
`;

// Production behaviour: no development checks or frozen results.
(globalThis as { __DEV__?: boolean }).__DEV__ = false;

const ROUNDS = Number(process.argv[2] ?? 5);
const SIZES = (process.argv[3] ?? "1000,10000").split(",").map(Number);
const USERS = 20;
const SPACES = 5;

function user(n: number) {
  return {
    __typename: "User",
    id: `u${n % USERS}`,
    firstname: `First${n % USERS}`,
    lastname: `Last${n % USERS}`,
    profileImg: null,
  };
}

function task(n: number) {
  const at = new Date(Date.UTC(2026, 0, 1) + n * 60000).toISOString();
  return {
    __typename: "Task",
    id: `t${n}`,
    idCode: String(n),
    name: `Task number ${n}`,
    letter: "Ta",
    hasYjsState: true,
    route: "",
    color: "#D5E1E4",
    positionSection: n,
    positionDuedate: n,
    positionAsignee: n,
    userPosition: 0,
    updated: at,
    unread: n % 3,
    updatedAt: at,
    cover: null,
    description: "[]",
    lastMessage: at,
    length: { __typename: "Length", minutes: 0, hours: n % 8, days: 0, weeks: 0 },
    deadline: n % 2 === 0 ? at : null,
    parentTask: null,
    sprint: null,
    tags: [{ __typename: "Tag", id: `tag${n % 10}` }],
    priority: n % 4,
    state: null,
    stateProject: {
      __typename: "StateProject",
      id: `s${n % 4}`,
      icon: n % 12,
      value: `State ${n % 4}`,
    },
    files: [],
    users: [user(n), user(n + 1)],
    followers: [user(n)],
    project: { __typename: "Project", id: `p${n % SPACES}`, name: `Space ${n % SPACES}` },
    completedAt: null,
    recurrentFrequency: null,
    recurrentAmount: null,
    createdAt: at,
    githubLinks: [],
    trackingTimes: [
      {
        __typename: "TrackingTime",
        id: `tt${n}`,
        duration: 60,
        startTime: at,
        description: null,
        createdAt: at,
        user: user(n),
      },
    ],
    totalTrackedTime: 60,
  };
}

type Cache = ApolloCache<unknown>;

interface Figures {
  write: number;
  readCold: number;
  readWarm: number;
  upsert: number;
}

// CPU time of this process, so that other work on a shared machine does not
// count against either cache.
function time(run: () => void): number {
  const start = process.cpuUsage();
  run();
  const used = process.cpuUsage(start);
  return (used.user + used.system) / 1000;
}

function once(makeCache: () => Cache, tasks: ReturnType<typeof task>[]): Figures {
  const cache = makeCache();
  const write = time(() => cache.writeQuery({ query: GET_TASKS, data: { getTasks: tasks } }));
  const readCold = time(() => cache.readQuery({ query: GET_TASKS }));
  const readWarm = time(() => cache.readQuery({ query: GET_TASKS }));
  // A hundred task edits as the update functions apply them, each followed by a read.
  const upsert = time(() => {
    for (let i = 0; i < 100; i++) {
      updateTaskCache(cache, { id: `t${i * 7}`, name: `Renamed ${i}` });
      cache.readQuery({ query: GET_TASKS });
    }
  });
  return { write, readCold, readWarm, upsert };
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function medians(runs: Figures[]): Figures {
  return {
    write: median(runs.map((r) => r.write)),
    readCold: median(runs.map((r) => r.readCold)),
    readWarm: median(runs.map((r) => r.readWarm)),
    upsert: median(runs.map((r) => r.upsert)),
  };
}

const makeOurs = () => createCache() as Cache;
const makePlain = () => new InMemoryCache() as Cache;

/** Both caches, warmed up, then measured in alternating order so neither gains from going second. */
function measure(size: number): { ours: Figures; plain: Figures } {
  const tasks = Array.from({ length: size }, (_, n) => task(n));
  once(makeOurs, tasks);
  once(makePlain, tasks);
  const ours: Figures[] = [];
  const plain: Figures[] = [];
  for (let round = 0; round < ROUNDS; round++) {
    if (round % 2 === 0) {
      ours.push(once(makeOurs, tasks));
      plain.push(once(makePlain, tasks));
    } else {
      plain.push(once(makePlain, tasks));
      ours.push(once(makeOurs, tasks));
    }
  }
  return { ours: medians(ours), plain: medians(plain) };
}

const ms = (value: number) => `${value.toFixed(2)} ms`.padStart(11);

console.log(
  `Task lists through the cache: CPU time, median of ${ROUNDS} rounds (Node ${process.version})`,
);
console.log("tasks   work                       ours       plain   ours/plain");
for (const size of SIZES) {
  const { ours, plain } = measure(size);
  const rows: Array<[string, keyof Figures]> = [
    ["write the list", "write"],
    ["read it (first)", "readCold"],
    ["read it (again)", "readWarm"],
    ["100 edits, each read", "upsert"],
  ];
  for (const [label, key] of rows) {
    const ratio = plain[key] > 0 ? ours[key] / plain[key] : 1;
    console.log(
      `${String(size).padStart(6)}  ${label.padEnd(22)} ${ms(ours[key])} ${ms(plain[key])}   ${ratio.toFixed(2)}x`,
    );
  }
}

// Time from user B sending a message through the GraphQL API to the message
// being in user A's cache, with A listening the way the dashboard does: the
// page's cache, the graphql-ws link and the message handler's cache update.
//
//   npm -w service run build && npx vite-node bench/client/message-latency.bench.ts [messages]
import { ApolloClient, ApolloLink, type NormalizedCacheObject } from "@apollo/client";
import { GraphQLWsLink } from "@apollo/client/link/subscriptions";
import { createClient } from "graphql-ws";
import WebSocket from "ws";
import { SUB_MESSAGE } from "../../src/js/queries/subscriptions";
import { GET_PROJECTS } from "../../src/js/queries/spaces";
import type { SubMessageSubscription } from "../../src/js/types/graphql";
import { updateMessageCache } from "../../src/utils/cache-utils/messages";
import { createCache } from "../../src/utils/startup/apollo/cache/createCache";
import { DEMO_PASSWORD as PASSWORD, startService } from "../../e2e/fixtures/service";

(globalThis as { __DEV__?: boolean }).__DEV__ = false;

const MESSAGES = Number(process.argv[2] ?? 200);

/** A signed-in HTTP caller that keeps its cookies. */
async function signIn(api: string, email: string) {
  const cookies = new Map<string, string>();
  const post = async (query: string, variables: object = {}) => {
    const response = await fetch(api, {
      method: "POST",
      headers: {
        "Content-Type": "application/json",
        Cookie: [...cookies].map(([name, value]) => `${name}=${value}`).join("; "),
      },
      body: JSON.stringify({ query, variables }),
    });
    for (const line of response.headers.getSetCookie()) {
      const [pair] = line.split(";");
      const at = pair.indexOf("=");
      cookies.set(pair.slice(0, at), pair.slice(at + 1));
    }
    return (await response.json()) as { data?: Record<string, unknown>; errors?: unknown[] };
  };
  const login = await post(
    "mutation ($e: String!, $p: String) { login(email: $e, password: $p) { token } }",
    { e: email, p: PASSWORD },
  );
  if (login.errors) throw new Error(`sign-in failed: ${JSON.stringify(login.errors)}`);
  return { post, cookies };
}

function percentile(sorted: readonly number[], p: number): number {
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

async function main() {
  // The built service in its own process, as the client meets it.
  const service = await startService();
  const api = service.url;
  const a = await signIn(api, "demo@tessaloom.local");
  const b = await signIn(api, "alex@tessaloom.local");
  const spaces = await b.post("{ getProjects { id name } }");
  const web = (spaces.data?.getProjects as { id: string; name: string }[]).find(
    (space) => space.name === "Website Relaunch",
  )!.id;

  const cache = createCache();
  const wsClient = createClient({
    url: api.replace(/^http/, "ws"),
    webSocketImpl: WebSocket,
    connectionParams: { authorization: `Bearer ${a.cookies.get("ws-access-token")}` },
  });
  const client = new ApolloClient<NormalizedCacheObject>({
    cache,
    link: ApolloLink.from([new GraphQLWsLink(wsClient)]),
  });
  const spaceList = await a.post(
    "{ getProjects { id name isPersonal logo color position updated unread lastMessage createdAt users { id firstname lastname profileImg email isAuth } } }",
  );
  cache.writeQuery({ query: GET_PROJECTS, data: spaceList.data });

  const arrived = new Map<string, (at: number) => void>();
  const me = (await a.post("{ getUser { id } }")).data?.getUser as { id: string };
  client.subscribe<SubMessageSubscription>({ query: SUB_MESSAGE }).subscribe({
    next: ({ data }) => {
      const message = data?.subMessage;
      if (!message) return;
      updateMessageCache(client, message, null, me.id);
      if (cache.identify(message) && cache.extract()[cache.identify(message)!]) {
        arrived.get(message.body ?? "")?.(performance.now());
      }
    },
  });

  const send = (text: string) =>
    b.post("mutation ($p: ID, $b: String) { setMessage(project: $p, body: $b) { id } }", {
      p: web,
      b: text,
    });

  // Wait for the subscription to be in place, then warm up.
  for (let i = 0; ; i++) {
    const text = `warm-up ${i}`;
    const seen = new Promise<boolean>((resolve) => {
      arrived.set(text, () => resolve(true));
      setTimeout(() => resolve(false), 200);
    });
    await send(text);
    if (await seen) break;
  }

  const times: number[] = [];
  for (let i = 0; i < MESSAGES; i++) {
    const text = `message ${i}`;
    const seen = new Promise<number>((resolve) => arrived.set(text, resolve));
    const start = performance.now();
    await send(text);
    times.push((await seen) - start);
    arrived.delete(text);
  }
  times.sort((x, y) => x - y);
  console.log(`Send to A's cache over loopback, ${MESSAGES} messages (Node ${process.version})`);
  console.log(`  median ${percentile(times, 50).toFixed(1)} ms`);
  console.log(`  p95    ${percentile(times, 95).toFixed(1)} ms`);
  console.log(`  max    ${times[times.length - 1].toFixed(1)} ms`);

  await wsClient.dispose();
  await service.stop();
}

await main();

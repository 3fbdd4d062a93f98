import type { ApolloClient } from "@apollo/client";
import type { DocumentNode } from "graphql";
import { isSignedIn } from "@/utils/service/cookies";
import { PREFETCH_DOCUMENTS } from "./prefetchDocuments";
import {
  prefetchPlan,
  shouldPrefetch,
  spaceIdFromPath,
  type PlannedQuery,
  type PrefetchOperation,
} from "./prefetchPlan";

export const BACKGROUND_DELAY_MS = 0;
export const SPACE_DELAY_MS = 100;

export interface PrefetchOptions {
  pathname?: string;
  signedIn?: boolean;
  documents?: Partial<Record<PrefetchOperation, DocumentNode>>;
  /** Called once the service has answered as the signed-in user. */
  onUser?: () => void;
}

type Client = Pick<ApolloClient<unknown>, "query">;

function run(client: Client, documents: PrefetchOptions["documents"], planned: PlannedQuery) {
  const query = documents?.[planned.operation];
  if (!query) return null;
  // The network answer lands in the cache, where cache-first pages find it.
  return client.query({ query, variables: planned.variables, fetchPolicy: "network-only" });
}

function startQuietly(
  client: Client,
  documents: PrefetchOptions["documents"],
  list: PlannedQuery[],
) {
  for (const planned of list) {
    // A page that needs the data asks again; a failure here is not the user's concern.
    run(client, documents, planned)?.catch(() => {});
  }
}

/**
 * Fills the cache before the first route renders, so the dashboard opens
 * without waiting on the network. Resolves true when the essential data (the
 * user and the current team) loaded; never rejects.
 */
export async function prefetchInitialData(
  client: Client,
  {
    pathname = window.location.pathname,
    signedIn = isSignedIn(),
    documents = PREFETCH_DOCUMENTS,
    onUser,
  }: PrefetchOptions = {},
): Promise<boolean> {
  if (!shouldPrefetch(pathname, signedIn)) return false;
  try {
    const plan = prefetchPlan(spaceIdFromPath(pathname));
    await run(client, documents, { operation: "GetUser" });
    onUser?.();

    const essential = plan.essential.map((planned) => run(client, documents, planned));
    const settled = await Promise.allSettled(
      essential.map((request) => request ?? Promise.resolve()),
    );
    const team = plan.essential.findIndex((planned) => planned.operation === "GetTeam");
    if (essential[team] === null || settled[team].status === "rejected") return false;

    setTimeout(() => startQuietly(client, documents, plan.background), BACKGROUND_DELAY_MS);
    if (plan.space.length > 0) {
      setTimeout(() => startQuietly(client, documents, plan.space), SPACE_DELAY_MS);
    }
    return true;
  } catch (error) {
    console.error("Failed to prefetch critical data:", error);
    return false;
  }
}

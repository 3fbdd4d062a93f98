import { useEffect, useRef, useState } from "react";
import type { ApolloClient, NormalizedCacheObject } from "@apollo/client";
import { TsLoading } from "@/components/Loading";
import { prefetchInitialData } from "@/utils/apollo/prefetch";
import { createApolloClient } from "@/utils/startup/createApolloClient";
import { AppProviders } from "@/utils/startup/providers";
import { clearSessionRejected } from "@/utils/startup/sessionRejection";
import { AppRoutes } from "./App/AppRoutes";

type Client = ApolloClient<NormalizedCacheObject>;

/**
 * The root: the loading screen until the GraphQL client exists and the
 * start-up data is in, then the providers and the routes.
 */
export default function App() {
  const [client, setClient] = useState<Client | null>(null);
  const started = useRef(false);

  useEffect(() => {
    if (started.current) return;
    started.current = true;
    let created: Client;
    try {
      created = createApolloClient().client;
    } catch (error) {
      console.error("Failed to initialize Apollo Client:", error);
      return;
    }
    void prefetchInitialData(created, { onUser: () => clearSessionRejected() }).then(() =>
      setClient(created),
    );
  }, []);

  if (client === null) return <TsLoading />;
  return (
    <AppProviders client={client}>
      <AppRoutes />
    </AppProviders>
  );
}

import type { ReactNode } from "react";
import { ApolloProvider, type ApolloClient, type NormalizedCacheObject } from "@apollo/client";
import { BrowserRouter } from "react-router-dom";
import { ThemeProvider } from "@/cindera";
import { ErrorBoundary } from "@/components/ErrorFallback";
import { ExperimentsProvider } from "@/utils/analytics/ExperimentsProvider";

export interface AppProvidersProps {
  client: ApolloClient<NormalizedCacheObject>;
  children: ReactNode;
}

/** The provider tree, outermost first: error boundary, router, GraphQL client, UI kit, experiments. */
export function AppProviders({ client, children }: AppProvidersProps) {
  return (
    <ErrorBoundary>
      <BrowserRouter>
        <ApolloProvider client={client}>
          <ThemeProvider>
            <ExperimentsProvider>{children}</ExperimentsProvider>
          </ThemeProvider>
        </ApolloProvider>
      </BrowserRouter>
    </ErrorBoundary>
  );
}

import { useEffect, useState, type ReactNode } from "react";
import { TsLoading } from "@/components/Loading";
import { experiments as defaultClient, type Experiments } from "./experiments";

export interface ExperimentsProviderProps {
  children: ReactNode;
  client?: Pick<Experiments, "status" | "start">;
}

/**
 * Shows the loading screen until the experiments client has started, failed
 * or run out of time; with the client off the children render at once.
 */
export function ExperimentsProvider({
  children,
  client = defaultClient,
}: ExperimentsProviderProps) {
  const [waiting, setWaiting] = useState(() => client.status === "starting");

  useEffect(() => {
    if (!waiting) return;
    let mounted = true;
    void client.start().then(() => {
      if (mounted) setWaiting(false);
    });
    return () => {
      mounted = false;
    };
  }, [client, waiting]);

  return waiting ? <TsLoading /> : children;
}

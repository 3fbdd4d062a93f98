import { useEffect, useState, type ReactNode } from "react";
import { TsLoading } from "@/components/Loading";
import { experiments } from "./experiments";

/**
 * Shows the loading screen until the experiments client has started, failed
 * or run out of time; with the client off the children render at once.
 */
export function ExperimentsProvider({ children }: { children: ReactNode }) {
  const [waiting, setWaiting] = useState(() => experiments.status === "starting");

  useEffect(() => {
    if (!waiting) return;
    let mounted = true;
    void experiments.start().then(() => {
      if (mounted) setWaiting(false);
    });
    return () => {
      mounted = false;
    };
  }, [waiting]);

  return waiting ? <TsLoading /> : children;
}

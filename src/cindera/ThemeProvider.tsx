import type { ReactNode } from "react";
import * as TooltipPrimitive from "@radix-ui/react-tooltip";
import { Toaster } from "./toast/Toaster";

export interface ThemeProviderProps {
  children: ReactNode;
  /** Mount the toaster here (the default) so every screen's toasts appear. */
  toaster?: boolean;
}

/** The kit's root: shared tooltip timing and the toaster. The palette itself follows <html data-theme>. */
export function ThemeProvider({ children, toaster = true }: ThemeProviderProps) {
  return (
    <TooltipPrimitive.Provider delayDuration={350} skipDelayDuration={250}>
      {children}
      {toaster && <Toaster />}
    </TooltipPrimitive.Provider>
  );
}

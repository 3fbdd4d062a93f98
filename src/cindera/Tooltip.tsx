import type { ReactNode } from "react";
import * as TooltipPrimitive from "@radix-ui/react-tooltip";
import { cn } from "./cn";

export interface TooltipProps {
  /** The element the tooltip describes; it must accept a ref (buttons and links do). */
  children: ReactNode;
  content: ReactNode;
  side?: "top" | "right" | "bottom" | "left";
  align?: "start" | "center" | "end";
  delayDuration?: number;
  /** Leave the child as it is and show no tooltip. */
  disabled?: boolean;
  className?: string;
}

export function Tooltip({
  children,
  content,
  side = "top",
  align = "center",
  delayDuration = 350,
  disabled,
  className,
}: TooltipProps) {
  if (disabled || content === null || content === undefined || content === "")
    return <>{children}</>;
  return (
    <TooltipPrimitive.Provider delayDuration={delayDuration}>
      <TooltipPrimitive.Root>
        <TooltipPrimitive.Trigger asChild>{children}</TooltipPrimitive.Trigger>
        <TooltipPrimitive.Portal>
          <TooltipPrimitive.Content
            side={side}
            align={align}
            sideOffset={6}
            collisionPadding={8}
            className={cn(
              "z-50 max-w-xs rounded-md bg-zinc-900 px-2.5 py-1.5 text-xs leading-4 font-medium text-white shadow-pop",
              "dark:bg-zinc-100 dark:text-zinc-900",
              "data-[state=closed]:animate-cn-fade-out data-[state=delayed-open]:animate-cn-fade-in",
              className,
            )}
          >
            {content}
          </TooltipPrimitive.Content>
        </TooltipPrimitive.Portal>
      </TooltipPrimitive.Root>
    </TooltipPrimitive.Provider>
  );
}

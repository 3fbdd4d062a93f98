import type { CSSProperties } from "react";
import { cn } from "./cn";

export interface SkeletonProps {
  className?: string;
  width?: CSSProperties["width"];
  height?: CSSProperties["height"];
  /** "text" is a rounded line, "circle" an avatar, "rect" a card or picture. */
  shape?: "text" | "circle" | "rect";
}

/** A grey placeholder while content loads; hidden from assistive technology. */
export function Skeleton({ className, width, height, shape = "text" }: SkeletonProps) {
  return (
    <span
      aria-hidden="true"
      className={cn(
        "block animate-cn-shimmer bg-skeleton motion-reduce:animate-none",
        shape === "text" && "h-3.5 rounded-md",
        shape === "circle" && "size-9 rounded-full",
        shape === "rect" && "h-24 rounded-xl",
        className,
      )}
      style={{ width, height }}
    />
  );
}

/** Several text lines, the last one shorter, like a paragraph. */
export function SkeletonText({ lines = 3, className }: { lines?: number; className?: string }) {
  return (
    <span aria-hidden="true" className={cn("flex flex-col gap-2", className)}>
      {Array.from({ length: lines }, (_, index) => (
        <Skeleton key={index} width={index === lines - 1 && lines > 1 ? "60%" : "100%"} />
      ))}
    </span>
  );
}

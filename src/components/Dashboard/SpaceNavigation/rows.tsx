import type { ReactNode } from "react";
import { Link } from "react-router-dom";
import { Icon, cn } from "@/cindera";

// The row pieces every level of the tree shares: an indented line with an
// optional arrow, and a link or button that fills it.

export const rowClass = (active: boolean) =>
  cn(
    "flex min-w-0 flex-1 items-center gap-2 rounded-md px-1.5 py-1 text-sm outline-none",
    "focus-visible:ring-2 focus-visible:ring-primary",
    active ? "bg-primary-soft text-primary font-medium" : "text-fg-muted hover:bg-surface-hover",
  );

export function Indent({ depth, children }: { depth: number; children: ReactNode }) {
  return (
    <div className="flex min-w-0 items-center gap-0.5" style={{ paddingLeft: depth * 14 }}>
      {children}
    </div>
  );
}

/** Opens or closes a level; disabled where the category has no tree. */
export function Arrow({
  expanded,
  disabled,
  label,
  onToggle,
}: {
  expanded: boolean;
  disabled?: boolean;
  label: string;
  onToggle: () => void;
}) {
  return (
    <button
      type="button"
      aria-label={label}
      aria-expanded={expanded}
      disabled={disabled}
      onClick={onToggle}
      className="text-fg-subtle hover:bg-surface-hover focus-visible:ring-primary flex size-5 shrink-0 items-center justify-center rounded outline-none focus-visible:ring-2 disabled:opacity-30"
    >
      <Icon name={expanded ? "chevron-down" : "chevron-right"} size={14} />
    </button>
  );
}

/** Keeps rows without an arrow aligned with those that have one. */
export function ArrowSpace() {
  return <span aria-hidden className="size-5 shrink-0" />;
}

export function TreeLink({
  to,
  active,
  icon,
  children,
}: {
  to: string;
  active: boolean;
  icon: ReactNode;
  children: ReactNode;
}) {
  return (
    <Link
      to={to}
      draggable={false}
      aria-current={active ? "page" : undefined}
      className={rowClass(active)}
    >
      <span aria-hidden className="flex size-4 shrink-0 items-center justify-center">
        {icon}
      </span>
      <span className="truncate">{children}</span>
    </Link>
  );
}

export function EmptyRow({ depth, children }: { depth: number; children: ReactNode }) {
  return (
    <li className="text-fg-subtle py-1 text-xs" style={{ paddingLeft: depth * 14 + 28 }}>
      {children}
    </li>
  );
}

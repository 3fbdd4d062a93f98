import { useState, type KeyboardEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Link } from "react-router-dom";
import { Icon, cn, contextMenuHandlers, type MenuPoint } from "@/cindera";
import type { SidebarSpace } from "@/hooks/spaces/useSidebarSpaces";
import { Arrow } from "./rows";
import { SpaceIcon } from "./SpaceIcon";
import { SpaceMenu } from "./SpaceMenu";
import type { NavCategory } from "./tree";
import { paths } from "./tree";

export interface SpaceItemProps {
  space: SidebarSpace;
  category: NavCategory;
  active: boolean;
  expandable: boolean;
  expanded: boolean;
  onToggle: () => void;
  /** Keyboard reordering from the handle: -1 up, +1 down. */
  onStep: (step: -1 | 1) => void;
  handleRef: (element: HTMLButtonElement | null) => void;
  mark: "before" | "after" | null;
  dragging: boolean;
  rowProps: Record<string, unknown>;
  children?: ReactNode;
}

export function SpaceItem(props: SpaceItemProps) {
  const { t } = useTranslation();
  const { space, category, active, expanded, mark } = props;
  const name = space.name ?? "";
  const personal = space.isPersonal === true;
  const [menuAt, setMenuAt] = useState<MenuPoint | null>(null);
  const onHandleKey = (event: KeyboardEvent<HTMLButtonElement>) => {
    if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
    event.preventDefault();
    props.onStep(event.key === "ArrowUp" ? -1 : 1);
  };
  return (
    <li
      {...props.rowProps}
      className={cn(
        "relative",
        props.dragging && "opacity-50",
        mark === "before" &&
          "before:bg-primary before:absolute before:inset-x-1 before:-top-px before:h-0.5",
        mark === "after" &&
          "after:bg-primary after:absolute after:inset-x-1 after:-bottom-px after:h-0.5",
      )}
    >
      <div
        className="group relative flex min-w-0 items-center gap-0.5"
        {...contextMenuHandlers(setMenuAt)}
      >
        <Arrow
          expanded={expanded}
          disabled={!props.expandable}
          label={t(expanded ? "space_nav.collapse" : "space_nav.expand", { name })}
          onToggle={props.onToggle}
        />
        <Link
          to={paths.space(space.id, category)}
          draggable={false}
          aria-current={active ? "page" : undefined}
          className={cn(
            "flex min-w-0 flex-1 items-center gap-2 rounded-md px-1.5 py-1.5 text-sm outline-none",
            "focus-visible:ring-primary focus-visible:ring-2",
            active ? "bg-primary-soft text-primary font-medium" : "text-fg hover:bg-surface-hover",
            // Room for the handle and the menu button, which show over the row's end.
            personal
              ? "group-focus-within:pr-7 group-hover:pr-7"
              : "group-focus-within:pr-14 group-hover:pr-14",
          )}
        >
          <SpaceIcon name={name} logo={space.logo} color={space.color} isPersonal={personal} />
          <span className="truncate">{name}</span>
        </Link>
        <div className="absolute inset-y-0 right-0.5 flex items-center gap-0.5">
          <button
            type="button"
            ref={props.handleRef}
            aria-label={t("space_nav.move", { name })}
            title={t("space_nav.move_hint")}
            onKeyDown={onHandleKey}
            className="text-fg-subtle hover:bg-surface-hover focus-visible:ring-primary flex size-6 shrink-0 cursor-grab items-center justify-center rounded opacity-0 outline-none group-focus-within:opacity-100 group-hover:opacity-100 focus-visible:ring-2"
          >
            <Icon name="grip" size={14} />
          </button>
          <SpaceMenu
            space={space}
            category={category}
            contextAt={menuAt}
            onContextClose={() => setMenuAt(null)}
          />
        </div>
      </div>
      {props.children}
    </li>
  );
}

import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { Link } from "react-router-dom";
import { Button, Icon, Skeleton, cn } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import { useSidebarSpaces, type SidebarSpace } from "@/hooks/spaces/useSidebarSpaces";
import { useSpaceReorder } from "@/hooks/spaces/useSpaceReorder";
import { useFolderChain } from "@/hooks/spaces/useSpaceTreeLevel";
import { FolderLevel } from "./FolderLevel";
import { SpaceItem } from "./SpaceItem";
import { TaskLists } from "./TaskLists";
import {
  folderKey,
  isExpanded,
  paths,
  spaceKey,
  treeCategory,
  type Expansion,
  type NavCategory,
} from "./tree";
import { useSpaceDrag } from "./useSpaceDrag";

export interface SpaceNavigationProps {
  category: NavCategory;
  /** The address's space; null for all spaces. */
  space: string | null;
  id?: string;
  id2?: string;
}

function Placeholders() {
  const { t } = useTranslation();
  return (
    <ul aria-busy="true" aria-label={t("space_nav.loading")}>
      {Array.from({ length: 5 }, (_, index) => (
        <li key={index} className="flex items-center gap-2 px-6 py-1.5">
          <Skeleton className="size-5 rounded-md" />
          <Skeleton className="flex-1" />
        </li>
      ))}
    </ul>
  );
}

function NoSpaces() {
  const { t } = useTranslation();
  const setModal = useDashboardStore((state) => state.setModal);
  return (
    <div className="flex flex-col items-center gap-2 px-4 py-6 text-center">
      <Icon name="folder" size={24} className="text-fg-subtle" />
      <p className="text-fg text-sm font-medium">{t("space_nav.no_spaces")}</p>
      <p className="text-fg-subtle text-xs">{t("space_nav.no_spaces_text")}</p>
      <Button size="sm" onClick={() => setModal("project")}>
        {t("space_nav.new_space")}
      </Button>
    </div>
  );
}

/** Hand-toggled levels, forgotten for the address's own space and folders whenever it changes. */
function useToggles(routeKeys: readonly string[]) {
  const routeKey = routeKeys.join("|");
  const [state, setState] = useState({ routeKey, toggled: new Map<string, boolean>() });
  if (state.routeKey !== routeKey) {
    const toggled = new Map(state.toggled);
    for (const key of routeKeys) toggled.delete(key);
    setState({ routeKey, toggled });
  }
  return [
    state.toggled,
    (toggled: Map<string, boolean>) => setState({ routeKey, toggled }),
  ] as const;
}

function SpaceList(props: SpaceNavigationProps & { spaces: SidebarSpace[] }) {
  const { t } = useTranslation();
  const { spaces, category, space: routeSpace, id, id2 } = props;
  const tree = treeCategory(category);
  const reorder = useSpaceReorder();
  const routeFolders = useFolderChain(
    tree === "docs" || tree === "files" ? tree : null,
    routeSpace,
    id ?? null,
  );
  const routeKeys = [...(routeSpace ? [spaceKey(routeSpace)] : []), ...routeFolders.map(folderKey)];
  const [toggled, setToggled] = useToggles(routeKeys);
  const expansion: Expansion = { category, space: routeSpace, routeFolders, toggled };
  const isOpen = (key: string) => isExpanded(expansion, key);
  const toggle = (key: string) => setToggled(new Map(toggled).set(key, !isOpen(key)));

  const [announcement, setAnnouncement] = useState("");
  const handles = useRef(new Map<string, HTMLButtonElement>());
  const [focusAfterMove, setFocusAfterMove] = useState<string | null>(null);
  useEffect(() => {
    if (focusAfterMove === null) return;
    handles.current.get(focusAfterMove)?.focus();
    setFocusAfterMove(null);
  }, [focusAfterMove, spaces]);

  const move = (source: number, destination: number, byKeyboard = false) => {
    const moved = reorder(spaces, source, destination);
    if (!moved) return;
    // Where it shows, which among unplaced spaces can differ from where it was dropped.
    const place = moved.spaces.findIndex((entry) => entry.id === moved.id) + 1;
    const name = spaces[source].name;
    setAnnouncement(t("space_nav.moved", { name, place, count: spaces.length }));
    if (byKeyboard) setFocusAfterMove(moved.id);
  };
  const drag = useSpaceDrag(spaces.length, move);

  return (
    <>
      <ul className="flex flex-col gap-0.5">
        {spaces.map((space, index) => {
          const expanded = isOpen(spaceKey(space.id));
          return (
            <SpaceItem
              key={space.id}
              space={space}
              category={category}
              active={space.id === routeSpace}
              expandable={tree !== null}
              expanded={expanded}
              onToggle={() => toggle(spaceKey(space.id))}
              onStep={(step) => move(index, index + step, true)}
              handleRef={(element) => {
                if (element) handles.current.set(space.id, element);
                else handles.current.delete(space.id);
              }}
              mark={drag.markAt(index)}
              dragging={drag.dragging === index}
              rowProps={drag.rowProps(index)}
            >
              {expanded && tree === "tasks" && (
                <TaskLists space={space.id} route={space.id === routeSpace ? id : undefined} />
              )}
              {expanded && (tree === "docs" || tree === "files") && (
                <FolderLevel
                  type={tree}
                  space={space.id}
                  folder={null}
                  depth={1}
                  route={space.id === routeSpace ? { id, id2 } : {}}
                  isOpen={isOpen}
                  toggle={toggle}
                />
              )}
            </SpaceItem>
          );
        })}
      </ul>
      <div aria-live="polite" className="sr-only">
        {announcement}
      </div>
    </>
  );
}

/**
 * The sidebar's spaces: "All Spaces", then each space in the user's order,
 * reorderable, opening into its lists (tasks) or its folders with their docs
 * or files.
 */
export default function SpaceNavigation(props: SpaceNavigationProps) {
  const { t } = useTranslation();
  const { spaces, loading } = useSidebarSpaces();
  const allActive = props.space === null;
  return (
    <nav aria-label={t("space_nav.label")} className="flex min-h-0 flex-col gap-0.5">
      <Link
        to={paths.allSpaces(props.category)}
        aria-current={allActive ? "page" : undefined}
        className={cn(
          "flex items-center gap-2 rounded-md py-1.5 pr-1.5 pl-6.5 text-sm outline-none",
          "focus-visible:ring-primary focus-visible:ring-2",
          allActive ? "bg-primary-soft text-primary font-medium" : "text-fg hover:bg-surface-hover",
        )}
      >
        <Icon name="home" size={16} />
        <span className="truncate">{t("space_nav.all_spaces")}</span>
      </Link>
      {loading ? (
        <Placeholders />
      ) : spaces.length === 0 ? (
        <NoSpaces />
      ) : (
        <SpaceList {...props} spaces={spaces} />
      )}
    </nav>
  );
}

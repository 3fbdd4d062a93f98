// Rules of the sidebar's space tree, apart from React: addresses, what is
// expanded, and where a dragged space lands.

export type NavCategory = "tasks" | "docs" | "files" | "meets" | "profile" | null;

/** Categories whose spaces open into a tree. */
export type TreeCategory = "tasks" | "docs" | "files";

export function treeCategory(category: NavCategory): TreeCategory | null {
  return category === "tasks" || category === "docs" || category === "files" ? category : null;
}

const suffix = (category: NavCategory) => (category ? `/${category}` : "");

export const paths = {
  allSpaces: (category: NavCategory) => `/overview${suffix(category)}`,
  space: (space: string, category: NavCategory) => `/${space}${suffix(category)}`,
  list: (space: string, list: string) => `/${space}/tasks/${list}`,
  folder: (space: string, category: "docs" | "files", folder: string) =>
    `/${space}/${category}/${folder}`,
  doc: (space: string, doc: string, folder?: string | null) =>
    folder ? `/${space}/docs/${folder}/d/${doc}` : `/${space}/docs/d/${doc}`,
};

export interface Expansion {
  category: NavCategory;
  /** The route's space. */
  space: string | null;
  /** The route's folders, outermost first, that must show open. */
  routeFolders: readonly string[];
  /** What the user opened or closed by hand, by key ("space:<id>", "folder:<id>"). */
  toggled: ReadonlyMap<string, boolean>;
}

export const spaceKey = (id: string) => `space:${id}`;
export const folderKey = (id: string) => `folder:${id}`;

/**
 * Without a tree category nothing is open, whatever was toggled. Otherwise the
 * route's space and folders are open unless closed by hand, others only when
 * opened by hand.
 */
export function isExpanded(expansion: Expansion, key: string): boolean {
  if (treeCategory(expansion.category) === null) return false;
  const byHand = expansion.toggled.get(key);
  if (byHand !== undefined) return byHand;
  if (expansion.space !== null && key === spaceKey(expansion.space)) return true;
  return expansion.routeFolders.some((folder) => key === folderKey(folder));
}

/**
 * The folders from the space's root down to `folderId` (inclusive), following
 * `parentOf`. Stops at an unknown parent (`undefined`: not loaded yet) and at a
 * loop, so a broken chain never hangs the sidebar.
 */
export function ancestorChain(
  folderId: string | null | undefined,
  parentOf: (id: string) => string | null | undefined,
): { chain: string[]; complete: boolean } {
  if (!folderId) return { chain: [], complete: true };
  const chain = [folderId];
  const seen = new Set(chain);
  let current = folderId;
  for (;;) {
    const parent = parentOf(current);
    if (parent === undefined) return { chain: chain.reverse(), complete: false };
    if (parent === null) return { chain: chain.reverse(), complete: true };
    if (seen.has(parent)) return { chain: chain.reverse(), complete: true };
    seen.add(parent);
    chain.push(parent);
    current = parent;
  }
}

/**
 * The destination index (counted without the dragged item) for a drop over
 * the row at `overIndex`, before it or after it; null when nothing moves.
 */
export function dropDestination(
  sourceIndex: number,
  overIndex: number,
  after: boolean,
  length: number,
): number | null {
  if (sourceIndex < 0 || sourceIndex >= length || overIndex < 0 || overIndex >= length) return null;
  const insertAt = overIndex + (after ? 1 : 0);
  const destination = insertAt > sourceIndex ? insertAt - 1 : insertAt;
  return destination === sourceIndex ? null : destination;
}

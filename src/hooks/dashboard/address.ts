// How a dashboard address reads: "/:project/:category?/:id?/:id2?" and
// "/:project/:category?/:id?/d/:id2" (a doc), plus "/chats/:chatid?".

export const CATEGORIES = ["tasks", "docs", "files", "meets", "profile"] as const;
export type Category = (typeof CATEGORIES)[number];

/** Translation keys of the category titles; the overview has no category. */
export const CATEGORY_TITLE_KEYS: Record<Category | "overview", string> = {
  overview: "dashboard.titles.overview",
  tasks: "dashboard.titles.tasks",
  docs: "dashboard.titles.docs",
  files: "dashboard.titles.files",
  meets: "dashboard.titles.meets",
  profile: "dashboard.titles.profile",
};

export const OVERVIEW = "overview";

export interface DashboardAddress {
  /** A space id, or null for all spaces. */
  space: string | null;
  category: Category | null;
  id?: string;
  id2?: string;
  /** True on "/chats" and below. */
  isChat: boolean;
  chatId?: string;
}

export interface AddressParams {
  project?: string;
  category?: string;
  id?: string;
  id2?: string;
  chatid?: string;
}

function isCategory(value: string | undefined): value is Category {
  return (CATEGORIES as readonly string[]).includes(value ?? "");
}

export function isChatPath(pathname: string): boolean {
  return pathname === "/chats" || pathname.startsWith("/chats/");
}

/** Reads the router's parameters; an unknown category reads as the overview. */
export function decodeAddress(pathname: string, params: AddressParams): DashboardAddress {
  if (isChatPath(pathname)) {
    return { space: null, category: null, isChat: true, chatId: params.chatid || undefined };
  }
  const project = params.project;
  const space = project && project !== OVERVIEW ? project : null;
  const category = isCategory(params.category) ? params.category : null;
  return {
    space,
    category,
    id: category ? params.id || undefined : undefined,
    id2: category ? params.id2 || undefined : undefined,
    isChat: false,
  };
}

/** "/<space or overview>" followed by a category and more segments. */
export function dashboardPath(space: string | null, ...rest: (string | null | undefined)[]) {
  return ["", space ?? OVERVIEW, ...rest.filter((part): part is string => Boolean(part))].join("/");
}

export type RailSection = "overview" | "tasks" | "docs" | "files" | "meets";
export type RailItem = RailSection | "ai" | "chats";

/** The rail button the address highlights, if any. */
export function activeRailItem(pathname: string, category: Category | null): RailItem | null {
  if (isChatPath(pathname)) return "chats";
  if (category === null) return "overview";
  return category === "profile" ? null : category;
}

/** What the address asks for once, when the dashboard opens. */
export interface OneTimeQuery {
  error: string | null;
  calendar: boolean;
  /** True when the address carries either key and must be replaced by its bare path. */
  present: boolean;
}

export function readOneTimeQuery(search: string): OneTimeQuery {
  const query = new URLSearchParams(search);
  const error = query.get("error");
  const calendar = query.has("calendar");
  return { error, calendar, present: error !== null || calendar };
}

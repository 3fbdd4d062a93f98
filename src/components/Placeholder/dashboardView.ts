import type { IconName } from "@/cindera";

// How a dashboard address reads: "/:project/:category?/:id?/:id2?", where the
// project "overview" is the all-spaces view, and "/chats/:chatid?".

export const CATEGORIES = ["overview", "tasks", "docs", "files", "meets", "profile"] as const;
export type Category = (typeof CATEGORIES)[number];

export const CATEGORY_ICONS: Record<Category, IconName> = {
  overview: "home",
  tasks: "tasks",
  docs: "doc",
  files: "folder",
  meets: "video",
  profile: "user",
};

export type DashboardView =
  { kind: "chats" } | { kind: "space"; space: string | null; category: Category };

export function readDashboardView(
  pathname: string,
  params: { project?: string; category?: string },
): DashboardView {
  if (pathname === "/chats" || pathname.startsWith("/chats/")) return { kind: "chats" };
  const space = params.project && params.project !== "overview" ? params.project : null;
  const category = (CATEGORIES as readonly string[]).includes(params.category ?? "")
    ? (params.category as Category)
    : "overview";
  return { kind: "space", space, category };
}

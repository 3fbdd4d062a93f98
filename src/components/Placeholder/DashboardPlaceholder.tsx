import { useQuery } from "@apollo/client";
import { useTranslation } from "react-i18next";
import { NavLink, useLocation, useParams } from "react-router-dom";
import { Icon, cn, type IconName } from "@/cindera";
import { GET_PROJECTS } from "@/js/queries/spaces";
import { GET_TEAM } from "@/js/queries/teams";
import type { GetProjectsQuery, GetTeamQuery } from "@/js/types/graphql";
import { PlaceholderCard } from "./PlaceholderCard";
import { CATEGORIES, CATEGORY_ICONS, readDashboardView, type Category } from "./dashboardView";

function navClass({ isActive }: { isActive: boolean }) {
  return cn(
    "flex items-center gap-2.5 rounded-lg px-3 py-2 text-sm",
    isActive ? "bg-primary-soft text-primary font-medium" : "text-fg-muted hover:bg-surface-hover",
  );
}

function SideLink({ to, icon, label }: { to: string; icon: IconName; label: string }) {
  return (
    <NavLink to={to} className={navClass}>
      <Icon name={icon} size={16} />
      <span className="truncate">{label}</span>
    </NavLink>
  );
}

/**
 * The dashboard's frame with its spaces and categories, read from the data
 * prefetched at start-up; the screens inside come later.
 */
export default function DashboardPlaceholder() {
  const { t } = useTranslation();
  const { pathname } = useLocation();
  const params = useParams();
  const view = readDashboardView(pathname, params);
  const { data: teamData } = useQuery<GetTeamQuery>(GET_TEAM, { fetchPolicy: "cache-first" });
  const { data: projectData } = useQuery<GetProjectsQuery>(GET_PROJECTS, {
    fetchPolicy: "cache-first",
  });
  const spaces = (projectData?.getProjects ?? []).filter((space) => space !== null);
  const category: Category = view.kind === "space" ? view.category : "overview";
  const spaceName =
    view.kind === "chats"
      ? t("placeholder.chats")
      : view.space === null
        ? t("placeholder.all_spaces")
        : (spaces.find((space) => space.id === view.space)?.name ?? t("placeholder.space"));
  const base = view.kind === "space" && view.space !== null ? view.space : "overview";

  return (
    <div className="bg-canvas text-fg flex h-full min-h-screen">
      <aside className="border-line bg-surface flex w-64 shrink-0 flex-col gap-6 border-r p-4">
        <div className="flex items-center gap-3 px-1">
          <img src="/images/logos/Logo.svg" alt="" width={32} height={32} />
          <span className="truncate font-semibold">{teamData?.getTeam?.name ?? t("app.name")}</span>
        </div>
        <nav className="flex flex-col gap-1" aria-label={t("placeholder.navigation")}>
          <SideLink to={`/overview/${category}`} icon="home" label={t("placeholder.all_spaces")} />
          <SideLink to="/chats" icon="chat" label={t("placeholder.chats")} />
        </nav>
        <div className="flex min-h-0 flex-col gap-1">
          <h2 className="text-fg-subtle px-3 text-xs font-semibold tracking-wide uppercase">
            {t("placeholder.spaces")}
          </h2>
          <nav className="flex flex-col gap-1 overflow-y-auto" aria-label={t("placeholder.spaces")}>
            {spaces.map((space) => (
              <NavLink key={space.id} to={`/${space.id}/${category}`} className={navClass}>
                <span
                  aria-hidden
                  className="size-2.5 shrink-0 rounded-full"
                  style={{ background: space.color ?? "var(--cn-primary)" }}
                />
                <span className="truncate">{space.name}</span>
              </NavLink>
            ))}
          </nav>
        </div>
      </aside>
      <div className="flex min-w-0 flex-1 flex-col">
        <header className="border-line bg-surface flex flex-col gap-3 border-b px-6 pt-5">
          <h1 className="text-xl font-semibold">{spaceName}</h1>
          {view.kind === "space" ? (
            <nav className="-mb-px flex gap-1" aria-label={t("placeholder.categories_label")}>
              {CATEGORIES.map((item) => (
                <NavLink
                  key={item}
                  to={`/${base}/${item}`}
                  className={() =>
                    cn(
                      "flex items-center gap-2 border-b-2 px-3 pb-3 text-sm",
                      item === category
                        ? "border-primary text-fg font-medium"
                        : "text-fg-muted hover:text-fg border-transparent",
                    )
                  }
                >
                  <Icon name={CATEGORY_ICONS[item]} size={16} />
                  {t(`placeholder.categories.${item}`)}
                </NavLink>
              ))}
            </nav>
          ) : (
            <div className="pb-3" />
          )}
        </header>
        <main className="flex flex-1 items-center justify-center p-6">
          {view.kind === "chats" ? (
            <PlaceholderCard
              icon="chat"
              title={t("placeholder.chats")}
              text={t("placeholder.chats_text")}
            />
          ) : (
            <PlaceholderCard
              icon={CATEGORY_ICONS[category]}
              title={t(`placeholder.categories.${category}`)}
              text={t(`placeholder.category_text.${category}`)}
            />
          )}
        </main>
      </div>
    </div>
  );
}

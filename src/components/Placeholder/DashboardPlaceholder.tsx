import type { ReactNode } from "react";
import { useQuery } from "@apollo/client";
import { useTranslation } from "react-i18next";
import { Link, useLocation, useParams } from "react-router-dom";
import { Icon, cn } from "@/cindera";
import { GET_PROJECTS } from "@/js/queries/spaces";
import { GET_TEAM } from "@/js/queries/teams";
import type { GetProjectsQuery, GetTeamQuery } from "@/js/types/graphql";
import { spaceList } from "@/hooks/spaces/spaceList";
import { useInitializeUser } from "@/hooks/session/useInitializeUser";
import { useWorkspaceSubscriptions } from "@/hooks/subscriptions/useWorkspaceSubscriptions";
import { useSupportChat } from "@/utils/analytics/supportChat";
import { readUserCookie } from "@/utils/service/cookies";
import DialogHost from "@/components/Dialogs/DialogHost";
import ProfileView from "@/components/Profile/ProfileView";
import TasksPreview from "@/components/Tasks/TasksPreview";
import { ChatPanelPlaceholder } from "./ChatPanelPlaceholder";
import { DarkModeToggle } from "./DarkModeToggle";
import { PlaceholderCard } from "./PlaceholderCard";
import { SignOutButton } from "./SignOutButton";
import { CATEGORIES, CATEGORY_ICONS, readDashboardView, type Category } from "./dashboardView";

// Links are marked current from the view the address reads as, not by matching
// their own address: "/overview" and "/overview/overview" are the same view.
function navClass(active: boolean) {
  return cn(
    "flex shrink-0 items-center gap-2.5 rounded-lg px-3 py-2 text-sm whitespace-nowrap",
    active ? "bg-primary-soft text-primary font-medium" : "text-fg-muted hover:bg-surface-hover",
  );
}

function SideLink({ to, active, children }: { to: string; active: boolean; children: ReactNode }) {
  return (
    <Link to={to} className={navClass(active)} aria-current={active ? "page" : undefined}>
      {children}
    </Link>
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
  useWorkspaceSubscriptions();
  useSupportChat();
  useInitializeUser();
  const { data: teamData } = useQuery<GetTeamQuery>(GET_TEAM, { fetchPolicy: "cache-first" });
  const { data: projectData } = useQuery<GetProjectsQuery>(GET_PROJECTS, {
    fetchPolicy: "cache-first",
  });
  const spaces = spaceList(projectData?.getProjects, readUserCookie()?.id);
  const category: Category = view.kind === "space" ? view.category : "overview";
  const spaceName =
    view.kind === "chats"
      ? t("placeholder.chats")
      : view.space === null
        ? t("placeholder.all_spaces")
        : (spaces.find((space) => space.id === view.space)?.name ?? t("placeholder.space"));
  const base = view.kind === "space" && view.space !== null ? view.space : "overview";

  const currentSpace = view.kind === "space" ? view.space : undefined;

  return (
    // One column on narrow windows: the navigation sits above the screen and scrolls sideways.
    <div className="bg-canvas text-fg flex h-full min-h-screen flex-col md:flex-row">
      <aside className="border-line bg-surface flex w-full shrink-0 flex-col gap-3 border-b p-3 md:w-64 md:gap-6 md:border-r md:border-b-0 md:p-4">
        <div className="flex items-center gap-3 px-1">
          <img src="/images/logos/Logo.svg" alt="" width={32} height={32} />
          <span className="truncate font-semibold">{teamData?.getTeam?.name ?? t("app.name")}</span>
        </div>
        <nav
          className="flex gap-1 overflow-x-auto md:flex-col"
          aria-label={t("placeholder.navigation")}
        >
          <SideLink to={`/overview/${category}`} active={currentSpace === null}>
            <Icon name="home" size={16} />
            <span className="truncate">{t("placeholder.all_spaces")}</span>
          </SideLink>
          <SideLink to="/chats" active={view.kind === "chats"}>
            <Icon name="chat" size={16} />
            <span className="truncate">{t("placeholder.chats")}</span>
          </SideLink>
        </nav>
        <div className="flex min-h-0 flex-col gap-1">
          <h2 className="text-fg-subtle px-3 text-xs font-semibold tracking-wide uppercase">
            {t("placeholder.spaces")}
          </h2>
          <nav
            className="flex gap-1 overflow-x-auto md:flex-col md:overflow-y-auto"
            aria-label={t("placeholder.spaces")}
          >
            {spaces.map((space) => (
              <SideLink
                key={space.id}
                to={`/${space.id}/${category}`}
                active={currentSpace === space.id}
              >
                <span
                  aria-hidden
                  className="size-2.5 shrink-0 rounded-full"
                  style={{ background: space.color ?? "var(--cn-primary)" }}
                />
                <span className="truncate">{space.name}</span>
              </SideLink>
            ))}
          </nav>
        </div>
        <div className="flex gap-1 md:mt-auto md:flex-col">
          <DarkModeToggle />
          <SignOutButton />
        </div>
      </aside>
      <div className="flex min-w-0 flex-1 flex-col">
        <header className="border-line bg-surface flex flex-col gap-3 border-b px-4 pt-5 md:px-6">
          <h1 className="text-xl font-semibold break-words">{spaceName}</h1>
          {view.kind === "space" ? (
            <nav
              className="-mb-px flex gap-1 overflow-x-auto"
              aria-label={t("placeholder.categories_label")}
            >
              {CATEGORIES.map((item) => (
                <Link
                  key={item}
                  to={`/${base}/${item}`}
                  aria-current={item === category ? "page" : undefined}
                  className={cn(
                    "flex shrink-0 items-center gap-2 border-b-2 px-3 pb-3 text-sm whitespace-nowrap",
                    item === category
                      ? "border-primary text-fg font-medium"
                      : "text-fg-muted hover:text-fg border-transparent",
                  )}
                >
                  <Icon name={CATEGORY_ICONS[item]} size={16} />
                  {t(`placeholder.categories.${item}`)}
                </Link>
              ))}
            </nav>
          ) : (
            <div className="pb-3" />
          )}
        </header>
        <main className="flex flex-1 items-center justify-center p-4 md:p-6">
          {view.kind === "chats" ? (
            <PlaceholderCard
              icon="chat"
              title={t("placeholder.chats")}
              text={t("placeholder.chats_text")}
            />
          ) : category === "tasks" ? (
            <TasksPreview space={currentSpace ?? null} list={params.id} />
          ) : category === "profile" ? (
            <ProfileView page={params.id} />
          ) : (
            <PlaceholderCard
              icon={CATEGORY_ICONS[category]}
              title={t(`placeholder.categories.${category}`)}
              text={t(`placeholder.category_text.${category}`)}
            />
          )}
        </main>
      </div>
      <ChatPanelPlaceholder />
      <DialogHost />
    </div>
  );
}

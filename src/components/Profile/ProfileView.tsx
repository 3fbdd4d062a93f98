import { useTranslation } from "react-i18next";
import { PlaceholderCard } from "@/components/Placeholder/PlaceholderCard";
import TeamSettings from "./TeamSettings";

export interface ProfileViewProps {
  /** The profile sub-page from the address, such as "team-settings". */
  page?: string;
}

// The settings pages by their address segment; no segment is the account page.
const PAGES = [
  "notifications",
  "analytics",
  "reports",
  "team-settings",
  "agents",
  "members",
  "integrations",
] as const;

type Page = (typeof PAGES)[number] | "account";

function pageOf(segment: string | undefined): Page | null {
  if (segment === undefined || segment === "") return "account";
  return (PAGES as readonly string[]).includes(segment) ? (segment as Page) : null;
}

/** The profile category: the team screen, and labelled placeholders for the other pages. */
export default function ProfileView({ page }: ProfileViewProps) {
  const { t } = useTranslation();
  const current = pageOf(page);
  if (current === "team-settings") return <TeamSettings />;
  return (
    <PlaceholderCard
      icon={current === "members" ? "users" : current === "notifications" ? "bell" : "user"}
      title={current ? t(`profile_view.pages.${current}`) : t("placeholder.categories.profile")}
      text={t("placeholder.category_text.profile")}
    />
  );
}

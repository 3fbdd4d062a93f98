import { useTranslation } from "react-i18next";
import type { IconName } from "@/cindera";
import { PlaceholderCard } from "@/components/Placeholder/PlaceholderCard";
import ProfileView from "@/components/Profile/ProfileView";
import TasksPreview from "@/components/Tasks/TasksPreview";
import { CATEGORY_TITLE_KEYS, type DashboardAddress } from "@/hooks/dashboard/address";

const PLACEHOLDER_ICONS: Record<"overview" | "docs" | "files" | "meets", IconName> = {
  overview: "home",
  docs: "doc",
  files: "folder",
  meets: "video",
};

/** The route's own view inside the frame. */
export function MainView({ address }: { address: DashboardAddress }) {
  const { t } = useTranslation();
  const { category, space, id, isChat } = address;
  if (isChat) {
    return (
      <PlaceholderCard
        icon="chat"
        title={t("placeholder.chats")}
        text={t("placeholder.chats_text")}
      />
    );
  }
  if (category === "tasks") return <TasksPreview space={space} list={id} />;
  if (category === "profile") return <ProfileView page={id} />;
  const kind = category ?? "overview";
  return (
    <PlaceholderCard
      icon={PLACEHOLDER_ICONS[kind]}
      title={t(CATEGORY_TITLE_KEYS[kind])}
      text={t(`placeholder.category_text.${kind}`)}
    />
  );
}

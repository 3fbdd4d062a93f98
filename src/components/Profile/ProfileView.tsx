import { useTranslation } from "react-i18next";
import { PlaceholderCard } from "@/components/Placeholder/PlaceholderCard";

export interface ProfileViewProps {
  /** The profile sub-page from the address, such as "team-settings". */
  page?: string;
}

/** The profile category until the full preferences screens arrive. */
export default function ProfileView(_props: ProfileViewProps) {
  const { t } = useTranslation();
  return (
    <PlaceholderCard
      icon="user"
      title={t("placeholder.categories.profile")}
      text={t("placeholder.category_text.profile")}
    />
  );
}

import { useTranslation } from "react-i18next";
import { PlaceholderCard } from "@/components/Placeholder/PlaceholderCard";

export interface TasksPreviewProps {
  /** The space in view; null for all spaces. */
  space: string | null;
  /** A list id, "unassigned", or undefined for every task of the space. */
  list?: string;
}

/** The tasks category until the board and list views arrive. */
export default function TasksPreview(_props: TasksPreviewProps) {
  const { t } = useTranslation();
  return (
    <PlaceholderCard
      icon="tasks"
      title={t("placeholder.categories.tasks")}
      text={t("placeholder.category_text.tasks")}
    />
  );
}

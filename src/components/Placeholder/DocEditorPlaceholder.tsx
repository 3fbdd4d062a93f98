import { useTranslation } from "react-i18next";
import { StandalonePlaceholder } from "./StandalonePlaceholder";

export default function DocEditorPlaceholder() {
  const { t } = useTranslation();
  return (
    <StandalonePlaceholder
      icon="edit"
      title={t("placeholder.doceditor_title")}
      text={t("placeholder.doceditor_text")}
    />
  );
}

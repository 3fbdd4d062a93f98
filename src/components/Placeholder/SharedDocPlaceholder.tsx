import { useTranslation } from "react-i18next";
import { StandalonePlaceholder } from "./StandalonePlaceholder";

export default function SharedDocPlaceholder() {
  const { t } = useTranslation();
  return (
    <StandalonePlaceholder
      icon="doc"
      title={t("placeholder.share_doc_title")}
      text={t("placeholder.share_doc_text")}
    />
  );
}

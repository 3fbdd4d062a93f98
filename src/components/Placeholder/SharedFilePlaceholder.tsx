import { useTranslation } from "react-i18next";
import { StandalonePlaceholder } from "./StandalonePlaceholder";

export default function SharedFilePlaceholder() {
  const { t } = useTranslation();
  return (
    <StandalonePlaceholder
      icon="file"
      title={t("placeholder.share_media_title")}
      text={t("placeholder.share_media_text")}
    />
  );
}

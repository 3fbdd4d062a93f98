import { useTranslation } from "react-i18next";
import { StandalonePlaceholder } from "./StandalonePlaceholder";

export default function MeetingRoomPlaceholder() {
  const { t } = useTranslation();
  return (
    <StandalonePlaceholder
      icon="video"
      title={t("placeholder.meetingroom_title")}
      text={t("placeholder.meetingroom_text")}
    />
  );
}

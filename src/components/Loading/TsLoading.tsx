import { useTranslation } from "react-i18next";
import "./TsLoading.css";

/** The full-window screen shown while the client starts and while a page's code loads. */
export function TsLoading() {
  const { t } = useTranslation();
  return (
    <div
      role="status"
      aria-label={t("app.loading")}
      className="bg-surface flex h-full min-h-screen w-full flex-col items-center justify-center gap-6"
    >
      <img
        src="/images/logos/Logo.svg"
        alt=""
        width={95}
        height={61}
        className="h-[61px] w-[95px] object-contain"
      />
      <div className="ts-loading-track">
        <div className="ts-loading-bar" />
      </div>
    </div>
  );
}

export default TsLoading;

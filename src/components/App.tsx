import { useTranslation } from "react-i18next";

// The route table arrives with the start-up work; until then the shell shows
// the product frame so the packaged and served builds have a real page.
export default function App() {
  const { t } = useTranslation();
  return (
    <main className="flex h-full flex-col items-center justify-center gap-3 bg-white text-slate-800">
      <img src="/images/logos/Logo.svg" alt="" width={72} height={72} />
      <h1 className="text-2xl font-semibold">{t("app.name")}</h1>
      <p className="text-sm text-slate-500">{t("app.loading")}</p>
    </main>
  );
}

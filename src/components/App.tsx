import { useTranslation } from "react-i18next";
import { ThemeProvider } from "@/cindera";

// The route table arrives with the start-up work; until then the shell shows
// the product frame so the packaged and served builds have a real page.
export default function App() {
  const { t } = useTranslation();
  return (
    <ThemeProvider>
      <main className="bg-surface text-fg flex h-full flex-col items-center justify-center gap-3">
        <img src="/images/logos/Logo.svg" alt="" width={72} height={72} />
        <h1 className="text-2xl font-semibold">{t("app.name")}</h1>
        <p className="text-fg-muted text-sm">{t("app.loading")}</p>
      </main>
    </ThemeProvider>
  );
}

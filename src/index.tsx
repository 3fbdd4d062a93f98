import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { initI18n } from "@/utils/i18n";
import App from "@/components/App";
import "./index.css";

initI18n();

const container = document.getElementById("root");
if (container) {
  createRoot(container).render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
}

import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { startErrorReporting } from "@/utils/analytics/errors";
import { startTagManager } from "@/utils/analytics/tagManager";
import { initI18n } from "@/utils/i18n";
import { handleChunkLoadErrors } from "@/utils/startup/chunkErrors";
import { silenceConsole } from "@/utils/startup/console";
import { polyfillRequestIdleCallback } from "@/utils/startup/idleCallback";
import { initializeTheme } from "@/utils/startup/theme";
import App from "@/components/App";
import "./index.css";

silenceConsole();
polyfillRequestIdleCallback();
handleChunkLoadErrors();
// Both load nothing without their build settings (every local and test build).
startErrorReporting();
initializeTheme();
// The user's own language is applied once the session starts.
initI18n("en");
startTagManager();

const container = document.getElementById("root");
if (!container) throw new Error("Root element not found");
createRoot(container).render(
  <StrictMode>
    <App />
  </StrictMode>,
);

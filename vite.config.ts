import { defineConfig, loadEnv } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { emojibase } from "./scripts/vite-emojibase";
import { fileURLToPath, URL } from "node:url";

// Build settings the client reads (see src/utils/constants/settings.ts). They are
// passed as plain environment variables, without a VITE_ prefix, so the names
// stay the ones the deployment uses.
const BUILD_SETTINGS = [
  "APP_HTTP_SERVER",
  "APP_WS_SERVER",
  "APP_WS_COLLABORATION_SERVER",
  "CDN",
  "FIREBASE_CONFIG",
  "FIREBASE_VAPID_KEY",
  "GTM_ID",
  "APP_VERSION",
  "SENTRY_DSN",
  "STATSIG_CLIENT_KEY",
  "CRISP_WEBSITE_ID",
  "APP_WEB_DOMAIN",
  "DEV_HOSTS",
  "PUBLIC_WEBSITE",
  "TERMS_URL",
  "PRIVACY_URL",
  "APP_STORE_URL",
  "ANDROID_PACKAGE_ID",
] as const;

export default defineConfig(({ mode }) => {
  const env = { ...loadEnv(mode, process.cwd(), ""), ...process.env };
  const define: Record<string, string> = {};
  for (const name of BUILD_SETTINGS) {
    define[`import.meta.env.${name}`] = JSON.stringify(env[name] ?? "");
  }
  return {
    plugins: [react(), tailwindcss(), emojibase()],
    define,
    resolve: {
      alias: { "@": fileURLToPath(new URL("./src", import.meta.url)) },
    },
    build: {
      outDir: "dist",
      sourcemap: true,
      manifest: true,
      chunkSizeWarningLimit: 2000,
    },
    server: { port: 5173 },
  };
});

import { defineConfig } from "vitest/config";

// Browser tests drive Debian's Chromium against a freshly started local service.
export default defineConfig({
  test: {
    include: ["e2e/tests/**/*.e2e.ts"],
    environment: "node",
    testTimeout: 60_000,
    hookTimeout: 60_000,
    // Each file starts its own service and browser; two cores is the budget.
    maxWorkers: 2,
    minWorkers: 1,
    // A browser, a service and the test share two cores; one repeat absorbs a
    // scheduling hiccup, while a real fault fails both runs.
    retry: 1,
  },
});

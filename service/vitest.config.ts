import { defineConfig } from "vitest/config";

export default defineConfig({
  resolve: {
    // graphql ships CJS and ESM builds; Node (and so every library) loads the
    // CJS one. Sources under test must get the same instance.
    alias: [{ find: /^graphql$/, replacement: "graphql/index.js" }],
  },
  test: {
    include: ["test/**/*.test.ts", "src/**/*.test.ts"],
    environment: "node",
    // Every test file starts its own service on a free port with an in-memory database.
    pool: "forks",
    testTimeout: 20_000,
    hookTimeout: 60_000,
  },
});

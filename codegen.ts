import type { CodegenConfig } from "@graphql-codegen/cli";

// Client types come from the service's schema and the client's own documents,
// so a field the service does not have fails the build.
const config: CodegenConfig = {
  schema: "service/src/schema/**/*.graphql",
  documents: ["src/**/*.{ts,tsx}", "!src/js/types/graphql.ts", "!src/**/*.test.{ts,tsx}"],
  generates: {
    "src/js/types/graphql.ts": {
      plugins: ["typescript", "typescript-operations"],
      config: {
        scalars: { DateTime: "string", Uint8Array: "string" },
        avoidOptionals: false,
        maybeValue: "T | null",
        enumsAsTypes: true,
        skipTypename: false,
        dedupeFragments: true,
      },
    },
  },
  hooks: { afterAllFileWrite: ["prettier --write"] },
};

export default config;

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
        // Uint8Array travels as base64 text; JSON is free-form, so callers narrow it.
        scalars: { DateTime: "string", Uint8Array: "string", JSON: "unknown" },
        strictScalars: true,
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

// Copies the schema's .graphql files next to the compiled modules, so that
// dist/ runs on its own from any working directory. Files removed from src
// are removed from dist too.
import { cpSync, existsSync, readdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const from = fileURLToPath(new URL("../src/schema", import.meta.url));
const to = fileURLToPath(new URL("../dist/schema", import.meta.url));

if (existsSync(to)) {
  for (const name of readdirSync(to, { recursive: true, encoding: "utf8" })) {
    if (name.endsWith(".graphql")) rmSync(join(to, name));
  }
}
cpSync(from, to, { recursive: true, filter: (path) => !path.endsWith(".ts") });

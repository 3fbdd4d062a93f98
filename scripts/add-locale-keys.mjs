#!/usr/bin/env node
// Deep-merges translation keys into src/locales/<language>/global.json.
// Input: a JSON file shaped { "<language>": { ...nested keys } } for all ten languages.
// Usage: flock /tmp/locales.lock node scripts/add-locale-keys.mjs keys.json
import { readFileSync, writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { dirname, join } from "node:path";

const LANGUAGES = ["en", "es", "fr", "it", "pt", "de", "vi", "ja", "ko", "cs"];
const root = join(dirname(fileURLToPath(import.meta.url)), "..");

function merge(target, source, path) {
  for (const [key, value] of Object.entries(source)) {
    if (value !== null && typeof value === "object") {
      if (typeof target[key] === "string") throw new Error(`${path}${key} is a text, not a group`);
      target[key] = merge(target[key] ?? {}, value, `${path}${key}.`);
    } else {
      target[key] = value;
    }
  }
  return target;
}

const input = JSON.parse(readFileSync(process.argv[2], "utf8"));
const missing = LANGUAGES.filter((language) => !(language in input));
if (missing.length > 0) {
  console.error(`missing languages: ${missing.join(", ")}`);
  process.exit(1);
}
for (const language of LANGUAGES) {
  const file = join(root, "src", "locales", language, "global.json");
  const current = JSON.parse(readFileSync(file, "utf8"));
  writeFileSync(file, `${JSON.stringify(merge(current, input[language], ""), null, 2)}\n`);
}
console.log(`merged keys into ${LANGUAGES.length} languages`);

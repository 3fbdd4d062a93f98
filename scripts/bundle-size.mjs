#!/usr/bin/env node
// Prints the gzip size of the JavaScript each route loads first: the entry
// chunk with everything it imports statically, plus the route's own page
// chunk and its static imports. Reads dist/.vite/manifest.json, which the
// build writes when `build.manifest` is on.
//
// Usage: node scripts/bundle-size.mjs [--dist dist] [--route name=src/path.tsx ...] [--check]
// --check exits with status 1 when a route is over its budget.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync, constants } from "node:zlib";

const DEFAULT_ROUTES = {
  "sign-in": "src/components/auth/SignIn.tsx",
  dashboard: "src/components/Placeholder/DashboardPlaceholder.tsx",
};
const BUDGET_KB = { "sign-in": 250 };

function parseArgs(argv) {
  const options = { dist: "dist", routes: { ...DEFAULT_ROUTES }, check: false };
  for (let i = 0; i < argv.length; i += 1) {
    const arg = argv[i];
    if (arg === "--dist") options.dist = argv[++i];
    else if (arg === "--check") options.check = true;
    else if (arg === "--route") {
      const [name, source] = (argv[++i] ?? "").split("=");
      if (!name || !source) throw new Error("--route takes name=src/path");
      options.routes[name] = source;
    } else throw new Error(`unknown argument ${arg}`);
  }
  return options;
}

/** The chunk keys a module pulls in before it can run: itself and its static imports. */
function staticClosure(manifest, key, seen = new Set()) {
  if (seen.has(key)) return seen;
  const chunk = manifest[key];
  if (!chunk) throw new Error(`${key} is not in the build manifest`);
  seen.add(key);
  for (const imported of chunk.imports ?? []) staticClosure(manifest, imported, seen);
  return seen;
}

function main() {
  const options = parseArgs(process.argv.slice(2));
  const dist = resolve(options.dist);
  const manifestPath = join(dist, ".vite", "manifest.json");
  let manifest;
  try {
    manifest = JSON.parse(readFileSync(manifestPath, "utf8"));
  } catch {
    console.error(`${manifestPath} is missing: build with build.manifest on (npm run build).`);
    process.exit(2);
  }
  const entry = Object.keys(manifest).find((key) => manifest[key].isEntry);
  if (!entry) throw new Error("the manifest has no entry chunk");

  const sizes = new Map();
  const sizeOf = (file) => {
    if (!sizes.has(file)) {
      const bytes = readFileSync(join(dist, file));
      const gzip = gzipSync(bytes, { level: constants.Z_BEST_COMPRESSION }).length;
      sizes.set(file, { raw: bytes.length, gzip });
    }
    return sizes.get(file);
  };
  const kb = (bytes) => (bytes / 1024).toFixed(1);

  let over = false;
  for (const [name, source] of Object.entries(options.routes)) {
    const keys = staticClosure(manifest, entry);
    staticClosure(manifest, source, keys);
    const files = [...keys].map((key) => manifest[key].file).filter((file) => file.endsWith(".js"));
    let raw = 0;
    let gzip = 0;
    for (const file of files) {
      const size = sizeOf(file);
      raw += size.raw;
      gzip += size.gzip;
    }
    const budget = BUDGET_KB[name];
    const verdict =
      budget === undefined
        ? ""
        : gzip / 1024 <= budget
          ? ` (budget ${budget} KB)`
          : ` OVER budget ${budget} KB`;
    if (budget !== undefined && gzip / 1024 > budget) over = true;
    console.log(
      `${name.padEnd(10)} ${kb(gzip).padStart(7)} KB gzip  ${kb(raw).padStart(8)} KB raw  ${files.length} files${verdict}`,
    );
    for (const file of files.sort()) {
      const size = sizeOf(file);
      console.log(`    ${kb(size.gzip).padStart(7)} KB  ${file}`);
    }
  }
  if (options.check && over) process.exit(1);
}

main();

#!/usr/bin/env node
// Writes the packaged static files into public/: SVGs as drawn, PNG/WebP/ICO
// rendered from them (rsvg-convert and ImageMagick), and the site files.
// Run through scripts/make-static-assets.sh.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, extname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { fullBleedSvg, logoShadowSvg, logoSvg, markSvg, pinnedTabSvg } from "./brand.mjs";
import { sceneAssets } from "./scenes.mjs";
import { siteFiles } from "./site.mjs";
import { smallAssets } from "./small.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const publicDir = join(root, "public");
const work = mkdtempSync(join(tmpdir(), "tessaloom-assets-"));

const run = (command, args) =>
  execFileSync(command, args, { stdio: ["ignore", "ignore", "inherit"] });

function target(file) {
  const path = join(publicDir, file);
  mkdirSync(dirname(path), { recursive: true });
  return path;
}

let counter = 0;
function renderPng(svgText, width, height) {
  counter += 1;
  const source = join(work, `${counter}.svg`);
  const png = join(work, `${counter}.png`);
  writeFileSync(source, svgText);
  run("rsvg-convert", ["-w", String(width), "-h", String(height), "-o", png, source]);
  return png;
}

function emit({ file, svg, width, height }) {
  const out = target(file);
  const kind = extname(file);
  if (kind === ".svg") {
    writeFileSync(out, svg);
    return;
  }
  const png = renderPng(svg, width, height);
  if (kind === ".png") {
    // -strip drops time stamps so a remake gives the same bytes.
    run("convert", [png, "-strip", "-define", "png:compression-level=9", out]);
  } else if (kind === ".webp") {
    run("convert", [png, "-strip", "-quality", "80", "-define", "webp:method=6", out]);
  } else {
    throw new Error(`no renderer for ${file}`);
  }
}

function emitIco(file, options) {
  const sizes = [16, 32, 48];
  const pngs = sizes.map((size) => renderPng(markSvg(size, options), size, size));
  run("convert", [...pngs, "-strip", target(file)]);
}

try {
  const brand = [
    { file: "images/logos/Logo.svg", svg: logoSvg() },
    { file: "images/logos/LogoShadow.png", svg: logoShadowSvg(256), width: 256, height: 256 },
    { file: "images/basic/TessaloomDefault2.png", svg: markSvg(256), width: 256, height: 256 },
    { file: "safari-pinned-tab.svg", svg: pinnedTabSvg() },
    { file: "apple-touch-icon.png", svg: fullBleedSvg(180), width: 180, height: 180 },
    { file: "android-chrome-192x192.png", svg: fullBleedSvg(192), width: 192, height: 192 },
    { file: "android-chrome-512x512.png", svg: fullBleedSvg(512), width: 512, height: 512 },
    { file: "mstile-150x150.png", svg: markSvg(150, { inset: 0.22 }), width: 150, height: 150 },
  ];
  for (const [name, options] of [
    ["favicon", {}],
    ["favicon2", { dot: true }],
    ["favicon-dev", { dev: true }],
  ]) {
    for (const size of [16, 32]) {
      brand.push({
        file: `${name}-${size}x${size}.png`,
        svg: markSvg(size, options),
        width: size,
        height: size,
      });
    }
    emitIco(`${name}.ico`, options);
  }

  const assets = [...brand, ...smallAssets(), ...sceneAssets()];
  for (const asset of assets) emit(asset);

  for (const [file, content] of Object.entries(siteFiles())) writeFileSync(target(file), content);

  // The QR code on the phone-app dialog opens the mobile app.
  run("qrencode", [
    "-o",
    target("images/dark/qrcode.png"),
    "-s",
    "8",
    "-m",
    "2",
    "-l",
    "M",
    process.env.QR_CODE_TEXT ?? "tessaloom://",
  ]);

  console.log(
    `wrote ${assets.length + 3 + Object.keys(siteFiles()).length + 1} files into public/`,
  );
} finally {
  rmSync(work, { recursive: true, force: true });
}

// The Tessaloom mark: a rounded tile with three horizontal and three vertical
// strands woven over and under each other, like a square of loom-woven cloth.
import { C, svg } from "./svg.mjs";

const CENTRES = [20, 32, 44];
const STRAND = 7.5;
const GAP = 1.6;
const START = 12.5;
const END = 51.5;

export const TILE_FROM = "#2563EB";
export const TILE_TO = "#1B79DF";
const HORIZONTAL = "#FFFFFF";
const VERTICAL = "#A8D1F8";

// Horizontal strand i passes over vertical strand j when i + j is even.
const over = (i, j) => (i + j) % 2 === 0;

function strand(orientation, k) {
  const c = CENTRES[k];
  const half = STRAND / 2;
  return orientation === "h"
    ? { x: START, y: c - half, w: END - START, h: STRAND }
    : { x: c - half, y: START, w: STRAND, h: END - START };
}

const r = (b, fill, extra = "") =>
  `<rect x="${b.x}" y="${b.y}" width="${b.w}" height="${b.h}" rx="${Math.min(b.w, b.h) / 2}" fill="${fill}"${extra}/>`;
const cut = (b) =>
  `<rect x="${b.x - GAP}" y="${b.y - GAP}" width="${b.w + 2 * GAP}" height="${b.h + 2 * GAP}" fill="#000"/>`;

/** The woven strands in a 64 × 64 box, each cut where another passes over it. */
export function weave(prefix, { h = HORIZONTAL, v = VERTICAL } = {}) {
  let defs = "";
  let body = "";
  for (const orientation of ["h", "v"]) {
    for (let k = 0; k < 3; k += 1) {
      const own = strand(orientation, k);
      const cuts = [];
      for (let other = 0; other < 3; other += 1) {
        const i = orientation === "h" ? k : other;
        const j = orientation === "h" ? other : k;
        const hOnTop = over(i, j);
        if ((orientation === "h") === hOnTop) continue;
        // The crossing strand covers only the crossing square plus the gap.
        const crossing = strand(orientation === "h" ? "v" : "h", other);
        cuts.push(
          orientation === "h"
            ? { x: crossing.x, y: own.y, w: crossing.w, h: own.h }
            : { x: own.x, y: crossing.y, w: own.w, h: crossing.h },
        );
      }
      const id = `${prefix}-${orientation}${k}`;
      defs +=
        `<mask id="${id}" maskUnits="userSpaceOnUse" x="0" y="0" width="64" height="64">` +
        `<rect width="64" height="64" fill="#fff"/>${cuts.map(cut).join("")}</mask>`;
      body += r(own, orientation === "h" ? h : v, ` mask="url(#${id})"`);
    }
  }
  return { defs, body };
}

/** The whole mark in a 64 × 64 box: gradient tile plus weave. */
export function markBody(prefix, { dot = false, dev = false, radius = 15 } = {}) {
  const { defs, body } = weave(prefix);
  const tileFill = dev ? `url(#${prefix}-dev)` : `url(#${prefix}-tile)`;
  let extra = "";
  if (dev) {
    extra += `<path d="M34 64 L64 34 L64 64 Z" fill="${C.yellow}" clip-path="url(#${prefix}-clip)"/>`;
  }
  if (dot) {
    extra += `<circle cx="50.5" cy="13.5" r="10" fill="#EF4444" stroke="#fff" stroke-width="3"/>`;
  }
  return (
    `<defs>${defs}` +
    `<linearGradient id="${prefix}-tile" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${TILE_FROM}"/><stop offset="1" stop-color="#0EA5C6"/></linearGradient>` +
    `<linearGradient id="${prefix}-dev" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#52525B"/><stop offset="1" stop-color="#27272A"/></linearGradient>` +
    `<clipPath id="${prefix}-clip"><rect width="64" height="64" rx="${radius}"/></clipPath></defs>` +
    `<rect width="64" height="64" rx="${radius}" fill="${tileFill}"/>${body}${extra}`
  );
}

export function logoSvg() {
  return svg(64, 64, markBody("logo"));
}

/** The mark scaled into a square of `size`, leaving `inset` (a fraction) around it. */
export function markSvg(size, { inset = 0, ...options } = {}) {
  const scale = (size * (1 - 2 * inset)) / 64;
  return svg(
    size,
    size,
    `<g transform="translate(${size * inset} ${size * inset}) scale(${scale})">${markBody(`m${size}`, options)}</g>`,
  );
}

/** The mark with a soft shadow beneath, on a transparent square. */
export function logoShadowSvg(size) {
  const scale = (size * 0.8) / 64;
  return svg(
    size,
    size,
    `<defs><filter id="shadow" x="-30%" y="-30%" width="160%" height="160%">` +
      `<feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dy="2.5" result="blur"/>` +
      `<feFlood flood-color="#0B2545" flood-opacity="0.35"/><feComposite in2="blur" operator="in"/>` +
      `<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter></defs>` +
      `<g transform="translate(${size * 0.1} ${size * 0.08}) scale(${scale})" filter="url(#shadow)">${markBody("shadow")}</g>`,
  );
}

/** Full-bleed square for iOS and Android, which round or mask the corners themselves. */
export function fullBleedSvg(size) {
  const scale = (size * 0.78) / 64;
  const { defs, body } = weave("bleed");
  return svg(
    size,
    size,
    `<defs>${defs}<linearGradient id="bg" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${TILE_FROM}"/><stop offset="1" stop-color="#0EA5C6"/></linearGradient></defs>` +
      `<rect width="${size}" height="${size}" fill="url(#bg)"/>` +
      `<g transform="translate(${size * 0.11} ${size * 0.11}) scale(${scale})">${body}</g>`,
  );
}

/** One-colour silhouette for pinned tabs: the tile with the weave cut out. */
export function pinnedTabSvg() {
  const { defs, body } = weave("pin", { h: "#000", v: "#000" });
  return svg(
    64,
    64,
    `<defs>${defs}<mask id="pin" maskUnits="userSpaceOnUse" x="0" y="0" width="64" height="64"><rect width="64" height="64" rx="15" fill="#fff"/>${body.replaceAll('fill="#000"', 'fill="#000"')}</mask></defs>` +
      `<rect width="64" height="64" rx="15" fill="#000" mask="url(#pin)"/>`,
  );
}

// Small helpers for drawing the packaged artwork as SVG text.

export const C = {
  yellow: "#FCB504",
  pink: "#FD3F67",
  cyan: "#0AC9EF",
  green: "#05D6A2",
  blue: "#1B79DF",
  indigo: "#4F46E5",
  ink: "#18181B",
  slate: "#3F3F46",
  grey: "#A1A1AA",
  line: "#D4D4D8",
  soft: "#F4F4F5",
  white: "#FFFFFF",
};

export const FONT = "DejaVu Sans, Helvetica, Arial, sans-serif";

export function svg(width, height, body, { viewBox } = {}) {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
    `viewBox="${viewBox ?? `0 0 ${width} ${height}`}">${body}</svg>\n`
  );
}

export const attrs = (map) =>
  Object.entries(map)
    .filter(([, value]) => value !== undefined && value !== null)
    .map(([key, value]) => `${key}="${value}"`)
    .join(" ");

export const rect = (x, y, w, h, fill, extra = {}) =>
  `<rect ${attrs({ x, y, width: w, height: h, fill, ...extra })}/>`;
export const circle = (cx, cy, r, fill, extra = {}) =>
  `<circle ${attrs({ cx, cy, r, fill, ...extra })}/>`;
export const path = (d, extra = {}) => `<path ${attrs({ d, ...extra })}/>`;
export const text = (x, y, content, extra = {}) =>
  `<text ${attrs({ x, y, "font-family": FONT, ...extra })}>${content}</text>`;
export const group = (transform, body, extra = {}) =>
  `<g ${attrs({ transform, ...extra })}>${body}</g>`;
export const stroke = (color, width, extra = {}) => ({
  fill: "none",
  stroke: color,
  "stroke-width": width,
  "stroke-linecap": "round",
  "stroke-linejoin": "round",
  ...extra,
});

export const linear = (id, stops, { x1 = 0, y1 = 0, x2 = 0, y2 = 1 } = {}) =>
  `<linearGradient id="${id}" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}">` +
  stops.map(([offset, color]) => `<stop offset="${offset}" stop-color="${color}"/>`).join("") +
  `</linearGradient>`;

export const blur = (id, deviation) =>
  `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${deviation}"/></filter>`;

/** A soft rounded blob behind empty-state pictures. */
export function backdrop(cx, cy, r, color) {
  return (
    circle(cx, cy, r, color, { opacity: 0.14 }) + circle(cx, cy, r * 0.72, color, { opacity: 0.12 })
  );
}

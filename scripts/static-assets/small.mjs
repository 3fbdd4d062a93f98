// Small pictures: interface glyphs, file-type pages, state icons, platform marks.
import { C, FONT, circle, group, path, rect, stroke, svg, text } from "./svg.mjs";

const glyph = (d, color, width = 2) => svg(24, 24, path(d, stroke(color, width)));

/** A page with a folded corner; `label` paints a coloured band with a file kind. */
function page(w, h, { band, label, body = "" } = {}) {
  const fold = w * 0.26;
  const x = w * 0.12;
  const y = h * 0.06;
  const pw = w * 0.76;
  const ph = h * 0.88;
  const outline =
    `M${x + 6} ${y}H${x + pw - fold}L${x + pw} ${y + fold}V${y + ph - 6}` +
    `a6 6 0 0 1-6 6H${x + 6}a6 6 0 0 1-6-6V${y + 6}a6 6 0 0 1 6-6z`;
  let out =
    path(outline, { fill: "#fff", stroke: C.line, "stroke-width": 2 }) +
    path(`M${x + pw - fold} ${y}V${y + fold - 6}a6 6 0 0 0 6 6H${x + pw}`, {
      fill: "#EEF0F3",
      stroke: C.line,
      "stroke-width": 2,
      "stroke-linejoin": "round",
    });
  for (let i = 0; i < 3; i += 1) {
    out += rect(x + 12, y + fold + 10 + i * 10, pw * (i === 2 ? 0.4 : 0.62), 4, "#E4E4E7", {
      rx: 2,
    });
  }
  if (band) {
    out +=
      rect(x - 6, y + ph * 0.62, pw * 0.8, h * 0.2, band, { rx: 6 }) +
      text(x - 6 + pw * 0.4, y + ph * 0.62 + h * 0.145, label, {
        fill: "#fff",
        "font-size": h * 0.12,
        "font-weight": 700,
        "text-anchor": "middle",
      });
  }
  return svg(w, h, out + body);
}

// White glyphs drawn on the colour of a task state (IconDefined1 … 12).
const STATE_GLYPHS = [
  circle(32, 32, 15, "none", stroke("#fff", 5)),
  circle(32, 32, 15, "none", stroke("#fff", 5)) +
    path("M32 17a15 15 0 0 1 0 30z", { fill: "#fff" }),
  path("M17 33l10 10 20-21", stroke("#fff", 6)),
  path("M8 32s9-14 24-14 24 14 24 14-9 14-24 14S8 32 8 32z", stroke("#fff", 4.5)) +
    circle(32, 32, 6.5, "#fff"),
  rect(21, 17, 7, 30, "#fff", { rx: 2.5 }) + rect(36, 17, 7, 30, "#fff", { rx: 2.5 }),
  path("M20 52V13M20 15h22l-5 8 5 8H20", stroke("#fff", 5)),
  path("M32 11l6.2 12.8 14 2-10.2 9.8 2.4 13.9L32 42.9l-12.4 6.6 2.4-13.9-10.2-9.8 14-2z", {
    fill: "#fff",
  }),
  path("M32 10c9 6 12 16 10 28H22c-2-12 1-22 10-28zM22 38l-7 9h10M42 38l7 9H39M27 48h10", {
    ...stroke("#fff", 4),
  }) + circle(32, 25, 4, "#fff"),
  path(
    "M24 24a8 8 0 0 1 16 0M20 30h24v8a12 12 0 0 1-24 0zM32 30v20M12 32h8M44 32h8M14 46l7-4M50 46l-7-4M16 20l6 5M48 20l-6 5",
    stroke("#fff", 4),
  ),
  path("M36 8L16 36h14l-4 20 22-30H34z", { fill: "#fff" }),
  circle(32, 32, 20, "none", stroke("#fff", 5)) + path("M32 20v13l8 5", stroke("#fff", 5)),
  path("M12 18h40v9H12zM16 27v21a3 3 0 0 0 3 3h26a3 3 0 0 0 3-3V27M27 36h10", stroke("#fff", 4.5)),
];

function badge(title, brandGlyph) {
  return svg(
    270,
    80,
    rect(1, 1, 268, 78, C.ink, { rx: 14, stroke: "#52525B", "stroke-width": 2 }) +
      brandGlyph +
      text(78, 34, "Get the app on", { fill: "#D4D4D8", "font-size": 15 }) +
      text(78, 60, title, { fill: "#fff", "font-size": 26, "font-weight": 700 }),
  );
}

const phoneGlyph =
  rect(26, 16, 30, 48, "none", { ...stroke("#fff", 4), rx: 6 }) +
  rect(36, 55, 10, 3, "#fff", { rx: 1.5 });
const playGlyph = path("M28 18l30 22-30 22z", {
  fill: "none",
  stroke: "#fff",
  "stroke-width": 4,
  "stroke-linejoin": "round",
});

/** A red apple, the fruit: round body with a highlight, stem and leaf. */
const appleMark = () =>
  path(
    "M32 22c-4-3-9-4-13-2-7 3-9 12-6 21 3 9 8 15 13 15 3 0 4-2 6-2s3 2 6 2c5 0 10-6 13-15 3-9 1-18-6-21-4-2-9-1-13 2z",
    { fill: "#E5484D" },
  ) +
  path("M20 30c-2 3-2 7-1 10", stroke("#fff", 3, { opacity: 0.6 })) +
  path("M32 22c0-5 1-9 4-12", stroke("#7C4A2D", 3)) +
  path("M36 14c4-4 9-5 12-4-1 4-5 7-11 7z", { fill: C.green });
/** The "place of interest" sign (⌘) that Mac keyboards carry. */
const commandMark = (color) =>
  group(
    "translate(8 8) scale(2)",
    path(
      "M15 6a3 3 0 1 1 3 3H6a3 3 0 1 1 3-3v12a3 3 0 1 1-3-3h12a3 3 0 1 1-3 3z",
      stroke(color, 1.8),
    ),
  );
const windowsMark = (fill) =>
  rect(10, 10, 20.5, 20.5, fill, { rx: 3 }) +
  rect(33.5, 10, 20.5, 20.5, fill, { rx: 3 }) +
  rect(10, 33.5, 20.5, 20.5, fill, { rx: 3 }) +
  rect(33.5, 33.5, 20.5, 20.5, fill, { rx: 3 });
/** A friendly penguin of our own drawing. */
const penguinMark =
  path(
    "M32 6c-10 0-15 9-15 20 0 7-6 12-6 21 0 7 8 11 21 11s21-4 21-11c0-9-6-14-6-21 0-11-5-20-15-20z",
    {
      fill: C.ink,
    },
  ) +
  path("M32 22c-7 0-10 6-10 14 0 9 4 16 10 16s10-7 10-16c0-8-3-14-10-14z", { fill: "#fff" }) +
  circle(27, 17, 2.5, "#fff") +
  circle(37, 17, 2.5, "#fff") +
  circle(27, 17, 1.2, C.ink) +
  circle(37, 17, 1.2, C.ink) +
  path("M28 22l4 4 4-4z", { fill: C.yellow }) +
  path("M18 58c2-4 8-4 10 0zM36 58c2-4 8-4 10 0z", { fill: C.yellow });

export function smallAssets() {
  const out = [];
  const add = (file, content, width, height) => out.push({ file, svg: content, width, height });

  // basic
  add(
    "images/basic/CheckBlue.png",
    svg(64, 64, circle(32, 32, 30, C.blue) + path("M19 33l9 9 18-19", stroke("#fff", 6))),
    64,
    64,
  );
  add("images/basic/File.png", page(64, 80), 64, 80);
  add("images/basic/LeftArrowBlack.svg", glyph("M19 12H5M11 6l-6 6 6 6", "#000"));
  add("images/basic/RightArrowBlack.svg", glyph("M5 12h14M13 6l6 6-6 6", "#000"));
  add(
    "images/basic/SwitchGray.svg",
    glyph("M7 4v14M3.5 14.5L7 18l3.5-3.5M17 20V6M13.5 9.5L17 6l3.5 3.5", "#71717A"),
  );
  add(
    "images/basic/Tag.svg",
    svg(
      24,
      24,
      path(
        "M3.5 12.1V4.5a1 1 0 0 1 1-1h7.6l8.4 8.4a1.5 1.5 0 0 1 0 2.1l-6.5 6.5a1.5 1.5 0 0 1-2.1 0z",
        stroke("#71717A", 2),
      ) + circle(8, 8, 1.6, "#71717A"),
    ),
  );
  add(
    "images/basic/TasksOutline.svg",
    svg(
      24,
      24,
      rect(4, 4, 16, 16, "none", { ...stroke("#71717A", 2), rx: 3.5 }) +
        path("M8.5 12l2.5 2.5 4.5-5", stroke("#71717A", 2)),
    ),
  );

  // basiced
  add("images/basiced/AppStore.png", badge("App Store", phoneGlyph), 270, 80);
  add("images/basiced/GooglePlay.png", badge("Google Play", playGlyph), 270, 80);
  add(
    "images/basiced/CopyLink.svg",
    glyph(
      "M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1.2 1.2M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1.2-1.2",
      "#52525B",
    ),
  );
  add(
    "images/basiced/DeleteGray.svg",
    glyph(
      "M4 7h16M9.5 7V4.5h5V7M6 7l1 12.5A1.5 1.5 0 0 0 8.5 21h7a1.5 1.5 0 0 0 1.5-1.5L18 7M10 11v6M14 11v6",
      "#71717A",
    ),
  );
  STATE_GLYPHS.forEach((body, index) =>
    add(`images/basiced/IconDefined${index + 1}.png`, svg(64, 64, body), 64, 64),
  );

  // files
  add(
    "images/files/FolderGray.svg",
    svg(
      48,
      48,
      path("M4 12a4 4 0 0 1 4-4h10l4 5h18a4 4 0 0 1 4 4v19a4 4 0 0 1-4 4H8a4 4 0 0 1-4-4z", {
        fill: "#A1A1AA",
      }) + path("M4 19h40v17a4 4 0 0 1-4 4H8a4 4 0 0 1-4-4z", { fill: "#BDBDC4" }),
    ),
  );
  add("images/files/PdfBorder.png", page(96, 120, { band: "#E5484D", label: "PDF" }), 96, 120);
  add("images/files/WordBorder.png", page(96, 120, { band: "#2F6FDB", label: "DOC" }), 96, 120);
  add("images/files/XlsBorder.png", page(96, 120, { band: "#17A05D", label: "XLS" }), 96, 120);
  add(
    "images/files/Unknown.svg",
    page(96, 120, {
      body: text(48, 92, "?", {
        fill: "#A1A1AA",
        "font-size": 30,
        "font-weight": 700,
        "text-anchor": "middle",
        "font-family": FONT,
      }),
    }),
  );

  // downloads: platform marks
  add("images/downloads/apple.png", svg(64, 64, appleMark()), 64, 64);
  add("images/downloads/windows.png", svg(64, 64, windowsMark(C.blue)), 64, 64);
  add("images/downloads/linux.png", svg(64, 64, penguinMark), 64, 64);
  return out;
}

export const marks = { commandMark, windowsMark, penguinMark };

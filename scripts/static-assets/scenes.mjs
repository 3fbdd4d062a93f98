// Larger artwork: empty states, backgrounds, assistants, devices and mock-ups.
import { markBody } from "./brand.mjs";
import { marks } from "./small.mjs";
import {
  C,
  FONT,
  backdrop,
  blur,
  circle,
  group,
  linear,
  path,
  rect,
  stroke,
  svg,
  text,
} from "./svg.mjs";

const W = 240;
const H = 180;
const line = (x, y, w, color = "#E4E4E7", h = 6) => rect(x, y, w, h, color, { rx: h / 2 });
const sparkle = (x, y, color, s = 1) =>
  path(
    `M${x} ${y - 6 * s}l${1.6 * s} ${4.4 * s} ${4.4 * s} ${1.6 * s}-${4.4 * s} ${1.6 * s}-${1.6 * s} ${4.4 * s}-${1.6 * s}-${4.4 * s}-${4.4 * s}-${1.6 * s} ${4.4 * s}-${1.6 * s}z`,
    {
      fill: color,
    },
  );
const scene = (accent, body) =>
  svg(
    W,
    H,
    backdrop(120, 92, 78, accent) +
      body +
      sparkle(44, 40, C.yellow) +
      sparkle(204, 132, accent, 0.8),
  );

const card = (x, y, w, h, extra = {}) =>
  rect(x, y, w, h, "#fff", { rx: 10, stroke: "#E4E4E7", "stroke-width": 1.5, ...extra });

function person(cx, cy, r, skin, shirt) {
  return (
    path(`M${cx - r * 1.6} ${cy + r * 2.6}a${r * 1.6} ${r * 1.6} 0 0 1 ${r * 3.2} 0z`, {
      fill: shirt,
    }) +
    circle(cx, cy, r, skin) +
    path(
      `M${cx - r} ${cy - r * 0.1}a${r} ${r} 0 0 1 ${r * 2} 0c-${r * 0.6}-${r * 0.5}-${r * 1.4}-${r * 0.5}-${r * 2} 0z`,
      {
        fill: "#3F2A1E",
      },
    )
  );
}

// ---- empty states ------------------------------------------------------------

function documents() {
  return scene(
    C.blue,
    group(
      "rotate(-8 96 92)",
      card(62, 42, 70, 92) + line(74, 60, 40) + line(74, 74, 46) + line(74, 88, 30),
    ) +
      card(104, 36, 76, 100) +
      rect(104, 36, 76, 22, C.blue, { rx: 10 }) +
      rect(104, 48, 76, 10, C.blue) +
      line(116, 72, 52) +
      line(116, 86, 44) +
      line(116, 100, 52) +
      line(116, 114, 30),
  );
}

function emptyCalendar() {
  let cells = "";
  for (let row = 0; row < 3; row += 1) {
    for (let col = 0; col < 5; col += 1) {
      const filled = row === 1 && col === 2;
      cells += rect(76 + col * 19, 78 + row * 17, 13, 11, filled ? C.pink : "#F1F1F4", { rx: 3 });
    }
  }
  return scene(
    C.pink,
    card(64, 40, 112, 100) +
      path("M64 60V52a12 12 0 0 1 12-12h88a12 12 0 0 1 12 12v8z", { fill: C.pink }) +
      rect(88, 32, 6, 16, C.slate, { rx: 3 }) +
      rect(146, 32, 6, 16, C.slate, { rx: 3 }) +
      cells,
  );
}

function emptyChats() {
  return scene(
    C.cyan,
    path(
      "M56 56a14 14 0 0 1 14-14h64a14 14 0 0 1 14 14v30a14 14 0 0 1-14 14H86l-18 14v-14a14 14 0 0 1-12-14z",
      {
        fill: "#fff",
        stroke: "#E4E4E7",
        "stroke-width": 1.5,
      },
    ) +
      line(72, 62, 56) +
      line(72, 76, 38) +
      path(
        "M110 96a12 12 0 0 1 12-12h50a12 12 0 0 1 12 12v22a12 12 0 0 1-12 12h-4v12l-14-12h-32a12 12 0 0 1-12-12z",
        {
          fill: C.cyan,
        },
      ) +
      circle(132, 107, 3.5, "#fff") +
      circle(147, 107, 3.5, "#fff") +
      circle(162, 107, 3.5, "#fff"),
  );
}

function emptyNotifications() {
  return scene(
    C.yellow,
    path("M88 104c6-6 8-14 8-30a24 24 0 0 1 48 0c0 16 2 24 8 30z", { fill: C.yellow }) +
      rect(82, 102, 76, 10, "#E0A000", { rx: 5 }) +
      path("M110 116a10 10 0 0 0 20 0z", { fill: C.slate }) +
      rect(116, 40, 8, 10, "#E0A000", { rx: 4 }) +
      path("M70 62c-6 6-8 14-6 22M170 62c6 6 8 14 6 22", stroke(C.grey, 3)),
  );
}

function emptyUsers() {
  return scene(
    C.green,
    person(92, 76, 14, "#F2C7A5", "#A5B4FC") +
      person(148, 76, 14, "#C68B63", "#99F6E4") +
      person(120, 70, 17, "#E8B48F", C.green) +
      circle(170, 120, 13, "#fff", { stroke: "#E4E4E7", "stroke-width": 1.5 }) +
      path("M170 113v14M163 120h14", stroke(C.green, 3)),
  );
}

function images() {
  return scene(
    C.pink,
    group("rotate(-7 100 90)", card(58, 46, 88, 70) + rect(66, 54, 72, 46, "#FDE2E8", { rx: 6 })) +
      card(96, 50, 96, 78) +
      rect(104, 58, 80, 52, "#DDF5FD", { rx: 6 }) +
      path("M104 104l22-22 16 16 12-10 30 22v-0H104z", { fill: C.cyan }) +
      circle(168, 72, 7, C.yellow),
  );
}

function latestUpdates() {
  return scene(
    C.indigo,
    path("M70 78l58-26v76l-58-26z", { fill: C.indigo }) +
      rect(52, 78, 24, 24, "#6366F1", { rx: 6 }) +
      path("M62 102l6 22h10l-4-22z", { fill: C.slate }) +
      path("M142 70c6 6 6 22 0 28M154 62c12 12 12 32 0 44", stroke(C.indigo, 4)),
  );
}

function pdf() {
  return scene(
    "#E5484D",
    card(80, 34, 80, 104) +
      line(94, 52, 52) +
      line(94, 66, 40) +
      line(94, 80, 52) +
      rect(70, 96, 64, 28, "#E5484D", { rx: 8 }) +
      text(102, 116, "PDF", {
        fill: "#fff",
        "font-size": 15,
        "font-weight": 700,
        "text-anchor": "middle",
      }),
  );
}

function search() {
  return scene(
    C.blue,
    card(58, 50, 92, 70) +
      line(70, 66, 56) +
      line(70, 80, 40) +
      line(70, 94, 64) +
      circle(148, 96, 26, "#fff", { stroke: C.blue, "stroke-width": 7 }) +
      path("M167 115l20 20", stroke(C.slate, 9)),
  );
}

function team() {
  return scene(
    C.yellow,
    rect(60, 112, 120, 10, "#D4D4D8", { rx: 5 }) +
      person(84, 70, 13, "#F2C7A5", C.pink) +
      person(120, 64, 15, "#8D5B3F", C.blue) +
      person(156, 70, 13, "#E8B48F", C.green) +
      card(96, 86, 48, 26),
  );
}

const STATE_ACCENTS = [C.grey, C.blue, C.yellow, C.pink, C.green, C.indigo];
function stateTask(n) {
  const accent = STATE_ACCENTS[n];
  const glyphs = [
    path("M114 98h12M120 92v12", stroke("#fff", 3)),
    path("M113 99l12-12 4 4-12 12h-4z", { fill: "#fff" }),
    circle(120, 98, 6, "none", stroke("#fff", 3)) +
      path("M120 90v3M120 103v3M112 98h3M125 98h3", stroke("#fff", 2.5)),
    path("M110 98s4-6 10-6 10 6 10 6-4 6-10 6-10-6-10-6z", stroke("#fff", 2.5)) +
      circle(120, 98, 2.5, "#fff"),
    path("M112 98l5 5 10-10", stroke("#fff", 3.5)),
    path("M114 106V90M114 91h11l-2.5 4 2.5 4h-11", stroke("#fff", 3)),
  ];
  return scene(
    accent,
    group("rotate(-6 120 80)", card(72, 44, 96, 40, { opacity: 0.7 }) + line(84, 58, 50)) +
      card(68, 70, 104, 56) +
      line(82, 84, 40) +
      line(82, 112, 60, "#F1F1F4") +
      circle(120, 98, 14, accent) +
      glyphs[n],
  );
}

function noProjects() {
  return scene(
    C.blue,
    path(
      "M58 64a10 10 0 0 1 10-10h30l10 12h64a10 10 0 0 1 10 10v46a10 10 0 0 1-10 10H68a10 10 0 0 1-10-10z",
      {
        fill: "#93C5FD",
      },
    ) +
      path("M58 80h124v42a10 10 0 0 1-10 10H68a10 10 0 0 1-10-10z", { fill: C.blue }) +
      circle(120, 104, 14, "#fff") +
      path("M120 97v14M113 104h14", stroke(C.blue, 3.5)),
  );
}

function media() {
  return svg(
    200,
    150,
    backdrop(100, 76, 64, C.cyan) +
      card(36, 34, 128, 84) +
      rect(44, 42, 112, 68, "#DDF5FD", { rx: 6 }) +
      path("M44 104l30-30 22 22 16-12 44 30H44z", { fill: C.cyan }) +
      circle(100, 76, 16, "#fff", { opacity: 0.95 }) +
      path("M95 68l13 8-13 8z", { fill: C.blue }),
  );
}

function quiz() {
  return svg(
    200,
    150,
    backdrop(100, 76, 64, C.indigo) +
      card(46, 24, 108, 104) +
      circle(100, 48, 12, C.indigo) +
      text(100, 54, "?", {
        fill: "#fff",
        "font-size": 17,
        "font-weight": 700,
        "text-anchor": "middle",
      }) +
      [0, 1, 2]
        .map(
          (i) =>
            rect(60, 70 + i * 17, 80, 12, i === 1 ? "#E0E7FF" : "#F4F4F5", { rx: 6 }) +
            circle(68, 76 + i * 17, 3, i === 1 ? C.indigo : C.grey),
        )
        .join(""),
  );
}

function stories() {
  return svg(
    200,
    150,
    backdrop(100, 76, 64, C.pink) +
      rect(72, 18, 56, 112, C.ink, { rx: 12 }) +
      rect(77, 26, 46, 92, "#FDE2E8", { rx: 6 }) +
      person(100, 62, 11, "#E8B48F", C.pink) +
      circle(100, 104, 8, "#fff") +
      circle(100, 104, 5, "#EF4444") +
      rect(82, 32, 36, 3, "#fff", { rx: 1.5 }),
  );
}

function petals() {
  const colors = [C.yellow, C.pink, C.cyan, C.green, C.blue, C.indigo];
  let body = "";
  colors.forEach((color, i) => {
    body += path("M80 80c-8-18-6-40 0-52 6 12 8 34 0 52z", {
      fill: color,
      opacity: 0.9,
      transform: `rotate(${i * 60} 80 80)`,
    });
  });
  return svg(160, 160, body + circle(80, 80, 9, "#fff"));
}

function modePreview(dark) {
  const bg = dark ? "#27272A" : "#FAFAFA";
  const panel = dark ? "#303034" : "#FFFFFF";
  const bar = dark ? "#45454B" : "#E4E4E7";
  const border = dark ? "#43434A" : "#E4E4E7";
  return svg(
    240,
    150,
    `<defs>${linear("rail", [
      [0, "#3F3F46"],
      [1, "#52525B"],
    ])}</defs>` +
      rect(0, 0, 240, 150, bg, { rx: 12 }) +
      `<path d="M12 0H30V150H12A12 12 0 0 1 0 138V12A12 12 0 0 1 12 0z" fill="url(#rail)"/>` +
      [0, 1, 2, 3]
        .map((i) =>
          rect(9, 14 + i * 16, 12, 9, "#ffffff", { rx: 3, opacity: i === 0 ? 0.9 : 0.35 }),
        )
        .join("") +
      rect(40, 12, 188, 14, panel, { rx: 5, stroke: border }) +
      rect(40, 36, 88, 102, panel, { rx: 8, stroke: border }) +
      rect(138, 36, 90, 102, panel, { rx: 8, stroke: border }) +
      [0, 1, 2].map((i) => rect(48, 46 + i * 28, 72, 20, bar, { rx: 5 })).join("") +
      [0, 1].map((i) => rect(146, 46 + i * 28, 74, 20, bar, { rx: 5 })).join("") +
      rect(48, 46, 4, 20, C.blue, { rx: 2 }),
  );
}

// ---- account pictures --------------------------------------------------------

function checkEmail() {
  return svg(
    W,
    H,
    backdrop(120, 92, 78, C.blue) +
      rect(62, 56, 116, 78, "#fff", { rx: 10, stroke: "#E4E4E7", "stroke-width": 1.5 }) +
      path("M64 60l56 40 56-40", stroke(C.blue, 4)) +
      circle(170, 60, 18, C.green) +
      path("M162 60l6 6 11-12", stroke("#fff", 4)),
  );
}

function passwordRecovery() {
  return svg(
    W,
    H,
    backdrop(120, 92, 78, C.indigo) +
      path("M94 78V64a26 26 0 0 1 52 0v14", stroke(C.slate, 9)) +
      rect(80, 76, 80, 62, C.indigo, { rx: 12 }) +
      circle(120, 100, 8, "#fff") +
      rect(116, 104, 8, 16, "#fff", { rx: 3 }) +
      group(
        "rotate(-35 176 126)",
        circle(176, 126, 11, "none", stroke(C.yellow, 6)) +
          path("M187 126h26M205 126v8M213 126v6", stroke(C.yellow, 6)),
      ),
  );
}

// ---- assistants --------------------------------------------------------------

function agent(index) {
  const themes = [
    { from: "#DBEAFE", to: "#BFDBFE", body: C.blue, accent: C.yellow },
    { from: "#D1FAE5", to: "#A7F3D0", body: "#059669", accent: C.pink },
    { from: "#FCE7F3", to: "#FBCFE8", body: "#DB2777", accent: C.cyan },
    { from: "#FEF3C7", to: "#FDE68A", body: "#D97706", accent: C.indigo },
  ];
  const t = themes[index];
  const props = [
    // knowledge: a book
    group(
      "translate(300 300)",
      rect(0, 0, 90, 64, "#fff", { rx: 8 }) +
        path("M45 6v52", stroke(C.line, 3)) +
        rect(8, 12, 30, 5, t.accent, { rx: 2.5 }) +
        rect(8, 24, 24, 5, C.line, { rx: 2.5 }) +
        rect(52, 12, 30, 5, C.line, { rx: 2.5 }),
    ),
    // daily report: a clipboard
    group(
      "translate(310 280)",
      rect(0, 0, 76, 96, "#fff", { rx: 10 }) +
        rect(22, -8, 32, 16, t.accent, { rx: 6 }) +
        path("M14 34l6 6 12-12M14 62l6 6 12-12", stroke(C.green, 5)) +
        rect(40, 30, 24, 6, C.line, { rx: 3 }) +
        rect(40, 58, 24, 6, C.line, { rx: 3 }),
    ),
    // conversations: a speech bubble
    group(
      "translate(300 290)",
      path(
        "M0 16a16 16 0 0 1 16-16h62a16 16 0 0 1 16 16v34a16 16 0 0 1-16 16H34L14 84V66A16 16 0 0 1 0 50z",
        { fill: "#fff" },
      ) +
        circle(28, 33, 6, t.accent) +
        circle(47, 33, 6, t.accent) +
        circle(66, 33, 6, t.accent),
    ),
    // ideas: a light bulb
    group(
      "translate(318 270)",
      circle(34, 34, 34, C.yellow) +
        rect(20, 64, 28, 26, C.slate, { rx: 6 }) +
        path("M24 36l10 10 10-10", stroke("#fff", 5)),
    ),
  ];
  return svg(
    480,
    480,
    `<defs>${linear(
      "bg",
      [
        [0, t.from],
        [1, t.to],
      ],
      { x2: 1 },
    )}${blur("soft", 12)}</defs>` +
      rect(0, 0, 480, 480, "url(#bg)") +
      circle(96, 90, 60, "#fff", { opacity: 0.35, filter: "url(#soft)" }) +
      circle(400, 420, 90, "#fff", { opacity: 0.3, filter: "url(#soft)" }) +
      // body and head
      rect(150, 300, 180, 160, t.body, { rx: 48 }) +
      rect(214, 262, 52, 46, "#E4E4E7", { rx: 12 }) +
      path("M240 96V66", stroke(C.slate, 8)) +
      circle(240, 58, 14, t.accent) +
      rect(128, 96, 224, 176, "#fff", { rx: 64 }) +
      rect(158, 136, 164, 96, "#1F2937", { rx: 44 }) +
      rect(196, 168, 26, 34, C.cyan, { rx: 13 }) +
      rect(258, 168, 26, 34, C.cyan, { rx: 13 }) +
      rect(112, 160, 22, 54, t.body, { rx: 11 }) +
      rect(346, 160, 22, 54, t.body, { rx: 11 }) +
      props[index],
  );
}

// ---- backgrounds -------------------------------------------------------------

function abstractBackground() {
  return svg(
    1280,
    720,
    `<defs>${linear(
      "bg",
      [
        [0, "#1E1B4B"],
        [1, "#0F172A"],
      ],
      { x2: 1 },
    )}${blur("b", 90)}</defs>` +
      rect(0, 0, 1280, 720, "url(#bg)") +
      circle(260, 200, 260, "#4F46E5", { opacity: 0.7, filter: "url(#b)" }) +
      circle(1000, 180, 220, C.cyan, { opacity: 0.45, filter: "url(#b)" }) +
      circle(860, 600, 300, C.pink, { opacity: 0.45, filter: "url(#b)" }) +
      circle(380, 640, 200, C.green, { opacity: 0.35, filter: "url(#b)" }),
  );
}

function natureBackground() {
  return svg(
    1280,
    720,
    `<defs>${linear("sky", [
      [0, "#7DD3FC"],
      [0.7, "#E0F2FE"],
      [1, "#FEF9C3"],
    ])}${blur("b", 40)}</defs>` +
      rect(0, 0, 1280, 720, "url(#sky)") +
      circle(960, 200, 80, "#FDE68A", { opacity: 0.9 }) +
      circle(960, 200, 150, "#FEF3C7", { opacity: 0.5, filter: "url(#b)" }) +
      path("M0 430C200 330 380 360 560 420S900 330 1280 400V720H0z", { fill: "#86C7A8" }) +
      path("M0 520C240 450 460 470 700 520S1040 470 1280 500V720H0z", { fill: "#4FA37D" }) +
      path("M0 610C300 560 600 590 900 620S1160 600 1280 590V720H0z", { fill: "#2F7A5B" }) +
      [140, 210, 1090, 1160, 1220]
        .map((x, i) => path(`M${x} ${560 - (i % 2) * 30}l-34 90h68z`, { fill: "#1F5D45" }))
        .join(""),
  );
}

function officeBackground() {
  const windowPanes = [0, 1, 2].map((i) => rect(720 + i * 150, 110, 136, 300, "#BAE6FD")).join("");
  const city = [0, 1, 2, 3, 4, 5, 6]
    .map((i) =>
      rect(726 + i * 62, 260 - (i % 3) * 50, 48, 150 + (i % 3) * 50, "#93C5FD", { opacity: 0.8 }),
    )
    .join("");
  return svg(
    1280,
    720,
    rect(0, 0, 1280, 720, "#EDE9E3") +
      rect(0, 560, 1280, 160, "#C8B8A6") +
      rect(706, 96, 464, 328, "#F8FAFC", { rx: 6 }) +
      `<clipPath id="w"><rect x="720" y="110" width="436" height="300"/></clipPath>` +
      windowPanes +
      `<g clip-path="url(#w)">${city}</g>` +
      rect(853, 110, 14, 300, "#F8FAFC") +
      rect(1003, 110, 14, 300, "#F8FAFC") +
      // shelf with books and a plant
      rect(110, 210, 420, 16, "#A47E5B", { rx: 4 }) +
      [0, 1, 2, 3, 4]
        .map((i) =>
          rect(
            140 + i * 34,
            120 - (i % 2) * 14,
            26,
            90 + (i % 2) * 14,
            [C.blue, C.pink, C.yellow, C.green, C.indigo][i],
            { rx: 4 },
          ),
        )
        .join("") +
      rect(380, 160, 60, 50, "#E7E5E4", { rx: 8 }) +
      path(
        "M410 160c-30-40-10-70 0-80 10 10 30 40 0 80zM410 160c-40-10-50-40-46-56 16 4 40 20 46 56zM410 160c40-10 50-40 46-56-16 4-40 20-46 56z",
        { fill: "#22A06B" },
      ) +
      // floor lamp
      path("M1210 560V300", stroke("#52525B", 8)) +
      path("M1170 300h80l-20-60h-40z", { fill: "#F5D0A9" }) +
      rect(1180, 552, 60, 10, "#52525B", { rx: 5 }),
  );
}

function brandPattern() {
  // A faint woven pattern for wide surfaces behind sign-in and welcome pages.
  let body = rect(0, 0, 960, 640, "#F5F7FB");
  for (let y = 0; y < 640; y += 80) {
    for (let x = 0; x < 960; x += 80) {
      const flip = ((x + y) / 80) % 2 === 0;
      body += flip
        ? rect(x + 12, y + 24, 56, 10, "#E2E8F4", { rx: 5 }) +
          rect(x + 12, y + 46, 56, 10, "#E2E8F4", { rx: 5 })
        : rect(x + 24, y + 12, 10, 56, "#E6EEF9", { rx: 5 }) +
          rect(x + 46, y + 12, 10, 56, "#E6EEF9", { rx: 5 });
    }
  }
  return svg(960, 640, body + group("translate(400 240) scale(2.5)", markBody("pattern")));
}

function oops() {
  return svg(
    640,
    480,
    rect(0, 0, 640, 480, "#F8FAFC") +
      backdrop(320, 240, 180, C.pink) +
      path("M80 250h150", stroke(C.slate, 10)) +
      rect(220, 218, 70, 64, C.ink, { rx: 14 }) +
      path("M290 232h24M290 268h24", stroke("#71717A", 9)) +
      path("M560 250H420", stroke(C.slate, 10)) +
      rect(350, 218, 76, 64, C.ink, { rx: 14 }) +
      rect(364, 232, 8, 10, "#F8FAFC", { rx: 3 }) +
      rect(364, 258, 8, 10, "#F8FAFC", { rx: 3 }) +
      path("M318 180l10-26M340 186l22-18M300 186l-14-22", stroke(C.yellow, 6)) +
      path("M320 320l10 26M342 314l22 18M300 314l-14 22", stroke(C.yellow, 6)),
  );
}

// ---- devices and mock-ups ----------------------------------------------------

function laptop(screen) {
  return svg(
    200,
    140,
    rect(34, 18, 132, 88, C.ink, { rx: 8 }) +
      rect(40, 24, 120, 76, "#F4F4F5", { rx: 3 }) +
      screen +
      path("M18 110h164l-10 12H28z", { fill: "#A1A1AA" }) +
      rect(86, 110, 28, 4, "#71717A", { rx: 2 }),
  );
}

function desktop(screen) {
  return svg(
    200,
    140,
    rect(26, 12, 148, 96, C.ink, { rx: 8 }) +
      rect(32, 18, 136, 84, "#F4F4F5", { rx: 3 }) +
      screen +
      path("M88 108h24l4 18H84z", { fill: "#A1A1AA" }) +
      rect(68, 124, 64, 6, "#71717A", { rx: 3 }),
  );
}

function phone(screen, { w = 120, h = 200 } = {}) {
  return svg(
    w,
    h,
    rect(22, 6, 76, 188, C.ink, { rx: 16 }) +
      rect(27, 12, 66, 176, "#F4F4F5", { rx: 11 }) +
      rect(48, 16, 24, 5, C.ink, { rx: 2.5 }) +
      screen,
  );
}
const tessaloomIn = (x, y, size) =>
  group(`translate(${x} ${y}) scale(${size / 64})`, markBody(`d${x}${y}`));

function phoneDashboard() {
  let body = rect(0, 0, 360, 560, "#F4F4F5");
  body += rect(20, 0, 320, 600, C.ink, { rx: 40 });
  body += rect(32, 14, 296, 600, "#FAFAFA", { rx: 30 });
  body += tessaloomIn(52, 44, 34);
  body += text(98, 68, "Overview", { fill: C.ink, "font-size": 20, "font-weight": 700 });
  const rows = [C.blue, C.pink, C.green, C.yellow, C.indigo];
  rows.forEach((color, i) => {
    const y = 104 + i * 88;
    body +=
      rect(52, y, 256, 74, "#fff", { rx: 14, stroke: "#E4E4E7" }) +
      rect(66, y + 16, 10, 42, color, { rx: 5 }) +
      rect(90, y + 18, 150, 10, "#D4D4D8", { rx: 5 }) +
      rect(90, y + 40, 100, 8, "#E4E4E7", { rx: 4 }) +
      circle(282, y + 37, 12, color, { opacity: 0.25 });
  });
  return svg(360, 560, body);
}

function meetingMockup() {
  const tiles = [
    ["#1E3A5F", "#F2C7A5", C.blue],
    ["#3B2F4A", "#8D5B3F", C.pink],
    ["#23423A", "#E8B48F", C.green],
    ["#4A3A1E", "#C68B63", C.yellow],
  ];
  let body = rect(0, 0, 800, 500, "#111114");
  tiles.forEach(([bg, skin, shirt], i) => {
    const x = 24 + (i % 2) * 382;
    const y = 24 + Math.floor(i / 2) * 196;
    body +=
      rect(x, y, 370, 184, bg, { rx: 14 }) +
      group(`translate(${x + 185} ${y + 66}) scale(2.2)`, person(0, 0, 14, skin, shirt)) +
      rect(x + 12, y + 148, 96, 24, "#000", { rx: 8, opacity: 0.45 });
  });
  const controls = ["mic", "cam", "share", "leave"];
  controls.forEach((name, i) => {
    const cx = 316 + i * 56;
    body += circle(cx, 456, 20, name === "leave" ? "#EF4444" : "#2A2A30");
  });
  body += path("M312 448v10M306 456a6 6 0 0 0 12 0", stroke("#fff", 2.5));
  body +=
    rect(362, 449, 16, 13, "none", stroke("#fff", 2.5)) +
    path("M378 453l6-3v11l-6-3", stroke("#fff", 2.5));
  body +=
    rect(418, 448, 20, 15, "none", stroke("#fff", 2.5)) +
    path("M428 459v-8M424 455l4-4 4 4", stroke("#fff", 2.5));
  body += path("M476 458c4-6 16-6 20 0", stroke("#fff", 3));
  return svg(800, 500, body);
}

function onboardingThumbnail() {
  let body =
    `<defs>${linear(
      "bg",
      [
        [0, "#2563EB"],
        [1, "#0EA5C6"],
      ],
      { x2: 1 },
    )}</defs>` + rect(0, 0, 640, 360, "url(#bg)");
  body += rect(60, 40, 520, 300, "#FAFAFA", { rx: 14 });
  body += `<path d="M74 40H120V340H74A14 14 0 0 1 60 326V54A14 14 0 0 1 74 40z" fill="#3F3F46"/>`;
  body += tessaloomIn(74, 54, 32);
  [0, 1, 2].forEach((col) => {
    const x = 140 + col * 146;
    body += rect(x, 70, 132, 18, "#E4E4E7", { rx: 6 });
    [0, 1, 2].forEach((row) => {
      body += rect(x, 100 + row * 70, 132, 58, "#fff", { rx: 10, stroke: "#E4E4E7" });
      body += rect(x + 12, 112 + row * 70, 84, 8, "#D4D4D8", { rx: 4 });
      body += rect(x + 12, 130 + row * 70, 10, 10, [C.blue, C.pink, C.green][(row + col) % 3], {
        rx: 3,
      });
    });
  });
  body += circle(320, 190, 44, "#000", { opacity: 0.55 });
  body += path("M306 166l40 24-40 24z", { fill: "#fff" });
  return svg(640, 360, body);
}

export function sceneAssets() {
  const out = [];
  const add = (file, content, width, height) => out.push({ file, svg: content, width, height });

  [0, 1, 2, 3].forEach((i) =>
    add(`images/agents/tessaloom_agent_${i + 1}.webp`, agent(i), 480, 480),
  );

  add("images/background/Tessaloom21x.png", brandPattern(), 960, 640);
  add("images/background/abstract.webp", abstractBackground(), 1280, 720);
  add("images/background/nature.webp", natureBackground(), 1280, 720);
  add("images/background/office.webp", officeBackground(), 1280, 720);
  add("images/background/oops.webp", oops(), 640, 480);

  add("images/basiced/Media2.svg", media());
  add("images/basiced/Noprojects.png", noProjects(), W, H);
  add("images/basiced/Petals.png", petals(), 160, 160);
  add("images/basiced/Quiz.svg", quiz());
  add("images/basiced/Stories.svg", stories());
  add("images/basiced/darkMode.png", modePreview(true), 240, 150);
  add("images/basiced/lightMode.png", modePreview(false), 240, 150);

  add("images/collages/Documents.svg", documents());
  add("images/collages/EmptyCalendar.svg", emptyCalendar());
  add("images/collages/EmptyChats.svg", emptyChats());
  add("images/collages/EmptyNotifications.svg", emptyNotifications());
  add("images/collages/EmptyUsers.svg", emptyUsers());
  add("images/collages/Images.png", images(), W, H);
  add("images/collages/Latestupdates.svg", latestUpdates());
  add("images/collages/Pdf.png", pdf(), W, H);
  add("images/collages/Search.png", search(), W, H);
  [0, 1, 2, 3, 4, 5].forEach((n) => add(`images/collages/StateTask${n}.svg`, stateTask(n)));
  add("images/collages/Team.png", team(), W, H);

  add("images/complex/CheckEmail.svg", checkEmail());
  add("images/complex/PasswordRecovery.svg", passwordRecovery());

  add(
    "images/downloads/download-android.png",
    phone(
      tessaloomIn(40, 62, 40) +
        circle(60, 134, 14, C.green) +
        path("M60 127v13M54 135l6 6 6-6", stroke("#fff", 3)),
    ),
    120,
    200,
  );
  add("images/downloads/download-iphone.svg", phone(tessaloomIn(40, 80, 40)));
  add(
    "images/downloads/download-linux.svg",
    laptop(group("translate(78 38) scale(0.7)", marks.penguinMark)),
  );
  add(
    "images/downloads/download-mac.svg",
    laptop(group("translate(78 38) scale(0.7)", marks.commandMark(C.ink))),
  );
  add(
    "images/downloads/download-mac-m1.svg",
    laptop(
      group("translate(64 38) scale(0.7)", marks.commandMark(C.ink)) +
        rect(114, 48, 28, 28, C.slate, { rx: 5 }) +
        text(128, 67, "M1", {
          fill: "#fff",
          "font-size": 12,
          "font-weight": 700,
          "text-anchor": "middle",
          "font-family": FONT,
        }),
    ),
  );
  add(
    "images/downloads/download-windows.svg",
    desktop(group("translate(78 38) scale(0.7)", marks.windowsMark(C.blue))),
  );

  add("images/mockups/live.png", meetingMockup(), 800, 500);
  add("images/mockups/mobiledashcrop.png", phoneDashboard(), 360, 560);
  add("images/onboarding/thumbnail.png", onboardingThumbnail(), 640, 360);
  return out;
}

// The game's name, the landscape behind it and the window's icon.
import { gradient, halo, moods, nearBlack } from "../../../tools/bake/art/palette.mjs";
import { seededRandom } from "../../../tools/bake/art/render.mjs";
import { figure, wardrobe as w } from "./figure.mjs";
import {
  blotches,
  cactus,
  cream,
  disc,
  filtered,
  moved,
  path,
  prop,
  rays,
  soot,
  stars,
  stroke,
  times,
  wash,
} from "../../../tools/bake/art/marks.mjs";

// Stencil capitals, 50 by 66.
const letters = [
  "M11 0h11.5v13H18l-3 3v34l3 3h4.5v13H11L0 55V11ZM39 0H27.5v13H32l3 3v34l-3 3h-4.5v13H39l11-11V11Z",
  "M0 0h15v66H0ZM19 0h20l10 10v20l-8 8 10 28H35L26 40h-7V28h12l3-3v-9l-3-3H19Z",
  "M-2 0h16l17 66H16ZM37 0h15L35 62l-7.5-27Z",
  "M19 0h15l18 66H36l-3-12H18l3-12h9ZM15.5 3l7 27-9 36H-2Z",
  "M0 0h16l34 66H34ZM0 9l14 27v30H0ZM36 0h14v57L36 30Z",
  "M0 0h15v66H0ZM19 0h27v13H19ZM19 26h21v13H19ZM19 53h27v13H19Z",
];
const offsets = [0, 57, 109, 156, 214, 272];

function logo() {
  const word = letters.map((d, i) => `<path transform="translate(${offsets[i]})" d="${d}"/>`).join("");
  const depth = times(5, (i) => `<g fill="#1a0805" stroke="#1a0805" stroke-width="3">${moved(`translate(${i * 0.6} ${i})`, word)}</g>`);
  // The picture stands ten units left of the screen's middle.
  return `${gradient("paint", [
    [0, "#fffbe6"],
    [0.55, "#ffe9a6"],
    [1, "#ffb648"],
  ])}
    ${blotches("chips", "#6b2a12", { frequency: 0.22, threshold: 0.7, hardness: 30 })}
    ${moved("translate(40 4)", `${depth}<g fill="url(#paint)">${word}</g>${filtered("chips", word, 0.8)}`)}`;
}

const wanderer = figure({
  arms: [
    [-22, -114, -24, -90],
    [28, -118, 40, -112],
  ],
  legs: [
    [-11, -50, -16, 0],
    [12, -50, 16, 0],
  ],
  wears: [w.hat, w.scarf, w.duster, w.pack, "M42 0h4l-5-166h-4ZM-16-140l-16-42-3 1 13 42Z"],
});

const horizon = 268;

function sky() {
  const bands = times(4, (i) => `<rect y="${228 + i * 10}" width="400" height="${0.8 + i * 0.6}" fill="#f08c3a" opacity=".6"/>`);
  return `${gradient("sky", [
    [0, "#0d0a14"],
    [0.14, "#35141c"],
    [0.27, "#8a2c18"],
    [0.37, "#e8742a"],
    [0.45, "#ffc766"],
  ])}
    ${halo("glow", [
      [0.3, "#ffd98a", 0.85],
      [1, "#ff9a3c", 0],
    ])}
    ${blotches("cloud", "#2a0d12", { frequency: "0.005 0.06", threshold: 0.5, hardness: 4, seed: 11 })}
    ${wash("url(#sky)")}${stars(seededRandom("title"), 130, 130)}${rays(200, 254, 22, 330, "#ffb45c", 0.06)}
    ${filtered("cloud", '<rect width="400" height="250"/>', 0.5)}
    <ellipse cx="200" cy="258" rx="190" ry="100" fill="url(#glow)"/>${disc(200, 256, 62, "#ffdd92")}
    <clipPath id="sun">${disc(200, 256, 62, "#fff")}</clipPath><g clip-path="url(#sun)">${bands}</g>`;
}

const bird = (x, y, size, angle) =>
  moved(
    `translate(${x} ${y}) rotate(${angle}) scale(${size})`,
    path("M-12-1q6-5 11 0l1-2 1 2q5-5 11 0q-6-1-10 3l-2 3-2-3q-4-4-10-3Z", soot),
  );

const distance =
  path("M0 232l14-2 5-20h26l4 10 7 2 6 26 16 4 4-15h11l5 21 30 9v10H0Z", "#a1481f") +
  path(
    "M268 270v-12h8v-14l4 5 3-2v9h6v-32l3 6 2-4 2 11 5 2v23h5v-18l4 4 5-1v7h3l7-46 3 9 3-4 1 12 4-2 3 7-3 23h4v-14l5 5 5-3v-12l3 7 5 2v17h7v-30l3 4v-16h1v19l7 7v21h8v-12l6 4 10-7v43Z",
    "#8f3c1b",
  ) +
  stroke("M293 238v2m4 4v2m-4 4v2M325 224v2m4 5v2m-5 4v2m4 5v2M370 240v2m3 5v2", "#e8842e", 1.8) +
  path(`M0 258q40-8 90 4t110 ${horizon - 262}t110-3t90-8v60H0Z`, "#57220f");

const pole = (x, y, size, lean) =>
  moved(
    `translate(${x} ${y}) rotate(${lean}) scale(${size})`,
    path("M-1.5 0l.5-100h2l.5 100ZM-15-92h30v2.5h-30ZM-11-82h22v2.2h-22ZM-14-96h2v4h-2ZM12-96h2v4h-2Z", soot),
  );

// Everything below the ridge stays dark: the title's texts stand on it.
function road() {
  const random = seededRandom("road");
  const dashes = times(7, (i) => {
    const [near, far] = [296 + (i + 0.55) ** 2.2 * 5, 296 + i ** 2.2 * 5];
    const half = (y) => (y - 280) / 70;
    return path(`M${200 - half(far)} ${far}h${2 * half(far)}L${200 + half(near)} ${near}h-${2 * half(near)}Z`, "#c98a3a", 0.07);
  });
  const ripples = times(70, () => {
    const depth = random() ** 1.6;
    return stroke(
      `M${random() * 440 - 40} ${292 + depth * 300}q${6 + depth * 22} -${1 + depth * 3} ${14 + depth * 50} 0`,
      "#8c4a20",
      0.5 + depth,
      0.2 - depth * 0.1,
    );
  });
  return `${gradient("land", [
    [0, "#24100a"],
    [0.25, "#190c07"],
    [1, nearBlack],
  ])}${gradient("tar", [
    [0, "#5c2c12"],
    [0.3, "#2c170c"],
    [1, "#130d07"],
  ])}
    ${path("M0 276q50 0 100 7q100-9 200 0q50-9 100-9v326H0Z", "url(#land)")}${ripples}
    ${path("M184 280h32L400 560v40H0v-40Z", "url(#tar)", 0.75)}${dashes}${path("M192 283h16l14 110h-16l-6-50-6 50h-16Z", soot, 0.35)}`;
}

async function scene() {
  const wires = stroke("M-6 188q20 20 42 8q26 36 52 34q20 20 38 22M-6 200q20 18 44 6q26 30 50 30", soot, 0.6);
  return [
    sky(),
    bird(300, 76, 1.3, -12) + bird(336, 54, 0.9, 14) + bird(268, 48, 0.7, 4),
    distance,
    road(),
    pole(30, 292, 1.04, 4) + pole(90, 285, 0.6, -3) + pole(126, 282, 0.33, 5) + wires,
    cactus(soot, 366, 280, 1.1) + cactus(soot, 306, 282, 0.42),
    await prop("sitting-dog", soot, 231, 283, 27, { flip: true }),
    `<g fill="${soot}">${moved("translate(194 284) scale(.46)", wanderer)}</g>`,
  ].join("");
}

function scratches() {
  const random = seededRandom("wear");
  const scratch = () =>
    stroke(`M${random() * 400} ${random() * 600}q${random() * 30} ${random() * 40} ${random() * 90 - 30} ${random() * 120}`, cream, 0.7);
  return times(26, scratch) + times(160, () => disc(random() * 400, random() * 600, random() * 1.4, cream));
}

function windowIcon() {
  const { top, sky: glow, light } = moods.dusk;
  return `${gradient("sky", [
    [0, top],
    [0.35, glow],
    [0.8, light],
  ])}<clipPath id="tile"><rect x="4" y="4" width="120" height="120" rx="22"/></clipPath>
    <g clip-path="url(#tile)">${wash("url(#sky)", 128)}${disc(64, 64, 44, "#fff0bd")}${path("M0 112q64-14 128 0v16H0Z", soot)}
    <g fill="${soot}">${moved("translate(66 108) scale(.52)", wanderer)}</g></g>`;
}

export const title = {
  logo: { draw: logo },
  title_scene: { draw: scene, grain: 0.08, quality: 78 },
  title_wear: { draw: scratches, detail: 0.5 },
  window_icon: { draw: windowIcon },
};

// The world's terrain. The map screen writes the places over it, so it stays dark and names nothing.
import { gradient, halo } from "../../../tools/bake/art/palette.mjs";
import { seededRandom } from "../../../tools/bake/art/render.mjs";
import { blotches, cream, disc, filtered, moved, path, stroke, times, wash } from "../../../tools/bake/art/marks.mjs";

const pencil = "#b08a48";

const signs = {
  peak: path("M-9 4 0-9 9 4Z", "#1c1409") + stroke("M-9 4 0-9 9 4M0-9l2 7-1 5M4-1l1 4", pencil, 0.8, 0.55),
  mesa: path("M-10 4l4-9H6l4 9Z", "#24120a") + stroke("M-10 4l4-9H6l4 9M2-5l1 7M5-3l1 6", "#c26a3a", 0.8, 0.55),
  dune: stroke("M-11 2q8-8 13-4t9 4M2-2q-3 2-2 5", pencil, 0.8, 0.45),
  scrub: stroke("M0 2v-5M-1 2l-3-3M1 2l3-3", "#8f9450", 0.7, 0.4),
  crack: stroke("M-8 0l5-2 4 3 7-2M1 1l-1 5M-3-2l-1-4", "#a09a84", 0.6, 0.35),
  ruin: stroke("M-7 4v-8h4v4h3v-8l5 3v9M-9 4H8", "#7fa08c", 0.8, 0.45),
};

// [sign, left, top, columns, rows]: they keep clear of the places' labels.
const terrain = [
  ["mesa", 14, 18, 7, 3],
  ["mesa", 14, 112, 5, 3],
  ["mesa", 12, 186, 2, 4],
  ["dune", 196, 14, 4, 2],
  ["dune", 318, 62, 4, 3],
  ["dune", 364, 136, 2, 1],
  ["peak", 372, 206, 2, 6],
  ["peak", 130, 446, 5, 2],
  ["peak", 130, 372, 4, 1],
  ["peak", 250, 500, 2, 3],
  ["crack", 14, 436, 4, 3],
  ["crack", 14, 526, 5, 2],
  ["ruin", 112, 570, 3, 2],
  ["scrub", 250, 440, 6, 3],
  ["scrub", 204, 326, 5, 2],
  ["scrub", 20, 352, 3, 2],
];

// [colour, x, y, rx, ry]: Diablo Canyon, the Dry Desert, the Lost Desert, Robotron, the Volcano, the Bunker's valley.
const tints = [
  ["#8c3a1e", 50, 90, 170, 190],
  ["#b9822f", 340, 70, 160, 130],
  ["#7a7666", 40, 490, 130, 90],
  ["#4c7a4a", 50, 590, 130, 60],
  ["#a3301a", 175, 540, 70, 55],
  ["#66692f", 280, 370, 140, 130],
];

const contours = `<filter id="contours" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.007" numOctaves="3" seed="5"/>
  <feColorMatrix values="0 0 0 0 .75 0 0 0 0 .58 0 0 0 0 .3 1 0 0 0 0"/>
  <feComponentTransfer><feFuncA type="discrete" tableValues="${"0 0 0 0 0 0 0 0 0 0 0 1 ".repeat(16)}"/></feComponentTransfer></filter>`;

const compass = moved(
  "translate(344 540)",
  `<circle r="26" fill="none" stroke="${pencil}" stroke-width=".8"/>${stroke("M-4-42v-10l8 10v-10", pencil, 1.3)}
   ${times(8, (i) => moved(`rotate(${i * 45}) scale(${i % 2 ? 0.6 : 1})`, path("M0 0v-37l6 30Z", pencil) + stroke("M0-37l-6 30L0 0", pencil, 0.7)))}`,
);

function land() {
  const random = seededRandom("map");
  const jitter = () => random() * 10 - 5;
  const field = ([sign, left, top, columns, rows]) =>
    times(columns * rows, (i) => {
      const row = Math.floor(i / columns);
      return moved(
        `translate(${left + (i % columns) * 21 + (row % 2) * 8 + jitter()} ${top + row * 19 + jitter()}) scale(${0.75 + random() * 0.4})`,
        signs[sign],
      );
    });
  const tint = ([colour, x, y, rx, ry], i) =>
    `${halo(`tint${i}`, [
      [0, colour, 0.3],
      [1, colour, 0],
    ])}<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="url(#tint${i})"/>`;
  const riverBed = "M150 0q-14 40 4 72t-8 78t22 84t-4 76t66 66t10 90t60 134";
  return `${contours}${blotches("stains", "#000", { frequency: 0.012, threshold: 0.5, hardness: 3 })}
    ${wash("#20170b")}${tints.map(tint).join("")}${filtered("stains", wash("#000"), 0.35)}${filtered("contours", wash("#000"), 0.11)}
    ${stroke(riverBed, "#0e0a05", 5, 0.35)}${terrain.map(field).join("")}<g opacity=".6">${compass}</g>`;
}

const folds = () =>
  `${gradient(
    "across",
    [
      [0, "#000", 0],
      [0.5, "#000", 0.2],
      [0.5, cream, 0.05],
      [1, cream, 0],
    ],
    'x2="1"',
  )}
   ${gradient("down", [
     [0, "#000", 0],
     [0.5, "#000", 0.2],
     [0.5, cream, 0.05],
     [1, cream, 0],
   ])}
   <rect x="176" width="48" height="600" fill="url(#across)"/>${times(2, (i) => `<rect y="${176 + i * 200}" width="400" height="48" fill="url(#down)"/>`)}
   <rect x="2.5" y="2.5" width="395" height="595" fill="none" stroke="${pencil}" stroke-opacity=".5"/>`;

const button = () =>
  path("M4 14 22 8l20 6 18-6v42l-18 6-20-6-18 6Z", cream) +
  path("M22 8l20 6v42l-20-6Z", "#c9a257") +
  stroke("M12 44q6-16 16-10t16-6", "#57391a", 2) +
  disc(12, 44, 3, "#57391a") +
  stroke("M46 18l8 8M54 18l-8 8", "#a3301a", 3);

export const map = {
  map: { draw: land, grain: 0.08 },
  map_folds: { draw: folds, detail: 0.5 },
  map_button: { draw: button },
};

// What lies behind and over whole screens. None of it may cost a text its contrast.
import { gradient, halo, moods } from "../../../tools/bake/art/palette.mjs";
import { seededRandom } from "../../../tools/bake/art/render.mjs";
import {
  blotches,
  cactus,
  cream,
  disc,
  filtered,
  icon,
  moved,
  path,
  prop,
  soot,
  stars,
  stroke,
  times,
  wash,
} from "../../../tools/bake/art/marks.mjs";

// Only the outermost units darken: texts come within eight of the edge.
const shadow = () =>
  `<filter id="soft"><feGaussianBlur stdDeviation="2.5"/></filter>
   ${filtered("soft", '<rect width="400" height="600" rx="10" fill="none" stroke="#000" stroke-width="7"/>', 0.6)}`;

function flicker() {
  const random = seededRandom("flicker");
  const scanLines = times(150, (i) => `<rect y="${i * 4}" width="400" height="2" fill="${cream}" opacity="${0.2 + random() * 0.45}"/>`);
  return scanLines + times(5, () => `<rect x="${Math.round(random() * 400)}" width="1" height="600" fill="${cream}" opacity=".7"/>`);
}

function dirt() {
  const random = seededRandom("dirt");
  const spot = () => [random() * 400, 35 + random() * 180];
  const speck = (colour, opacity) => () => disc(...spot(), 0.3 + random() ** 3 * 1.1, colour, opacity);
  const hair = () =>
    stroke(`M${spot().join(" ")}q${random() * 10} ${random() * 12} ${random() * 24 - 12} ${random() * 26}`, cream, 0.4, 0.13);
  return times(130, speck(soot, 0.4)) + times(50, speck(cream, 0.2)) + times(9, hair);
}

// Its upper part is off the screen, and its lower part fades into the card.
const sky = () =>
  `${gradient("night", [
    [0.4, "#1c1618", 0.5],
    [0.95, "#1c1618", 0],
  ])}${wash("url(#night)", 160)}
   ${moved("translate(0 68)", `<g opacity=".6">${stars(seededRandom("sky"), 70, 70)}</g>`)}`;

/** Shows `markup` through a gradient of [offset, opacity] stops, so that it melts into the screen's own black. */
const faded = (markup, height, stops) =>
  `${gradient(
    "fade",
    stops.map(([offset, opacity]) => [offset, "#fff", opacity]),
  )}<mask id="faded">${wash("url(#fade)", height)}</mask>
   <g mask="url(#faded)">${markup}</g>`;

function backdrop() {
  const far = "#140e07";
  const scene = `${gradient("dusk", [
    [0, "#100b08"],
    [0.16, "#1e1309"],
    [0.3, "#301c0b"],
  ])}
    ${wash("url(#dusk)")}<g opacity=".35">${stars(seededRandom("backdrop"), 70, 130)}</g>
    ${path("M0 160l16-2 5-18h24l7 22 30 8 150 4 60-6 8-14h20l6 12 74-4v40H0Z", far)}${cactus(far, 378, 166, 0.7)}
    ${path("M0 180q90-10 200-2t200-2v424H0Z", "#100b05")}`;
  return faded(scene, 600, [
    [0, 0.5],
    [0.1, 1],
    [0.3, 1],
    [0.45, 0],
  ]);
}

async function grave() {
  const { top, sky: glow, light, far } = moods.blood;
  const cross = (x, y, size, lean) =>
    moved(`translate(${x} ${y}) rotate(${lean}) scale(${size})`, path("M-3 0v-44h-17v-6h17v-18h6v18h17v6H3V0Z", soot));
  const hat = moved("translate(203 56) rotate(14)", path("M-9 0l2-12 7 2 7-2 2 12q10 0 14-5q-2 10-23 10t-23-10q4 5 14 5Z", soot));
  const scene = `${gradient("sky", [
    [0, top],
    [0.85, glow],
  ])}
    ${wash("url(#sky)", 130)}${disc(200, 80, 50, light)}${path("M0 108l30-3 6-14h22l8 18 120 8 130-6 8-10h20l6 9 50-2v24H0Z", far)}
    ${path("M0 130q80-8 150-3q50-18 100 0q70-6 150 3v30H0Z", soot)}${cross(199, 124, 1, 3)}${hat}
    ${cross(104, 128, 0.42, -9)}${cross(62, 130, 0.3, 6)}${cross(288, 128, 0.36, 11)}
    ${await prop("vulture", soot, 336, 130, 36)}`;
  return faded(scene, 160, [
    [0, 0],
    [0.25, 1],
    [0.84, 1],
    [1, 0],
  ]);
}

async function seppuku() {
  return `${halo("red", [
    [0, "#8f1c12"],
    [1, "#1c0504"],
  ])}${blotches("spray", "#3a0605", { frequency: 0.03, threshold: 0.58, hardness: 40 })}
    ${wash("url(#red)")}${filtered("spray", wash(soot))}${disc(200, 300, 120, "#e8642e")}
    ${await icon("katana", soot, { x: 200, y: 300, width: 290 })}`;
}

export const backdrops = {
  shadow: { draw: shadow, detail: 0.5 },
  flicker: { draw: flicker, detail: 0.5 },
  dirt: { draw: dirt },
  sky: { draw: sky },
  backdrop: { draw: backdrop, grain: 0.1, quality: 90 },
  grave: { draw: grave, grain: 0.1 },
  seppuku: { draw: seppuku, detail: 0.5, grain: 0.1 },
};

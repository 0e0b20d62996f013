// Composes a card's picture, or a weapon's icon, from its row in assets/pictures/cards.
import { inkSet, measureDrawing, print } from "./ink.mjs";
import { brass, gradient, halo, mix, moods, nearBlack } from "./palette.mjs";
import { seededRandom, svg } from "./render.mjs";
import { band, card } from "./scenery.mjs";
import { scenes } from "./scenes.mjs";
import { fitScale, place, shape } from "./shape.mjs";

const weaponIcon = { width: 120, height: 78 };

const lighting = {
  backlit: (mood) => (colour) => mix(mix(colour, mood.sky, 0.1), mood.ground, 0.33),
  lamplit: (mood) => (colour) => mix(colour, mood.sky, 0.12),
};

// Stains the subject, lights the edge that faces the light, shades the other one and draws a heavy line around it.
// Under a lamp it also throws a shadow on the wall.
function weathering({ mood, lightSide }, light, seed) {
  const edge = (dx, dy, colour, opacity, name) => `<feOffset in="solid" dx="${dx}" dy="${dy}" result="moved"/>
    <feFlood flood-color="${colour}" flood-opacity="${opacity}"/><feComposite in2="moved" operator="out"/>
    <feComposite in2="solid" operator="in" result="${name}"/>`;
  const alpha = (values, name) =>
    `<feComponentTransfer result="${name}"><feFuncA type="table" tableValues="${values}"/></feComponentTransfer>`;
  const merge = (...names) => `<feMerge>${names.map((name) => `<feMergeNode in="${name}"/>`).join("")}</feMerge>`;
  return `<filter id="weathered" filterUnits="userSpaceOnUse" x="0" y="0" width="${card.width}" height="${card.height}" color-interpolation-filters="sRGB">
    <feOffset in="SourceAlpha"/>${alpha("0 0 1 1", "solid")}
    <feGaussianBlur stdDeviation="0.8"/>${alpha("0 1 1 1 1", "outline")}
    <feOffset dx="${-lightSide * 6}" dy="6"/>${alpha(light === "lamplit" ? "0 0.4" : "0 0", "thrown")}
    <feTurbulence type="fractalNoise" baseFrequency="0.06 0.04" numOctaves="5" seed="${seed}"/>
    <feColorMatrix values="0 0 0 0 0.2 0 0 0 0 0.09 0 0 0 0 0.02 0 0 14 0 -8"/>${alpha("0 0.24", "stains")}
    ${edge(lightSide * 5, -2, nearBlack, 0.25, "shade")}${edge(-lightSide * 1.5, 1.3, mood.light, 0.7, "rim")}
    ${merge("stains", "shade", "rim")}<feComposite in2="SourceGraphic" operator="atop" result="printed"/>
    ${merge("thrown", "outline", "printed")}</filter>`;
}

async function props(names, scene, { mood, random }) {
  const colour = scene.light === "backlit" ? mood.near : mood.ground;
  const placed = names.map(async (name, index) => {
    const spot = { x: (index % 2 ? 352 : 32) + random() * 16, y: scene.propGround, width: 44 + random() * 14, flip: random() < 0.5 };
    return place(await shape(name), { ...spot, standing: true });
  });
  return `<g fill="${colour}">${(await Promise.all(placed)).join("")}</g>`;
}

function shadow(drawing, stage, floorLevel) {
  const radius = drawing.box.width * fitScale(drawing, stage.width, stage.height) * 0.62;
  const stops = [
    [0.5, nearBlack, 0.7],
    [1, nearBlack, 0],
  ];
  return `${halo("shadow", stops)}<ellipse cx="${stage.x}" cy="${floorLevel}" rx="${radius}" ry="7" fill="url(#shadow)"/>`;
}

function fade() {
  const stop = (y, opacity) => [y / card.height, nearBlack, opacity];
  const down = [stop(2, 1), stop(16, 0.72), stop(36, 0.25), stop(60, 0), stop(212, 0), stop(236, 0.6), stop(257, 1)];
  const across = [
    [0, nearBlack, 0.4],
    [0.2, nearBlack, 0],
    [0.8, nearBlack, 0],
    [1, nearBlack, 0.4],
  ];
  return (
    gradient("across", across, "") + band(0, card.height, "url(#across)") + gradient("down", down) + band(0, card.height, "url(#down)")
  );
}

const tilted = (drawing, degrees) => `<g transform="rotate(${degrees})">${drawing}</g>`;

/** The SVG document of a row. Besides its columns a row may give `size` (1 fills the stage), `lift` (it flies) and `tilt`. */
export async function composeCard({
  name,
  scene: sceneName,
  mood: moodName,
  subject,
  props: propNames = [],
  size = 1,
  lift = 0,
  tilt = 0,
}) {
  const [scene, mood] = [scenes[sceneName], moods[moodName]];
  if (!scene || !mood) throw new Error(`"${name}" asks for an unknown scene or mood: ${sceneName}, ${moodName}`);
  const random = seededRandom(name);
  const setting = { mood, random, starry: moodName === "night", lightSide: random() < 0.5 ? -1 : 1 };
  const drawing = await measureDrawing(tilted(subject, tilt));
  const stage = { ...scene.stage, y: scene.stage.y - lift, width: scene.stage.width * size, height: scene.stage.height * size };
  const inks = inkSet("ink", lighting[scene.light](mood));
  const layers = [
    inks.definitions,
    weathering(setting, scene.light, Math.floor(random() * 1000)),
    scene.backdrop(setting),
    await props(propNames, scene, setting),
    scene.shadowless ? "" : shadow(drawing, stage, scene.stage.y),
    `<g filter="url(#weathered)">${print(drawing, inks, stage)}</g>`,
    fade(),
  ];
  return svg(card.width, card.height, layers.join(""));
}

/** The subject alone, in brass. A long weapon is tilted further, to fill the icon. */
export async function composeWeaponIcon({ subject, tilt = 0 }) {
  const { width, height } = weaponIcon;
  const drawing = await measureDrawing(tilted(subject, tilt * 2));
  const inks = inkSet("ink", (colour) => mix(colour, mix(brass[0], brass[1], 0.4), 0.66));
  const placement = { x: width / 2, y: height / 2, width: width - 6, height: height - 6 };
  return svg(width, height, inks.definitions + print(drawing, { ...inks, outline: mix(brass[2], nearBlack, 0.7) }, placement));
}

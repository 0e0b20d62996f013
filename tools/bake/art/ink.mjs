// Prints the drawings of assets/pictures/shapes: resolves their icons and gives their inks a colour.
import { gradient, mix, nearBlack } from "./palette.mjs";
import { fitScale, measure, place, shape } from "./shape.mjs";

const pigments = {
  brass: "#dcae52",
  steel: "#a3a698",
  iron: "#5c5a52",
  stone: "#b39c74",
  wood: "#9a6232",
  red: "#b8412a",
  olive: "#77823c",
  blue: "#4d8088",
  pale: "#eadcb4",
  dark: "#1d1710",
};
const lights = { glow: "#ffe08a", ember: "#ff7434", spark: "#9df0dc" };
const outlineWidth = 1.05;
const softening = '<filter id="soft" x="-0.5" y="-0.5" width="2" height="2"><feGaussianBlur stdDeviation="2.5"/></filter>';

async function resolveIcon([, name, position, outlined]) {
  const [x, y, size] = position.split(" ").map(Number);
  const found = await shape(name);
  // A broad stroke under the icon both outlines it and fills the gaps between its pieces.
  const outline = outlined === "yes" ? `<g stroke-width="15">${found.markup}</g>` : "";
  const markup = `${outline}<g stroke="none">${found.markup}</g>`;
  return `<g transform="scale(1 -1)">${place({ ...found, markup }, { x, y: -y, width: size, standing: true })}</g>`;
}

/** Turns a drawing into a measured shape, the right way up for SVG. */
export async function measureDrawing(drawing) {
  const icons = /<icon name="(.*?)" at="(.*?)" outlined="(.*?)"\/>/g;
  const resolved = await Promise.all([...drawing.matchAll(icons)].map(resolveIcon));
  return measure(`<g transform="scale(1 -1)">${drawing.replace(icons, () => resolved.shift())}</g>`);
}

/** A set of inks, each pigment changed by `light(colour)`. `id` tells its gradients from another set's. */
export function inkSet(id, light) {
  const shades = (colour) => [
    [0, mix(colour, nearBlack, 0.3)],
    [0.6, colour],
    [1, mix(colour, "#fff0c0", 0.1)],
  ];
  const lit = Object.fromEntries(Object.entries(pigments).map(([name, colour]) => [name, light(colour)]));
  const gradients = Object.entries(lit).map(([name, colour]) => gradient(`${id}-${name}`, shades(colour), 'x2="0.25" y2="1"'));
  return {
    definitions: gradients.join("") + softening,
    outline: nearBlack,
    paint: (name) =>
      name in lights ? `fill="${lights[name]}" color="${lights[name]}"` : `fill="url(#${id}-${name})" color="${lit[name]}"`,
  };
}

/** Places a measured drawing (see `place`) in a set of inks. */
export function print(drawing, inks, placement) {
  const scale = fitScale(drawing, placement.width, placement.height ?? placement.width);
  const markup = drawing.markup.replace(/data-ink="(\w+)"/g, (_, name) => inks.paint(name));
  return `<g ${inks.paint("brass")} stroke="${inks.outline}" stroke-width="${outlineWidth / scale}" stroke-linejoin="round" stroke-linecap="round">
    ${place({ ...drawing, markup }, placement)}</g>`;
}

// Finds shapes by name, measures what they really cover, and puts them in place.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { loadSharp } from "./render.mjs";

const require = createRequire(import.meta.url);
const ownShapes = new URL("../../../assets/pictures/shapes/", import.meta.url);

/** Our own SVG shapes, for the recipe of whatever may use them. */
export function ownShapeFiles() {
  const names = readdirSync(ownShapes).filter((name) => name.endsWith(".svg"));
  return names.map((name) => new URL(name, ownShapes));
}

/** The markup of assets/pictures/shapes/NAME.svg, or else of that icon. An icon lies in a square of 512 and inherits its fill. */
export function shapeMarkup(name) {
  const own = new URL(`${name}.svg`, ownShapes);
  if (existsSync(own)) return readFileSync(own, "utf8").replace(/^[^]*?<svg[^>]*>|<\/svg>\s*$/g, "");
  const icon = require("@iconify-json/game-icons/icons.json").icons[name];
  if (!icon) throw new Error(`no shape is called "${name}"`);
  return icon.body.replaceAll(' fill="currentColor"', "");
}

const probe = { from: -256, size: 1024 };
const measured = new Map();

async function coveredBox(markup) {
  const { from, size } = probe;
  const sharp = await loadSharp();
  const document = `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="${from} ${from} ${size} ${size}">${markup}</svg>`;
  const alpha = await sharp(Buffer.from(document)).extractChannel("alpha").raw().toBuffer();
  let [left, top, right, bottom] = [size, size, -1, -1];
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      if (alpha[y * size + x] < 64) continue;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = y;
    }
  }
  if (right < 0) throw new Error(`this shape covers nothing: ${markup.slice(0, 80)}`);
  return { x: from + left, y: from + top, width: right - left + 1, height: bottom - top + 1 };
}

/** Pairs markup, which must lie between -256 and 768 both ways, with the box that it covers. */
export async function measure(markup) {
  if (!measured.has(markup)) measured.set(markup, coveredBox(markup));
  return { markup, box: await measured.get(markup) };
}

/** The measured shape of that name. */
export const shape = (name) => measure(shapeMarkup(name));

/** The scale at which a measured shape just fits into `width` by `height`. */
export const fitScale = ({ box }, width, height) => Math.min(width / box.width, height / box.height);

/** Fits a measured shape into `width` by `height` around (x, y); with `standing`, (x, y) is the middle of its foot. */
export function place(measuredShape, { x, y, width, height = width, standing = false, flip = false, rotate = 0 }) {
  const { markup, box } = measuredShape;
  const scale = fitScale(measuredShape, width, height);
  const anchor = `${-box.x - box.width / 2} ${-box.y - box.height * (standing ? 1 : 0.5)}`;
  return `<g transform="translate(${x} ${y}) rotate(${rotate}) scale(${flip ? -scale : scale} ${scale}) translate(${anchor})">${markup}</g>`;
}

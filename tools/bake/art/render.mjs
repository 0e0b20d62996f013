// Turns SVG into picture files, with the grain and the rough edges of a screen print.
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";

/** Pixels to a unit of the game's screen. */
export const density = 2;

/** Loaded on first use: a bake that has nothing to draw should not pay for it. */
export const loadSharp = async () => (await import("sharp")).default;

/** An SVG document, `width` by `height` units. */
export function svg(width, height, content) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width * density}" height="${height * density}" viewBox="0 0 ${width} ${height}">${content}</svg>`;
}

/** A filter that makes edges wander by about `amount` units. */
export function roughen(id, amount = 2) {
  return `<filter id="${id}" color-interpolation-filters="sRGB">
    <feTurbulence type="fractalNoise" baseFrequency="0.09" seed="7"/>
    <feDisplacementMap in="SourceGraphic" scale="${amount}" xChannelSelector="R" yChannelSelector="G"/></filter>`;
}

/** A generator of numbers in [0, 1) that always repeats itself for the same seed, a text or a number. */
export function seededRandom(seed) {
  let state = createHash("sha1").update(String(seed)).digest().readInt32LE(0) || 1;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) / 2 ** 32;
  };
}

// Grain scales a pixel's brightness, so the near-black edges stay clean against the screen.
function addGrain(pixels, strength) {
  const random = seededRandom("grain");
  const clamped = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length);
  for (let at = 0; at < clamped.length; at += 4) {
    const gain = 1 + (random() + random() - 1) * strength;
    for (let channel = at; channel < at + 3; channel++) clamped[channel] *= gain;
  }
}

/** Renders an SVG document to a WebP file. What the document leaves transparent stays so. */
export async function writeWebp(path, document, { grain = 0.1, quality = 80 } = {}) {
  const sharp = await loadSharp();
  const { data, info } = await sharp(Buffer.from(document)).ensureAlpha().raw().toBuffer({ resolveWithObject: true });
  if (grain > 0) addGrain(data, grain);
  await sharp(data, { raw: { width: info.width, height: info.height, channels: 4 } }).webp({ quality, effort: 2 }).toFile(path);
}

/** A digest of source files (paths or URLs), for the recipe of whatever they draw. */
export function fingerprint(...files) {
  return files.reduce((hash, file) => hash.update(readFileSync(file)), createHash("sha1")).digest("hex");
}

/** The digest of the files that all pictures are drawn with. */
export const kitFingerprint = fingerprint(
  ...["palette.mjs", "render.mjs", "shape.mjs", "../../../package-lock.json"].map((name) => new URL(name, import.meta.url)),
);

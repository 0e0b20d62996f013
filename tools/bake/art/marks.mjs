// The small strokes that drawn pictures are made of.
import { place, shape } from "./shape.mjs";

export const cream = "#f6e3a6";
export const soot = "#0d0705";

export const path = (d, fill, opacity = 1) => `<path d="${d}" fill="${fill}" opacity="${opacity}"/>`;
export const stroke = (d, colour, width, opacity = 1) =>
  `<path d="${d}" fill="none" stroke="${colour}" stroke-width="${width}" opacity="${opacity}" stroke-linecap="round" stroke-linejoin="round"/>`;
export const disc = (x, y, r, fill, opacity = 1) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill}" opacity="${opacity}"/>`;
export const wash = (fill, height = 600) => `<rect width="400" height="${height}" fill="${fill}"/>`;
export const moved = (transform, markup) => `<g transform="${transform}">${markup}</g>`;
export const times = (count, draw) => Array.from({ length: count }, (_, i) => draw(i)).join("");

/** A shape from the icon set, in one colour; `spot` is what `place` takes. */
export const icon = async (name, fill, spot) => `<g fill="${fill}">${place(await shape(name), spot)}</g>`;
/** The same, standing on (x, y). */
export const prop = (name, fill, x, y, width, more) => icon(name, fill, { x, y, width, standing: true, ...more });

export const cactus = (colour, x, y, size) =>
  moved(`translate(${x} ${y}) scale(${size})`, stroke("M0 0v-46", colour, 7) + stroke("M0-16q-11 1-11-8v-10M0-23q10 1 10-7v-9", colour, 5));

/** Wedges fanning out from (x, y). */
export const rays = (x, y, count, length, fill, opacity) =>
  times(count, (i) =>
    moved(
      `translate(${x} ${y}) rotate(${(i * 360) / count})`,
      path(`M0 0l-${(length * 1.5) / count} -${length}h${(length * 3) / count}Z`, fill, opacity),
    ),
  );

/** A filter that paints blotches of one colour: the higher `threshold` (0 to 1), the fewer. */
export function blotches(id, colour, { frequency, threshold, hardness = 8, octaves = 3, seed = 1 }) {
  return `<filter id="${id}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
    <feTurbulence type="fractalNoise" baseFrequency="${frequency}" numOctaves="${octaves}" seed="${seed}"/>
    <feColorMatrix result="spots" values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ${hardness} 0 0 0 ${-hardness * threshold}"/>
    <feFlood flood-color="${colour}"/><feComposite in2="spots" operator="in"/><feComposite in2="SourceAlpha" operator="in"/></filter>`;
}

export const filtered = (id, markup, opacity = 1) => `<g filter="url(#${id})" opacity="${opacity}">${markup}</g>`;

export const stars = (random, count, height) =>
  times(count, () => {
    const y = random() * height;
    return disc(random() * 400, y, 0.35 + random() ** 3 * 0.8, cream, (0.25 + random() * 0.6) * (1 - y / height));
  });

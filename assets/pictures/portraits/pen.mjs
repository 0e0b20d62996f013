// The pen and inks of the portraits.
//
// A portrait is 100 units square. The skull's top is at y 22, the eyes at 46, the chin at 71, and the face is
// centred on x 50. A part is an object of SVG fragments, keyed by the layer that each belongs to.

export const ink = "#140d07";
export const bone = "#efdcae";
export const sand = "#cfa865";
export const brass = "#e0aa3e";
export const khaki = "#94824a";
export const olive = "#5c6534";
export const moss = "#39472a";
export const leather = "#7a4a26";
export const umber = "#47301d";
export const rust = "#b5532a";
export const blood = "#8f261c";
export const plum = "#573049";
export const indigo = "#35456b";
export const teal = "#3f7570";
export const steel = "#9ba19b";
export const iron = "#565b59";
export const soot = "#292623";
export const ash = "#c4bca8";
export const acid = "#cde86a";
export const ice = "#a6e3de";
export const ember = "#ff7a3a";

/** An outlined shape. */
export const shape = (d, fill) => `<path d="${d}" fill="${fill}"/>`;
/** A shape without an outline. */
export const patch = (d, fill, opacity = 1) => `<path d="${d}" fill="${fill}" opacity="${opacity}" stroke="none"/>`;
export const line = (d, colour = ink, width = 0.8) => `<path d="${d}" fill="none" stroke="${colour}" stroke-width="${width}"/>`;
/** A thick outlined line: a strap, a hose, a shaft. */
export const cord = (d, colour, width) => line(d, ink, width + 1.6) + line(d, colour, width);
export const ring = (x, y, r, fill) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill}"/>`;
export const dot = (x, y, r, fill) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill}" stroke="none"/>`;
/** The fragment and its mirror image across the face. */
export const both = (svg) => `${svg}<g transform="matrix(-1 0 0 1 100 0)">${svg}</g>`;
export const at = (x, y, angle, svg) => `<g transform="translate(${x} ${y}) rotate(${angle})">${svg}</g>`;

export const lens = (x, y, r, glass) =>
  ring(x, y, r, glass) + line(`M${x - r * 0.1} ${y - r * 0.55}q${r * 0.55} 0 ${r * 0.62} ${r * 0.55}`, "#fff8", 1);
export const cross = (x, y, r, colour) =>
  `<path d="M${x - r} ${y}h${2 * r}M${x} ${y - r}v${2 * r}" stroke="${colour}" stroke-width="${r * 0.7}" stroke-linecap="butt"/>`;
export const star = (x, y, colour) => at(x, y, 0, shape("M0-4.5 1.2-1.5 4.4-1.4 1.9.7 2.7 3.8 0 2-2.7 3.8-1.9.7-4.4-1.4-1.2-1.5Z", colour));

// The strokes that the hand-drawn shapes are made of. Each gives SVG markup.
//
// Here y points up and the ground is y = 0. A drawing may have any size between -250 and 750: the baker measures it
// and fits it to its place. Parts are printed in order, each with a dark outline, in the ink of the group around them.

const group = (attributes, parts) => `<g ${attributes}>${parts.flat().join("")}</g>`;

export const draw = (...parts) => parts.flat().join("");

/** (x, y) is the lower left corner. */
export const box = (x, y, width, height, radius = 0) => `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}"/>`;
export const disc = (x, y, radius, height = radius) => `<ellipse cx="${x}" cy="${y}" rx="${radius}" ry="${height}"/>`;

// These take SVG path data without its first "M".
export const area = (data) => `<path d="M${data}Z"/>`;
const stroke = (data, attributes) => `<path d="M${data}" fill="none" ${attributes}/>`;
/** A stroke of ink. */
export const line = (data, width = 1.5) => stroke(data, `stroke="currentColor" stroke-width="${width}"`);
/** A stroke of ink with an outline: a limb, a pipe, a strap. */
export const rod = (data, width = 4) => stroke(data, `stroke-width="${width + 1.8}"`) + line(data, width);
/** A stroke of outline alone: a fold, a crack, the gap between two boards. */
export const seam = (data) => stroke(data, "");

/** A shape of the icon set, at most `size` each way, standing on (x, y). */
export const icon = (name, x = 0, y = 0, size = 150) => `<icon name="${name}" at="${x} ${y} ${size}" outlined="yes"/>`;
/** The same without an outline: a sign painted on something. */
export const emblem = (name, x, y, size) => `<icon name="${name}" at="${x} ${y} ${size}" outlined="no"/>`;

const ink =
  (name) =>
  (...parts) =>
    group(`data-ink="${name}"`, parts);
export const brass = ink("brass");
export const steel = ink("steel");
export const iron = ink("iron");
export const stone = ink("stone");
export const wood = ink("wood");
export const red = ink("red");
export const olive = ink("olive");
export const blue = ink("blue");
export const pale = ink("pale");
export const dark = ink("dark");
// These three shine, whatever light they stand in.
export const glow = ink("glow");
export const ember = ink("ember");
export const spark = ink("spark");

/** Beams, smoke and glass: barely there, and not counted in a drawing's size. */
export const haze = (...parts) => group('opacity="0.24" stroke="none" filter="url(#soft)"', parts);
export const unlined = (...parts) => group('stroke="none"', parts);

export const at = (x, y, ...parts) => group(`transform="translate(${x} ${y})"`, parts);
/** Anticlockwise about the origin. */
export const turn = (degrees, ...parts) => group(`transform="rotate(${degrees})"`, parts);
export const scaled = (factor, ...parts) => group(`transform="scale(${factor})"`, parts);
export const flipped = (...parts) => group('transform="scale(-1 1)"', parts);
/** Moves, scales and turns in one go. */
export const put = (x, y, factor, degrees, ...parts) => at(x, y, scaled(factor, turn(degrees, ...parts)));
/** The parts and their mirror image about x = 0. */
export const both = (...parts) => draw(...parts, flipped(...parts));
/** Cuts off what lies below the ground. */
export const sunk = (...parts) => `<clipPath id="above">${box(-300, 0, 1100, 800)}</clipPath>${group('clip-path="url(#above)"', parts)}`;

export const times = (count, part) => draw(Array.from({ length: count }, (_, index) => part(index)));
export const row = (count, step, ...parts) => times(count, (index) => at(index * step, 0, ...parts));
export const stack = (count, step, ...parts) => times(count, (index) => at(0, index * step, ...parts));
/** Copies spread evenly around the origin. */
export const ring = (count, ...parts) => times(count, (index) => turn((index * 360) / count, ...parts));

/** A doorway or window with a round top; x is its middle. */
export const arch = (x, y, width, height) => area(`${x - width / 2} ${y}v${height - width / 2}a1 1 0 0 0 ${width} 0V${y}`);
export const hoop = (x, y, radius, width = 2) => rod(`${x - radius} ${y}a1 1 0 0 0 ${2 * radius} 0a1 1 0 0 0 ${-2 * radius} 0`, width);
export const cross = (x, y, size) => put(x, y, size / 6, 0, unlined(area("-1 -3h2v2h2v2h-2v2h-2v-2h-2v-2h2")));
export const wheel = (x, radius = 14, y = radius) =>
  draw(dark(disc(x, y, radius)), steel(disc(x, y, radius * 0.55)), iron(disc(x, y, radius * 0.2)));
/** A band of warning stripes, `count` of them. */
export const hazard = (x, y, count, height = 8) =>
  at(x, y, brass(box(0, 0, count * 12, height)), dark(row(count, 12, area(`0 0h6l6 ${height}h-6`))));

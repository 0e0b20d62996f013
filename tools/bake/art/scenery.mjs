// The pieces that a card's backdrop is built from. Each takes the setting, { mood, random }, and gives markup.
import { gradient, halo, mix, nearBlack } from "./palette.mjs";

export const card = { width: 400, height: 260, ground: 210 };

const repeat = (count, part) => Array.from({ length: count }, (_, index) => part(index)).join("");
const between = (random, low, high) => Math.round((low + random() * (high - low)) * 100) / 100;
export const band = (top, height, fill, opacity = 1) =>
  `<rect y="${top}" width="400" height="${height}" fill="${fill}" opacity="${opacity}"/>`;
export const filled = (data, fill, opacity = 1) => `<path d="${data}" fill="${fill}" opacity="${opacity}"/>`;
export const stroked = (data, colour, width, opacity = 1) =>
  `<path d="${data}" fill="none" stroke="${colour}" stroke-width="${width}" opacity="${opacity}"/>`;
const circle = (x, y, radius, fill, opacity = 1) => `<circle cx="${x}" cy="${y}" r="${radius}" fill="${fill}" opacity="${opacity}"/>`;

export function radiance({ mood }, x, y, radius, strength) {
  const stops = [
    [0, mood.light, strength],
    [0.45, mood.light, strength * 0.4],
    [1, mood.light, 0],
  ];
  return halo("radiance", stops) + circle(x, y, radius, "url(#radiance)");
}

export function sky({ mood }) {
  const stops = [
    [0, mood.top],
    [0.45, mood.sky],
    [0.9, mix(mood.sky, mood.light, 0.75)],
  ];
  return gradient("sky", stops) + band(0, card.ground, "url(#sky)");
}

export function sun(setting, x, y, radius) {
  const { light } = setting.mood;
  const rings = repeat(3, (index) => circle(x, y, radius * (1.25 + index * 0.32), light, 0.09));
  return radiance(setting, x, y, radius * 2 + 90, 0.55) + rings + circle(x, y, radius, mix(light, "#ffffff", 0.2), 0.95);
}

export function rays({ mood, random }, x, y, count, opacity) {
  const start = random();
  const tip = (step) => `${x + 400 * Math.cos(start + (step * Math.PI) / count)} ${y + 400 * Math.sin(start + (step * Math.PI) / count)}`;
  return filled(
    repeat(count, (index) => `M${x} ${y}L${tip(2 * index)} ${tip(2 * index + 1)}Z`),
    mood.light,
    opacity,
  );
}

export function clouds({ mood, random }) {
  return repeat(13, (index) => {
    const [x, y, length, depth] = [between(random, -80, 360), 38 + index * 9, between(random, 70, 190), between(random, 3, 10)];
    const streak = `M${x} ${y}q${length * 0.2} ${-depth * 0.3} ${length * 0.3} ${-depth * 0.7}t${length * 0.3} ${depth * 0.2}t${length * 0.4} ${depth * 0.5}q${-length / 2} ${depth * 0.5} ${-length} 0`;
    return index % 3 === 2 ? filled(streak, mood.light, 0.25) : filled(streak, mood.far, 0.4);
  });
}

/** Stars in the open, dust in a shaft of light. */
export function specks({ mood, random }, count) {
  return repeat(count, () =>
    circle(between(random, 0, 400), between(random, 20, 190), between(random, 0.3, 0.9), mood.light, between(random, 0.15, 0.7)),
  );
}

export function birds({ mood, random }) {
  const bird = () => `M${between(random, 20, 370)} ${between(random, 55, 105)}q3-3 5 1q2-4 5-2`;
  return stroked(repeat(Math.floor(random() * 5), bird), mood.ground, 0.9, 0.7);
}

export function mesas({ random }, base, colour) {
  let outline = `M-20 260V${base}`;
  for (let x = between(random, -60, 0); x < 400; x += between(random, 90, 170)) {
    const [height, top] = [between(random, 18, 46), between(random, 8, 42)];
    outline += `L${x} ${base}l18 ${-height * 0.45} 3 ${-height * 0.55}h${top * 0.6}l2 3h${top * 0.4}l4 ${height * 0.5}L${x + top + 50} ${base}`;
  }
  return filled(`${outline}H420V260Z`, colour);
}

export function ridge({ random }, base, height, step, colour) {
  const points = repeat(Math.ceil(400 / step) + 2, (index) => ` ${(index - random() * 0.6) * step} ${base - between(random, 0, height)}`);
  return filled(`M-20 260${points} 420 260Z`, colour);
}

export function dunes({ random }, base, height, colour) {
  const dune = () => {
    const rise = between(random, height * 0.4, height);
    return `c40 0 55 ${-rise} 85 ${-rise}s40 ${rise} 75 ${rise}`;
  };
  return filled(`M${between(random, -150, 0)} 260V${base}${repeat(4, dune)}V260Z`, colour);
}

export function skyline({ mood, random }, base, tallest, colour) {
  return repeat(13, (index) => {
    const [x, width, height] = [index * 32 - between(random, 0, 14), between(random, 16, 28), between(random, 12, tallest)];
    const tower = `M${x} ${base}v${-height}h${width * 0.4}l2 ${between(random, 0, 7)}h4L${x + width} ${base - height + between(random, 0, 12)}V${base}Z`;
    const windows = repeat(Math.floor(height / 9) * 2, (pane) =>
      random() < 0.5 ? "" : `M${x + 3 + (pane % 2) * 7} ${base - 3 - Math.floor(pane / 2) * 7}h3v3h-3Z`,
    );
    return filled(tower, colour) + filled(windows, mood.light, 0.2);
  });
}

export function poles({ mood, random }) {
  const first = between(random, -110, -10);
  const pole = (index) => `M${first + index * 130} 200v-78m-10 7h20m-17 7h14`;
  const wires = (index) => `M${first + index * 130} 129q65 22 130 0m-130 7q65 26 130 0`;
  return stroked(repeat(5, pole), mood.near, 2) + stroked(repeat(5, wires), mood.near, 0.5);
}

export function fence({ mood }) {
  return (
    stroked(
      repeat(17, (index) => `M${index * 25} 200v-26l4-5`),
      mood.near,
      1.3,
    ) + stroked("M0 175h400M0 182h400M0 189h400", mood.near, 0.5)
  );
}

/** The level ground that the subject stands on, with stones and drifts. */
export function earth({ mood, random }, top = 197) {
  const anywhere = () => `M${between(random, -10, 400)} ${between(random, top + 4, 240)}`;
  const drifts = repeat(26, () => `${anywhere()}q12-2 ${between(random, 20, 50)} 0Z`);
  const stones = repeat(16, () => `${anywhere()}l2-${between(random, 1, 4)} 3 0 3 3Z`);
  const stops = [
    [0, mix(mood.near, mood.sky, 0.4)],
    [0.55, mood.ground],
  ];
  return gradient("earth", stops) + band(top, 260 - top, "url(#earth)") + filled(drifts, mood.light, 0.16) + filled(stones, mood.ground);
}

export function cracks({ mood, random }) {
  const zigzag = () => ` ${between(random, -16, 22)} ${between(random, 0, 5)}`;
  return stroked(
    repeat(26, (index) => `M${index * 16} ${between(random, 192, 226)}l${repeat(4, zigzag)}`),
    mood.ground,
    0.8,
  );
}

export function tarmac({ mood }) {
  return (
    band(202, 28, mood.ground, 0.7) +
    stroked("M0 202h400", mood.light, 0.7, 0.3) +
    stroked(
      repeat(8, (index) => `M${index * 56} 219h28`),
      mood.light,
      1.8,
      0.4,
    )
  );
}

/** A road that runs from the viewer to the horizon. */
export function highway({ mood, random }, horizon) {
  const [end, bend] = [between(random, 185, 215), between(random, -45, 45)];
  const edge = (side) => `${end + bend + side * 14} ${horizon + 22}`;
  const surface = `M90 260Q${edge(-1)} ${end - 2} ${horizon}h4Q${edge(1)} 310 260Z`;
  const centre = `<path d="M200 260Q${edge(0)} ${end} ${horizon}" fill="none" stroke="${mood.light}" stroke-width="1.6" stroke-dasharray="9 7" opacity="0.8"/>`;
  return filled(surface, mood.ground, 0.9) + stroked(surface, mood.light, 0.8, 0.45) + centre;
}

/** Rocks that close in from both sides. */
export function crags({ mood, random }) {
  const slope = (edge, way) =>
    `M${edge} 260V${between(random, 110, 160)}${repeat(7, (index) => `L${edge + way * (index * 11 + between(random, 4, 14))} ${150 + index * 11 + between(random, -14, 10)}`)}l${way * 20} 44Z`;
  return filled(slope(0, 1) + slope(400, -1), mood.ground);
}

/** One ring of a cave's walls, `opening` (0 to 1) as wide as the card. */
export function cavern({ random }, opening, colour) {
  const point = (index) => {
    const angle = (index / 44) * Math.PI;
    const reach = opening * between(random, 0.94, 1.05);
    const drip = index % 3 === 1 ? between(random, 0, 26) * Math.sin(angle) : 0;
    return `L${200 - Math.cos(angle) * 215 * reach} ${205 - Math.sin(angle) ** 0.7 * 190 * reach + drip}`;
  };
  return filled(`M0 0V205${repeat(45, point)}H400V0Z`, colour);
}

export function wall({ mood }) {
  return band(0, 260, mix(mood.near, mood.ground, 0.35));
}

export function masonry({ mood, random }, width, height, stagger = 0.5) {
  const columns = Math.ceil(400 / width) + 1;
  return repeat(columns * Math.ceil(200 / height), (index) => {
    const course = Math.floor(index / columns);
    const x = ((index % columns) - (course % 2) * stagger) * width;
    return filled(
      `M${x} ${course * height}h${width - 1.4}v${height - 1.4}H${x}Z`,
      mood.far,
      random() < 0.05 ? 0 : between(random, 0.15, 0.5),
    );
  });
}

export function stripes({ mood }, step, width) {
  return stroked(
    repeat(400 / step + 1, (index) => `M${index * step} 0v200`),
    mood.far,
    width,
    0.4,
  );
}

export function panelling({ mood, random }) {
  const peel = () => `M${between(random, 0, 380)} ${between(random, 40, 110)}l14-5 12 9-4 13 6 14-17-6-9 8 2-17Z`;
  const panels = repeat(10, (index) => `M${index * 42 + 4} 160h32v30h-32Z`);
  return (
    filled(repeat(4, peel), mood.ground, 0.4) + band(150, 50, mood.ground, 0.6) + band(149, 4, mood.far) + stroked(panels, mood.far, 1, 0.6)
  );
}

export function pegboard() {
  const holes = repeat(24 * 10, (index) => `M${15 + (index % 24) * 16} ${46 + Math.floor(index / 24) * 16}h2.5v2.5h-2.5Z`);
  return filled(holes, nearBlack, 0.9);
}

export function pipes({ mood, random }) {
  return repeat(4, (index) => {
    const [edge, way] = index % 2 ? [400, -1] : [0, 1];
    const [y, reach] = [between(random, 50, 150), between(random, 20, 85)];
    const run = `M${edge} ${y}h${way * reach}q${way * 9} 0 ${way * 9} 9V200`;
    return (
      stroked(run, mood.ground, 9) + stroked(run, mood.far, 5) + stroked(`M${edge + way * (reach + 9) - 6} ${y + 24}h12`, mood.ground, 4)
    );
  });
}

export function girders({ mood }) {
  const tower = (x) => `M${x} 0v200m18 0V0${repeat(10, () => "l-18 10 18 10")}`;
  return stroked(`${tower(22)}${tower(360)}M0 18h400m0 14H0${repeat(20, () => "l10-14 10 14")}`, mood.ground, 2.5);
}

/** A round vent with the light behind it. */
export function fan({ mood, random }) {
  const blades = repeat(6, (index) => `<path d="M0 0L-22-90h44Z" transform="rotate(${index * 60})"/>`);
  return `${circle(200, 125, 98, mood.ground)}${circle(200, 125, 91, mix(mood.sky, mood.light, 0.55))}
    <g transform="translate(200 125) rotate(${between(random, 0, 60)})" fill="${mood.sky}" opacity="0.45">${blades}</g>`;
}

/** A round-topped recess, `width` across. */
export function niche({ mood }, x, width, top, fill) {
  const outline = `M${x - width / 2} 200V${top + width / 2}a1 1 0 0 1 ${width} 0V200`;
  return filled(outline, fill, 0.75) + stroked(outline, mood.ground, 7) + stroked(outline, mood.far, 3);
}

export function shaft(setting) {
  const { mood, random } = setting;
  const x = between(random, 110, 290);
  const beam = (spread) => filled(`M${x - spread * 0.25} 0h${spread * 0.5}L${200 + spread} 214H${200 - spread}Z`, mood.light, 0.07);
  return radiance(setting, 200, 125, 190, 0.4) + beam(150) + beam(105) + specks(setting, 22);
}

export function floor({ mood }, top = 196) {
  const boards = repeat(17, (index) => `M${index * 30 - 40} ${top}L${index * 62 - 296} 260`);
  const pool = `<ellipse cx="200" cy="211" rx="150" ry="13" fill="${mood.light}" opacity="0.14"/>`;
  return band(top, 260 - top, mix(mood.near, mood.ground, 0.3)) + stroked(`M0 ${top}h400${boards}`, nearBlack, 1.2, 0.6) + pool;
}

export function tabletop({ mood, random }) {
  const grain = repeat(16, () => `M${between(random, -20, 380)} ${between(random, 186, 216)}h${between(random, 30, 110)}`);
  return (
    band(182, 37, mix(mood.far, mood.near, 0.3)) +
    stroked(`M0 182h400${grain}`, mood.ground, 0.7, 0.6) +
    band(219, 41, mood.ground) +
    band(218, 1, mood.light, 0.4)
  );
}

export function pedestal({ mood }) {
  const slab = (half, top, height) => `M${200 - half} ${top}h${2 * half}v${height}H${200 - half}Z`;
  return (
    band(222, 38, mood.ground, 0.6) +
    filled(slab(62, 200, 60), mood.ground) +
    filled(slab(80, 192, 10), mood.near) +
    filled(slab(80, 192, 1.5), mood.light, 0.6)
  );
}

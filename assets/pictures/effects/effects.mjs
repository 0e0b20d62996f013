// Slashes, holes, blood, fire and sparks. The fight turns them at random, so none of them has an upside.
import { times } from "../../../tools/bake/art/marks.mjs";
import { halo, mix } from "../../../tools/bake/art/palette.mjs";
import { seededRandom } from "../../../tools/bake/art/render.mjs";

const polar = (angle, distance) => [Math.cos(angle) * distance, Math.sin(angle) * distance];
const disc = ([x, y], r, fill) => (r > 0 ? `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill}"/>` : "");
const glow = (colour, r, opacity) =>
  halo("glow", [
    [0.15, colour, opacity],
    [1, colour, 0],
  ]) + disc([0, 0], r, "url(#glow)");
/** Tears the edges of `markup` as rising heat does. */
const billowing = (markup, amount) => `<filter id="heat" x="-.2" y="-.2" width="1.4" height="1.4" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.045" numOctaves="2"/>
  <feDisplacementMap in="SourceGraphic" scale="${amount}" xChannelSelector="R" yChannelSelector="G"/></filter><g filter="url(#heat)">${markup}</g>`;
const easeOut = (age) => 1 - (1 - age) ** 3;
const turn = 2 * Math.PI;

/** A star of uneven points. */
function burst(random, points, inner, outer, fill) {
  const corner = (i) => polar(((i + random() * 0.6) * turn) / (2 * points), i % 2 ? inner : outer * (0.5 + random() * 0.5));
  return `<polygon points="${times(2 * points, (i) => `${corner(i)} `)}" fill="${fill}"/>`;
}

/** Streaks flying outwards, at most `reach` from the middle. */
const streaks = (random, count, reach, length, colour, width) =>
  times(count, () => {
    const [angle, end] = [random() * turn, reach * (0.55 + random() * 0.45)];
    return `<path d="M${polar(angle, Math.max(0, end - length))}L${polar(angle, end)}" stroke="${colour}" stroke-width="${width}" stroke-linecap="round"/>`;
  });

const drops = (random, count, reach, size, colour) =>
  times(count, () => disc(polar(random() * turn, reach * (0.3 + random() * 0.7)), size * (0.25 + random() ** 2), colour));

function slash(random, frame) {
  const cut = (offset, length, bow) => {
    const blade = (width, fill) =>
      `<path d="M${-length} ${offset + 14}Q0 ${offset - bow} ${length} ${offset + 14}Q0 ${offset - bow + width} ${-length} ${offset + 14}Z" fill="${fill}"/>`;
    return blade(26, "#b3200f") + blade(13, "#fff6d8");
  };
  const cuts = [
    cut(0, 80, 40),
    cut(-14, 62, 24) + cut(12, 76, 24),
    cut(0, 76, 20) + `<g transform="rotate(70)">${cut(0, 66, 20)}</g>`,
    cut(0, 78, 52) + burst(random, 8, 7, 30, "#fff6d8"),
  ];
  return drops(random, 16, 52, 2.6, "#b3200f") + cuts[frame];
}

const bulletHole = (random) =>
  glow("#ffb648", 38, 0.6) +
  streaks(random, 9, 37, 11, "#ffe9a6", 1.3) +
  burst(random, 9, 11, 29, "#fff0bd") +
  burst(random, 8, 8, 16, "#b3200f") +
  disc([0, 0], 6, "#0b0402");

const laserBurn = (random) =>
  glow("#ff3a2a", 39, 0.85) +
  burst(random, 12, 13, 24, "#2a0806") +
  drops(random, 12, 28, 1.6, "#ffb08a") +
  disc([0, 0], 10, "#ff4a2a") +
  burst(random, 4, 3.5, 36, "#fff0e0") +
  disc([0, 0], 5.5, "#fff");

function blood(random) {
  const runs = times(11, () => {
    const [angle, reach] = [random() * turn, 30 + random() * 34];
    return `<path d="M${polar(angle - 0.6, 17)}Q${polar(angle, 24)} ${polar(angle, reach)}Q${polar(angle, 24)} ${polar(angle + 0.6, 17)}Z" fill="#b01c10"/>${disc(polar(angle, reach - 2), 1.8 + random() * 3, "#b01c10")}`;
  });
  return (
    runs +
    disc([0, 0], 19, "#b01c10") +
    drops(random, 9, 18, 9, "#b01c10") +
    drops(random, 34, 70, 2.6, "#c9281a") +
    drops(random, 5, 11, 7, "#8a120a")
  );
}

function laserBurst(random, age) {
  const reach = 12 + easeOut(age) * 30;
  return `<circle r="${reach * 0.85}" fill="none" stroke="#ff8a6a" stroke-width="${5 * (1 - age)}"/>
    ${streaks(random, 14, reach, 12 * (1 - age), "#ffe0c8", 1.5)}${disc([0, 0], 13 * (1 - 2 * age), "#fff")}`;
}

// Billows in four inks, hottest on top. The hot ones shrink first and leave the smoke.
function explosion(random, age) {
  const spread = 0.35 + 0.65 * easeOut(Math.min(1, age * 1.5));
  const billows = Array.from({ length: 20 }, (_, i) => ({
    at: polar(i * 2.4, Math.sqrt(i / 20) * 66 * spread),
    size: (20 + random() * 17) * spread,
  }));
  const ink = (colour, share, drift) =>
    billows
      .map(({ at, size }) =>
        disc(
          at.map((v) => v * drift),
          size * share,
          colour,
        ),
      )
      .join("");
  const cloud = [
    ink(mix("#8c2c16", "#2e241e", Math.min(1, age * 2)), 1 - age * 0.25, 1),
    ink("#e8541e", 0.88 - age * 0.7, 0.92 - age * 0.3),
    ink("#ffb040", 0.74 - age * 0.8, 0.76 - age * 0.4),
    ink("#fff6cf", 0.62 - age * 1.1, 0.52 - age * 0.4),
  ];
  return [
    glow("#ff9a3c", 118, 0.8 * (1 - age)),
    streaks(random, 22, 116 * spread, 30 * (1 - age), "#ffd27a", 2),
    age < 0.2 ? burst(random, 11, 34, 118, "#fff0bd") : "",
    billowing(cloud.join(""), 14 + age * 30),
  ].join("");
}

function flame(random, age) {
  const tongues = Array.from({ length: 13 }, (_, i) => ({
    angle: (i * 360) / 13 + random() * 18,
    phase: random() * turn,
    length: 52 + random() * 22,
  }));
  const size = Math.min(1, 0.5 + age * 3) * (1 - age * 0.25);
  const ink = (colour, share) =>
    tongues.map(({ angle, phase, length }) => {
      const sway = Math.sin(phase + age * 16) * 13;
      const tip = length + Math.cos(phase + age * 21) * 8;
      return `<path transform="rotate(${angle}) scale(${size * share})" d="M0 0C-30-28 ${sway - 10}-44 ${-sway}-${tip}C${sway + 16}-48 24-26 0 0Z" fill="${colour}"/>`;
    });
  const inks = [ink("#c9341a", 1), ink("#f57a22", 0.8), ink("#ffc24a", 0.56), ink("#fff6cf", 0.3)];
  return glow("#ff7a2a", 84, 0.7) + billowing(inks.flat().join(""), 24) + drops(random, 16, 50 + age * 30, 1.8, "#ffd27a");
}

function sparks(random) {
  const bolt = (i) => {
    const [angle, reach] = [((i + random()) * turn) / 7, 70 + random() * 42];
    return `M0 0${times(7, (step) => `L${polar(angle + ((random() - 0.5) * 2.2) / (step + 2), (reach * (step + 1)) / 7)}`)}`;
  };
  const bolts = times(7, bolt);
  const pass = (colour, width) =>
    `<path d="${bolts}" fill="none" stroke="${colour}" stroke-width="${width}" stroke-linejoin="round" stroke-linecap="round"/>`;
  return glow("#7ad0ff", 100, 0.75) + pass("#4aa8ff70", 10) + pass("#a6e8ff", 5) + pass("#fff", 2.4) + burst(random, 8, 11, 32, "#fff");
}

const centred = (width, markup) => `<g transform="translate(${width / 2} ${width / 2})">${markup}</g>`;

/** Every frame rolls anew. */
const variants = (paint, detail) => ({
  detail,
  draw: ({ frame, width }) => centred(width, paint(seededRandom(paint.name + frame), frame)),
});

/** Every frame rolls alike, and is painted at its age, from 0 to 1. */
const animation = (paint, detail) => ({
  detail,
  draw: ({ frame, frames, width }) => centred(width, paint(seededRandom(paint.name), frame / frames)),
});

export const effects = {
  slash: variants(slash),
  bullet_hole: variants(bulletHole),
  laser_burn: variants(laserBurn),
  blood: variants(blood),
  sparks: variants(sparks, 0.5),
  laser_burst: animation(laserBurst),
  explosion: animation(explosion, 0.75),
  flame: animation(flame, 0.7),
  flash: {
    detail: 0.1,
    draw: () =>
      `${halo("flash", [
        [0.3, "#fffbe6"],
        [1, "#ffd98a"],
      ])}<rect width="400" height="600" fill="url(#flash)"/>`,
  },
};

// Heads, expressions, hair and the marks that a life leaves.
import { times } from "../../../tools/bake/art/marks.mjs";
import { ash, at, blood, bone, both, brass, cord, dot, ink, line, patch, ring, shape } from "./pen.mjs";

export const skins = {
  fair: "#ecc294",
  tan: "#d9a068",
  bronze: "#bb7d48",
  brown: "#955c34",
  dark: "#74462b",
  pale: "#d9d0b8",
  sick: "#9dab5e",
  metal: "#b3bab2",
};

export const jaws = {
  oval: "M34 40C33 16 67 16 66 40L65 54Q62 68 54 71H46Q38 68 35 54Z",
  square: "M33.5 40C33 16 67 16 66.5 40L66 61 58 71H42L34 61Z",
  slim: "M35 40C34 17 66 17 65 40L64 52Q61 64 52.5 69.5H47.5Q39 64 36 52Z",
  round: "M34 40C33 16 67 16 66 40Q71 60 62 68Q50 76 38 68Q29 60 34 40Z",
  gaunt: "M34 40C32 15 68 16 66 40L65 52 61 58 58 70 53 74H47L42 70 39 58 35 52Z",
};

const open = (d, y = 46) => shape(d, bone) + dot(42.8, y, 1.7, ink);
const brow = (d) => line(d, ink, 1.7);
export const eyes = {
  calm: both(open("M38.5 46.3q4-3.6 8 0q-4 2.4-8 0Z", 45.8) + brow("M37.5 42q4-2.2 9-.6")),
  hard: both(open("M38.5 44.8l8 1.7q-5 3-8-1.7Z", 46.2) + brow("M37 41.5l10.5 3")),
  wide: both(ring(42.5, 46, 3.3, bone) + dot(42.8, 46, 1.1, ink) + brow("M37.5 40.5q4-3.5 9-1")),
  sad: both(open("M38.5 47l8-1.7q-2 4-8 1.7Z", 46.6) + brow("M37.5 44l9-3.2") + line("M39 50q3 1.5 6 0", ink, 0.5)),
  shut: both(line("M38.5 45.8q4 3 8 0", ink, 1.2) + line("M37.5 41.5q4-2 9-.4", ink, 1.2)),
  squint: both(line("M38 46.3l8.5-.3", ink, 1.8) + brow("M37 43l10 .3") + line("M36.5 49l3-1.3", ink, 0.5)),
  lashed: both(
    open("M38.5 45.5q4.5-2.6 8 1q-5 2.4-8-1Z", 45.9) + line("M36.8 44l2 1.3q4.5-2.6 7.7 1", ink, 1.4) + line("M37.5 41q4-2.4 9 .2", ink, 1),
  ),
  blind: both(patch("M36 45q6-6 12 0q-1 7-6 7t-6-7Z", ink, 0.75) + dot(42.5, 46.3, 1.9, bone)),
  sly: both(open("M38.5 45.3h8q-3 4.2-8 0Z", 46.1)) + brow("M37 42.5l10 .8") + brow("M53.5 41.5q5-4.5 9.5-.5"),
};

export const nose = patch("M49.5 45 46.5 55l3.5 1.8 1-1.5-2-1Z", ink, 0.4) + line("M46.5 55q3.5 2.6 7 0");

const teeth = (count, y, height) => times(count, (i) => line(`M${50 + (i - (count - 1) / 2) * 2.6} ${y}v${height}`, ink, 0.45));
export const mouths = {
  flat: line("M44.5 61.5h11", ink, 1.1) + line("M48 64.5h4", ink, 0.6),
  grim: line("M44 63q6-3.6 12 0", ink, 1.2) + line("M48 65h4", ink, 0.6),
  smile: line("M43.5 60q6.5 5 13 0", ink, 1.1),
  smirk: line("M44.5 62q7 1 12-2.8", ink, 1.1),
  lips: patch("M44.8 61.2q3.2-2.8 5.2-1.5q2-1.3 5.2 1.5q-5.2 5.2-10.4 0Z", blood) + line("M45 61.2h10", ink, 0.6),
  grin: shape("M42 59q8 2.5 16 0q-2 7-8 7t-8-7Z", bone) + teeth(5, 60.5, 4),
  snarl: shape("M43 60.5q7-2 14 0l.5 4.5h-15Z", bone) + teeth(5, 60, 5),
  shout: shape("M44.5 61q5.5-3.5 11 0q1 8-5.5 8t-5.5-8Z", "#3a0f0a") + patch("M45.5 61q4.5-2 9 0v1.3h-9Z", bone),
  fangs: shape("M42.5 60q7.5 2 15 0q-7.5 8-15 0Z", "#3a0f0a") + both(shape("M44 60.4l1.7 6 1.6-5.5Z", bone)),
  tusks: line("M42 63q8-3 16 0", ink, 1.3) + both(shape("M42.5 63l.5-7 3.5 6Z", bone)),
};

// Hair.
const crown = "M33 44C28 14 72 14 67 44";
export const crop = (c) => ({ hair: shape(`${crown}L64 41 62 32Q50 29 38 32L36 41Z`, c) });
export const parted = (c) => ({ hair: shape("M33 45C24 12 76 10 67 45L63 34 58 29Q48 37 37 36Z", c) + line("M58 29l1-7") });
export const spiky = (c) => ({
  hair: shape("M33 45l-5-10 4-1-5-9 8 1-1-10 8 5 4-11 6 9 8-8 1 10 9-3-3 9 7 2-6 6 2 3-3 7-4-11-5 3-3-5-5 5-4-5-5 5-4-3Z", c),
});
export const mohawk = (c) => ({ hair: shape("M45 33l-5-17 4 3-1-13 5 7 2-12 3 12 4-7-1 13 4-3-5 17-5 2Z", c) });
const curtains = (c) => shape("M32 52C24 10 76 10 68 52Q63 36 50 28Q37 36 32 52Z", c);
export const long = (c) => ({
  back: shape("M33 30Q24 50 24 82l7-3 4 5h30l4-5 7 3Q76 50 67 30Z", c) + both(line("M31 52l-2 22", ink, 0.5)),
  hair: curtains(c),
});
export const bob = (c) => ({
  back: shape("M32 32Q25 52 29 66H71Q75 52 68 32Z", c),
  hair: shape("M31 58C20 6 80 6 69 58L64 52V38H36V52Z", c),
});
export const bun = (c) => ({ back: ring(50, 15, 8, c) + cord("M38 9l25 10", bone, 0.9), hair: curtains(c) });
export const topknot = (c) => ({ ...crop(c), back: shape("M46 22l-3-14q7-5 14 0l-3 14Z", c) + cord("M46.5 17h7", bone, 1.6) });
export const braids = (c) => ({
  hair: curtains(c) + both(times(7, (i) => ring(33 - i * 0.5 + (i % 2), 53 + i * 4.8, 3.4, c)) + cord("M28 85h5", brass, 1.5)),
});
export const locks = (c) => ({
  back: both(cord("M36 26Q20 36 22 66", c, 3.5) + cord("M36 30Q25 46 27 76", c, 3.5) + cord("M36 36Q30 56 33 78", c, 3.5)),
  hair: both(cord("M50 23Q34 20 31 50", c, 3.5) + cord("M50 27Q37 28 35 42", c, 3.2)),
});
export const curls = (c) => ({
  back: times(11, (i) => ring(50 - 20 * Math.cos(i * 0.39 - 0.38), 38 - 20 * Math.sin(i * 0.39 - 0.38), 8, c)) + dot(50, 36, 22, c),
  hair: patch("M33 42C28 14 72 14 67 42Q62 30 50 31Q38 30 33 42Z", c),
});
export const tufts = (c) => ({ back: both(shape("M38 26l-12-6 3 7-10 0 7 6-8 4 9 3-5 7 13 0Z", c)) });
export const mane = (c) => ({
  ...spiky(c),
  back: both(shape("M51 12 32 12l2 5-13 4 4 5-10 9 7 2-8 13 7-1-4 15 7-3 0 16h27Z", c)),
});

// Beards.
export const stubble = { marks: patch("M35 54l7 4q8-3 16 0l7-4q-2 14-11 17h-8q-9-3-11-17Z", ink, 0.28) };
export const moustache = (c) => ({ beard: both(shape("M50 57q-7-2-10 7q6-1 10-4.5Z", c)) });
export const handlebar = (c) => ({ beard: both(shape("M50 57q-5-1.5-8 1.5q-4 1-5-3.5q-2 9 7 7q4-1 6-2.5Z", c)) });
export const goatee = (c) => ({ beard: moustache(c).beard + shape("M45.5 66h9l-4.5 13Z", c) });
const whiskers = (outline) => (c) => ({ marks: shape(`M34 48l4 8q12 0 24 0l4-8${outline}Z`, c), beard: moustache(c).beard });
export const beard = whiskers("Q70 74 50 78Q30 74 34 48");
export const longBeard = (c) => {
  const { marks, beard: lip } = whiskers("Q70 72 60 84l-2-2-8 15-8-15-2 2Q30 72 34 48")(c);
  return { marks, beard: lip + line("M44 68l1 10M50 70v16M56 68l-1 10", ink, 0.45) };
};

// Marks.
export const wrinkles = {
  marks: line("M41 34.5q9-2 18 0M43 37.5q7-1.3 14 0", ink, 0.45) + both(line("M44 54q-4 4-3.5 9M38 50.5q3 2 6 .5", ink, 0.5)),
};
export const scar = { beard: line("M60 36l-4 21", blood, 1.1) + line("M57.5 39l3.5.8M55.5 51l3.5.8M55 54l3.5.8", blood, 0.6) };
export const stitches = {
  marks: line("M35 35q15-6 30 0", blood, 0.9) + times(7, (i) => line(`M${38 + i * 4} ${30.5 + Math.abs(i - 3) * 0.6}v3.5`)),
};
export const freckles = { marks: both(dot(39, 53, 0.6, blood) + dot(42, 52, 0.6, blood) + dot(41.5, 55, 0.6, blood)) };
export const grime = { marks: patch("M54 52l10-2-1 5-8 1ZM37 55l6 1-1 3-4-1ZM44 33l12 1-2 3-9-1Z", ink, 0.35) };
export const boils = {
  marks:
    ring(60, 31, 5, "#c3c86c") + ring(65, 38, 3, "#c3c86c") + ring(38, 57, 2.6, "#c3c86c") + ring(45, 34, 3, bone) + dot(45, 34, 1.2, ink),
};
export const cheekPaint = (c) => ({ marks: both(line("M37 51.5l7 .5M38 55l5.5.3", c, 1.6)) });
export const bandPaint = (c) => ({ marks: patch("M34.5 40.5h31v9l-4 1-1 7-2-7h-17l-2 7-1-7-4-1Z", c, 0.9) });
export const chinPaint = (c) => ({ marks: line("M47 65v4M50 65.5v4.5M53 65v4", c, 0.9) + times(3, (i) => dot(46 + i * 4, 37, 1, c)) });
export const skullPaint = {
  marks: patch("M35 40C35 20 65 20 65 40L64 54l-6 4-1 10H43L42 58l-6-4Z", bone) + patch("M50 50l-3 6h6Z", ink) + teeth(5, 59, 6),
};
export const thirdEye = (c) => ({ beard: shape("M45 35q5-5 10 0q-5 5-10 0Z", bone) + dot(50, 35, 1.8, c) });
export const seams = { marks: line("M50 22v12l-9 4-7-2M50 34l9 4 7-2M36 52l5 4v11M64 52l-5 4v11", ink, 0.6) + both(dot(40, 31, 0.8, ink)) };
export const earrings = (c = brass) => ({
  beard: both(`<circle cx="32.5" cy="56" r="3.4" fill="none" stroke="${c}" stroke-width="1.4"/>`),
});
export const pointedEars = (c) => ({ back: both(shape("M35 42 22 33l5 15 8 7Z", c)) });

const smoke = (x, y) => line(`M${x} ${y}q5-5 1-10t2-11`, `${ash}99`, 1.3);
export const cigar = { hat: cord("M54 62l12 3", "#6b3d1c", 2.2) + dot(66.5, 65, 1.4, "#ff7a3a") + smoke(69, 62) };
export const pipe = { hat: cord("M54 62q6 7 13 6", "#6b3d1c", 1.2) + shape("M65 62h7v6q-3.5 5-7 0Z", "#6b3d1c") + smoke(70, 59) };
export const straw = { hat: line("M54 62l16-4", bone, 0.8) + at(70, 58, -14, line("M0 0h5", bone, 2)) };

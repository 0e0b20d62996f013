// Hats, helmets, masks and glasses.
import { times } from "../../../tools/bake/art/marks.mjs";
import {
  acid,
  at,
  blood,
  bone,
  both,
  brass,
  cord,
  cross,
  dot,
  ember,
  ice,
  ink,
  iron,
  leather,
  lens,
  line,
  patch,
  ring,
  shape,
  soot,
  star,
  steel,
  umber,
} from "./pen.mjs";

/** A hat, with the shadow that it throws on the brow. */
const hat = (svg, more = {}) => ({ marks: patch("M34 34h32v7q-16-3-32 2Z", ink, 0.3), hat: svg, ...more });
const dome = "M31 38C29 9 71 9 69 38Z";

export const stetson = (c, band = umber) =>
  hat(
    shape("M35 32l3-19q6-3 12 1q6-4 12-1l3 19Z", c) +
      cord("M36 28q14 3 28 0", band, 2.4) +
      shape("M14 26q10 8 36 6t36-6q-4 14-36 12T14 26Z", c),
  );
export const fedora = (c, band) =>
  hat(shape("M34 33l4-18 12 2 12-3 4 17Z", c) + cord("M36 29.5l28-2", band, 3) + shape("M21 38q25-10 58-9q-18 12-58 9Z", c));
export const campaignHat = (c) =>
  hat(
    shape("M35 33q2-14 15-23q13 9 15 23Z", c) +
      both(line("M45 17l-2 8")) +
      cord("M36 30h28", umber, 2.4) +
      shape("M15 35q35-7 70 0q-35 6-70 0Z", c) +
      star(50, 24, brass),
  );
export const slouchHat = (c) =>
  hat(
    shape("M34 32l3-14q13-5 26 0l3 14Z", c) +
      shape("M34 29q16 3 32 0l13 12q-29-7-58 0Z", c) +
      times(5, (i) => line(`M${39 + i * 5.5} 25v4`)),
  );
export const conicalHat = (c) =>
  hat(shape("M10 38 50 11l40 27q-40 5-80 0Z", c) + line("M50 11 28 39.5M50 11l-7 29M50 11l7 29M50 11l22 28.5", ink, 0.45));
export const topHat = (c, band) =>
  hat(
    shape("M36 32 33 5q17-4 34 0l-3 27Z", c) +
      at(60, 19, 14, shape("M-3-6h7v11h-7Z", bone) + dot(0.5, -1.5, 1.4, blood)) +
      cord("M37 27h26", band, 4) +
      shape("M24 30q26 5 52 0q-2 7-26 7t-26-7Z", c),
  );
export const bowler = (c) =>
  hat(shape("M34 33C32 8 68 8 66 33Z", c) + cord("M35 30h30", blood, 2) + shape("M26 31q24 4 48 0q-2 6-24 6t-24-6Z", c));
export const peakedCap = (c, badge = brass) =>
  hat(
    shape("M34 31 26 21q24-17 48 0l-8 10Z", c) +
      shape("M33.5 28h33v6h-33Z", soot) +
      shape("M32 34h36q-4 7-18 7t-18-7Z", ink) +
      line("M35 33.5h30", badge, 1) +
      star(50, 21, badge),
  );
export const kepi = (c) =>
  hat(
    shape("M33 35l2-19q15-3 30 0l2 19Z", c) +
      shape("M31 35q19-4 38 0q-4 5-19 5t-19-5Z", soot) +
      shape("M44 21h12v8H44Z", bone) +
      line("M44 21l6 5 6-5", ink, 0.6),
  );
export const cap = (c) =>
  hat(shape("M32 36C31 12 69 12 68 36Z", c) + line("M50 18v14M42 20q-4 6-4 14", ink, 0.45) + shape("M32 36q22-8 47 3q-24 2-47-3Z", c));
export const flatCap = (c) =>
  hat(shape("M30 34q-3-17 22-17q22 2 20 16Z", c) + shape("M32 34q20-7 38-1q-4 6-19 5t-19-4Z", c) + ring(51, 17, 1.5, c));
export const beret = (c) =>
  hat(shape("M33 35Q28 17 50 16q26 0 25 20q-5 2-8-2q-17-5-34 1Z", c) + cord("M34 35q16-6 32-1", soot, 1.6) + star(41, 25, brass));
export const beanie = (c) =>
  hat(
    shape("M32 34C31 8 69 8 68 34Z", c) +
      shape("M31 31q19-5 38 0v8q-19-5-38 0Z", c) +
      times(9, (i) => line(`M${34 + i * 4} 31v5`, ink, 0.45)),
  );
export const skullcap = (c) => ({ hat: shape("M33 35C33 13 67 13 67 35q-17-5-34 0Z", c) + line("M35 30q15-5 30 0", brass, 1) });
export const nurseCap = hat(shape("M36 28 31 15q19-7 38 0l-5 13q-14-4-28 0Z", bone) + cross(50, 19, 4, blood));
export const mitre = (c) =>
  hat(
    shape("M34 35Q28 16 50 2q22 14 16 33q-16-4-32 0Z", c) +
      cord("M35 33q15-4 30 0", brass, 2.4) +
      ring(50, 18, 4.5, brass) +
      dot(50, 18, 1.6, ink),
  );
export const furHat = (c) =>
  hat(
    shape("M32 32C31 8 69 8 68 32Z", leather) +
      both(shape("M29 30q-5 14-1 30l3-2 2 3 3-4V32Z", c)) +
      shape("M30 37l-1-8 3-6 5 1 4-3 5 2 4-2 5 2 5-2 4 3 4-1 3 6-1 8-6-1-4 2-5-2-5 2-5-2-5 2-4-2Z", c),
  );
export const jesterCap = (a, b) =>
  hat(
    shape("M50 32H33Q26 24 16 32Q20 6 50 22Z", a) +
      shape("M50 32h17q7-8 17 0Q80 6 50 22Z", a) +
      shape("M40 32Q40 10 58 5q-2 14 3 27Z", b) +
      cord("M34 34q16-4 32 0", b, 3.5) +
      both(ring(16, 34, 2.8, brass)) +
      ring(59, 6, 2.8, brass),
  );
export const turban = (c, jewel) =>
  hat(
    shape("M31 42C16 4 84 4 69 42Q60 37 50 33Q40 37 31 42Z", c) +
      line("M29 32q20-4 32-17M50 33q12-5 18-12M31 23q12-1 20-9M57 30l13 4", ink, 0.55) +
      (jewel ? ring(50, 28, 3, jewel) : ""),
  );
export const headband = (c) => ({ hat: shape("M66 34l13 3-3 4-9-4 8 12-5 1Z", c) + shape("M33 32q17-4 34 0v6q-17-4-34 0Z", c) });
export const kerchief = (c) => ({
  hat:
    shape("M65 36l13 7-5 3 1 9-9-14Z", c) +
    shape("M32 41C28 12 72 12 68 41q-18-12-36 0Z", c) +
    times(5, (i) => dot(39 + i * 5.5, 25 + (i % 2) * 4, 0.9, bone)),
});
export const circlet = (c) => ({
  hat: line("M33 35q17-7 34 0", c, 1.5) + times(7, (i) => ring(36.5 + i * 4.5, 35 + Math.abs(i - 3) * 0.7, 1.5, c)),
});
export const flowers = (c) => ({
  hat: times(
    6,
    (i) => ring(34 + i * 6.4, 23 + (i - 2.5) ** 2 * 1.3, 3.4, i % 2 ? bone : c) + dot(34 + i * 6.4, 23 + (i - 2.5) ** 2 * 1.3, 1.1, brass),
  ),
});
export const hood = (c) => ({
  back: shape("M50 14 28 34 26 76h48L72 34Z", ink),
  ...hat(
    `<path fill-rule="evenodd" fill="${c}" d="M50 7Q28 16 24 46Q21 66 26 76Q38 86 50 86T74 76Q79 66 76 46Q72 16 50 7ZM50 29Q64 33 68 50Q68 68 50 79Q32 68 32 50Q36 33 50 29Z"/>` +
      both(line("M44 16Q29 30 27.5 58", ink, 0.45)),
  ),
});
export const headcloth = (c, band) => ({
  back: shape("M32 30 22 84h56L68 30Z", c),
  ...hat(shape("M25 78Q24 14 50 15T75 78L66 60V37q-16-5-32 0v23Z", c) + cord("M31 31q19-7 38 0", band, 2.4)),
});
export const scrapCrown = {
  back: times(7, (i) =>
    at(
      50,
      38,
      (i - 3) * 21,
      cord("M0-14v-12", steel, 1.4) +
        (i % 2 ? cord("M-2.5-34v6q2.5 4 5 0v-6M0-34v8", steel, 0.7) : shape("M0-25c-7-4-2-11 0-11s7 7 0 11Z", steel)),
    ),
  ),
  hat: cord("M34 34q16-5 32 0", leather, 4) + times(5, (i) => ring(38 + i * 6, 31.6 + Math.abs(i - 2) * 0.6, 2, i % 2 ? brass : blood)),
};
export const antlers = { back: both(cord("M39 26Q26 22 22 6M31 21 32 8M26 16l-12-2", bone, 2)) };
export const horns = (c = bone) => ({ hat: both(shape("M39 24Q24 24 23 5Q12 30 34 34Z", c) + line("M23 22l4-3M27 28l3-5", ink, 0.5)) });
export const beastSkull = hat(
  shape("M32 34C30 8 70 8 68 34l-10 3-4 6h-8l-4-6Z", bone) +
    both(patch("M37 25l9 4q-1 5-6 4t-3-8Z", ink) + patch("M49 36l-2 4h2Z", ink) + shape("M33 34l2 8 3-6.5Z", bone)),
);
export const pelt = (c) => ({
  back: shape("M30 30 23 80h54L70 30Z", c),
  ...hat(
    both(shape("M32 22 30 5l13 10Z", c)) +
      shape("M28 56Q24 12 50 12T72 56L65 37H35Z", c) +
      both(patch("M37 22l8 3-6 2Z", brass) + shape("M42 36l2 6 2-6Z", bone)) +
      shape("M44 26h12l3 10H41Z", c) +
      patch("M46 31h8l-4 4Z", ink),
  ),
});

export const helmet = (c, badge = "") =>
  hat(
    both(line("M34 44q1 20 12 27", umber, 1.4)) +
      shape("M27 43l3-7C28 7 72 7 70 36l3 7q-10-6-23-6t-23 6Z", c) +
      line("M30 33q20-6 40 0", ink, 0.6) +
      badge,
  );
export const medicHelmet = (c) => helmet(c, ring(50, 23, 6.5, bone) + cross(50, 23, 4.2, blood));
export const hardHat = (c, lamp) =>
  hat(
    shape(dome, c) +
      shape("M46 32V14h8v18Z", c) +
      shape("M26 36q24-7 48 0v3q-24-3-48 0Z", c) +
      (lamp ? dot(50, 25, 10, "#fff3b055") + ring(50, 25, 5.5, iron) + lens(50, 25, 3.8, "#fff3b0") : ""),
  );
export const colander = hat(
  cord("M58 18l6-13", steel, 0.8) +
    ring(64, 5, 2, ember) +
    shape(dome, steel) +
    times(12, (i) => dot(37.5 + (i % 6) * 5, 25 + Math.floor(i / 6) * 5, 0.9, ink)) +
    cord("M27 37h46", steel, 2),
);
export const flyingCap = (c) => hat(shape("M30 62C20 0 80 0 70 62l-5-3V37q-15-5-30 0v22Z", c) + line("M50 16v17", ink, 0.5));
export const visorHelmet = (c, glass) =>
  hat(
    shape("M29 60C18-2 82-2 71 60l-6 5V38H35v27Z", c) +
      shape("M30 36q20-4 40 0l-2 16q-9 3-18-1q-9 4-18 1Z", glass) +
      line("M56 38l-5 9M61 38l-5 9", "#fff7", 1.3) +
      line("M50 15v17", brass, 3),
  );
export const kabuto = (c) =>
  hat(
    both(shape("M34 28Q22 38 16 58l17-3 3-19Z", c) + line("M24 42l10 0M20 50l13-1", brass, 0.8)) +
      shape(dome, c) +
      shape("M29 36q21-7 42 0q-21 7-42 0Z", soot) +
      shape("M50 32Q30 26 31 3q6 19 19 21q13-2 19-21q1 23-19 29Z", brass),
  );
export const spikedHelmet = (c) =>
  hat(
    times(5, (i) => at(50, 36, (i - 2) * 30, shape("M-3-18 0-31 3-18Z", steel))) +
      shape("M31 54C22 2 78 2 69 54l-5-3V39l-11 1-3 14-3-14-11-1v12Z", c) +
      times(5, (i) => dot(36 + i * 7, 34, 1, steel)),
  );
export const hazmatHood = (c) => ({
  hat:
    `<path fill-rule="evenodd" fill="${c}" d="M25 80Q20 10 50 11T75 80Q50 90 25 80ZM37 34q-4 0-4 4v16q0 4 4 4h26q4 0 4-4V38q0-4-4-4Z"/>` +
    patch("M33 35h34v22H33Z", acid, 0.3) +
    line("M63 37l-5 8", "#fffa", 1.2) +
    ring(50, 70, 7, iron) +
    line("M46 67h8M45 70h10M46 73h8"),
});
export const weldingMask = hat(
  shape("M31 36 29 10q21-8 42 0l-2 26q-19-4-38 0Z", iron) +
    shape("M38 16h24v9H38Z", ink) +
    line("M41 19h9", ice, 1.2) +
    both(ring(31, 35, 2.6, brass)),
);
export const headMirror = { hat: cord("M34 33q16-4 32 0", soot, 2) + lens(57, 29, 6.5, "#dfe6dc") + dot(57, 29, 1.2, ink) };
export const eyeshade = (c) => hat(cord("M34 32q16-4 32 0", soot, 2) + shape("M33 33q17-4 34 0l5 7q-22-3-44 0Z", c));
export const headphones = (c) => ({
  hat:
    cord("M30 44C26 6 74 6 70 44", soot, 2.4) +
    both(shape("M34 39v16q-8 1-8-8t8-8Z", c)) +
    line("M70 54q-2 10-12 10", ink, 1.2) +
    ring(58, 64, 1.6, c),
});
export const electrodes = {
  back: both(cord("M36 30 24 20", steel, 2) + ring(23, 19, 3, acid) + line("M23 22q-9 16 0 26t-2 26", blood, 1)),
  hat: cord("M34 34q16-6 32 0", steel, 3),
};

// Over the eyes.
export const spectacles = (glass = "#ffffff30") => ({
  mask: both(lens(42.5, 46, 5.2, glass) + line("M37.3 45l-4-1")) + line("M47.7 45.5h4.6"),
});
export const shades = {
  mask: both(shape("M36 42.5h12.5q0 9-7 9q-5.5 0-5.5-9Z", ink) + line("M39 45l3-.6", "#fff8")) + line("M33 43h34", brass, 1),
};
const gogglesAt = (y, glass, rim) => cord(`M33 ${y}h34`, umber, 3) + both(ring(42, y, 7, rim) + lens(42, y, 4.8, glass));
export const goggles = (glass, rim = brass) => ({ mask: gogglesAt(46, glass, rim) });
export const raisedGoggles = (glass, rim = brass) => ({ hat: gogglesAt(28, glass, rim) });
export const visor = (glow) => ({
  mask: shape("M31 40h38l-2 11H54l-4-3-4 3H33Z", soot) + line("M36 45h28", `${glow}66`, 4.5) + line("M36 45h28", glow, 1.8),
});
export const eyePatch = { mask: line("M34 36l32 14", ink, 1.3) + shape("M52.5 42.5h10q1 9-5 9t-5-9Z", ink) };
export const monocle = { mask: ring(57.5, 46, 5.4, brass) + lens(57.5, 46, 4, ice) + line("M62 49q7 14 2 28", brass, 0.7) };
export const lensEye = (glow) => ({
  mask: shape("M51 37h15l1 15-9 3-6-5Z", iron) + ring(58, 45.5, 5.2, steel) + dot(58, 45.5, 7.5, `${glow}44`) + lens(58, 45.5, 3.2, glow),
});
export const domino = { marks: shape("M32 41q18-3 36 0l-2 10q-10 2-16-2q-6 4-16 2Z", soot) };
export const blindfold = (c) => ({
  mask: shape("M66 43l11 8-3 3 0 9-8-14Z", c) + shape("M33 40.5h34v10q-17 2-34 0Z", c) + line("M35 44l28 3", ink, 0.4),
});
export const bandage = { hat: shape("M33 36l30-10 4 8-34 11Z", bone) + line("M34 40l30-10", ink, 0.4) + dot(57, 31, 2, blood) };

// Over the mouth.
export const bandana = (c) => ({
  mask: shape("M33 51q9 3 17-1q8 4 17 1l-2 14-15 18-15-18Z", c) + line("M38 58q12 7 24 0M41 66q9 6 18 0", ink, 0.5),
});
export const veil = (c) => ({
  mask:
    shape("M33 51q17 2 34 0l-1 22-16 9-16-9Z", c) +
    line("M43 56l-1 18M57 56l1 18", ink, 0.4) +
    times(8, (i) => ring(36 + i * 4, 53, 1.2, brass)),
});
export const surgicalMask = (c) => ({
  mask: both(line("M38 54l-5-7M39 65l-4-7", bone)) + shape("M38 53q12-4 24 0v12q-12 11-24 0Z", c) + line("M41 58h18M41 62h18", ink, 0.4),
});
export const respirator = (c) => ({
  mask:
    shape("M50 50 38 58l3 12 9 4 9-4 3-12Z", iron) + both(ring(37, 65, 6, c) + ring(37, 65, 3, soot)) + line("M47 61h6M46.5 64h7M47 67h6"),
});
export const gasMask = (c, glass) => ({
  mask:
    cord("M50 72q2 16 20 16t12 14", soot, 5) +
    shape("M32 38q18-14 36 0v16L57 72H43L32 54Z", c) +
    both(ring(41.5, 46, 6.8, steel) + lens(41.5, 46, 5, glass)) +
    ring(50, 66, 8, steel) +
    ring(50, 66, 5, soot) +
    line("M47 64h6M47 68h6", steel),
});
export const muzzle = (c) => ({
  mask:
    shape("M33 51l12 2 5-4 5 4 12-2-3 15-9 8H45l-9-8Z", c) +
    shape("M41 59h18l-2 8H43Z", ink) +
    times(5, (i) => line(`M${44 + i * 3} 59.5v7`, bone, 1.4)),
});
export const beakMask = {
  mask:
    shape("M33 36q17-14 34 0v18L50 64 33 54Z", bone) +
    both(ring(41.5, 45, 5, soot) + dot(41.5, 45, 1.6, ember)) +
    shape("M50 48q-9 4-8 12q3 18 13 29q-1-15 3-29q1-8-8-12Z", bone) +
    line("M50 49q-1 22 5 39", ink, 0.5),
};
export const ironMask = (c) => ({
  mask:
    shape("M33 36C34 16 66 16 67 36v20L57 73H43L33 56Z", c) +
    both(patch("M37 42l10 3q0 5-5 5t-5-8Z", ink) + dot(42.5, 46.5, 1, ember) + times(4, (i) => dot(36, 37 + i * 6, 0.9, steel))) +
    line("M50 33v22", steel, 1.2) +
    shape("M38 57h24l-5 12H43Z", ink) +
    patch("M39 57l3 7 2.5-6 3 8 2.5-8 2.5 8 3-8 2.5 6 3-7Z", bone),
});
export const signMask = {
  mask:
    shape("M50 18 77 48 50 80 23 48Z", brass) +
    line("M50 23 72.5 48 50 75 27.5 48Z", ink, 1.2) +
    both(dot(42, 45, 4.2, ink) + dot(42, 45, 1.2, bone) + line("M42 50v9", blood, 1.8)) +
    line("M43 63l3.5 3 3.5-3 3.5 3 3.5-3", ink, 1.4) +
    line("M50 29v9", blood, 2.4),
};

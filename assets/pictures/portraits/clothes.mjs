// What people wear below the chin, and what they carry.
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
  ink,
  iron,
  leather,
  lens,
  line,
  moss,
  patch,
  ring,
  sand,
  shape,
  soot,
  star,
  steel,
  umber,
} from "./pen.mjs";

export const shoulders = "M8 106Q9 86 24 81L41 74q9 10 18 0l17 7q15 5 16 25Z";
const torso = (c) => shape(shoulders, c) + both(line("M24 92l-1 14", ink, 0.6));
const vee = (c) => shape("M41 74q9 10 18 0l-3 32H44Z", c);

export const shirt = (c) => ({
  body: torso(c) + both(shape("M41 72l9 10-7 6-7-11Z", c)) + line("M50 82v22") + dot(52.5, 90, 0.9, ink) + dot(52.5, 97, 0.9, ink),
});
export const uniform = (c, trim = brass) => ({
  body:
    torso(c) +
    line("M50 80v24", trim, 2) +
    shape("M39 71q11 9 22 0l1 7q-12 9-24 0Z", trim) +
    both(cord("M21 83.5l12-5", trim, 2.4) + shape("M29 92h12v7l-6 2-6-2Z", c)),
});
export const coat = (c, under = soot) => ({ body: torso(c) + vee(under) + both(shape("M40 69 29 80l7 5-3 4 16 17-5-24Z", c)) });
export const highCollar = (c, lining = blood) => ({
  behind: both(shape("M50 80 30 80 19 50q14 4 31 16Z", lining)),
  body: torso(c) + both(shape("M50 92 32 82 21 56l20 19Z", c)) + ring(50, 91, 3, steel),
});
export const robe = (c, trim) => ({ body: torso(c) + cord("M40 75l18 30", trim, 3.5) + cord("M60 75 40 105", trim, 3.5) });
export const poncho = (c, stripe) => ({
  body: torso(c) + line("M20 85l30 13 30-13", stripe, 3) + line("M14 93l36 14 36-14", bone, 1.5) + line("M30 80l20 10 20-10", ink, 0.6),
});
export const overalls = (c, under) => ({
  body: torso(under) + both(cord("M33 79l3 16", c, 4)) + shape("M32 92h36v14H32Z", c) + both(ring(36, 94.5, 1.6, brass)),
});
export const armour = (c) => ({
  body:
    torso(soot) +
    shape("M31 82q19 7 38 0l-2 24H33Z", c) +
    line("M34 94l16 4 16-4") +
    both(shape("M7 101l2-9 20-4-1 9Z", c) + shape("M8 93q2-16 24-16l-1 11Z", c) + dot(26, 82, 1, bone)),
});
export const rags = (c) => ({
  body: shape("M14 106l5-22 14-7 4 9 5-1 5 9 6-5 5 2 6-15 9 4-2 8 6 3 1 15Z", c) + line("M28 92l8 6M30 97l4-5M62 96l6 3", ink, 0.6),
});
export const vest = (c) => ({ body: both(shape("M24 106l1-26 14-6 5 32Z", c) + times(3, (i) => dot(34 + i, 83 + i * 6, 1.1, steel))) });
export const furs = (c) => ({
  body:
    torso(umber) +
    both(shape("M42 73l-9-3-1 4-9-1 1 4-10 2 3 4-8 5 7 2-2 6 9-3 2 7 6-5 5 7 4-6 9 4-6-16Z", c) + line("M24 83l4 4M33 82l3 6", ink, 0.5)),
});
export const sash = (c) => ({ body: shape("M60 75l16 6 8 7-30 18H28Z", c) + line("M66 80 40 104M74 84 50 104", ink, 0.5) });
export const camouflage = (c) => ({
  body: shirt(c).body + patch("M16 92q6-8 12-4t-2 7t-10-3ZM62 88q8-6 14 0t-4 6t-10-6ZM34 96q8-3 10 3t-10 2ZM74 97q8-3 10 3t-10 2Z", moss),
});

export const scarf = (c) => ({
  collar: shape("M56 80l10-2 4 26-11 1Z", c) + shape("M36 68q14 10 28 0l5 9q-19 17-38 0Z", c) + line("M36 74q14 10 28 1", ink, 0.5),
});
export const neckerchief = (c) => ({ collar: shape("M39 72q11 8 22 0l1 5-12 15-12-15Z", c) });
export const tie = (c) => ({ collar: shape("M47.5 80h5l-1 4 3 16-4.5 5-4.5-5 3-16Z", c) });
export const bowTie = (c) => ({ collar: both(shape("M50 81l-8-4v9Z", c)) + ring(50, 81, 1.8, c) });
const strung = (draw) => ({ collar: times(9, (i) => at(50 + (i - 4) * 3.9, 90 - (i - 4) ** 2 * 0.75, (4 - i) * 11, draw(i))) });
export const beads = (c) => strung(() => ring(0, 0, 2.3, c));
export const claws = strung((i) => shape(`M-1.7-2h3.4L0 ${i % 2 ? 4 : 8}Z`, bone));
export const pendant = (c) => ({ collar: line("M40 76l10 16 10-16", c, 1) + ring(50, 93, 4.5, c) + dot(50, 93, 1.7, ink) });
export const bandolier = {
  collar: cord("M27 81l42 26", umber, 6) + times(7, (i) => at(31 + i * 5, 83.5 + i * 3.1, 32, shape("M-1.3 4.5v-7L0-5.5l1.3 3v7Z", brass))),
};
export const strap = { collar: cord("M72 81 36 106", leather, 4) + at(58, 90.5, -35, shape("M-2.5-3.2h5v6.4h-5Z", brass)) };
export const stethoscope = { collar: cord("M39 75q-7 12-2 19M61 75q7 10 2 16", soot, 1.3) + ring(63, 93, 3.2, steel) };
export const badge = { collar: star(67, 90, brass) };
export const medals = {
  collar: times(3, (i) => shape(`M${60 + i * 5} 87h4v5h-4Z`, i % 2 ? bone : blood) + ring(62 + i * 5, 94.5, 2, brass)),
};
export const armband = { collar: ring(72, 92, 5.5, bone) + cross(72, 92, 3.6, blood) };
export const spikes = {
  collar:
    times(3, (i) => at(16 + i * 6.5, 87 - i * 3.5, -42 + i * 16, shape("M-2.5 0 0-13 2.5 0Z", steel))) +
    shape("M8 98q0-19 26-20l-2 11Z", iron),
};
export const shackle = {
  collar:
    shape("M39 72q11 6 22 0v7q-11 6-22 0Z", iron) +
    times(
      4,
      (i) =>
        `<ellipse cx="${50 + i * 1.2}" cy="${84 + i * 5}" rx="${i % 2 ? 1 : 2.4}" ry="3.4" fill="none" stroke="${steel}" stroke-width="1.5"/>`,
    ),
};
export const keys = {
  collar:
    line("M40 76l10 13 10-13", steel, 0.8) +
    times(3, (i) => at(50, 89, (i - 1) * 32, cord("M0 2v9h2.5", brass, 1))) +
    ring(50, 89, 2.4, brass),
};

// Carried on the back, or held upright beside the head.
const slung = (svg, x = 80, angle = 16) => ({ behind: at(x, 60, angle, svg) });
const held = (svg, x = 82, angle = 6) => ({ front: at(x, 60, angle, svg) });
const pole = (top) => cord(`M0 46V${top}`, leather, 2.2);

export const rifle = slung(
  cord("M0 0v-42M0-39h2.5", iron, 1.6) + shape("M-2.5 34v-56h5l1 56Z", leather) + line("M-2.5-14h5M-2.5 0h5", steel, 1.2),
);
export const scopedRifle = slung(
  cord("M0 0v-48", iron, 1.6) +
    cord("M0-42v-7", iron, 3.4) +
    shape("M-2.5 34v-52h5l1 52Z", umber) +
    cord("M6.5-10v20", iron, 3) +
    cord("M6.5-12v3", steel, 4.5),
);
export const sword = slung(
  cord("M0 34V0", soot, 3.4) + cord("M0 0v-24", blood, 3.2) + times(5, (i) => dot(0, -4 - i * 4.3, 0.9, bone)) + cord("M-5 1h10", brass, 2),
  78,
  24,
);
export const twinSwords = { behind: both(sword.behind) };
export const spear = held(pole(-28) + shape("M0-52q8 15 0 26q-8-11 0-26Z", steel) + cord("M0-24l6 10M0-24l2 13", blood, 1.3));
export const bow = slung(cord("M-2-42Q18-6-2 36", leather, 2) + line("M-2-42v78", bone, 0.5), 80, 8);
export const quiver = slung(
  times(3, (i) => at(i * 3.5 - 3.5, 0, i * 7 - 7, cord("M0 10v-28", sand, 0.7) + shape("M0-10l-2.5-4v-8l2.5 3 2.5-3v8Z", blood))) +
    shape("M-6 2h12v34H-6Z", leather),
  21,
  -16,
);
export const staff = held(pole(-26) + cord("M0-26q-9-7-4-15t11-2t-3 8", leather, 2.2));
export const skullStaff = held(
  pole(-22) +
    shape("M-7-28c-3-15 17-15 14 0l-3 2v5h-8v-5Z", bone) +
    dot(-3, -30, 2.1, ink) +
    dot(3, -30, 2.1, ink) +
    line("M-1.3-24v3M1.3-24v3", ink, 0.5),
);
export const scythe = slung(pole(-46) + shape("M2-48Q-26-58-48-40Q-24-48 2-40Z", steel), 82, 6);
export const wrench = held(cord("M0 46V6", steel, 3.6) + shape("M-3-10v9h6v-9q9 8 0 17h-6q-9-9 0-17Z", steel), 82, 14);
export const hammer = held(pole(-6) + shape("M-10-14h20v11h-20Z", iron) + line("M-6-14v11M6-14v11", steel), 82, 12);
export const pickaxe = slung(pole(-30) + shape("M-18-22q18-17 36 0q-18-8-36 0Z", steel), 78, 14);
export const crowbar = slung(cord("M0 40v-62q0-9 7-8t4 7", blood, 2.4));
export const axe = slung(
  pole(-34) + shape("M-3-31h6l9-6q6 11 0 22l-9-7h-6Z", steel) + patch("M12-37q6 11 0 22l-2-2q4-9 0-18Z", blood),
  78,
  12,
);
export const nailBat = slung(
  times(4, (i) => at(0, -30 + i * 6, i % 2 ? 16 : -12, cord("M-8 0H8", steel, 0.6))) + shape("M-2 36-4.5-32q4.5-6 9 0L2 36Z", sand),
);
export const whip = { collar: times(3, (i) => cord(`M${22 + i * 3} 82q-12 10-4 22M${22 + i * 3} 82q12 4 10 22`, sand, 1.2)) };
export const bedroll = {
  behind:
    shape("M16 60h68v20H16Z", moss) +
    both(ring(16, 70, 10, moss) + line("M16 70q4-3 0-5t-6 5t9 6", ink, 0.6) + line("M29 60v20", leather, 2.4)),
};
export const junkPack = {
  behind:
    shape("M18 90V54q32-14 64 0v36Z", umber) +
    cord("M22 54V22m-5 6h10m-8 5h6", steel, 0.9) +
    ring(80, 54, 9, steel) +
    ring(80, 54, 3.5, soot) +
    cord("M76 44l6-16h6", leather, 3),
};
export const tank = slung(
  shape("M-7 34V-6q7-10 14 0v40Z", blood) + cord("M0-11v-5m-3 0h6", brass, 1.4) + line("M-7 4H7", bone, 2.5),
  21,
  -6,
);
export const basket = slung(
  times(3, (i) =>
    at(i * 7 - 7, -i % 2, i * 16 - 16, cord("M0 4v-10", bone, 2) + shape("M-5.5-6q5.5-11 11 0Z", blood) + dot(1, -8.5, 1, bone)),
  ) +
    shape("M-12 3h24l-3 28H-9Z", sand) +
    line("M-11 9h22M-11 15h22M-4 3v26M4 3v26", ink, 0.5),
  81,
  8,
);
export const herbs = held(
  times(3, (i) =>
    at(
      0,
      40,
      i * 12 - 12,
      line("M0 0v-40", moss, 1.2) + times(4, (j) => at(0, -20 - j * 6, j % 2 ? 50 : -50, shape("M0 0q-4-5 0-9q4 4 0 9Z", "#8fae4c"))),
    ),
  ),
  80,
);
export const flask = (c = acid) =>
  held(
    dot(0, 27, 14, `${c}33`) +
      shape("M-3 10h6v9l8 16q0 3-3 3H-8q-3 0-3-3l8-16Z", "#dfe6dccc") +
      patch("M-6 26H6l4.5 9-2 2.5h-17l-2-2.5Z", c) +
      dot(1, 5, 1.6, c) +
      dot(-2, -1, 1.1, c),
    80,
  );
export const syringe = held(
  line("M0-10v16", bone, 0.9) +
    shape("M-3.5 6h7v22h-7Z", acid) +
    line("M-3.5 12h3M-3.5 17h3M-3.5 22h3", ink, 0.5) +
    cord("M-6 29H6M0 29v12", steel, 1.5),
  82,
  10,
);
export const book = (c) => held(shape("M-11 20h22v28h-22Z", c) + line("M-7 20v28") + line("M-3 27h10M-3 31h10", brass, 1.2), 76, 10);
export const scroll = held(cord("M0 4v42", leather, 1.5) + shape("M-4.5 8h9v40h-9Z", bone) + line("M-4.5 26h9", blood, 2), 80, 14);
export const parcel = held(shape("M-14 22h28v22h-28Z", sand) + line("M0 22v22M-14 32h28M0 22q-8-7-6 0M0 22q8-7 6 0", umber, 1), 76, -8);
export const cards = held(
  times(3, (i) => at(0, 42, i * 22 - 22, shape("M-6-24H6v18H-6Z", bone) + patch("M0-19l3 4-3 4-3-4Z", i % 2 ? ink : blood))),
  78,
);
export const lantern = held(
  dot(0, 24, 15, `${ember}44`) +
    cord("M-4 14q4-9 8 0", iron, 0.8) +
    shape("M-5 16H5l2 16H-7Z", "#ffd97a") +
    cord("M-5 15H5M-7 33H7", iron, 2.4) +
    patch("M0 20q4 7 0 9q-4-2 0-9Z", ember),
  82,
  0,
);
export const spyglass = held(cord("M0 46V22", leather, 4) + cord("M0 22V8", brass, 5.5) + cord("M-3.5 6h7", brass, 2.4), 80, 20);
export const orb = (c) => held(dot(0, 28, 15, `${c}44`) + lens(0, 28, 9, c) + shape("M-7 35H7l3 7h-20Z", brass), 79, 0);
export const lute = slung(
  cord("M0 36v-52", leather, 3.4) +
    shape("M-3.5-28h7v13h-7Z", sand) +
    cord("M-6-25H6M-6-19H6", bone, 0.7) +
    line("M-.7-15v50M.7-15v50", bone, 0.3),
);
export const pitchfork = slung(pole(-22) + cord("M-7-44v16q7 10 14 0v-16M0-46v24", steel, 1.3), 82, 6);
export const radio = slung(
  cord("M0 10v-54", steel, 0.7) + ring(0, -44, 1.6, ember) + shape("M-7 6H7v28H-7Z", moss) + ring(0, 12, 2.6, bone),
  21,
  -5,
);
export const halo = (c) => ({
  behind:
    times(20, (i) => at(50, 40, i * 18, patch(`M-2-28 0-${i % 2 ? 35 : 40} 2-28Z`, c))) +
    `<circle cx="50" cy="40" r="27" fill="none" stroke="${c}" stroke-width="2"/>`,
});

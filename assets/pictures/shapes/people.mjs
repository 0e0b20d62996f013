// Drawings of the people of the waste. A figure is about 150 tall: hips at y = 70, shoulders at 118, eyes at 137.
import {
  area, blue, both, box, brass, cross, dark, disc, draw, ember, emblem, flipped, glow, haze, icon, iron, line, olive, pale, put, red,
  rod, row, spark, steel, stone, times, unlined, wood,
} from "./pen.mjs";
import * as containers from "./containers.mjs";
import * as weapons from "./weapons.mjs";
import * as places from "./places.mjs";
import * as creatures from "./creatures.mjs";

const poses = {
  down: "19 114 27 92 27 70",
  hip: "19 114 36 94 18 78",
  out: "19 114 32 94 52 100",
  up: "19 114 38 112 44 136",
  across: "19 114 28 92 16 92",
  point: "19 114 40 118 62 124",
  brow: "19 114 38 126 14 142",
};

function arm(pose, ink) {
  const [x, y] = poses[pose].split(" ").slice(-2).map(Number);
  return draw(ink(rod(poses[pose], 9.5)), stone(disc(x, y, 4.8)));
}

/** `hem` is how far down the coat reaches; `worn` goes over the body and head, `held` between them and the hands. */
function figure({ coat, legs = iron, sleeves = coat, hem = 66, build = 1, arms: [left, right], behind = [], worn = [], held = [] }) {
  const flare = 16 + (70 - hem) * 0.2;
  const slit = hem < 20 ? 0 : 7;
  const body = draw(
    both(legs(area("0 78H15L18 42 20 12H9L5 42 0 62")), dark(area("9 20H22V8l9-4V0H9"))),
    stone(box(-4, 118, 8, 12)),
    dark(area("-7 124H7L10 76H-10")),
    coat(
      both(
        area(`6 125 21 119Q22 100 15 82L${flare + 3} ${hem + 2} ${slit} ${hem - 2} ${slit / 4} 80 ${slit / 2} 104`),
        area("5 127 14 121 10 114 12 110 2 100"),
      ),
    ),
    dark(box(-16, 76, 32, 5)),
    brass(box(-3, 75, 6, 7)),
    stone(area("-9 140Q-9 149 0 149T9 140Q9 128 0 125-9 128-9 140")),
    dark(unlined(both(disc(3.8, 137, 1.2))), both(line("2 139.5h4.5", 1)), line("0 137l1.2-4H0M-2.5 129.5h5", 0.7)),
  );
  return `<g transform="scale(${build} 1)">${draw(behind, body, worn, held, arm(right, sleeves), flipped(arm(left, sleeves)))}</g>`;
}

const brimmedHat = (ink, brim = 23) =>
  ink(area("-10 143-8 156 0 153 8 156 10 143"), area(`${-brim} 146Q0 135 ${brim} 146 0 143 ${-brim} 146`));
const hood = (ink) =>
  draw(ink(area("-18 118Q-16 150 0 157 16 150 18 118L0 110")), dark(disc(0, 135, 8, 11)), glow(unlined(both(disc(3.5, 137, 1.6, 1)))));
const helmet = (ink) => ink(area("-14 140Q-12 155 0 155T14 140"));
const goggles = draw(dark(box(-10, 135, 20, 4)), glow(both(disc(4.5, 137, 3.6))));
const scarf = (ink) => ink(area("-10 134H10L12 122 0 112-12 122"), area("-9 128-28 132-24 124-32 118"));
const beard = (ink) => ink(area("-9 134 0 131 9 134Q8 120 0 114-8 120-9 134"));
const respirator = draw(goggles, iron(disc(0, 128, 5), both(disc(8, 126, 4))));
const bandolier = draw(
  wood(rod("-17 117 15 82", 5)),
  brass(times(6, (round) => put(-13 + round * 5, 112 - round * 5.5, 1, -46, box(-1.5, -5, 3, 10, 1)))),
);
const cloak = (ink) => ink(area("-20 120-48 22-32 30-20 18 0 26 24 18 34 34 20 120"));
const pack = (ink, height) => ink(box(-28, 80, 56, height, 8));
const staff = (x, height) => wood(rod(`${x} 0V${height}`, 3));

export const ranger = draw(
  figure({
    coat: wood,
    hem: 28,
    arms: ["hip", "across"],
    worn: [brimmedHat(wood), brass(emblem("law-star", -10, 102, 11))],
    held: put(10, 90, 0.42, 38, weapons.leverRifle),
  }),
);

export const scavenger = draw(
  figure({
    coat: stone,
    hem: 50,
    arms: ["across", "out"],
    behind: [pack(wood, 66), steel(disc(-30, 96, 10), rod("-20 140-30 164", 3)), olive(box(-26, 146, 52, 12, 6))],
    worn: [hood(olive)],
  }),
  steel(icon("shopping-cart", 82, 0, 70)),
  staff(52, 112),
);

export const bulleteer = draw(
  figure({
    coat: olive,
    sleeves: stone,
    build: 1.15,
    arms: ["hip", "up"],
    worn: [bandolier, flipped(bandolier), helmet(iron), beard(wood)],
    held: put(44, 138, 0.5, 0, weapons.cartridge(14, 50)),
  }),
  put(-64, 0, 0.36, 0, containers.ammunitionBox),
);

export const engineer = draw(
  figure({
    coat: blue,
    legs: blue,
    arms: ["down", "up"],
    worn: [helmet(brass), goggles, wood(row(3, 11, box(-16, 66, 9, 12)))],
    held: steel(icon("monkey-wrench", 50, 122, 44)),
  }),
  put(-60, 0, 0.32, 0, containers.toolbox),
);

export const fueler = draw(
  figure({
    coat: red,
    legs: red,
    arms: ["down", "out"],
    behind: steel(both(box(10, 90, 17, 52, 8))),
    worn: [helmet(dark), respirator],
    held: [dark(line("22 92Q50 40 54 98", 3)), steel(rod("50 102h16l8-8", 3)), olive(icon("jerrycan", -30, 34, 36))],
  }),
  places.oilDrum(70),
);

export const trapper = draw(
  figure({
    coat: wood,
    hem: 48,
    build: 1.12,
    arms: ["down", "out"],
    worn: [
      stone(area("-28 112-14 128H14L28 112 16 104 8 110 0 100-8 110-16 104")),
      beard(iron),
      wood(box(-12, 141, 24, 13, 5), rod("-11 146Q-24 140-22 124", 5)),
    ],
    held: [steel(line("52 100V80"), icon("wolf-trap", 54, 46, 40))],
  }),
);

export const alchemist = draw(
  figure({
    coat: blue,
    hem: 8,
    arms: ["hip", "up"],
    worn: [beard(pale), goggles, wood(rod("-17 117 15 82", 4)), ember(row(3, 8, box(-14, 64, 5, 12, 2)))],
    held: spark(icon("fizzing-flask", 46, 136, 30), haze(disc(46, 148, 22))),
  }),
);

export const explosionist = draw(
  figure({
    coat: stone,
    arms: ["down", "up"],
    worn: [wood(area("-11 112H11L16 50H-16")), helmet(brass), goggles],
    held: [red(box(41, 128, 7, 28, 2)), pale(line("44 156q0 8 8 8", 1)), glow(emblem("sparkles", 56, 158, 14))],
  }),
  wood(box(-74, 0, 30, 26)),
  steel(rod("-59 26V44m-10 0h20", 2)),
  red(row(5, 7, box(46, 14, 6, 24, 2))),
  wood(box(42, 0, 42, 24)),
);

export const punk = draw(
  figure({
    coat: iron,
    sleeves: stone,
    legs: red,
    build: 0.92,
    arms: ["hip", "out"],
    worn: [
      ember(area("-4 145-10 164-3 157 0 172 3 157 10 164 4 145")),
      steel(both(area("12 121l6 11 2-13 8 7-3-12"))),
      pale(emblem("death-skull", 0, 90, 20)),
    ],
    held: put(52, 104, 0.34, 70, weapons.combatKnife),
  }),
);

export const thug = draw(
  figure({
    coat: pale,
    sleeves: stone,
    legs: blue,
    build: 1.35,
    arms: ["down", "out"],
    worn: [helmet(red), beard(dark)],
    held: put(48, 126, 0.36, 100, weapons.baseballBat),
  }),
);

export const scum = draw(
  figure({
    coat: wood,
    legs: olive,
    hem: 54,
    build: 0.88,
    arms: ["down", "out"],
    behind: cloak(iron),
    worn: [dark(area("-13 124-11 150 0 154 12 149 14 124 7 143H-6"), disc(4, 137, 3)), stone(box(-12, 90, 9, 9))],
    held: [olive(icon("broken-bottle", 58, 96, 30)), brass(icon("beer-bottle", -28, 46, 28))],
  }),
);

export const bandit = draw(
  figure({
    coat: iron,
    legs: wood,
    arms: ["hip", "point"],
    worn: [bandolier, scarf(red), helmet(red)],
    held: put(65, 130, 0.32, 6, weapons.assaultPistol),
  }),
);

export const outlaw = draw(
  figure({
    coat: iron,
    arms: ["out", "out"],
    worn: [scarf(dark), brimmedHat(dark, 28), brass(area("-10 122-30 112 0 78 30 112 10 122")), red(line("-24 112 0 88 24 112", 3))],
    held: both(put(55, 106, 0.28, 14, weapons.revolver)),
  }),
);

export const psychopath = draw(
  figure({
    coat: pale,
    sleeves: stone,
    hem: 36,
    build: 1.15,
    arms: ["down", "across"],
    worn: [
      red(unlined(disc(-6, 104, 5, 8), disc(10, 56, 6, 10), disc(-12, 48, 3, 6))),
      wood(area("-11 124-13 154-4 150 12 155 11 124")),
      ember(disc(-4, 138, 2.6)),
      dark(line("2 135l5 5m0-5-5 5M-6 129H6", 1.2)),
    ],
    held: put(34, 92, 0.42, 24, weapons.chainsaw),
  }),
);

export const explorer = draw(
  figure({
    coat: stone,
    legs: wood,
    arms: ["across", "out"],
    behind: pack(olive, 46),
    worn: [helmet(pale), pale(disc(0, 142, 19, 3)), beard(wood)],
    held: [pale(area("14 88 28 92 40 88 54 92V120L40 116 28 120 14 116")), red(line("20 96l10 10 8-4 8 10", 1.2))],
  }),
);

export const pathfinder = draw(
  figure({
    coat: olive,
    hem: 44,
    arms: ["out", "point"],
    behind: cloak(blue),
    worn: [scarf(pale), brimmedHat(olive, 18)],
    held: [staff(-52, 156), red(area("-52 154l-24-6 24-8"))],
  }),
);

export const tracker = draw(
  figure({
    coat: wood,
    legs: stone,
    hem: 56,
    arms: ["out", "down"],
    behind: cloak(stone),
    worn: [scarf(olive), helmet(iron), iron(disc(6, 141, 14, 2))],
    held: put(-52, 64, 0.68, 90, weapons.spear),
  }),
  dark(line("27 70Q60 56 106 40", 1)),
  put(84, 0, 0.5, 0, creatures.hound),
);

export const scout = draw(
  figure({
    coat: olive,
    legs: olive,
    build: 0.95,
    arms: ["brow", "brow"],
    behind: put(-16, 84, 0.44, 62, weapons.boltRifle),
    worn: [scarf(stone), helmet(olive), iron(both(disc(6, 138, 6.5))), spark(both(disc(6, 138, 4)))],
  }),
);

export const healer = draw(
  figure({
    coat: blue,
    hem: 8,
    arms: ["down", "out"],
    behind: wood(disc(0, 134, 14, 17)),
    worn: [pale(area("-11 110H11L17 30H-17"), box(-10, 142, 20, 6, 2)), olive(cross(0, 96, 14))],
    held: [staff(52, 142), olive(icon("herbs-bundle", 52, 132, 28)), put(-30, 42, 0.24, 0, containers.doctorsBag)],
  }),
);

export const witch = draw(
  figure({
    coat: iron,
    hem: 4,
    build: 0.92,
    arms: ["out", "out"],
    worn: [
      pale(both(area("6 146Q18 130 16 104L8 124"))),
      dark(area("-28 140-10 148-2 168 16 174 7 162 10 148 28 140")),
      pale(line("-10 116Q0 96 10 116", 2)),
    ],
    held: [staff(-52, 140), pale(icon("animal-skull", -52, 134, 24)), spark(emblem("flame", 54, 106, 20))],
  }),
  iron(icon("cauldron", 70, 0, 46)),
);

export const virologist = draw(
  figure({
    coat: pale,
    legs: blue,
    hem: 34,
    arms: ["down", "up"],
    worn: [helmet(blue), respirator, dark(emblem("biohazard", 0, 90, 20))],
    held: [spark(icon("syringe", 52, 134, 32)), steel(box(-44, 44, 34, 24, 3))],
  }),
);

export const lookout = draw(
  figure({
    coat: red,
    hem: 52,
    arms: ["down", "up"],
    worn: [helmet(wood)],
    held: [
      brass(box(4, 135, 22, 6), box(22, 134, 22, 8), box(42, 132, 22, 12, 1)),
      glow(icon("old-lantern", -28, 42, 26), haze(disc(-28, 52, 22))),
    ],
  }),
  wood(rod("36 34H90M36 16H90", 4), row(2, 40, box(40, 0, 6, 44))),
);

// Drawings of the armour. Each piece hangs on a stand: shoulders at y = 110, waist at y = 30.
import {
  arch, area, at, blue, both, box, brass, dark, disc, draw, ember, emblem, flipped, glow, hazard, haze, icon, iron, line, olive, pale,
  put, red, ring, rod, row, scaled, seam, spark, stack, steel, stone, times, unlined, wood,
} from "./pen.mjs";

const stand = wood(box(-4, -22, 8, 146), area("-30-26-22-19H22l8-7"), disc(0, 126, 9, 6));
const sleeves = (ink, cuff = ink) => both(ink(area("30 112Q52 110 56 92L70 34 53 29 36 80")), cuff(area("52 36l17 5 3-10-18-5")));
const trunk = (ink, hem = 22, flare = 34) => ink(area(`-13 118-38 110-34 62 ${-flare} ${hem}H${flare}L34 62 38 110 13 118Q0 108-13 118`));
const jacket = (ink, hem = 22, flare = 34) => draw(stand, sleeves(ink), trunk(ink, hem, flare), seam(`0 112V${hem}`));
const vest = (ink) => draw(stand, ink(area("-14 120-30 116Q-28 90-42 82L-38 22H38L42 82Q28 90 30 116L14 120Q0 98-14 120")));
const collar = (ink) => ink(both(area("1 106 12 122 23 114 14 98")));
const lapels = (ink) => draw(dark(area("-12 117 0 76 12 117")), ink(both(area("0 72 12 122 26 112 19 103 27 98"))));
const pockets = (ink, y) => ink(both(box(9, y, 19, 18, 2), area(`8 ${y + 19}h21v-6l-10-3-11 3`)));
const belt = (ink, y = 36) => draw(ink(box(-36, y, 72, 9, 1)), brass(box(-6, y - 1, 12, 11, 2)));
const pauldrons = (ink, size = 1) => both(put(36, 100, size, -22, ink(box(-6, -18, 32, 12, 4), area("-12-8Q-12 18 10 18T30-8"))));
const breastplate = (ink) =>
  ink(stack(3, 11, area("-28 30Q0 22 28 30l2 14H-30")), area("-16 116-36 108-36 76Q0 48 36 76V108L16 116Q0 104-16 116"), seam("0 109V63"));
const limbs = (ink, joint) => both(ink(rod("48 92 60 62 62 34", 17), box(52, 12, 20, 18, 5)), joint(disc(60, 62, 10)));
/** A whole suit: the legs take the place of the stand. */
const suit = (ink, trim) =>
  draw(both(ink(area("0 30H34L32-44H9L0 6")), trim(area("8-42H33l8 -16H8"), box(54, 12, 17, 18, 6))), sleeves(ink, trim), trunk(ink));
const blotches = (ink, shift) =>
  ink(
    unlined(times(9, (spot) => put(((spot * 23 + shift) % 50) - 25, 30 + spot * 9, 1, spot * 50, area("-8 0q2-7 8-3t9 2q-2 8-8 4t-9-3")))),
  );
const bolts = (x, y) => spark(both(line(`${x} ${y}l-8 10-4-8-8 10-5-7`, 1.8)));

export const uniform = draw(
  jacket(blue),
  collar(pale),
  brass(both(put(30, 111, 1, -16, box(-6, 0, 24, 6, 2))), stack(5, 14, disc(0, 48, 2.5)), emblem("round-star", -20, 74, 13)),
  red(box(12, 86, 17, 5)),
  belt(dark, 30),
  blue(area("-16 130-24 146Q0 156 24 146L16 130")),
  dark(area("-18 132Q0 120 18 132")),
  brass(disc(0, 142, 3.5)),
);

export const fencingJacket = draw(
  stand,
  sleeves(pale),
  pale(area("-34 40 0 6 34 40")),
  trunk(pale, 36, 30),
  seam("14 116 24 90 20 36"),
  dark(stack(5, 12, disc(17, 46, 1.6))),
  red(emblem("hearts", -16, 80, 14)),
  pale(box(-13, 112, 26, 10, 3)),
  iron(disc(0, 140, 16, 20), row(5, 5, seam("-10 125v30"))),
  steel(rod("82-24V96", 1.5), area("72 96q10-14 20 0"), rod("82 98v16", 4)),
);

export const fieldJacket = draw(
  jacket(olive),
  collar(olive),
  pockets(olive, 72),
  pockets(olive, 32),
  brass(stack(5, 16, disc(0, 32, 1.6))),
);

export const camoJacket = draw(
  olive(disc(0, 120, 24, 18)),
  jacket(olive),
  dark(disc(0, 122, 14, 11)),
  blotches(dark, 0),
  blotches(stone, 27),
  both(dark(unlined(disc(50, 84, 4, 9))), stone(unlined(disc(56, 56, 5, 8)))),
  pale(both(line("6 110v-22", 1.2))),
);

export const poncho = draw(
  stand,
  pale(both(times(9, (tassel) => line(`${tassel * 9} ${10 + tassel * 4.6}v-10`, 2)))),
  red(area("-14 118-42 108-78 50 0 10 78 50 42 108 14 118 0 100")),
  brass(line("-68 62 0 26 68 62", 6), line("-48 94 0 70 48 94", 3)),
  blue(line("-58 78 0 48 58 78", 7)),
);

export const camoSuit = draw(
  suit(olive, dark),
  olive(disc(0, 130, 20, 22)),
  dark(box(-12, 126, 24, 8, 4)),
  times(70, (rag) =>
    put(
      ((rag * 37) % (rag < 42 ? 104 : 60)) - (rag < 42 ? 52 : 30),
      118 - rag * 2.1,
      1,
      ((rag * 29) % 50) - 25,
      [olive, wood, olive, stone][rag % 4](area("-4 0 0-20 4 0")),
    ),
  ),
);

export const hazmatSuit = draw(
  suit(brass, dark),
  brass(area("-26 108-20 150Q0 160 20 150L26 108")),
  dark(box(-14, 124, 28, 22, 5), emblem("radioactive", 0, 60, 34)),
  pale(haze(area("-10 126l12 18h6l-12-18"))),
);

export const leatherJacket = draw(jacket(iron, 30), lapels(iron), steel(line("2 74 12 32M-28 62l14-8M18 84l12-5", 1.8)), belt(dark, 26));

export const leatherCoat = draw(
  jacket(wood, -14, 48),
  dark(area("-8-14 0 40 8-14")),
  lapels(wood),
  belt(wood, 46),
  dark(both(stack(2, 10, disc(9, 62, 2)))),
  seam("-34 30l14-6M34 30l-14-6"),
);

export const studdedJacket = draw(
  steel(both(times(4, (spike) => put(26 + spike * 9, 111 - spike * spike * 1.3, 1, -spike * 18, area("-4 0 0 20 4 0"))))),
  jacket(iron, 28),
  collar(red),
  steel(
    both(
      stack(5, 11, row(3, 9, disc(10, 46, 2.2))),
      times(4, (stud) => disc(50 + stud * 3.4, 88 - stud * 13, 2.2)),
    ),
  ),
  belt(red, 26),
);

export const firemanJacket = draw(
  jacket(wood, 12, 38),
  glow(box(-37, 22, 74, 6), box(-35, 76, 70, 6), both(area("48 48l18 5-2 6-18-5"))),
  steel(stack(4, 18, box(-5, 34, 10, 4))),
  collar(dark),
  red(area("-32 126Q0 136 32 126L19 137Q18 156 0 156T-19 137")),
  brass(area("-6 150v-10l6-4 6 4v10")),
);

export const riotGear = draw(
  jacket(blue),
  breastplate(iron),
  pauldrons(iron, 0.85),
  iron(arch(0, 120, 38, 36)),
  spark(box(-16, 124, 32, 15, 3)),
  steel(box(14, -16, 62, 100, 10)),
  dark(box(24, 56, 42, 16, 3)),
  pale(box(14, 26, 62, 10)),
);

export const securityVest = draw(
  vest(blue),
  seam("0 108V22"),
  pale(box(-39, 50, 78, 8)),
  brass(icon("law-star", -20, 70, 20)),
  dark(box(14, 72, 14, 22, 2), line("17 94v14", 2)),
  belt(dark, 22),
);

export const ballisticVest = draw(
  vest(iron),
  olive(
    area("-20 24-14 2H14l6 22"),
    box(-28, 62, 56, 36, 5),
    both(box(17, 94, 11, 24, 2)),
    row(4, 18, box(-35, 28, 16, 28, 2), box(-35, 48, 16, 8, 2)),
  ),
  dark(stack(3, 9, line("-22 71h44", 2))),
);

export const metalArmor = draw(
  vest(wood),
  steel(put(-34, 62, 1, 4, box(0, 0, 38, 42)), put(-30, 24, 1, -3, box(0, 0, 60, 36))),
  red(put(0, 60, 1, -5, box(0, 0, 36, 44))),
  dark(row(6, 11, disc(-27, 68, 1.6), disc(-27, 98, 1.6), disc(-27, 30, 1.6))),
  steel(both(area("40 114 56 138 52 108"), area("54 108 78 120 62 96"))),
  pauldrons(iron),
);

export const combatArmor = draw(
  jacket(iron),
  breastplate(olive),
  pauldrons(olive, 0.9),
  belt(wood, 22),
  olive(both(box(16, 12, 17, 20, 2)), area("-21 126Q-22 156 0 156T21 126L14 134H-14")),
  pale(emblem("rank-2", -18, 80, 18)),
);

export const testlaArmor = draw(
  stand,
  both(steel(box(37, 110, 6, 34)), brass(stack(3, 7, disc(40, 122, 10, 2.5))), spark(disc(40, 148, 6))),
  bolts(32, 146),
  limbs(iron, brass),
  breastplate(steel),
  pauldrons(steel, 0.8),
  dark(disc(0, 88, 15)),
  spark(emblem("electric", 0, 77, 22)),
);

export const ampSuit = draw(
  suit(iron, blue),
  spark(both(line("10 112V92L24 78V40L20 20V-36M44 102 60 44", 2), disc(24, 60, 3.5)), disc(0, 72, 8)),
  blue(box(-34, 26, 68, 9)),
  brass(both(box(22, 22, 12, 18, 2))),
  iron(disc(0, 132, 15, 17)),
  spark(box(-11, 131, 22, 4)),
  bolts(96, 20),
);

export const leatherArmor = draw(
  vest(wood),
  wood(row(6, 13, area("-39 26V4l6-6 7 6V26"))),
  pauldrons(wood, 0.8),
  pale(stack(5, 9, line("-6 58l12 8m0-8-12 8", 1.2))),
  red(rod("-28 112 34 44", 7)),
  belt(dark, 26),
  stone(area("-34 114l8 12 8-3 8 3L-8 106l-8 4-6-7-6 6-8-3"), flipped(area("-34 114l8 12 8-3 8 3L-8 106l-8 4-6-7-6 6-8-3"))),
);

export const bushidoArmor = draw(
  stand,
  sleeves(dark),
  red(
    stack(6, 13, box(-33, 36, 66, 14, 3)),
    both(put(46, 112, 1, 20, stack(4, -12, box(-10, -12, 30, 12, 2))), put(28, 34, 1, 12, stack(3, -11, box(-12, -11, 26, 11)))),
    stack(3, -11, box(-14, 23, 28, 11)),
  ),
  brass(both(line("18 40v70", 1.2)), disc(0, 88, 8)),
  pale(rod("-34 37H34", 4)),
  iron(area("-32 116-18 138Q0 160 18 138L32 116")),
  dark(box(-11, 116, 22, 17, 4)),
  brass(both(area("0 138Q26 142 22 168 16 148 0 146"))),
);

export const chainmail = draw(
  stand,
  steel(both(area("30 112 52 106 66 68 44 60 34 80")), arch(0, 108, 42, 46)),
  trunk(steel, 6, 40),
  dark(disc(0, 133, 10, 12)),
  times(16, (course) => row(10, 6.4, seam(`${-34 + (course % 2) * 3} ${12 + course * 6.2}q3.2-6 6.4 0`))),
  belt(wood),
);

export const curiass = draw(
  stand,
  brass(
    area("-30 40-42 18Q0 6 42 18L30 40"),
    area("-16 120-34 114Q-30 92-42 84-40 56-28 40 0 30 28 40 40 56 42 84 30 92 34 114L16 120Q0 104-16 120"),
    both(seam("0 106V36M0 80Q18 68 34 82M0 62q10-4 20 2M0 50q8-4 16 2")),
  ),
  wood(both(box(20, 100, 9, 20, 2))),
);

export const astroSuit = draw(
  steel(box(-46, 60, 92, 70, 8)),
  suit(pale, steel),
  steel(box(-18, 66, 36, 26, 3), disc(0, 114, 22, 6)),
  pale(disc(0, 136, 24)),
  brass(disc(0, 135, 18, 15)),
  ember(disc(-9, 84, 3)),
  spark(box(0, 80, 13, 7)),
  blue(rod("-8 68Q-10 40-32 50", 4)),
  red(both(box(9, -8, 24, 5))),
);

export const battleArmor = draw(
  stand,
  limbs(iron, red),
  breastplate(iron),
  red(area("-22 100 0 80 22 100V90L0 70-22 90"), both(area("6 28H34L40 0H14"))),
  pauldrons(red, 1.2),
  iron(area("-18 116V146L0 154 18 146V116L0 110")),
  ember(both(area("2 134 14 140V133L2 130"))),
  dark(row(3, 5, box(-6, 116, 2, 9))),
);

export const ventSuit = draw(
  steel(both(box(22, 90, 17, 44, 8))),
  suit(blue, dark),
  steel(disc(0, 76, 19)),
  at(0, 76, dark(ring(6, area("0 0 15-2 13 8")))),
  blue(disc(0, 134, 18, 20)),
  glow(both(disc(8, 138, 5))),
  iron(both(rod("4 122Q40 110 18 84", 5)), disc(0, 123, 7)),
);

export const mysteryArmor = draw(
  stand,
  red(area("-36 112-70-16-44-6-26-18 0-8 26-18 44-6 70-16 36 112")),
  breastplate(iron),
  iron(both(area("24 114Q56 116 76 140 70 100 40 88")), area("-24 112Q-26 146 0 164 26 146 24 112L0 104")),
  dark(area("-13 116Q-14 138 0 146 14 138 13 116")),
  spark(emblem("eye-of-horus", 0, 72, 28), both(disc(5, 129, 2))),
);

export const hazmatArmor = draw(
  stand,
  limbs(brass, iron),
  breastplate(brass),
  pauldrons(steel),
  hazard(-36, 20, 6, 10),
  dark(emblem("biohazard", 0, 72, 30)),
  brass(arch(0, 114, 40, 42)),
  spark(box(-14, 132, 28, 10, 5)),
  iron(both(disc(17, 120, 8)), disc(0, 121, 6)),
);

export const powerArmor = draw(
  both(steel(rod("20 24 28-10 28-40", 25), area("12-42H44l6-18H10")), iron(disc(28, -10, 13), box(24, 110, 12, 34, 2))),
  limbs(steel, iron),
  iron(box(-30, 12, 60, 22, 6)),
  at(0, -8, scaled(1.1, breastplate(steel))),
  pauldrons(steel, 1.35),
  iron(disc(0, 88, 14)),
  glow(disc(0, 88, 8)),
  steel(arch(0, 112, 36, 36)),
  glow(box(-13, 130, 26, 5, 2)),
  dark(row(4, 5, box(-9, 115, 3, 9))),
);

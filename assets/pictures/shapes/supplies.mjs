// Drawings of the ammunition, medicine, food and papers.
import {
  arch, area, at, blue, both, box, brass, cross, dark, disc, draw, emblem, glow, haze, hoop, iron, line, olive, pale, put, red, ring,
  rod, row, seam, spark, stack, steel, stone, times, wood,
} from "./pen.mjs";
import * as containers from "./containers.mjs";
import * as weapons from "./weapons.mjs";

const rifleRound = (ink) => draw(at(0, 56, weapons.cartridge(10, 16, 26, ink)), brass(area("-8 4V58l3 8H5l3-8V4"), box(-9, 0, 18, 4)));
const shell = draw(red(box(-12, 16, 24, 54, 3), row(3, 6, seam("-6 20v46"))), brass(box(-13, 3, 26, 16), box(-15, 0, 30, 4)));
const tin = (ink, width, height) =>
  draw(
    steel(box(-width / 2, 0, width, height, 3), disc(0, height, width / 2, 6), disc(0, height, width / 2 - 5, 3.5)),
    ink(box(-width / 2, 6, width, height - 16)),
  );
const print = (x, y, width, count) => dark(stack(count, 7, line(`${x} ${y}h${width}`, 1.2)));
const capsule = (x, degrees) => put(x, 7, 1, degrees, brass(box(-15, -6, 30, 12, 6)), red(area("0-6h9a6 6 0 0 1 0 12H0")));
const cookie = (x, y) => at(x, y, brass(disc(0, 0, 17)), dark(ring(5, disc(9, 2, 2)), disc(0, 0, 1.6)));
const nut = (x, y, degrees) => put(x, y, 1, degrees, stone(area("0 5Q-20 14-20 0T0-5Q20-14 20 0T0 5"), seam("-15 2H15M-15-2H15")));
const toadstool = draw(
  pale(area("-10 0Q-4 30-8 56H8Q6 30 12 0")),
  wood(area("-42 52Q-34 90 0 90T42 52Q0 44-42 52")),
  pale(disc(-18, 68, 6, 4), disc(10, 78, 6, 4), disc(24, 62, 4, 3)),
);

export const documents = draw(
  put(-8, 0, 1, 9, brass(area("-46 0V112h30l6-8H50V0"))),
  put(4, 0, 1, -7, pale(box(-38, 2, 80, 106))),
  pale(box(-40, 0, 80, 102)),
  print(-30, 14, 58, 6),
  print(4, 70, 24, 3),
  iron(box(-30, 64, 26, 28)),
  red(line("4 24a1 1 0 0 0 28 0 1 1 0 0 0-28 0M8 24h20", 2.5)),
  steel(rod("22 92v16h7V88", 1.2)),
);

export const newspaper = draw(
  stone(box(-68, 0, 142, 98)),
  pale(area("-72 2V104L0 100 70 104V2L0 0")),
  dark(box(-62, 82, 122, 11), box(-62, 26, 54, 48)),
  pale(emblem("mushroom-cloud", -35, 29, 42)),
  print(2, 12, 25, 9),
  print(35, 12, 25, 9),
  print(-62, 12, 54, 2),
);

export const book = draw(
  blue(box(-62, 0, 124, 18, 3)),
  pale(box(-54, 4, 116, 10)),
  at(
    0,
    18,
    pale(area("-34 96-26 104H44V8L36 0")),
    red(box(-42, 0, 80, 98, 3), box(-42, 0, 11, 98, 3)),
    brass(box(-20, 62, 48, 20, 2), stack(3, 34, box(-42, 12, 11, 4)), emblem("laurels", 4, 16, 34)),
  ),
);

export const memoryDisk = draw(
  blue(area("-50 0V100H40L50 90V0")),
  steel(box(-26, 66, 54, 34)),
  dark(box(10, 71, 11, 24), box(-45, 6, 6, 6)),
  pale(box(-34, 0, 70, 54, 3)),
  red(box(-34, 44, 70, 8)),
  print(-26, 14, 52, 4),
);

export const tools = draw(
  put(0, 52, 0.62, 42, wood(box(-100, -7, 170, 14, 5)), steel(area("56-36H82V14Q78 40 50 50L58 14"))),
  put(0, 52, 0.62, 138, steel(area("-96-8H56Q70-30 98-16L76-9V9L98 16Q70 30 56 8H-96"), hoop(-100, 0, 11, 7))),
  steel(box(0, 3, 50, 4)),
  red(box(-40, 0, 42, 11, 5)),
);

export const firstAidKit = draw(
  containers.handle(82, steel, 20),
  containers.carcass(pale, 126, 84, 0, 9),
  seam("-63 68H63"),
  red(cross(0, 35, 48)),
  steel(both(box(38, 61, 10, 14, 2))),
);

export const antidote = draw(
  at(
    -30,
    0,
    wood(box(-9, 90, 18, 16, 2)),
    steel(area("-28 0V58L-11 74V92H11V74L28 58V0")),
    spark(box(-23, 5, 46, 48, 3)),
    dark(emblem("caduceus", 0, 10, 38)),
  ),
  put(
    40,
    0,
    1,
    -8,
    steel(box(-14, 0, 28, 4), box(-3, 4, 6, 20), box(-16, 22, 32, 4), line("0 84v30", 1.5)),
    pale(box(-9, 26, 18, 58, 3)),
    spark(box(-6, 44, 12, 36)),
    stack(5, 9, seam("-9 36h7")),
  ),
);

export const radPill = draw(
  wood(box(-30, 0, 60, 80, 6)),
  pale(box(-34, 78, 68, 18, 3), row(8, 8, seam("-28 80v14"))),
  brass(box(-30, 14, 60, 50)),
  dark(emblem("radioactive", 0, 20, 38)),
  capsule(54, 0),
  capsule(-52, 16),
  capsule(82, -24),
);

export const nineMillimetre = draw(
  blue(box(-70, 0, 70, 34)),
  row(5, 13, at(-61, 34, weapons.cartridge(11, 10, 11))),
  pale(box(-62, 9, 54, 15)),
  row(3, 22, at(18, 0, weapons.cartridge(17, 34, 19))),
);

export const fortyFive = draw(
  put(
    -44,
    0,
    1,
    -8,
    iron(box(-18, 0, 36, 92, 2), box(-21, 0, 42, 6)),
    brass(stack(5, 14, disc(0, 20, 3.5))),
    put(-16, 100, 1, -86, weapons.cartridge(16, 22, 14, steel)),
  ),
  row(2, 34, at(14, 0, weapons.cartridge(27, 42, 22, steel))),
);

export const twelveGauge = draw(row(3, 32, at(-56, 0, shell)), put(98, 15, 1, 90, shell), iron(row(4, 9, disc(40, 32, 2.5))));

export const rifleRounds = draw(row(5, 19, at(-38, 2, rifleRound(red))), steel(box(-50, 0, 100, 9, 2)));

export const heavyRounds = draw(
  times(7, (round) => put(-75 + round * 25, 0, 1.25, 0, rifleRound(iron), iron(stack(2, 22, box(-10, 18, 20, 8, 2))))),
);

export const launcherGrenades = draw(
  row(
    2,
    58,
    at(
      -29,
      0,
      brass(arch(0, 50, 44, 40)),
      olive(box(-23, 30, 46, 30)),
      steel(box(-24, 4, 48, 28), box(-27, 0, 54, 6)),
      pale(box(-23, 46, 46, 4)),
    ),
  ),
);

export const rocket = draw(
  wood(both(area("30 0h26L50 26H36"))),
  put(
    0,
    32,
    1,
    8,
    iron(area("-70 0-100 22h-14l6-22-6-22h14")),
    steel(box(-104, -7, 120, 14)),
    olive(area("0 7 34 19H58L108 4V-4L58-19H34L0-7")),
    brass(box(44, -19, 7, 38)),
    red(box(106, -4, 12, 8, 3)),
  ),
);

export const powerCell = draw(
  brass(box(-10, 100, 20, 10, 2)),
  steel(box(-32, 0, 64, 102, 8)),
  spark(box(-24, 20, 48, 62, 4), haze(disc(0, 52, 58))),
  dark(emblem("electric", 0, 30, 42)),
  iron(stack(2, 82, box(-35, 4, 70, 12, 3))),
);

export const fuelCan = draw(
  put(30, 88, 1, -36, steel(box(-7, 0, 14, 22), box(-9, 18, 18, 7, 2))),
  red(rod("-36 84v18H6l12-14", 7), area("-44 0V88H24L44 70V0"), box(-12, 30, 24, 24, 3), both(seam("12 54 32 72M12 30 32 10"))),
);

export const waterBottle = draw(
  blue(area("-22 0Q-27 30-21 40-29 76-9 94v8H9V94Q29 76 21 40 27 30 22 0"), stack(3, 8, seam("-22 10H22"))),
  pale(box(-10, 100, 20, 11, 2), box(-23, 40, 46, 26)),
  blue(emblem("water-drop", 0, 43, 20)),
  pale(line("-14 72q0 10 6 15", 2)),
);

export const canteen = draw(
  wood(rod("-40 60Q-90 30-60 3H-20M40 60Q84 40 66 3", 4)),
  steel(box(-9, 88, 18, 16), disc(0, 47, 47)),
  iron(box(-12, 100, 24, 11, 2), line("12 104q20 0 16-20", 1.2)),
  olive(disc(0, 47, 40)),
  stone(line("-30 47a1 1 0 0 0 60 0 1 1 0 0 0-60 0", 1)),
  pale(emblem("water-drop", 0, 32, 30)),
);

export const sodaBottle = draw(
  wood(area("-19 0V58Q-7 80-7 108H7Q7 80 19 58V0")),
  brass(box(-9, 106, 18, 6, 1)),
  blue(box(-19, 16, 38, 36)),
  pale(disc(0, 34, 14), line("-11 60q6 12 7 26", 1.6)),
  red(emblem("cherry", 0, 24, 20)),
  steel(disc(40, 3, 10, 3)),
);

export const fusionIceCream = draw(
  brass(area("-22 62 0 0 22 62"), seam("-16 46 6 18M-10 60 11 32M16 46-6 18M10 60-11 32")),
  steel(rod("-22 0-12 30H12L22 0", 2)),
  pale(disc(0, 70, 26, 17)),
  spark(disc(0, 94, 21, 18), haze(disc(0, 94, 42))),
  at(0, 94, glow(ring(3, line("-36 0Q0 26 36 0 0-26-36 0", 1.2)))),
  red(disc(0, 115, 5)),
);

export const dogFood = draw(
  at(-34, 0, tin(red, 68, 84), pale(disc(0, 40, 25)), dark(emblem("paw-print", 0, 24, 32))),
  wood(disc(52, 24, 26, 12)),
  steel(area("12 0 22 24H82L92 0")),
  pale(emblem("crossed-bones", 52, 3, 18)),
);

export const lard = draw(
  steel(rod("-48 60Q0 130 48 60", 2)),
  pale(area("-42 66Q-20 92 0 78 20 94 42 66")),
  blue(area("-40 0-48 68H48L40 0"), box(-51, 62, 102, 8, 3)),
  pale(disc(0, 32, 30, 22)),
  red(emblem("pig", 0, 18, 42)),
);

export const peanuts = draw(
  nut(-12, 92, 50),
  nut(12, 94, 110),
  red(area("-38 0Q-30 46-40 88l10-5 10 5 10-5 10 5 10-5 10 5 10-5 10 5Q30 46 38 0")),
  pale(disc(0, 42, 27)),
  nut(0, 42, 40),
  nut(58, 8, 6),
  nut(-60, 9, -14),
);

export const patee = draw(
  put(0, 62, 1, 12, steel(disc(0, 0, 52, 26), hoop(0, 12, 8))),
  tin(brass, 116, 38),
  red(disc(0, 38, 52, 6)),
  dark(emblem("goose", 0, 7, 20)),
  dark(both(line("18 17h30", 2))),
);

export const corn = draw(
  brass(box(-19, 14, 38, 104, 19), stack(10, 9, row(4, 8.5, box(-17, 22, 8.5, 9, 3)))),
  olive(box(-4, -8, 8, 16), both(area("0 4Q40 10 42 82 22 60 10 40 0 24 0 4"))),
);

export const burger = draw(
  brass(box(-56, 0, 112, 20, 9)),
  wood(box(-61, 18, 122, 18, 9)),
  glow(area("-58 38H58L30 33 16 22 0 33")),
  red(box(-54, 38, 108, 9, 4)),
  olive(row(6, 20, disc(-50, 50, 13, 6))),
  brass(area("-58 54Q-56 100 0 100T58 54")),
  pale(row(4, 20, disc(-30, 76, 3, 1.5)), row(3, 20, disc(-20, 88, 3, 1.5))),
);

export const ramenNoodles = draw(
  brass(disc(0, 52, 52, 14), row(4, 6, rod("-4 54q-6 12 0 24t0 20", 2.5))),
  wood(rod("-24 96 80 110M-24 102 78 122", 2.5)),
  pale(disc(-30, 58, 13, 9)),
  glow(disc(-30, 59, 5)),
  red(box(-22, 0, 44, 8), area("-62 54Q-56 6 0 6T62 54")),
  pale(line("-50 42h10v-8h10v8h10v-8h10v8H0v-8h10v8h10v-8h10v8h10v-8h8", 1.6)),
);

export const cereal = draw(
  at(-28, 0, wood(area("36 0 48 6V114L36 110")), brass(box(-38, 0, 74, 110)), red(box(-30, 84, 58, 17, 4), emblem("wheat", 0, 16, 60))),
  row(5, 11, brass(hoop(28, 29, 3.5, 3))),
  blue(area("14 27Q18 0 50 0T86 27")),
  steel(rod("70 30 90 54", 3)),
);

export const girlScoutCookies = draw(
  olive(box(-66, 0, 84, 96), area("-66 96l10 12H8l10-12")),
  pale(emblem("campfire", -24, 52, 36)),
  red(rod("-62 8 14 44", 8)),
  cookie(38, 17),
  cookie(68, 17),
  cookie(53, 44),
);

export const chocolateBar = draw(
  wood(row(4, 22, stack(3, 20, box(-8, 0, 22, 20), box(-4, 4, 14, 12)))),
  steel(area("-10-2H14l-6 14 10 10-8 14 8 12-6 14H-10")),
  red(box(-84, -3, 82, 66, 2)),
  brass(disc(-43, 30, 26, 16)),
  dark(emblem("coffee-beans", -43, 19, 22)),
);

export const gum = draw(
  times(3, (stick) => put(10, 14, 1, 8 + stick * 14, steel(box(0, -8, 70, 20)), pale(box(50, -7, 32, 18, 2)))),
  olive(box(-76, 0, 110, 36, 3)),
  pale(disc(-22, 18, 34, 12)),
  olive(emblem("linden-leaf", -22, 8, 20)),
  red(disc(-46, 62, 25)),
  pale(line("-62 66q2 12 14 14", 2.5)),
);

export const fortuneCookie = draw(
  pale(area("30 28 96 44 92 60 26 42")),
  red(line("56 42l30 8", 1.5)),
  brass(area("0 44Q-14 6-52 0-76 60-20 80 0 86 20 80 76 60 52 0 14 6 0 44"), seam("0 44Q4 60-4 74")),
  wood(area("-52 0Q-58 26-44 42-42 16-52 0")),
);

export const mushroom = draw(put(-46, 0, 0.6, 14, toadstool), put(48, 0, 0.45, -16, toadstool), toadstool);

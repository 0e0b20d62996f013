// Drawings of the factions' homes, the regions and the landmarks.
import {
  arch, area, at, blue, both, box, brass, dark, disc, draw, ember, emblem, flipped, glow, hazard, haze, hoop, icon, iron, line, olive,
  pale, put, red, ring, rod, row, scaled, seam, spark, stack, steel, stone, sunk, times, wheel, wood,
} from "./pen.mjs";
import * as vehicles from "./vehicles.mjs";
import * as places from "./places.mjs";

const blastDoor = (x, y, radius) =>
  put(
    x,
    y,
    radius / 50,
    0,
    iron(disc(0, 0, 58)),
    brass(ring(12, disc(0, 54, 2))),
    steel(disc(0, 0, 48), disc(0, 0, 36)),
    red(ring(3, rod("-18 0h36", 3)), hoop(0, 0, 16, 3)),
    iron(box(40, -26, 26, 12, 2), box(40, 14, 26, 12, 2)),
  );
const tower = (x, ink, width, height) =>
  at(x, 0, places.block(ink, width, height), places.windows(10, Math.floor(width / 13), Math.floor(height / 16), 6, 8, 6));
const lamp = (x, y) =>
  at(x, y, iron(line("0 0v22"), box(-42, 20, 84, 5), area("-11-7Q0 8 11-7")), glow(disc(0, -8, 4, 2), haze(area("-8-8-34-70H34L8-8"))));
const stall = (x, ink) =>
  at(x, 0, wood(both(box(18, 0, 3, 34)), box(-20, 0, 40, 13)), ink(area("-26 30-18 44H18l8-14")), brass(row(4, 9, disc(-13, 16, 3.5))));
const tipi = draw(
  wood(rod("-8 94 6 66M8 94-6 66M0 96V66", 1.5)),
  pale(area("-38 0 0 78 38 0")),
  red(area("-24 28h48l-4 9h-40")),
  dark(area("-10 0 0 26 10 0")),
);
const skullPole = (x, height) => draw(wood(rod(`${x} 0V${height}`, 2.5)), pale(icon("death-skull", x, height - 2, 16)));
const screen = (x, y, trace) => at(x, y, iron(box(0, 0, 44, 34, 3)), dark(box(4, 4, 36, 26, 4)), spark(line(trace, 1.2)));

export const bunkerEntrance = draw(
  places.crag(),
  stone(area("-70 0-56 88H56L70 0")),
  blastDoor(0, 40, 33),
  hazard(-48, 80, 8, 6),
  both(glow(disc(54, 58, 3))),
  iron(line("60 80v52m-7-10h14")),
);

export const bunkerDoor = draw(
  blastDoor(0, 72, 60),
  hazard(-96, 0, 16),
  both(ember(arch(92, 96, 14, 16), haze(disc(92, 102, 22))), iron(box(82, 90, 20, 6))),
  iron(box(-104, 36, 20, 30, 2)),
  spark(box(-100, 52, 12, 9)),
);

export const bunkerQuarters = draw(
  both(
    iron(row(2, 84, box(36, 0, 4, 104))),
    stack(2, 54, iron(box(36, 16, 88, 5)), pale(box(40, 21, 80, 8, 3), box(100, 29, 19, 7, 3)), olive(box(40, 20, 56, 13, 4))),
    iron(stack(5, 14, line("40 16h14", 2)), line("54 4V74", 2)),
  ),
  wood(box(-18, 0, 36, 26), seam("-18 13h36")),
  lamp(0, 96),
);

export const bunkerControls = draw(
  screen(-72, 56, "6 16h8l4 10 5-18 4 8h11"),
  screen(-22, 56, "10 17a1 1 0 0 0 22 0 1 1 0 0 0-22 0M21 17l8 7"),
  screen(28, 56, "9 24h22M9 18h14M9 12h24"),
  screen(-22, 92, "8 9l9 10 7-5 11 11"),
  steel(box(-90, 0, 180, 34), area("-98 34-84 56H84L98 34")),
  ember(row(6, 28, disc(-74, 44, 3))),
  glow(row(6, 28, box(-64, 41, 9, 6))),
  red(box(-16, 20, 32, 26, 6)),
  iron(rod("0 20V4M-14 2h28", 3)),
);

export const bunkerGarden = draw(
  row(
    3,
    84,
    at(
      -84,
      0,
      lamp(0, 104),
      olive(icon("corn", -18, 26, 34), icon("sprout", 16, 26, 36)),
      iron(both(box(26, 0, 4, 16))),
      wood(box(-37, 14, 74, 15)),
    ),
  ),
);

export const bunkerCanteen = draw(
  lamp(-40, 104),
  lamp(40, 104),
  wood(both(box(62, 0, 6, 38), box(92, 0, 5, 22), box(82, 22, 28, 5)), box(-78, 38, 156, 7)),
  steel(box(-18, 45, 36, 24, 3), disc(0, 70, 20, 3)),
  pale(both(area("36 54q11-16 22 0")), line("-5 76q-5 5 0 9t0 8M6 76q-5 5 0 9t0 8")),
  red(box(63, 45, 8, 11, 1)),
);

export const chambers = draw(
  both(
    steel(rod("40 20H90", 9)),
    at(92, 0, pale(box(-24, 0, 48, 14), box(-24, 70, 48, 10, 4)), spark(box(-19, 14, 38, 56)), dark(emblem("fetus", 0, 26, 30))),
  ),
  pale(area("-54 0-40 104H40L54 0"), arch(0, 104, 50, 26)),
  blue(emblem("dna1", 0, 52, 44)),
  dark(arch(0, 0, 30, 40)),
  spark(box(-16, 110, 32, 4)),
);

export const gate = draw(
  ember(box(-46, 0, 92, 100)),
  glow(haze(disc(0, 30, 42))),
  iron(row(8, 12, box(-44, 34, 4, 66)), stack(3, 22, box(-46, 42, 92, 4))),
  both(stone(box(70, 0, 70, 50), area("42 0 46 116 62 138 78 116 84 0")), places.fire(112, 50, 0.8)),
  stone(box(-58, 96, 116, 18)),
  pale(icon("horned-skull", 0, 92, 42)),
);

export const bandids = draw(
  at(-70, 0, places.lattice(16, 80, 12), wood(box(-20, 78, 40, 16))),
  places.flag(-70, 94, dark),
  times(9, (sheet) =>
    put(sheet * 24 - 108, 0, 1, ((sheet * 5) % 9) - 4, [iron, red, steel][sheet % 3](area(`0 0V${44 + ((sheet * 11) % 17)}l13 9 13-7V0`))),
  ),
  dark(box(-20, 0, 40, 44)),
  pale(icon("skull-crossed-bones", 0, 50, 44)),
  skullPole(70, 84),
  skullPole(100, 70),
  places.oilDrum(-126),
  places.fire(-126, 22, 0.8),
  wheel(50),
  wheel(118, 12),
);

export const tribe = draw(
  put(-84, 0, 1, 0, tipi),
  put(66, 0, 1.1, 0, tipi),
  put(122, 0, 0.65, 0, tipi),
  red(icon("totem", -6, 0, 126)),
  places.fire(-42, 0, 0.8),
);

export const outpost = draw(
  at(74, 0, places.lattice(18, 126, 2), ember(disc(0, 129, 3))),
  at(
    -20,
    0,
    places.block(wood, 110, 50),
    dark(box(-12, 0, 24, 34)),
    both(glow(box(24, 18, 18, 16))),
    pale(box(-24, 55, 48, 32, 2), seam("-24 87 0 68 24 87")),
  ),
  steel(icon("water-tower", -108, 0, 84)),
  brass(box(40, 0, 22, 20), box(46, 20, 16, 13)),
);

export const pyramid = draw(
  at(96, 0, places.gable(stone, 0, 110, 62)),
  brass(
    area("-120 0 0 128 44 0"),
    times(7, (course) => seam(`${-105 + course * 15} ${16 + course * 16}H${38 - course * 5.4}`)),
  ),
  wood(area("0 128 110 0H44")),
  glow(area("-15 112 0 128 14 112")),
  dark(area("-40 0-36 26h16l4-26")),
);

export const diabloCanyon = draw(
  both(
    wood(area("14 0 26 30 34 54H60L66 70H150V0")),
    red(
      area("36 0 52 20 56 48 70 54 68 78 54 108 84 88 98 76 120 72 126 80H160V0"),
      seam("56 46l40 2 14-4H160M52 22l36-2 30 4M70 64l40-2"),
    ),
  ),
  pale(icon("desert-skull", 0, 0, 20)),
  dark(icon("vulture", 112, 73, 20)),
);

export const tecropolis = draw(
  tower(-96, iron, 40, 60),
  tower(98, iron, 44, 72),
  tower(-52, steel, 42, 98),
  tower(52, blue, 42, 88),
  steel(area("-26 0-14 112H14L26 0"), disc(0, 112, 30, 9), rod("0 120v24", 2)),
  spark(line("0 30V100M-24 112h48", 3), disc(0, 146, 3), line("-116 40H-74M74 52h46", 2)),
  brass(icon("cog", 0, 2, 30)),
);

export const hermetics = draw(
  stone(area("-120 0-92 30-70 52H72L96 24 124 0"), seam("-20 0 20 14-14 28 10 42 0 52")),
  at(
    0,
    52,
    places.block(pale, 110, 30),
    both(at(50, 0, places.block(pale, 20, 52), brass(arch(0, 57, 20, 16)))),
    brass(arch(0, 35, 56, 44)),
    dark(emblem("all-seeing-eye", 0, 42, 28), row(5, 16, arch(-32, 4, 8, 18))),
  ),
);

export const necronus = draw(
  both(iron(area("50 0 58 70 68 104 78 70 84 0"), area("92 0 98 44 106 68 112 40 118 0")), spark(arch(68, 46, 6, 16)), skullPole(134, 40)),
  iron(area("-58 0-44 80H44L58 0")),
  pale(icon("dread-skull", 0, 40, 96)),
  spark(arch(0, 0, 26, 34)),
  places.steps(70, 2),
);

export const rangers = draw(
  at(80, 0, scaled(0.8, places.watchTower)),
  olive(area("-110 0Q-108 62-56 62T-2 0"), seam("-96 0Q-92 50-56 52T-16 0")),
  dark(box(-68, 0, 24, 28)),
  pale(emblem("law-star", -56, 31, 20)),
  iron(rod("16 0V76", 2)),
  places.flag(16, 76, brass),
  put(8, 0, 0.3, 0, vehicles.apc),
);

export const hashins = draw(
  put(64, 0, 0.72, 0, places.temple),
  at(
    -58,
    0,
    red(both(box(30, 0, 8, 88)), box(-48, 66, 96, 7), box(-3, 70, 6, 18)),
    iron(area("-62 98Q0 86 62 98L56 86H-56")),
    glow(both(disc(16, 54, 5, 7))),
  ),
);

export const robotron = draw(
  tower(-98, iron, 40, 70),
  tower(100, iron, 40, 56),
  iron(both(rod("56 40H82", 8), box(52, 64, 14, 34, 3), line("60 98v30", 2))),
  steel(area("-60 0-54 100-34 122H34L54 100 60 0"), seam("-56 60H56M0 122V98")),
  dark(box(-44, 70, 88, 24, 10), box(-32, 0, 64, 42)),
  ember(both(disc(22, 82, 8), disc(60, 130, 3))),
  steel(row(6, 11, box(-31, 26, 7, 16))),
);

export const lostDesert = draw(
  brass(area("-160 0Q-90 20-50 56 10 10 160 0")),
  sunk(put(40, -16, 1, -14, stone(icon("moai", 0, 0, 112)))),
  wood(area("-50 56Q-30 20-70 0H150Q10 14-50 56")),
  put(-104, 10, 1, 12, wood(icon("direction-signs", 0, 0, 50))),
);

export const bedouins = draw(
  olive(icon("palm-tree", -108, 0, 104)),
  red(area("-80 0-70 40Q-46 44-34 70-10 48 14 70 26 44 50 40L60 0")),
  pale(line("-70 38H50", 3)),
  glow(area("-28 0Q-14 20-10 38-6 20 8 0")),
  wood(icon("camel", 98, 0, 68)),
);

export const hub = draw(
  steel(icon("water-tower", 0, 36, 104)),
  places.block(stone, 90, 44),
  dark(arch(0, 0, 40, 36)),
  stall(-76, red),
  stall(74, blue),
  stall(-128, olive),
  stall(126, brass),
  both(
    iron(line("22 104Q70 60 128 46", 0.8)),
    red(times(5, (pennant) => area(`${38 + pennant * 18} ${90 - pennant * (13 - pennant * 0.8)}l9-5-7-7`))),
  ),
);

export const settlement = draw(
  steel(icon("windpump", 14, 0, 124)),
  put(-86, 0, 0.72, 0, places.shack),
  put(84, 0, 0.62, 0, places.house),
  put(-14, 0, 0.55, 0, places.dwelling),
);

export const dryDesert = draw(
  olive(rod("70 0V96M70 40H52q-6 0-6 8V70M70 54H86q6 0 6 8V84", 11)),
  pale(row(5, 13, rod("-44 0Q-58 30-36 44", 3)), rod("-48 42Q-10 52 24 36", 4), icon("desert-skull", -84, 0, 48)),
);

export const volcano = draw(
  put(0, 92, 1.2, 0, vehicles.smoke(0, 0), flipped(vehicles.smoke(0, 0))),
  ember(area("-18 90-34 124-12 106-6 136 6 108 26 128 18 90"), disc(-44, 116, 3), disc(40, 112, 2.5)),
  iron(area("-150 0Q-60 30-26 96L-10 90 8 94 26 96Q60 30 150 0")),
  ember(area("-26 96-10 90 26 96 32 70 50 36 24 62 14 76 10 44 22 6-2 40-6 72-18 68-42 40-26 76")),
);

// Drawings of the beasts, machines and horrors. Those seen from the side face right.
import {
  arch, area, at, blue, both, box, brass, dark, disc, draw, ember, flipped, glow, hazard, haze, hoop, icon, iron, line, olive, pale,
  put, red, ring, rod, row, seam, spark, stack, steel, stone, times, turn, unlined, wood,
} from "./pen.mjs";
import * as weapons from "./weapons.mjs";

const eye = (x, y, size = 3, ink = glow) =>
  ink(
    unlined(
      area(
        `${x - size * 1.4} ${y + size * 0.8}L${x + size * 1.4} ${y - size * 0.2}Q${x - size} ${y - size * 1.6} ${x - size * 1.4} ${y + size * 0.8}`,
      ),
    ),
    haze(disc(x, y, size * 2.4)),
  );
const teeth = (x, y, count, length = -6) => pale(row(count, 5, area(`${x} ${y}l2.2 ${length} 2.2 ${-length}`)));
const spines = (x, y, count, step, height = 10) => row(count, step, area(`${x} ${y}l-2 ${height + 6} ${step} ${-height - 6}`));
const insectLegs = (x, y, width = 3) =>
  at(x, 0, rod(`-14 ${y}-40 ${y + 6}-58 0M0 ${y}-10 ${y * 0.6}-20 0M14 ${y} 34 ${y + 2} 46 0`, width));
const dog = (ink) =>
  draw(
    dark(rod("-34 50-26 26-34 3h9M30 50 40 26 52 4h8", 7)),
    ink(
      area(
        "-52 68Q-20 74 16 82L46 88 46 104 58 90 70 88 78 80 98 76 96 68 72 66 92 56 88 51 58 56Q44 52 38 42L30 24 32 6l8-2V0H22L18 40Q-6 40-26 52L-44 28-54 22V6l8-2V0H-63L-64 28Q-52 40-52 68",
      ),
    ),
    teeth(75, 68, 4),
    eye(69, 79),
  );
const lizard = (ink) =>
  draw(
    dark(rod("-20 24-8 14-14 3h12M44 24 58 14 56 3h12", 8)),
    ink(
      area("-130 30Q-100 4-50 30 0 54 50 42L76 52 108 46 112 38 84 30Q50 12 0 14-40 12-60 10-110 0-130 30"),
      rod("-34 26-24 14-40 4h14M34 28 22 16 32 4h14", 9),
    ),
    seam("112 39 82 39"),
    eye(88, 46, 2.5),
  );
const strut = (data, width = 7) => draw(steel(rod(data, width)), iron(disc(...data.split(" ").slice(2, 4).map(Number), width * 0.8)));
const boils = (x, y) => at(x, y, glow(disc(0, 0, 5), disc(10, -7, 3), disc(-6, -10, 3.5)));

export const vine = draw(
  olive(
    rod("-10 0Q-70 20-56 60T-86 84M10 0Q70 10 62 40T92 56", 6),
    rod("0 0Q-30 40-6 70T4 104", 10),
    both(area("0 0Q30 36 60 4 30-2 0 0")),
    area("-62 40-76 46-62 50"),
    area("66 26 80 30 66 36"),
    area("-18 34-32 42-18 48"),
  ),
  put(
    0,
    100,
    1,
    -10,
    dark(area("0 8 50 30V-8")),
    teeth(14, 16, 7, -9),
    teeth(14, -2, 7, 8),
    red(area("-12 6Q-6 54 58 34 24 12-12 6"), area("-12 6Q10-32 56-6 20 0-12 6")),
    boils(14, 30),
  ),
  red(disc(-88, 86, 9), disc(94, 58, 8)),
);

export const bird = draw(iron(icon("vulture", 0, 18, 130)), stone(area("-50 0-34 20 22 22 44 0")));

export const mole = draw(
  iron(area("-60 0Q-70 84 0 86 30 84 62 56L30 36 40 0")),
  red(at(66, 57, ring(9, disc(7, 0, 6, 2)), disc(0, 0, 4))),
  teeth(38, 42, 2, -12),
  eye(28, 66, 2.5),
  wood(area("-110 0-70 22-30 12 20 18 70 20 110 0")),
  row(2, 70, red(disc(-30, 26, 13, 10)), pale(row(4, 7, area("-42 22l3-22 4 22")))),
);

export const bat = draw(
  iron(both(area("6 50 44 84 116 62Q92 54 94 28 72 42 58 16 40 34 8 8"), seam("44 84 94 28M44 84 58 16"), rod("5 8 10-6", 2))),
  wood(disc(0, 30, 14, 26), both(area("2 66 18 88 15 58")), disc(0, 58, 15, 13)),
  both(eye(-6, 61, 3, ember)),
  teeth(-5, 52, 2, -8),
);

export const cat = draw(
  dark(rod("-40 44-30 22-38 4h9M34 44 56 22 70 4h9", 9)),
  brass(
    rod("-56 60Q-96 40-92 84", 6),
    area(
      "-60 62Q-30 74 0 64 26 80 48 70L56 84 64 74Q84 72 92 56L90 48 72 46 82 36 62 36Q48 36 40 34L32 8l12-3V0H20L16 32Q-14 28-32 40L-52 22-58 7l10-2V0H-70V26Q-58 38-60 62",
    ),
  ),
  dark(row(6, 13, area("-44 66l5-20 3 20"))),
  pale(area("78 48q0-14-5-22 12 8 11 22")),
  eye(74, 62),
);

export const puss = draw(
  iron(
    rod("-40 56Q-66 70-52 110", 9),
    area("-46 0-44 50-42 66-34 66-30 80-20 78-12 90-4 82 8 88 12 76 24 76 40 50 44 0H33L26 40Q-4 66-28 38L-35 0"),
    at(46, 52, both(area("4 12 18 30 19 4")), disc(0, 0, 21, 17)),
  ),
  at(46, 52, both(eye(-9, 4, 4), pale(line("12-5l20 3M12-8l19-4", 0.7))), dark(disc(0, -9, 7, 5)), teeth(-5, -5, 2)),
);

export const snake = draw(
  brass(stack(4, 6, disc(-66, 36, 5, 3.5))),
  olive(
    rod("-40 12Q-68 10-66 32", 8),
    rod("-40 9H40", 18),
    rod("-30 25H30", 17),
    rod("20 36Q-34 50-14 76T14 108", 16),
    area("4 118 30 122 54 114 28 106 48 92 38 90 6 98"),
  ),
  dark(row(6, 15, area("-44 9l6 5 6-5-6-5")), row(4, 15, area("-28 25l6 5 6-5-6-5"))),
  teeth(38, 111, 2, -10),
  red(line("30 102l32 0 6 4m-6-4 6-4", 1.4)),
  eye(26, 115),
);

export const toad = draw(
  olive(both(disc(58, 26, 22, 26), area("44 0 60 10 92 0")), disc(0, 46, 58, 42), both(disc(28, 84, 15))),
  stone(area("-42 50Q0 36 42 50 36 8 0 8T-42 50")),
  olive(both(rod("36 34 34 5M22 3h26", 9))),
  dark(line("-48 58Q0 72 48 58", 3)),
  both(
    glow(disc(28, 86, 9)),
    dark(box(21, 84, 14, 4, 2)),
    brass(disc(50, 68, 3), disc(64, 38, 4), disc(10, 76, 2.5)),
    spark(line("72 64l10 8-2 8 12 8", 1.6)),
  ),
);

export const owl = draw(
  wood(
    rod("-90 2Q0 20 90 8", 7),
    both(area("20 80Q70 130 112 112L96 100 104 90 84 84 88 70 68 70 66 54 24 44")),
    disc(0, 52, 30, 38),
    area("-32 122-16 110H16L32 122Q38 76 0 74T-32 122"),
  ),
  both(
    stone(disc(13, 96, 13)),
    glow(disc(13, 96, 8)),
    dark(disc(13, 96, 3.5), line("0 98 28 112", 3)),
    brass(row(3, 4, rod("8 18v-9", 2))),
  ),
  brass(area("-4 92 0 78 4 92")),
  stack(3, 12, row(3, 13, seam("-18 38l5-5 5 5"))),
);

export const dragoon = draw(
  stone(area("-80 0-56 20 30 40 60 30 84 0")),
  put(
    0,
    20,
    0.9,
    14,
    brass(at(0, -4, spines(-44, 40, 8, 12, 18))),
    lizard(red),
    ember(area("110 38Q130 66 156 70l-6-12 22 2-12-14 14-8Q140 24 110 38")),
    glow(unlined(area("112 39Q132 54 150 46 134 32 112 39"))),
  ),
);

export const hound = draw(wood(rod("-48 66Q-72 66-78 88", 5)), dog(wood), row(4, 7, seam("-6 68q-4-10 0-20")), red(rod("46 86 52 58", 5)));

export const monkey = draw(
  wood(
    rod("-26 24Q-80 10-66 60q14 22 22 0", 5),
    rod("-14 30 12 30 0 4h14", 11),
    area("-32 20Q-40 70 6 84L26 60 0 16"),
    rod("14 66 36 36 40 4h8M0 72-22 98-8 124", 9),
    disc(2, 94, 7),
    disc(44, 94, 7),
    disc(23, 92, 19),
  ),
  stone(disc(17, 95, 7), disc(30, 95, 7), disc(24, 82, 12, 10), disc(-6, 130, 10)),
  dark(disc(24, 80, 8, 5)),
  teeth(17, 84, 3, -5),
  eye(17, 95, 2.5, ember),
  at(30, 0, flipped(eye(0, 95, 2.5, ember))),
);

export const pig = draw(
  iron(spines(-36, 72, 8, 10, 12), rod("-34 30-30 4M40 30 46 4", 10)),
  wood(
    rod("-62 56q-16 6-10-10", 2.5),
    area("-64 50Q-60 80 0 82 30 88 50 74L52 94 66 70 98 42 94 26 56 22 30 22 26 0H14L10 20H-34L-46 0H-58L-54 26"),
  ),
  red(disc(97, 34, 5, 10)),
  pale(area("74 26Q96 26 92 60 86 38 72 36")),
  eye(66, 55, 3, ember),
);

export const komodo = draw(
  wood(area("-90 0-60 14 20 26 70 30 96 0")),
  put(
    0,
    16,
    1,
    9,
    lizard(stone),
    iron(row(8, 12, disc(-44, 28, 2.5), disc(-38, 34, 1.6))),
    red(line("110 39q10-10 20-6l6 4m-6-4 6-5", 1.6)),
  ),
);

export const brute = draw(
  wood(
    both(rod("16 44 26 24 24 6h10", 18)),
    area("-26 36-46 100Q0 140 46 100L26 36"),
    both(rod("42 96 66 62 62 26", 23), disc(62, 16, 17, 15)),
    both(seam("0 74Q18 62 32 78M0 58h14")),
  ),
  dark(area("-28 42H28L14 22 0 28-14 22")),
  pale(both(area("12 108Q44 104 40 138 32 118 10 120"))),
  iron(area("-17 118H17L14 86H-14")),
  teeth(-10, 88, 4, 8),
  both(eye(-7, 106, 3, ember)),
);

export const gator = draw(
  olive(spines(-84, 14, 3, 10, 4), spines(-48, 34, 9, 11, 6)),
  lizard(olive),
  dark(area("74 38 128 64 132 30")),
  olive(area("66 50 78 60 88 58 132 76 136 66 80 38"), area("76 38 138 32 134 23 70 24")),
  put(88, 43, 1, 26, teeth(0, 0, 10)),
  put(88, 37, 1, -6, teeth(0, 0, 9, 6)),
  eye(79, 53),
);

export const roach = draw(
  iron(insectLegs(0, 26), line("62 36Q84 96 126 84M62 34Q110 66 130 40", 1.4)),
  wood(disc(-14, 28, 56, 14), row(6, 12, seam("-54 18v14"))),
  red(area("-82 26Q-30 66 36 44L32 26"), seam("-74 29Q-20 46 34 38")),
  wood(disc(42, 37, 18, 13), disc(60, 28, 10, 11)),
  eye(63, 31),
);

export const bug = draw(
  iron(insectLegs(0, 24, 5), area("56 24Q104 22 106 84l-8-14-8 8Q92 44 60 46"), disc(58, 32, 15)),
  blue(
    area("-68 24Q-70 84-10 84 24 82 28 24"),
    seam("-62 46Q-20 76 24 54M-66 32Q-20 56 26 38"),
    area("22 22Q14 78 44 72L80 86Q56 60 54 24"),
  ),
  eye(64, 32),
);

export const leech = draw(
  iron(rod("-90 7Q-60 6-46 16", 13), rod("-50 16Q-20 40 0 18T40 60", 30)),
  olive(times(5, (spot) => disc(-50 + spot * 17, 22 + [0, 9, 6, -4, -6][spot], 4, 3))),
  at(44, 78, iron(disc(0, 0, 26)), red(disc(0, 0, 20)), dark(disc(0, 0, 13)), pale(ring(10, area("17-4 6 0 17 4")))),
  spark(line("52 56V38M60 58V48", 2)),
);

export const fly = draw(
  iron(rod("-4 24-20 6-34 2M8 22 6 4-4-6M20 24 32 8 28-6", 2.4), spines(-46, 48, 8, 9, 3), rod("50 30 58 10", 4)),
  blue(disc(-30, 36, 30, 20), row(3, 12, seam("-44 20q-6 16 0 32"))),
  iron(disc(10, 40, 22, 20), disc(42, 40, 14)),
  pale(area("8 56Q-10 110-58 104-50 70 8 56"), area("8 56Q-40 88-78 70-50 50 8 56"), seam("8 56-50 98M8 56-68 69")),
  ember(disc(46, 44, 11, 13)),
  stack(3, 6, seam("37 38h18")),
);

export const crab = draw(
  red(
    both(
      times(3, (leg) => rod(`36 ${26 + leg * 6} ${60 + leg * 13} ${30 + leg * 8} ${62 + leg * 20} 0`, 5)),
      rod("36 50 66 66 64 84", 9),
      area("62 76Q94 96 66 132 70 108 58 102 48 108 46 124 30 92 62 76"),
      rod("12 58 14 74", 3),
    ),
    area("-54 42-40 60Q0 72 40 60L54 42Q40 14 0 14T-54 42"),
    seam("-30 40Q0 26 30 40"),
  ),
  both(glow(disc(14, 77, 4.5))),
  teeth(-10, 33, 4),
);

export const scorpion = draw(
  iron(insectLegs(0, 20, 4), insectLegs(14, 18, 3)),
  wood(
    times(8, (joint) =>
      disc(-36 - Math.round(Math.sin(joint * 0.46) * 38), 66 - Math.round(Math.cos(joint * 0.46) * 42), 11 - joint * 0.4),
    ),
    row(5, 14, disc(-26, 26, 12, 14)),
    disc(44, 26, 18, 12),
    rod("46 22 70 12 86 20M48 30 64 48 80 52", 6),
  ),
  red(
    area("-28 116Q4 124 8 90-4 104-26 100"),
    area("80 14Q100 2 124 18L100 20 120 32Q92 42 80 14"),
    area("74 48Q96 38 116 56L94 56 110 70Q82 76 74 48"),
  ),
  eye(52, 30),
);

export const wasp = draw(
  pale(area("10 78Q0 130-46 132-40 96 10 78"), area("8 76Q-36 108-66 96-40 74 8 76")),
  iron(rod("6 56-2 40 6 26M18 56 22 38 32 30", 2.2), line("46 82q8 24 30 20M42 82q0 24 18 30"), area("-50 20-52-6-40 16")),
  put(-28, 40, 1, 48, brass(disc(0, 0, 34, 18)), dark(row(3, 15, area("-20-15q-6 15 0 30h7q-6-15 0-30")))),
  iron(disc(10, 68, 19, 15)),
  brass(area("30 80Q58 90 54 52 30 54 30 80")),
  ember(disc(45, 72, 5, 8)),
);

export const mantis = draw(
  olive(
    rod("-14 44-44 52-62 0M-4 44-14 28-24 0M4 48 26 36 30 0", 3),
    area("-84 30Q-40 72 10 54L4 38Q-40 18-84 30"),
    seam("-78 32 6 50"),
    rod("4 48 26 102", 9),
    rod("22 90 44 70 66 96M20 84 34 56 62 68", 6),
    area("64 100Q88 90 84 62L66 90"),
    area("60 72Q82 60 76 36L60 62"),
    area("14 120H50L36 96"),
    line("28 120q-2 16-14 22M36 120q4 16 18 20", 1),
  ),
  glow(disc(17, 118, 5.5), disc(47, 118, 5.5)),
);

export const tarantella = draw(
  iron(both(rod("14 36 60 92 112 4M16 32 62 62 88 0M14 28 44 42 60 0M10 26 28 28 32 0", 6)), disc(0, 66, 34, 32)),
  red(both(disc(60, 92, 5), disc(62, 62, 5), disc(44, 42, 5)), area("-9 90H9L-9 64H9")),
  wood(disc(0, 36, 22, 19)),
  pale(both(area("3 24Q14 22 6 2 18 14 13 28"))),
  ember(both(disc(6, 38, 4), disc(15, 42, 2.5), disc(6, 47, 2))),
);

export const worm = draw(
  stone(
    rod("-110 0Q-88 50-60 0", 18),
    times(8, (band) => disc(-Math.round(Math.sin(band * 0.45) * 16) + band * 2, 12 + band * 12, 28, 12)),
  ),
  put(26, 110, 1, -24, stone(disc(0, 0, 32, 27)), red(disc(0, 0, 26, 21)), dark(disc(0, 0, 18, 14)), pale(ring(12, area("22-4 9 0 22 4")))),
  wood(area("-130-9-110 6-84-2-56 8-30 10 0 4 34 14 70-9")),
);

export const wolf = draw(
  steel(area("-46 70Q-90 70-100 30-70 40-50 54"), spines(-20, 70, 7, 9, 14)),
  dog(steel),
  pale(area("50 84 30 76 36 68 24 60 34 54 30 42 46 48 58 58")),
);

export const rex = draw(
  dark(rod("6 50 26 28 16 4h18", 12)),
  olive(
    area("-124 58Q-60 54-20 88 10 104 34 106 40 132 66 130L104 120 104 104 62 100 96 84 90 76 50 82Q40 50 0 42-70 30-124 58"),
    area("-30 70Q10 84 8 48L-14 24-8 8 12 4V0H-24L-32 28-22 42"),
    rod("34 70 48 60 56 66", 4),
  ),
  teeth(66, 102, 7, -7),
  put(68, 96, 1, -25, teeth(0, 0, 6, 6)),
  dark(row(5, 13, area("-50 66l6-10 2 14"))),
  eye(62, 119),
);

export const bigfoot = draw(wood(icon("sasquatch")));

export const drake = draw(
  red(area("6 62 44 132 62 100 52 100 54 84 30 60")),
  iron(area("4 60 6 112-30 146-100 122Q-72 116-74 94-50 102-44 78-24 82-20 56"), seam("-30 146-74 94M-30 146-44 78")),
  red(
    area(
      "-30 44Q-70 4-96 34l6 8-22 6 2-22 7 4Q-74-14-18 26 30 20 44 56 50 76 62 84L84 72 88 78 72 90 98 90 96 100 70 110 44 124 54 106Q30 92 22 66-10 66-30 44",
    ),
    rod("-12 34-2 16-14 4h12M24 38 42 30 46 18", 6),
  ),
  brass(line("-8 29Q30 26 40 58", 4)),
  teeth(78, 90, 4, -4),
  eye(70, 101),
  ember(area("92 84Q116 88 134 64l-12 2 4-14Q104 60 92 84")),
);

export const mutant = draw(
  blue(rod("-8 60-22 32-28 6h-8M10 60 20 34 18 6h12", 13)),
  olive(
    rod("-20 104-40 80-34 58", 7),
    area("-18 56-26 108Q0 136 40 116L20 56"),
    rod("32 106 56 74 54 44", 20),
    disc(54, 32, 16),
    disc(-6, 120, 13, 15),
    disc(14, 128, 9),
  ),
  pale(row(3, 9, area("42 22l2-16 5 16"))),
  boils(34, 108),
  boils(0, 84),
  eye(-11, 123),
  eye(-1, 119, 2),
  eye(15, 129, 2),
  dark(box(-13, 108, 14, 5)),
  teeth(-13, 113, 3, -4),
);

export const mummy = draw(
  pale(
    rod("-6 66-16 34-28 6h10M4 66 18 36 14 6h12", 13),
    rod("6 110 60 114", 9),
    area("-14 60-16 116 14 118 14 60"),
    disc(4, 132, 12, 15),
    rod("-4 106 26 98 56 100", 10),
    line("30 96q-8-18 2-32M-14 84Q-40 80-46 56M-6 138q-20 0-26-16", 3),
  ),
  stack(9, 9, seam("-13 62l26 5")),
  row(5, 9, seam("14 94l3 10")),
  stack(3, 12, seam("-24 20l12-3M10 16l12 4")),
  dark(box(0, 130, 16, 6, 2)),
  eye(9, 133, 2.5, ember),
);

export const plague = draw(
  olive(haze(disc(-40, 90, 34), disc(44, 104, 30))),
  iron(
    area("-44 0-28 12-16 0 0 10 14 0 26 12 40 2 26 96Q16 144-10 130-34 110-44 0"),
    rod("14 96 40 80 62 92", 11),
    rod("-22 96-46 70-50 48", 11),
  ),
  dark(disc(4, 112, 13, 15)),
  pale(icon("death-skull", 5, 99, 24)),
  olive(row(3, 6, rod("62 94l8 12", 2)), disc(-6, 62, 20, 24)),
  boils(-6, 72),
  boils(-4, 52),
  boils(-22, 118),
);

export const shroom = draw(
  stone(both(rod("10 24 26 4h12", 10), rod("16 60 44 48 56 66", 6)), area("-24 16Q-12 50-18 90H18Q12 50 24 16 0 6-24 16")),
  red(area("-68 82Q-56 138 0 138T68 82Q0 96-68 82")),
  pale(disc(-34, 108, 10, 8), disc(6, 122, 11, 7), disc(40, 104, 8, 7), disc(2, 101, 5, 4)),
  both(eye(-8, 72, 4)),
  dark(disc(0, 48, 8, 12)),
  teeth(-7, 56, 3),
  spark(disc(-70, 56, 2), disc(76, 70, 2.5), disc(-56, 34, 1.5)),
);

export const creeper = draw(
  iron(
    rod("-30 56Q-90 40-96 84T-60 110", 5),
    rod("-24 54-56 70-66 2h-8M-16 52-30 28-20 2M22 56 44 30 40 2M26 62 66 52 88 2h10", 5),
    spines(-28, 62, 6, 10, 16),
    area("-38 54Q0 86 40 68L34 50Q0 40-38 54"),
    row(5, 8, seam("-14 50v18")),
  ),
  pale(area("30 78Q58 104 80 66L74 48 46 54")),
  dark(area("52 58 78 62 73 49")),
  teeth(54, 60, 4, -7),
  eye(52, 76, 3, ember),
  eye(66, 74, 3, ember),
  eye(59, 84, 2, ember),
);

export const lurker = draw(
  olive(both(rod("30 10Q110 0 96 50T116 96", 9), rod("30 30Q74 40 62 84T78 124", 7)), area("-60 0Q-56 116 0 118T60 0")),
  dark(area("-38 40Q0 60 38 40 30 6 0 6T-38 40")),
  teeth(-30, 47, 12, -13),
  teeth(-20, 9, 8, 11),
  glow(disc(0, 84, 15), both(disc(28, 70, 5), disc(20, 102, 3.5))),
  dark(disc(0, 84, 3.5, 12)),
);

export const disappeared = draw(
  stone(area("-96 0-70 22-30 34H40L76 20 98 0")),
  dark(disc(0, 20, 54, 12)),
  iron(rod("-6 16Q-34 60-6 76T14 50", 6)),
  pale(both(row(3, 6, line("62 20l8-13", 1.4)))),
  spark(
    area("-30 10q4-12 8 0 14-8 24-1 4-14 8 0"),
    haze(times(6, (wisp) => disc((wisp % 2) * 16 - 8, 34 + wisp * 14, 40 - wisp * 4, 14))),
    disc(-40, 66, 2),
    disc(36, 84, 2.5),
    disc(-14, 108, 2),
    disc(22, 118, 1.5),
  ),
);

export const robot = draw(
  both(strut("14 44 16 24 16 8", 9), iron(box(4, 0, 28, 9, 3)), strut("30 88 50 72 54 52"), red(rod("46 38q0 14 8 14t8-14", 3))),
  steel(box(-30, 42, 60, 54, 5), box(-20, 100, 40, 30, 5), rod("0 130v12", 2)),
  ember(disc(0, 144, 4)),
  both(glow(disc(9, 118, 5))),
  dark(box(-12, 104, 24, 5), box(-20, 64, 40, 22, 2)),
  spark(line("-16 74h8l4 8 6-14 4 6h10")),
);

export const protocol = draw(
  both(strut("8 70 11 38 10 6", 5), brass(area("5 0V7h10l7-7"))),
  strut("18 114 30 92 54 98", 5),
  flipped(strut("18 114 28 90 16 76", 5)),
  iron(box(-7, 70, 14, 56)),
  pale(area("-20 120H20L10 88H-10"), area("-13 78H13L6 64H-6"), disc(0, 138, 13, 15)),
  dark(box(-11, 135, 22, 8, 4), both(area("0 116l8 4v-8"))),
  spark(box(-7, 138, 14, 2.5)),
  steel(disc(58, 103, 18, 2)),
  brass(icon("wine-glass", 58, 105, 18)),
);

export const slave = draw(
  wood(put(-58, 84, 1, -14, box(0, 0, 56, 44), seam("0 0 56 44M0 44 56 0"))),
  dark(box(-44, 0, 84, 24, 12)),
  steel(row(4, 20, disc(-32, 12, 8))),
  brass(area("-22 24-30 76 18 84 22 24"), box(16, 70, 32, 24, 5)),
  hazard(-24, 28, 4),
  strut("8 66 34 40 60 50"),
  iron(
    rod("74 60Q56 52 74 40", 4),
    times(6, (link) => hoop(-34 - link * 9, 44 - link * 7, 4, 1.5)),
    disc(-92, 10, 11),
  ),
  glow(disc(38, 83, 5)),
);

export const security = draw(
  both(strut("16 56 30 32 26 8", 12), iron(box(12, 0, 34, 10, 3)), strut("36 102 56 82 56 60", 10)),
  blue(area("-22 50-40 104-26 116H26L40 104 22 50"), arch(0, 114, 36, 26)),
  dark(box(-14, 120, 28, 8, 3)),
  ember(box(-10, 122, 20, 4), arch(0, 140, 12, 12), haze(disc(0, 146, 20))),
  brass(icon("law-star", 0, 76, 26)),
  steel(area("-82 92h44V46L-60 26-82 46")),
  put(58, 62, 0.4, 50, weapons.cattleProd),
);

export const destroyer = draw(
  both(
    strut("24 62 54 40 40 10", 15),
    iron(area("18 0 28 14H56L68 0")),
    iron(box(36, 72, 24, 14), box(52, 56, 34, 40, 6)),
    at(69, 76, dark(ring(6, disc(10, 0, 3.5)))),
    olive(box(30, 108, 40, 28, 3)),
    ember(row(3, 11, stack(2, 12, disc(39, 116, 3.5)))),
  ),
  steel(area("-26 50-44 84-34 114H34L44 84 26 50")),
  dark(area("-28 98H28L18 78H-18")),
  ember(box(-18, 87, 36, 5, 2)),
  hazard(-18, 56, 3),
);

export const corpronator = draw(
  both(strut("9 70 16 38 18 6", 6), steel(area("12 0V8h12l8-8"))),
  iron(area("-24 120H24L18 58 0 66-18 58"), rod("22 114 34 90 32 68", 9), rod("-22 114-36 96-52 108", 9)),
  pale(area("-9 121 0 86 9 121")),
  red(area("0 118l4-6L0 84-4 112")),
  steel(icon("death-skull", 0, 121, 30)),
  ember(both(disc(6, 136, 2.6))),
  wood(box(16, 36, 36, 28, 2)),
  put(-54, 114, 0.34, 0, flipped(weapons.powerPistol)),
);

export const spidertron = draw(
  both(strut("16 50 62 100 112 2", 5), strut("20 46 58 66 80 2", 6), strut("12 40 36 42 44 2", 6)),
  iron(box(-8, 76, 16, 20), both(box(8, 84, 22, 7))),
  steel(area("-36 54-22 78H22L36 54 18 32H-18")),
  dark(disc(0, 56, 15)),
  ember(disc(0, 56, 9), both(disc(23, 58, 3)), haze(disc(0, 56, 22))),
);

export const dogtron = draw(
  iron(rod("-30 52-18 28-30 3h10M34 52 46 28 54 3h10", 5), rod("-48 68-70 96", 2)),
  spark(disc(-71, 98, 4)),
  brass(area("-52 48V72L40 80 46 44 0 42")),
  strut("-42 56 -58 28 -52 3"),
  strut("26 58 14 28 26 3"),
  steel(rod("38 72 54 84", 11), area("46 74V96l4 16 10-14H72l6-8H98V76"), area("56 72 90 70 88 63 60 64")),
  teeth(72, 76, 5, -4),
  spark(box(62, 87, 10, 5), row(3, 10, box(-24, 54, 6, 14))),
);

export const electron = draw(
  spark(ring(6, line("40 0l14 8 4-14 16 8", 2)), haze(disc(0, 0, 66))),
  turn(30, steel(ring(3, area("30-8 58 0 30 8"))), brass(ring(3, disc(-52, 0, 6)))),
  steel(disc(0, 0, 36), seam("-36 0H36M0-36V36")),
  dark(disc(0, 0, 21)),
  spark(disc(0, 0, 14)),
  dark(disc(0, 0, 5)),
);

export const cyborg = draw(
  strut("10 70 20 38 22 8", 10),
  iron(box(12, 0, 26, 10, 3)),
  olive(rod("-10 70-18 38-22 8", 14)),
  dark(box(-36, 0, 24, 12, 3)),
  stone(rod("-26 112-42 88-36 66", 12), area("0 68H-16L-28 118 0 124"), area("0 122Q-12 124-12 140T0 152")),
  steel(area("0 68H16L30 118 0 124"), area("0 122Q12 124 12 140T0 152"), stack(4, 9, seam("0 80h16"))),
  red(line("8 126Q30 134 26 116", 2)),
  dark(box(-18, 64, 36, 8), line("-8 139l5-1M-5 129H5")),
  strut("28 114 44 90 60 92", 10),
  iron(box(54, 83, 38, 17, 3)),
  ember(disc(5, 139, 3.5), haze(disc(5, 139, 10)), box(90, 87, 4, 9), disc(12, 108, 4)),
);

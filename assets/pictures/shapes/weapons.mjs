// Drawings of the weapons. All point to the right; a gun's trigger is near the origin.
import {
  arch, area, at, blue, both, box, brass, dark, disc, draw, ember, emblem, glow, hazard, hoop, iron, line, olive, pale, put, red, ring,
  rod, row, seam, spark, stack, steel, turn, unlined, wood,
} from "./pen.mjs";

const trigger = iron(rod("2 0q0-13 10-13t9 13", 1.8), rod("10 0q-2-5 1-8", 1.5));
const grip = (ink = wood) => draw(trigger, ink(area("-14 2h18l-7-36-19 1q7 18 8 35")), iron(disc(-9, -14, 1.6)));
const roundGrip = (ink = wood) => draw(trigger, ink(area("4 6-8 10Q-26 2-28-30l19-2Q-8-8 4-4")), brass(disc(-15, -12, 2)));
const rifleStock = (reach, ink = wood) =>
  draw(trigger, ink(area(`-75 6-75-22-24-6-16-12 0-3H${reach}l4 9H-8L-22 2-30 6`)), iron(box(-78, -23, 4, 30, 1)));
const butt = (ink) => ink(area("-18 13-72 11v-30l8 0L-18 2"));
const wireButt = iron(rod("-16 11H-62V-14L-16 3", 3));
const barrel = (from, to, y = 9, bore = 5) => steel(box(from, y - bore / 2, to - from, bore), area(`${to - 9} ${y + bore / 2}l2 6h3v-6`));
const receiver = (length, ink = iron, height = 16) => draw(ink(box(-20, 0, length, height, 2)), dark(box(12, height - 8, 16, 4, 1)));
const scope = (x, y, lens = spark) =>
  at(x, y, iron(row(2, 22, box(10, 0, 4, 6)), area("0 4 10 6h26l14-3v13l-14-3H10L0 15")), lens(box(49, 4, 2, 11)));
const vents = (x, y, count) => dark(row(count, 8, box(x, y, 4.5, 3.5, 1.7)));
const magazine = (x, length, width = 12) => steel(box(x, -length, width, length + 1, 1), seam(`${x + width / 2} -3v${6 - length}`));
const coils = (x, y, count, height, ink = spark) => ink(row(count, 8, box(x, y - height / 2, 4.5, height, 2)));
const bipod = (x) => iron(rod(`${x - 12} -28 ${x} 6 ${x + 14} -28`, 2.5));
const cylinder = (x, width = 22) => steel(box(x, 1, width, 19, 3), dark(stack(3, 5.5, box(x + 4, 4, width - 8, 1.6))));
const hilt = (length, ink = wood) =>
  draw(ink(box(-length, -6, length, 12, 4)), row(Math.floor(length / 8) - 1, 8, seam(`${8 - length} -6l3 12`)));
const wrappedHilt = (length, ink) =>
  draw(
    ink(box(-length, -5, length, 10, 2)),
    pale(row(Math.floor(length / 9), 9, area(`${2 - length} 0l3 3 3-3-3-3`))),
    brass(box(0, -11, 4, 22, 2)),
  );
const haft = (length, ink = wood) => ink(box(-90, -4, length, 8, 3), dark(row(5, 6, box(-82, -4.5, 3, 9))));
const fist = (ink) => ink(box(20, -22, 40, 46, 8), stack(4, 11.5, box(50, -22, 26, 11.5, 5)), box(30, -30, 30, 13, 6));
const lightning = (x, y) => spark(line(`${x} ${y}l9 7 2-11 9 8 3-9 9 5`, 1.8));

/** A round standing on the origin; `length` is that of its case. */
export function cartridge(width, length, tip = width * 1.4, ink = red) {
  const half = width / 2;
  return draw(
    ink(area(`${-half + 1} ${length}q0 ${tip * 0.6} ${half - 1} ${tip}q${half - 1} ${-tip * 0.4} ${half - 1} ${-tip}`)),
    brass(box(-half, 3, width, length - 3), box(-half - 1, 0, width + 2, 4)),
  );
}

export const brassKnuckle = draw(
  brass(
    rod("-34 0Q-42-28-24-30H24Q42-28 34 0", 9),
    both(area("32 22l12 18 2-22"), area("6 28l8 20 6-22"), hoop(38, 10, 12, 7), hoop(13, 16, 12, 7)),
  ),
);

export const baton = draw(
  iron(box(-34, -34, 10, 32, 3), disc(-29, -35, 7, 4), box(-40, -6, 150, 12, 6)),
  at(-36, 0, hilt(44, iron)),
  steel(box(-38, -7, 5, 14), box(100, -7, 10, 14, 3)),
);

export const spade = draw(
  wood(box(-60, -4, 110, 8)),
  iron(rod("-58 0-80 14v-28Z", 4)),
  wood(box(-85, -16, 9, 32, 3)),
  steel(area("40 25H80Q105 20 116 0 105-20 80-25H40")),
  iron(area("24 5H45L85 0 45-5H24")),
);

export const knife = draw(
  steel(area("0 8H70Q92 6 104 0 70-18 0-14")),
  pale(line("4-11Q60-14 96-1", 1.6)),
  wood(area("0 8H-56q-8-8-2-20l10 6H0")),
  brass(row(3, 17, disc(-46, 1, 2))),
);

export const combatKnife = draw(
  steel(row(6, 7, area("8 9l3 6 4-6")), area("0 10H72Q86 2 108 6 92-12 66-11H0")),
  dark(box(10, 1, 50, 3, 1.5)),
  hilt(52, olive),
  iron(box(-3, -18, 6, 36, 2), box(-57, -8, 7, 16, 2)),
);

export const trenchKnife = draw(
  steel(area("0 8H75L112 0 75-8H0"), seam("0 0H108")),
  brass(row(4, 14, area("-53-22l3-9 3 9"), hoop(-50, -14, 7, 4)), area("-60 5-72 0-60-5"), box(-2, -20, 5, 34, 2)),
  hilt(60, brass),
);

export const crowbar = draw(
  red(rod("-85 0H70C100 0 100-32 76-34", 8)),
  steel(area("-84 5-108 12-106 5-84-5"), area("78-29 56-27 66-33 56-38 78-39")),
);

export const saber = draw(
  steel(area("0 5Q100 0 170 30 120-14 0-6"), seam("6 0Q90-4 140 14")),
  hilt(36, dark),
  brass(rod("2 14V-10Q-4-30-24-24T-38 0", 3.5), disc(-39, 0, 6)),
  red(rod("-41-2q-10-8-6-24", 3)),
);

export const machete = draw(
  steel(area("0 7 130 14 152 22Q150-16 110-17L0-8")),
  pale(line("8-6 110-14Q140-12 148 12", 2)),
  dark(disc(122, 6, 2.5)),
  wood(area("0 7H-44q-12-4-8-22l12 7H0")),
  brass(row(3, 14, disc(-38, 0, 1.8))),
);

export const wakizashi = draw(
  at(-10, -26, red(area("-24 5Q50 2 118 12l2-9Q50-8-24-5")), brass(box(-6, -6, 6, 11))),
  steel(area("0 4Q60 3 112 14L104 5Q60-6 0-4")),
  wrappedHilt(37, dark),
);

export const cattleProd = draw(
  steel(box(0, -3, 90, 6), rod("112 9H96L88 0 96-9h16", 3)),
  brass(box(-34, -10, 46, 20, 4)),
  at(-32, 0, hilt(34, red)),
  dark(emblem("electric", -11, -7, 14)),
  lightning(108, 0),
);

export const powerGlove = draw(
  iron(area("-50-26 24-19V21L-50 30")),
  fist(steel),
  steel(box(-58, -29, 14, 62, 3)),
  coils(-34, 2, 5, 34),
  brass(rod("-40 30Q-10 50 32 24", 4), stack(4, 11.5, box(72, -20, 7, 7, 2))),
  lightning(82, 12),
  lightning(80, -12),
);

export const baseballBat = draw(
  wood(area("-90 4-30 5 40 12H100a12 12 0 0 0 0-24H40L-30-5-90-4"), disc(-92, 0, 4, 8), seam("30 4h50M45-4h55")),
  pale(row(6, 7, box(-84, -5, 6, 10))),
  red(box(20, -10, 7, 20)),
);

export const sledgehammer = draw(haft(190), iron(area("56-30 62-37H88L94-30V30L88 37H62L56 30"), seam("56 22h38M56-22h38")));

export const spear = draw(
  wood(box(-110, -3, 190, 6, 2)),
  steel(area("70 0Q88 20 135 0 88-20 70 0"), seam("72 0h58")),
  pale(row(4, 4, box(58, -5, 4, 10))),
  red(area("60-4Q44-14 44-34 58-24 60-4"), area("64-4Q58-20 64-34 72-20 64-4")),
);

export const axe = draw(
  wood(area("-92 6Q-40-2 0 5H92V-5H0Q-50-12-86-8l-10-4")),
  red(area("58 12 68 32 82 12V-10L94-40Q70-52 46-40L58-10")),
  steel(area("94-40Q70-52 46-40l3 8Q70-42 91-32")),
);

export const katana = draw(
  steel(area("0 4Q100 2 190 22L181 12Q100-8 0-4")),
  pale(line("8-2Q100-5 180 14", 1.3)),
  wrappedHilt(56, blue),
  brass(box(-59, -6, 5, 12, 2)),
);

export const punchDagger = draw(
  steel(area("0 20Q50 20 96 0 50-20 0-20"), seam("0 0H92")),
  brass(box(-26, -6, 26, 12), box(-3, -25, 7, 50, 3)),
  at(-32, 32, turn(90, hilt(64))),
);

export const bokken = draw(
  wood(area("-55 3Q80-2 170 20l4-5-8-6Q80-13-55-7"), seam("10-2Q90-3 150 10")),
  dark(box(-4, -13, 5, 24, 2)),
  pale(row(2, 36, box(-50, -7, 5, 11))),
);

export const pickaxe = draw(haft(180), iron(area("46 62Q84 36 84 0T50-58l-6 4Q68-30 68 0T46 62"), box(64, -9, 23, 18, 2)));

export const turboGlove = draw(
  ember(stack(2, 34, area("-52-22-92-16-52-10"))),
  red(area("-40-20 24-17V19L-40 22")),
  steel(stack(2, 34, area("-54-26-40-22H8v12H-40L-54-6"))),
  fist(red),
  steel(stack(4, 11.5, area("75-21l14 5-14 4")), disc(36, 3, 12)),
  at(36, 3, dark(ring(6, area("0 0 10 0 8 5")))),
);

export const powerSpear = draw(
  iron(box(-110, -3.5, 190, 7, 3)),
  brass(box(-60, -7, 34, 14, 3)),
  red(rod("-28-6Q10-24 40-4", 2)),
  coils(36, 0, 4, 17),
  steel(area("68 4 76 18 110 15 84 10 80 4"), area("68-4 76-18 110-15 84-10 80-4")),
  spark(area("74 0 88 6 138 0 88-6")),
);

export const chainsaw = draw(
  dark(row(12, 9, area("24 12l7 7v-7"), area("24-12l2-7 5 7"))),
  steel(box(10, -13, 128, 26, 13), seam("30 0h90")),
  iron(rod("-36 16Q-76 18-72-14H-36", 6)),
  red(box(-44, -22, 66, 44, 8)),
  iron(disc(-16, -2, 13), rod("10-20V30Q0 42-18 22", 5)),
  dark(stack(3, 5, box(-24, -8, 16, 2))),
);

export const pistol = draw(
  grip(),
  iron(box(-16, -1, 66, 8, 2), area("-18 14l-8 5 2-9")),
  steel(box(-20, 6, 84, 13, 3), box(56, 19, 4, 3), row(5, 3, seam("-14 8v9"))),
  dark(box(14, 13, 14, 5)),
);

export const autoPistol = draw(
  steel(area("-19-30h13l-4-20h-13")),
  grip(iron),
  iron(box(-18, -1, 74, 9, 1), rod("44 0l5-20", 6)),
  steel(box(62, 9, 16, 7)),
  iron(box(-20, 7, 84, 13, 1), box(-17, 20, 5, 3)),
  vents(34, 14, 3),
);

export const assaultPistol = draw(
  magazine(26, 50),
  grip(iron),
  steel(box(50, 4, 48, 13, 2)),
  vents(56, 9, 5),
  barrel(98, 110, 10),
  receiver(74, olive, 20),
  iron(box(-14, 20, 6, 5)),
);

export const machinePistol = draw(
  wireButt,
  magazine(-11, 52, 11),
  trigger,
  wood(box(-14, -28, 17, 30, 2)),
  barrel(50, 76, 11),
  receiver(76, iron, 22),
  steel(box(8, 22, 8, 6, 2), row(5, 4, seam("34 2v9"))),
);

export const revolver = draw(
  roundGrip(),
  steel(box(30, 4, 40, 4, 2), area("-8 16l-9 9 5 2 10-7")),
  barrel(28, 96, 14, 8),
  iron(area("-8 8-4 22H36V0L28-3H0")),
  cylinder(6),
);

export const autoRevolver = draw(
  roundGrip(pale),
  iron(box(-12, -2, 52, 27, 4), box(38, 2, 54, 22, 2)),
  vents(44, 18, 6),
  steel(box(38, 4, 60, 9, 2)),
  cylinder(4, 30),
  red(box(84, 24, 5, 4)),
);

export const blaster = draw(
  roundGrip(red),
  iron(box(22, -9, 46, 12, 3)),
  steel(box(-12, 0, 56, 22, 7), box(40, 5, 44, 14, 2), box(80, 2, 10, 20, 2)),
  brass(box(2, 3, 26, 15, 3), rod("-8 25H50", 3)),
  ember(row(3, 7, disc(36, -4, 1.7))),
  vents(48, 10, 4),
);

export const powerPistol = draw(
  grip(dark),
  iron(box(-18, -2, 96, 10)),
  brass(area("-22 6v14l6 4H78V6"), seam("20 14H78M20 6v18")),
  iron(box(78, 3, 18, 22, 2)),
  dark(row(2, 7, box(82, 8, 3, 13))),
  put(-4, 24, 0.8, 0, scope(0, 0, ember)),
);

export const leverRifle = draw(
  rifleStock(0),
  steel(box(30, 1, 102, 4)),
  barrel(20, 140, 8),
  wood(box(32, -3, 50, 9, 3)),
  brass(box(-6, -4, 40, 15, 3), rod("2-6Q-6-24-20-20T-12-8", 2.5)),
  dark(box(14, 1, 12, 3, 1)),
);

export const boltRifle = draw(
  barrel(0, 155, 8, 4),
  rifleStock(95),
  iron(box(-8, 5, 48, 7, 2), rod("0 9l-4-10", 2.5), disc(-4, -2, 3.5)),
  scope(-10, 11),
);

export const semiRifle = draw(
  magazine(26, 22, 19),
  barrel(0, 145),
  rifleStock(100, olive),
  iron(box(-10, 5, 56, 9, 2), box(46, 6, 50, 7, 2), box(-6, 14, 6, 5), box(141, 5, 12, 8)),
  vents(52, 8, 5),
);

export const clipRifle = draw(
  barrel(0, 140),
  iron(box(100, 1, 32, 4)),
  rifleStock(112),
  wood(box(44, 6, 70, 7, 3)),
  iron(box(-8, 5, 50, 8, 2), row(2, 30, box(76, -3, 4, 17))),
  brass(stack(4, 5, area("10 17h18l8 2-8 2H10"))),
  steel(box(8, 15, 6, 23)),
  pale(rod("-55-16Q10-48 78-4", 2)),
);

export const submachineGun = draw(
  butt(wood),
  grip(),
  barrel(50, 116),
  steel(row(8, 4, box(56, 4, 2.5, 10))),
  wood(area("70 4h18l-8-30-13 2 5 12")),
  receiver(76),
  steel(disc(38, -16, 20), disc(38, -16, 13)),
  iron(disc(38, -16, 4)),
);

export const assaultRifle = draw(
  butt(wood),
  grip(),
  steel(area("26 1h17Q44-22 60-36L46-46Q26-26 26 1"), seam("34-2Q36-24 52-40")),
  barrel(50, 138, 7),
  iron(rod("60 15h44l8-7", 3)),
  receiver(76),
  wood(box(56, 0, 38, 11, 3), box(58, 12, 30, 6, 3)),
);

export const machineRifle = draw(
  bipod(112),
  butt(iron),
  grip(iron),
  barrel(60, 150),
  steel(area("30 14h16Q46 34 58 46L44 54Q30 38 30 14")),
  receiver(96),
  olive(box(62, 1, 40, 14, 3)),
  vents(66, 6, 4),
  steel(area("146 6 160 3v12l-14-3")),
);

export const sawedOffShotgun = draw(
  roundGrip(),
  steel(box(20, 11, 74, 8, 1), box(20, 3, 74, 8, 1)),
  wood(box(28, -5, 42, 10, 4)),
  iron(box(-8, -1, 34, 20, 4), area("-4 18l-7 8 6 1 7-8")),
  red(row(2, 13, box(56, -38, 9, 22, 1))),
  brass(row(2, 13, box(55, -40, 11, 7))),
);

export const combatShotgun = draw(
  butt(iron),
  grip(iron),
  steel(box(40, 0, 82, 7, 2)),
  barrel(40, 130, 12, 8),
  receiver(66),
  wood(box(58, -4, 44, 12, 4), row(7, 5, seam("65-3v10"))),
  red(row(4, 8, box(-62, -6, 6, 17, 1))),
  brass(row(4, 8, box(-62, 9, 6, 4))),
);

export const antitankRifle = draw(
  bipod(92),
  butt(olive),
  grip(iron),
  magazine(28, 22, 28),
  barrel(90, 185, 9, 6),
  receiver(124, olive, 18),
  vents(54, 8, 6),
  iron(box(178, 2, 22, 14, 2)),
  dark(row(3, 6, box(182, 5, 2.5, 8))),
  scope(-6, 18),
);

export const machineGun = draw(
  bipod(116),
  butt(wood),
  grip(),
  barrel(60, 150),
  iron(box(56, 2, 72, 14, 3), rod("50 18l6 12h22", 3)),
  vents(62, 7, 8),
  receiver(80, iron, 20),
  olive(box(28, -40, 36, 26, 2)),
  brass(stack(6, 5, area("30-15h18l8 2-8 2H30"))),
);

export const heavyMachineGun = draw(
  iron(rod("-26-50 24-12 78-50M24-12 30-52M24-12V2", 5), rod("-20 22h-14V0h14", 4)),
  barrel(90, 160, 12, 7),
  steel(box(56, 3, 50, 18, 4)),
  vents(62, 14, 5),
  vents(62, 7, 5),
  receiver(82, iron, 26),
  olive(box(2, -16, 40, 26, 2)),
  brass(row(7, 5, area("5 10v12l2 6 2-6V10"))),
  iron(box(154, 6, 12, 12, 2)),
);

export const flamethrower = draw(
  iron(rod("-20 6Q-50 0-40-24", 4)),
  red(row(2, 22, box(-82, -44, 21, 62, 10))),
  steel(box(-84, -18, 47, 6)),
  grip(iron),
  iron(box(52, -24, 10, 28, 3)),
  steel(box(-20, 2, 110, 11, 3), area("80 1 106-3V18L80 14")),
  vents(84, 6, 2),
  ember(area("108 7Q120 26 140 24l-6-6Q150 24 166 12l-14-2 8-10Q130-12 108 7")),
  glow(unlined(area("109 7Q124 18 144 9 126-2 109 7"))),
);

export const grenadePistol = draw(
  roundGrip(iron),
  red(box(-10, -1, 36, 20, 4), area("-6 18l-8 9 6 2 8-10")),
  brass(box(14, 2, 58, 26, 3), box(66, 0, 8, 30, 2)),
  iron(disc(20, 2, 4)),
);

export const grenadeRifle = draw(
  rifleStock(70),
  iron(box(-8, 0, 34, 16, 3)),
  olive(box(22, 3, 92, 19, 2), box(108, 1, 8, 23, 2)),
  steel(box(54, 22, 8, 20), stack(3, 5, seam("54 27h8"))),
  wood(box(28, -5, 52, 11, 4)),
);

export const assaultLauncher = draw(
  wireButt,
  grip(iron),
  iron(box(70, 2, 54, 18, 2), box(88, -28, 11, 30, 3), box(-20, 0, 46, 18, 2), box(14, 24, 64, 4)),
  olive(box(22, -20, 52, 44, 6), stack(3, 13, box(26, -16, 44, 10, 5))),
  put(-12, 18, 0.6, 0, scope(0, 0, ember)),
);

export const grenadeLauncher = draw(
  grip(iron),
  receiver(70, iron, 22),
  olive(box(24, -4, 72, 24, 4), row(7, 6, seam("42-4v24"))),
  steel(box(-12, 22, 92, 4), box(66, 26, 5, 12)),
  brass(area("96-1h8Q122 8 104 17H96")),
);

export const bazooka = draw(
  grip(),
  wood(area("-50 2h22l-4-20-7 9-11-9"), box(50, -24, 10, 26, 3)),
  olive(box(-95, 1, 215, 19), area("-90 1-112-5V26L-90 20"), box(114, -2, 9, 25, 2)),
  steel(row(3, 62, box(-66, 0, 5, 21)), box(26, 20, 5, 12), hoop(28, 35, 4)),
  brass(box(96, 1, 6, 19)),
);

export const heavyLauncher = draw(
  grip(iron),
  red(stack(2, 22, area("88 3h10Q124 11 98 20H88"))),
  olive(box(-76, 0, 160, 45, 3), seam("-76 22H84")),
  iron(box(-84, -3, 13, 51, 3), box(78, -3, 13, 51, 3), rod("-20 46v9h40v-9", 3), box(46, -24, 10, 24, 3)),
  hazard(14, 28, 4),
  spark(box(-40, 8, 18, 9)),
);

export const zapper = draw(
  grip(blue),
  steel(rod("50 16H74M50 4H74", 2.5)),
  pale(area("-20 0v16l10 7H42l12-6V2L44 0")),
  brass(box(-6, 7, 32, 9, 3)),
  lightning(72, 8),
);

export const raygun = draw(
  roundGrip(iron),
  red(area("-10 20-26 42 16 26")),
  steel(box(40, 9, 46, 6)),
  red(area("-24 12Q0 44 50 16V8Q0-18-24 12")),
  brass(disc(56, 12, 3, 15), disc(66, 12, 3, 11), disc(75, 12, 2.5, 8)),
  spark(disc(90, 12, 6), disc(10, 13, 6)),
);

export const testlaPistol = draw(
  roundGrip(),
  iron(box(-14, 0, 84, 14, 4)),
  brass(box(-8, 14, 34, 5), disc(82, 8, 12)),
  coils(26, 8, 6, 24, red),
  spark(row(3, 11, arch(-2, 19, 8, 17))),
  lightning(92, 14),
  lightning(90, -2),
);

export const plasmaRifle = draw(
  butt(olive),
  grip(iron),
  olive(box(-22, -1, 62, 24, 8)),
  spark(box(40, 3, 58, 16, 6)),
  coils(44, 11, 7, 22, iron),
  steel(area("98 14v10l40-8"), area("98 8V-2l40 8")),
  spark(disc(112, 11, 4), disc(8, 12, 6)),
  iron(rod("24-2Q60-26 98-1", 3)),
);

export const laserRifle = draw(
  wireButt,
  grip(iron),
  pale(box(-22, 0, 140, 17, 2), area("118 0 132 5v7l-14 5")),
  iron(box(50, -6, 50, 8, 2), rod("-8 21H108", 3)),
  brass(box(22, -8, 17, 20, 3)),
  ember(box(48, 7, 62, 3), line("134 8.5h34", 2.5)),
);

export const phaserRifle = draw(
  grip(iron),
  blue(area("-70-14-62 14Q0 30 70 18L128 14V9H84V5h44V0L50-6 30 1H-24L-50-14")),
  steel(area("-10 20 4 31H48L62 19")),
  glow(row(5, 9, box(4, 8, 6, 5)), disc(92, 7, 5)),
  spark(hoop(138, 7, 5, 1.5)),
);

export const laserCannon = draw(
  iron(rod("-20 30v14h50V30", 5), rod("-40 20h-16V-8h16", 5)),
  steel(stack(3, 11, box(40, -6, 88, 8, 2))),
  iron(box(70, -11, 9, 40, 2), box(112, -11, 9, 40, 2)),
  blue(box(-42, -14, 90, 46, 9)),
  ember(disc(-10, 9, 11), stack(3, 11, line("131-2h20", 2.5))),
  dark(row(4, 7, box(14, -4, 3, 26))),
);

export const protonPack = draw(
  iron(rod("-50-30Q-10-60 4-6", 5)),
  olive(box(-100, -44, 62, 96, 8)),
  steel(row(2, 26, box(-92, -34, 20, 62, 9))),
  spark(row(2, 26, box(-86, -24, 8, 42, 4))),
  hazard(-93, 36, 4),
  at(24, 0, grip(iron), steel(box(-22, 0, 76, 14, 4)), brass(area("50 4 68-8V22L50 10"))),
  spark(line("94 7q8 18 16 0t16 0 16 0", 2.5)),
);

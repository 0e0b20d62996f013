// Drawings of the containers and furniture. All stand astride x = 0.
import {
  arch, area, at, blue, both, box, brass, cross, dark, disc, draw, ember, emblem, flipped, glow, hazard, haze, hoop, icon, iron, line,
  olive, pale, put, red, rod, row, seam, spark, stack, steel, stone, times, turn, wheel, wood,
} from "./pen.mjs";
import * as weapons from "./weapons.mjs";
import * as places from "./places.mjs";

export const carcass = (ink, width, height, y = 0, radius = 2) => ink(box(-width / 2, y, width, height, radius));
const legs = (ink, width, height) => ink(both(area(`${width / 2 - 9} ${height}h8l-1 ${-height}h-4`)));
const top = (ink, width, y) => ink(box(-width / 2, y, width, 6, 2));
export const handle = (y, ink = dark, half = 16) => ink(rod(`${-half} ${y}v7q0 5 5 5H${half - 5}q5 0 5-5v-7`, 4));
const latches = (x, y, ink = brass) => both(ink(box(x - 5, y - 8, 10, 16, 2)), dark(box(x - 2, y - 5, 4, 5)));
const corners = (ink, width, height) => ink(both(area(`${width / 2} 0h-14l14 14`), area(`${width / 2} ${height}h-14l14-14`)));
const drawer = (ink, x, y, width, height) =>
  draw(
    ink(box(x, y, width, height, 1)),
    brass(box(x + width / 2 - Math.min(8, width / 6), y + height / 2 - 2, Math.min(16, width / 3), 4, 2)),
  );
const drawers = (ink, width, y, height, columns, count) =>
  at(-width / 2, y, stack(count, height + 3, row(columns, width / columns, drawer(ink, 1.5, 0, width / columns - 3, height))));
const doors = (ink, width, y, height, panel = ink) =>
  both(ink(box(0, y, width / 2, height)), panel(box(9, y + 6, width / 2 - 15, height - 12, 1)), brass(disc(4.5, y + height / 2, 2.2)));
const louvres = (x, y, width, count = 3) => dark(stack(count, 5, box(x, y, width, 2, 1)));
const bottles = (x, y, count, step = 13) =>
  times(count, (index) =>
    at(x + index * step, y, [red, pale, olive, brass][index % 4](area(`0 0h8v${10 + (index % 2) * 3}l-2 3v4H2v-4l-2-3`))),
  );
const slats = (ink, width, height, count) => at(-width / 2, 0, ink(stack(count, height / count, box(0, 0, width, height / count))));
const sheets = (x, y) => pale(times(3, (sheet) => put(x + sheet * 12, y, 1, 14 - sheet * 13, box(-10, 0, 22, 20))));
export const padlock = (x, y) => draw(steel(hoop(x, y + 14, 5, 2)), brass(box(x - 8, y, 16, 14, 2)), dark(disc(x, y + 7, 2)));
const candle = (x, height) => draw(pale(box(x - 4, 0, 8, height)), glow(disc(x, height + 7, 3, 6), haze(disc(x, height + 7, 13))));
const castors = (x) => both(wheel(x, 6));

export const briefcase = draw(handle(76), carcass(wood, 124, 78, 0, 5), seam("-62 58H62"), corners(brass, 124, 78), latches(34, 58));

export const suitcase = draw(
  handle(88, wood),
  carcass(blue, 140, 90, 0, 12),
  wood(both(box(36, 0, 11, 90))),
  latches(41.5, 62),
  pale(disc(-12, 30, 13)),
  red(put(4, 48, 1, 14, box(0, 0, 25, 17, 2))),
  olive(emblem("palm-tree", -12, 21, 18)),
);

export const trunk = draw(
  carcass(blue, 160, 88, 0, 8),
  wood(stack(2, 30, box(-80, 12, 160, 7))),
  brass(box(-80, 62, 160, 5), both(box(44, 0, 8, 88))),
  corners(brass, 160, 88),
  latches(0, 62),
);

export const bag = draw(
  stone(
    area("-12 78-26 102-8 96 2 106 10 96 26 100 12 78"),
    area("-12 80Q-62 50-50 10-46 0 0 0T50 10Q62 50 12 80"),
    seam("-8 74-22 50M6 74 16 54"),
  ),
  wood(rod("-14 79H14q14-6 12-22", 4), put(4, 16, 1, 10, box(0, 0, 22, 20))),
);

export const backpack = draw(
  olive(both(box(34, 8, 20, 44, 6))),
  carcass(olive, 80, 96, 0, 16),
  olive(box(-28, 8, 56, 32, 5), area("-42 92Q0 104 42 92L38 58Q0 48-38 58")),
  wood(both(box(16, 40, 7, 56))),
  latches(19.5, 54),
  red(box(-50, 96, 100, 22, 11)),
  dark(both(box(24, 96, 5, 22))),
);

export const duffleBag = draw(
  carcass(olive, 164, 66, 0, 28),
  both(seam("58 2Q70 33 58 64")),
  steel(line("-54 58H54", 2)),
  wood(rod("-30 2V62Q0 112 30 62V2", 6)),
  olive(box(-22, 12, 44, 26, 4)),
);

export const dropBag = draw(
  pale(
    times(5, (cord) => line(`0 62L${-60 + cord * 30} 104`, 0.8)),
    area("-60 104Q-50 146 0 146T60 104Q45 114 30 104 15 114 0 104-15 114-30 104-45 114-60 104"),
  ),
  red(both(area("0 146Q50 146 60 104 45 114 30 104 28 138 0 146"))),
  carcass(olive, 70, 58, 0, 14),
  dark(both(box(14, 0, 6, 58)), box(-35, 26, 70, 6)),
  steel(hoop(0, 62, 4)),
);

export const toolbox = draw(
  handle(70, steel, 26),
  carcass(red, 150, 48),
  red(area("-77 48-62 70H62L77 48")),
  latches(44, 46, steel),
  dark(emblem("spanner", 0, 10, 28)),
);

export const doctorsBag = draw(
  handle(76, wood, 20),
  iron(area("-66 0Q-72 44-50 72H50Q72 44 66 0")),
  brass(box(-54, 70, 108, 7, 3), box(-6, 60, 12, 16, 2)),
  pale(disc(0, 32, 20)),
  red(cross(0, 32, 26)),
);

export const cooler = draw(
  pale(rod("-60 54-54 100H54L60 54", 5)),
  blue(area("-54 0-60 66H60L54 0")),
  carcass(pale, 128, 16, 64, 5),
  pale(emblem("snowflake-2", 0, 14, 38)),
);

export const picnicBasket = draw(
  wood(rod("-40 56Q-40 116 0 116T40 56", 5)),
  olive(put(22, 50, 1, -20, area("0 0h14v26l-4 8v12H4V34L0 26"))),
  brass(area("-52 0-66 58H66L52 0"), stack(4, 12, seam("-54 10H54")), row(8, 13, seam("-46 0v58"))),
  top(wood, 138, 56),
  red(area("-56 62H0L-30 26")),
  pale(line("-46 52h36M-38 41h18M-36 61V36M-22 61V38", 3)),
);

export const lunchBox = draw(
  handle(76, dark),
  steel(area("-56 0V48Q-56 76-30 76H30Q56 76 56 48V0"), seam("-56 46H56")),
  latches(34, 46),
  red(box(-26, 8, 52, 28, 4), box(64, 0, 26, 58, 4)),
  pale(emblem("sandwich", 0, 10, 25), box(65, 56, 24, 16, 4)),
);

export const largeFuelCan = draw(
  steel(box(14, 116, 14, 8)),
  carcass(red, 88, 116, 0, 5),
  red(stack(4, 36, box(-47, 0, 94, 7, 3))),
  brass(area("0 44 20 60 0 76-20 60")),
  dark(emblem("flame", 0, 51, 18), disc(62, 2, 22, 3)),
);

export const woodenCrate = draw(
  slats(wood, 112, 108, 6),
  brass(area("-50 4H-36L50 96v8H36L-50 14"), both(box(44, 0, 13, 108)), stack(2, 96, box(-57, 0, 114, 12))),
  dark(both(stack(2, 96, disc(50, 6, 1.8)))),
);

export const shippingCrate = draw(
  carcass(red, 210, 96),
  row(11, 10, seam("-98 6v84")),
  red(box(12, 5, 44, 86), box(56, 5, 44, 86)),
  steel(row(4, 20, rod("26 3v90", 2))),
  iron(stack(2, 90, box(-106, 0, 212, 6))),
);

export const chestBox = draw(
  legs(wood, 120, 10),
  carcass(wood, 120, 56, 8),
  wood(box(-48, 16, 96, 34, 3), area("-64 62-56 78H56L64 62")),
  brass(emblem("fleur-de-lys", -28, 22, 22), emblem("fleur-de-lys", 28, 22, 22)),
  latches(0, 58),
);

export const chest = draw(
  wood(area("-70 56Q-70 100-40 100H40Q70 100 70 56"), seam("-66 78H66")),
  slats(wood, 140, 56, 3),
  iron(both(box(40, 0, 12, 100)), box(-72, 52, 144, 8)),
  brass(both(stack(5, 19, disc(46, 10, 2)))),
  padlock(0, 36),
);

export const footlocker = draw(
  carcass(olive, 170, 56),
  carcass(olive, 174, 16, 50),
  corners(steel, 172, 66),
  latches(52, 48, steel),
  padlock(0, 30),
  pale(box(-24, 8, 48, 14)),
  dark(line("-18 15h36")),
);

export const foldingDesk = draw(
  steel(rod("-54 0 50 64M54 0-50 64", 4)),
  top(olive, 150, 64),
  at(-26, 70, carcass(olive, 80, 44), drawers(olive, 72, 4, 16, 3, 2)),
  brass(icon("old-lantern", 46, 70, 38)),
);

export const militaryBox = draw(
  handle(72, iron),
  carcass(olive, 116, 60),
  carcass(olive, 122, 14, 58),
  latches(42, 56, steel),
  pale(emblem("allied-star", 0, 10, 40)),
);

export const heavyMilitaryBox = draw(
  carcass(iron, 156, 92, 0, 8),
  olive(row(5, 28, box(-66, 6, 20, 56, 3)), box(-80, 68, 160, 18, 4)),
  latches(56, 68, steel),
  both(steel(rod("80 56h9V30H80", 4))),
  hazard(-30, 73, 5),
  padlock(0, 40),
);

export const ammunitionBox = draw(
  handle(76, steel, 24),
  carcass(olive, 104, 68),
  top(olive, 110, 68),
  steel(area("52 74h7V36l-7 6")),
  row(4, 17, put(-25, 12, 0.6, 0, weapons.cartridge(14, 50))),
);

export const heavyAmmunitionBox = draw(
  olive(area("-80 56-72 112H72L80 56")),
  dark(area("-70 60-65 104H65L70 60")),
  row(6, 23, at(-58, 30, weapons.cartridge(18, 46))),
  carcass(olive, 164, 60),
  hazard(-78, 6, 13),
  both(steel(box(44, 32, 22, 7, 3))),
  brass(emblem("heavy-bullets", 0, 22, 30)),
);

export const militaryCrate = draw(
  legs(wood, 150, 8),
  at(
    0,
    7,
    slats(olive, 186, 60, 4),
    wood(both(box(58, 0, 12, 60))),
    pale(emblem("round-star", 0, 14, 32)),
    stone(both(rod("76 42q6-26 12 0", 2.5))),
  ),
);

export const heavyMilitaryCrate = draw(
  wood(row(3, 66, box(-76, 0, 20, 8)), box(-80, 8, 160, 5)),
  carcass(olive, 150, 104, 13),
  iron(rod("-68 20 68 110M68 20-68 110", 7), both(box(64, 13, 12, 104)), stack(2, 94, box(-76, 13, 152, 11))),
  olive(disc(0, 65, 24)),
  pale(emblem("rank-3", 0, 49, 32)),
);

export const militaryDrawer = draw(
  legs(iron, 110, 8),
  carcass(olive, 116, 92, 6),
  drawers(olive, 108, 11, 18, 1, 4),
  pale(stack(4, 21, box(-46, 16, 16, 8))),
  iron(area("-4 98Q-2 126 22 126T50 98")),
  pale(emblem("round-star", 23, 104, 14)),
);

export const storageTrunk = draw(
  castors(56),
  steel(area("-70 10-78 70H78L70 10"), row(6, 22, box(-61, 18, 12, 42, 5))),
  carcass(blue, 166, 16, 68, 5),
  latches(50, 68, red),
  wood(box(-50, 84, 56, 30)),
  pale(box(-27, 100, 10, 14)),
);

export const bureau = draw(
  legs(wood, 116, 16),
  carcass(wood, 116, 50, 14),
  drawers(wood, 108, 18, 19, 1, 2),
  wood(area("-58 64V100Q-58 116-42 116H42Q58 116 58 100V64"), stack(5, 5, seam("-54 90H54"))),
  dark(box(-50, 68, 100, 20)),
  pale(row(4, 24, box(-44, 68, 14, 13))),
  top(wood, 128, 62),
);

export const cabinet = draw(
  legs(wood, 96, 26),
  carcass(wood, 100, 76, 24),
  doors(wood, 92, 28, 68),
  top(wood, 110, 100),
  blue(icon("porcelain-vase", -20, 106, 34)),
);

export const cupboardCabinet = draw(
  carcass(wood, 104, 140),
  doors(wood, 96, 4, 48),
  dark(box(-46, 64, 92, 68)),
  stack(2, 34, pale(row(3, 29, disc(-29, 79, 12), disc(-29, 79, 7))), wood(box(-48, 63, 96, 4))),
  top(wood, 116, 54),
  wood(area("-58 138Q0 162 58 138")),
);

export const dresser = draw(
  wood(both(box(34, 70, 4, 40)), disc(0, 110, 33, 38)),
  blue(disc(0, 110, 27, 32)),
  seam("-10 138 2 112-8 96M2 112l22 8"),
  legs(wood, 130, 12),
  carcass(wood, 132, 58, 10),
  drawers(wood, 126, 14, 15, 2, 3),
  top(wood, 142, 68),
  bottles(44, 74, 2, 10),
);

export const wardrobe = draw(
  legs(wood, 96, 8),
  carcass(wood, 98, 138, 6),
  drawer(wood, -44, 10, 88, 18),
  dark(box(0, 32, 45, 106)),
  red(area("6 124 22 130 38 124 40 62H6")),
  wood(box(-45, 32, 45, 106), box(-37, 40, 29, 90, 8), area("45 32 68 24V146L45 138"), area("-54 142H54L40 152H-40")),
  brass(disc(-4, 84, 2)),
);

export const bedsideDrawer = draw(
  legs(wood, 68, 16),
  carcass(wood, 70, 48, 14),
  drawers(wood, 64, 18, 19, 1, 2),
  top(wood, 80, 62),
  brass(area("-24 68-14 74V92h4V74l10-6")),
  glow(area("-34 92-24 120H0L10 92"), haze(disc(-12, 104, 36))),
  red(icon("alarm-clock", 22, 68, 22)),
);

export const hamper = draw(
  blue(disc(-12, 92, 24, 14)),
  brass(area("-36 0-46 90H46L36 0"), stack(8, 10, seam("-38 8H38")), row(5, 15, seam("-30 0v90"))),
  red(area("8 96H32V56l-10-4-2 26H8")),
  pale(rod("-28 92V66h-8", 7)),
  put(-48, 94, 1, 20, wood(box(0, 0, 98, 7, 3), box(40, 7, 18, 5, 2))),
);

export const laundryMachine = draw(
  carcass(pale, 96, 112, 0, 5),
  seam("-48 88H48"),
  steel(disc(0, 46, 33), disc(30, 100, 6), box(-40, 95, 28, 10)),
  dark(disc(0, 46, 25)),
  blue(area("-24 42Q-10 52 2 42T24 44Q20 22 0 22T-24 42")),
  ember(disc(10, 100, 2.5)),
);

export const kitchenCabinet = draw(
  steel(rod("-30 78v24q0 12 12 12t12-12", 4), box(-46, 76, 8, 10)),
  carcass(olive, 160, 72),
  at(-28, 0, doors(olive, 96, 6, 60)),
  at(50, 0, drawers(olive, 54, 6, 18, 1, 3)),
  top(pale, 172, 72),
  red(icon("teapot", 50, 78, 36)),
);

export const kitchenCupboard = draw(
  steel(row(4, 30, line("-44 44V30")), disc(-44, 16, 14), rod("-14 30V8", 2), disc(-14, 5, 5)),
  red(box(8, 14, 16, 17, 3), box(38, 14, 16, 17, 3)),
  carcass(pale, 150, 70, 42),
  dark(box(-22, 48, 44, 58)),
  bottles(-18, 48, 3),
  bottles(-12, 80, 2),
  pale(box(-22, 76, 44, 3), both(box(26, 47, 45, 60), box(33, 54, 31, 46))),
  brass(both(disc(29.5, 60, 2))),
  top(wood, 160, 112),
);

export const refrigerator = draw(
  legs(dark, 66, 5),
  carcass(pale, 74, 142, 4, 14),
  seam("-37 100H37"),
  steel(rod("-26 62V90M-26 110v16", 3.5)),
  louvres(-26, 10, 52),
  brass(put(2, 60, 1, -8, box(0, 0, 20, 24))),
  red(disc(14, 82, 3)),
);

export const oven = draw(
  carcass(pale, 104, 92),
  pale(box(-52, 96, 104, 22, 5)),
  dark(box(-38, 18, 76, 40, 5), both(box(12, 92, 32, 5)), row(4, 22, disc(-33, 82, 4.5))),
  ember(line("-30 26H30", 2), haze(box(-38, 18, 76, 40))),
  steel(rod("-36 67H36", 3), box(-46, 97, 36, 22, 3), rod("-46 114h-18", 3)),
);

export const microwaveOven = draw(
  legs(dark, 130, 5),
  carcass(steel, 140, 80, 4, 5),
  dark(box(-62, 14, 92, 60, 6), box(38, 62, 26, 12)),
  glow(haze(box(-56, 20, 80, 48, 4))),
  pale(disc(-16, 26, 26, 4), stack(3, 9, row(3, 9, box(38, 32, 7, 6))), disc(51, 18, 7)),
  spark(line("42 68h18", 3)),
);

export const desk = draw(
  both(at(56, 0, carcass(wood, 50, 66), drawers(wood, 46, 4, 17, 1, 3))),
  drawer(wood, -31, 52, 62, 14),
  top(wood, 176, 66),
  olive(icon("desk-lamp", -54, 72, 48)),
  pale(stack(4, 3, box(20, 72, 40, 3))),
);

export const fileCabinet = draw(carcass(steel, 60, 144), drawers(steel, 56, 4, 32, 1, 4), pale(stack(4, 35, box(-8, 26, 16, 6))));

export const fileDrawer = draw(
  carcass(olive, 76, 92),
  drawer(olive, -33, 4, 66, 38),
  dark(box(-33, 50, 66, 38)),
  sheets(-14, 70),
  brass(row(3, 22, box(-32, 70, 18, 12, 2))),
  drawer(olive, -41, 36, 82, 38),
  pale(box(-10, 62, 20, 7)),
);

export const documentCabinet = draw(
  carcass(iron, 116, 132),
  dark(box(-52, 44, 104, 82)),
  stack(
    2,
    42,
    times(7, (binder) => at(-50 + binder * 14, 46, [red, blue, pale][binder % 3](box(0, 0, 13, 33)), dark(disc(6.5, 9, 2.5)))),
    iron(box(-54, 42, 108, 4)),
  ),
  doors(iron, 108, 4, 36),
);

export const noteryCabinet = draw(
  legs(wood, 120, 30),
  carcass(wood, 124, 78, 28),
  drawers(wood, 118, 32, 15, 5, 4),
  top(wood, 134, 106),
  pale(icon("scroll-quill", -26, 112, 32)),
  red(icon("stamper", 30, 112, 22)),
);

export const toolsCabinet = draw(
  carcass(blue, 92, 136),
  dark(box(-40, 48, 80, 82)),
  blue(both(area("46 46 74 38V142L46 134"))),
  steel(icon("claw-hammer", -19, 92, 32), icon("spanner", 19, 92, 32), icon("hand-saw", -17, 54, 34), icon("screwdriver", 20, 54, 30)),
  drawers(blue, 84, 4, 18, 1, 2),
);

export const partsCabinet = draw(
  carcass(iron, 132, 104),
  times(20, (bin) =>
    at(
      -62 + (bin % 5) * 25,
      5 + Math.floor(bin / 5) * 25,
      dark(box(0, 0, 23, 22)),
      steel(disc(8, 13, 4), disc(16, 12, 3)),
      [brass, blue, red][bin % 3](area("1 0 0 12H23L22 0")),
    ),
  ),
  steel(icon("cog", -30, 104, 32), icon("spring", 26, 104, 26)),
);

export const toolsDrawer = draw(
  castors(44),
  carcass(red, 116, 88, 12),
  red(stack(5, 16, box(-52, 17, 104, 14))),
  steel(stack(5, 16, box(-44, 25, 88, 3)), rod("58 90h14V60", 3), icon("monkey-wrench", -20, 104, 34)),
  top(dark, 120, 99),
);

export const locker = draw(
  row(3, 42, blue(box(-63, 0, 42, 140), box(-59, 5, 34, 130)), louvres(-53, 112, 22), louvres(-53, 14, 22), steel(box(-32, 64, 4, 14))),
  dark(box(25, 5, 34, 130)),
  olive(area("30 116 42 122 54 116V64H30")),
  blue(area("59 5 78-2V142L59 135")),
  padlock(-30, 48),
);

export const schoolDesk = draw(
  iron(rod("-4 0 4 60M62 0 54 60M-64 0-58 36V84M-24 0-28 36M-62 8H60", 3.5)),
  wood(box(-64, 34, 44, 6, 2), box(-66, 58, 9, 30, 3), area("-6 54V70L66 80V54"), area("-12 68v6l82 12v-6")),
  red(icon("shiny-apple", 50, 83, 18)),
  blue(put(6, 77, 1, 8, box(0, 0, 28, 6))),
);

export const trashCan = draw(
  dark(disc(-10, 92, 24, 14)),
  steel(
    area("-34 0-42 90H42L34 0"),
    row(5, 13, box(-29, 12, 6, 64, 3)),
    box(-45, 84, 90, 7, 3),
    put(64, 38, 1, -70, disc(0, 0, 40, 7), box(-10, 6, 20, 6, 3)),
  ),
  pale(icon("fishbone", 18, 90, 28)),
  brass(icon("banana-peel", -58, 0, 28)),
);

export const fireSafetyCabinet = draw(
  carcass(red, 110, 120, 0, 4),
  dark(box(-46, 9, 92, 102)),
  red(arch(-20, 14, 28, 68)),
  pale(box(-34, 36, 28, 18)),
  steel(box(-25, 80, 10, 10), rod("-32 96-18 91h12", 3), line("-10 88Q4 70 0 44", 2)),
  put(22, 60, 0.44, 90, flipped(turn(180, weapons.axe))),
  pale(haze(area("-40 9 20 111H40L-20 9"))),
);

export const medicineCabinet = draw(
  at(-36, 0, carcass(pale, 80, 104)),
  dark(box(-70, 6, 68, 92)),
  stack(3, 31, bottles(-64, 9, 4, 15), pale(box(-70, 6, 68, 3))),
  pale(area("4 0 68-8V112L4 104")),
  red(cross(36, 52, 40)),
);

export const vendingMachine = draw(
  carcass(red, 86, 142, 0, 4),
  dark(box(-36, 38, 52, 96), box(-32, 10, 44, 16, 2), box(25, 84, 8, 14)),
  glow(haze(box(-36, 38, 52, 96))),
  stack(3, 31, bottles(-33, 43, 4, 12), steel(box(-36, 40, 52, 3))),
  glow(stack(4, 7, box(23, 104, 13, 4))),
);

export const electronicVendingMachine = draw(
  blue(area("-50 0V124L-36 142H36L50 124V0")),
  dark(box(-40, 66, 80, 56, 4), box(-30, 10, 60, 18, 3)),
  spark(
    emblem("battery-75", -20, 96, 22),
    emblem("microchip", 18, 96, 22),
    emblem("light-bulb", -20, 70, 22),
    emblem("cog", 18, 70, 22),
    line("-28 132H28", 3),
    stack(2, 9, row(3, 10, box(-38, 40, 7, 6))),
  ),
  steel(box(8, 38, 30, 18, 2)),
  dark(line("13 47h20", 2)),
);

export const victim = draw(
  stone(area("-96 0-90 62-62 76-40 50-34 0")),
  blue(rod("-24 12 16 32 44 8M-20 8H66", 13)),
  dark(box(62, 0, 12, 24, 4), box(38, 0, 22, 10, 4)),
  red(area("-50 58-22 54-8 4H-44"), rod("-34 48-22 24 0 18", 9)),
  pale(put(-30, 54, 1, -22, icon("death-skull", 0, 0, 28)), disc(4, 17, 5)),
  wood(rod("-22 40 22 62", 1.5)),
  pale(area("16 59l8 10 8-2-4-8")),
  dark(icon("raven", -72, 72, 30)),
);

export const dumpster = draw(
  castors(56),
  dark(disc(-36, 86, 24, 18), disc(6, 84, 20, 14)),
  olive(area("-72 10-80 80H80L72 10"), row(4, 36, box(-60, 18, 12, 52)), box(-84, 74, 168, 9, 2), both(box(76, 44, 12, 14))),
  iron(box(4, 83, 80, 6, 2), put(0, 86, 1, 156, box(0, 0, 82, 6, 2))),
);

export const urn = draw(
  brass(
    both(rod("20 96Q56 104 38 66", 4)),
    area("-20 0-10 12Q-62 66-18 92L-22 104H22L18 92Q62 66 10 12L20 0"),
    area("-24 104Q0 124 24 104"),
    disc(0, 118, 5),
  ),
  dark(box(-36, 52, 72, 18)),
  brass(line("-34 56h8v10h8V56h9v10h9V56h9v10h9V56h8v10h8", 1.5)),
);

export const occulticContainer = draw(
  candle(-70, 30),
  candle(68, 20),
  legs(brass, 92, 10),
  carcass(iron, 92, 52, 8),
  iron(area("-50 60-30 82H30L50 60")),
  spark(emblem("pentacle", 0, 14, 40), line("-46 60H46", 2)),
  pale(icon("death-skull", 0, 82, 22)),
);

export const largeOcculticContainer = draw(
  candle(-104, 50),
  candle(104, 44),
  places.steps(176, 2),
  carcass(iron, 150, 70, 8),
  pale(both(area("54 88Q92 92 84 128 76 104 44 100"))),
  iron(area("-82 78-60 102H60L82 78")),
  ember(emblem("all-seeing-eye", 0, 18, 52), line("-76 78H76", 2)),
  steel(both(times(8, (link) => hoop(50, 14 + link * 11, 4.5, 2)))),
);

export const sarcophagus = draw(
  brass(area("-22 0-18 14-34 96-28 130Q0 160 28 130L34 96 18 14 22 0")),
  blue(both(area("0 146Q22 144 27 126L24 94H13V128H0")), stack(5, 11, box(-15, 16, 30, 5)), box(-3, 100, 6, 12)),
  stone(disc(0, 124, 12, 14)),
  dark(both(line("3 127h6", 2)), line("-3 117h6", 1)),
  brass(rod("-28 78 14 92M28 78-14 92", 7), both(stack(4, 8, line("14 100h9", 2)))),
  red(disc(0, 74, 4)),
);

export const coffin = draw(
  at(
    30,
    0,
    dark(area("-18 0-34 104-18 142H18L34 104 18 0")),
    wood(rod("-18 1-34 104-18 142H18L34 104 18 1Z", 4)),
    pale(icon("death-skull", 6, 104, 24)),
  ),
  put(
    -6,
    0,
    1,
    8,
    wood(area("-20 0-36 104-20 142H20L36 104 20 0"), area("-14 8-28 103-15 134H15L28 103 14 8")),
    brass(box(-3, 62, 6, 56), box(-15, 96, 30, 6)),
  ),
  candle(-70, 24),
);

export const phoneBooth = draw(
  carcass(blue, 62, 140),
  glow(box(-24, 30, 48, 86)),
  iron(box(-11, 62, 24, 38, 3), rod("-17 94q-5-11 0-22", 5), line("-17 70q4-26 14-8", 1)),
  pale(stack(3, 6, row(3, 5, box(-5, 68, 3, 3)))),
  blue(box(-26, 52, 52, 3), box(-35, 138, 70, 6, 2)),
  dark(box(-24, 120, 48, 15)),
  spark(rod("-10 124q10 9 20 0", 4)),
);

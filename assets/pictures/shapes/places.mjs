// Drawings of the buildings and other places. Most stand astride x = 0.
import {
  arch, area, at, blue, both, box, brass, cross, dark, disc, draw, ember, emblem, flipped, glow, hazard, haze, hoop, icon, iron, line,
  olive, pale, put, red, rod, row, scaled, seam, spark, stack, steel, stone, times, unlined, wheel, wood,
} from "./pen.mjs";
import * as weapons from "./weapons.mjs";
import * as vehicles from "./vehicles.mjs";

/** A grid of windows centred on x = 0; a few still have a light on. */
export function windows(y, columns, floors, width = 10, height = 12, gap = 8) {
  const left = -(columns * (width + gap) - gap) / 2;
  return times(columns * floors, (index) => {
    const ink = (index * 7 + columns) % 9 === 2 ? glow : dark;
    return ink(box(left + (index % columns) * (width + gap), y + Math.floor(index / columns) * (height + gap), width, height));
  });
}
export const block = (ink, width, height) => ink(box(-width / 2, 0, width, height), box(-width / 2 - 3, height, width + 6, 5));
export const gable = (ink, y, width, height) => ink(area(`${-width / 2} ${y}L0 ${y + height} ${width / 2} ${y}`));
const door = (x = 0, width = 16, height = 28) => draw(dark(box(x - width / 2, 0, width, height)), steel(line(`${x} 1v${height - 2}`, 0.8)));
const shopWindow = (x, width, y = 9, height = 24) =>
  draw(dark(box(x, y, width, height)), pale(haze(area(`${x + 4} ${y}h7l10 ${height}h-7`))));
const awning = (y, count, ink = red) =>
  times(count, (index) => (index % 2 ? pale : ink)(area(`${(index - count / 2) * 12} ${y}q6-7 12 0v12h-12`)));
const sign = (name, x, y, size, ink = glow) =>
  draw(dark(box(x - size * 0.7, y, size * 1.4, size * 1.25, 3)), ink(emblem(name, x, y + size * 0.15, size * 0.95)));
const post = (x, height, width = 3) => iron(box(x - width / 2, 0, width, height));
export const columns = (count, step, y, height) =>
  at((-(count - 1) * step) / 2, y, pale(row(count, step, box(-4, 0, 8, height), box(-6, height - 4, 12, 4), box(-6, 0, 12, 3))));
export const steps = (width, count) => stone(times(count, (step) => box(-width / 2 + step * 6, step * 4, width - step * 12, 4)));
export const flag = (x, y, ink = red) => draw(iron(rod(`${x} ${y}v30`, 1.2)), ink(area(`${x} ${y + 30}q10 3 22-2l-5-5 5-6q-12 4-22 1`)));
export const battlements = (ink, x, width, height) =>
  ink(
    row(Math.round((width + 5) / 12), 12, box(x, height - 1, 7, 8)),
    box(x, 0, width, height),
    stack(Math.floor(height / 18), 18, seam(`${x + 4} 9h8m${width - 26} 7h9`)),
  );
export const lattice = (half, height, top = half / 2) =>
  iron(
    both(
      rod(`${half} 0 ${top} ${height}`, 3),
      times(4, (level) =>
        line(
          `${half - ((half - top) * level) / 4} ${(height * level) / 4}L${-half + ((half - top) * (level + 1)) / 4} ${(height * (level + 1)) / 4}H0`,
        ),
      ),
    ),
  );
export const fire = (x, y = 0, size = 1) =>
  put(
    x,
    y,
    size,
    0,
    glow(haze(disc(0, 12, 24))),
    wood(rod("-12 2 12 6M12 2-12 6", 3)),
    ember(area("-9 6Q-14 18-4 26q0-6 3-7 0 10 5 15Q16 16 9 6")),
    glow(unlined(area("-4 6Q-6 14 1 20 7 12 4 6"))),
  );
export const ridgeTent = (ink) =>
  draw(
    ink(area("0 56 70 52 104 0H0"), area("-38 0 0 56 38 0")),
    dark(area("-14 0 0 44 16 0")),
    wood(rod("0 54v10M70 52v8", 2)),
    pale(line("0 58-60 0M70 54 124 0", 0.7)),
  );
export const oilDrum = (x, ink = red) => ink(box(x - 9, 0, 18, 26, 2), seam(`${x - 9} 8h18m0 10h-18`));
export const crag = (ink = stone) =>
  ink(
    area("-130 0-108 40-84 50-66 92-30 104-8 124 34 112 56 84 88 72 104 34 132 0"),
    seam("-66 92-56 62-72 36M34 112 26 84 44 66M88 72 72 46 82 22M-8 124-18 92"),
  );
export const bench = (x) => at(x, 0, iron(both(rod("16 0V22", 2))), wood(box(-22, 9, 44, 3), stack(2, 5, box(-22, 15, 44, 3.5))));
export const headstone = (x, height = 30) => draw(stone(arch(x, 0, 20, height)), dark(cross(x, height - 12, 9)));
const parasol = (x, ink) => at(x, 0, post(0, 44, 2), ink(area("-24 38Q0 60 24 38")), wood(box(-12, 15, 24, 3)));
const clock = (x, y, radius = 8) => draw(pale(disc(x, y, radius)), seam(`${x} ${y + radius * 0.7}V${y}l${radius * 0.5}-2`));
const chimney = (x, height) =>
  draw(vehicles.smoke(x, height + 4), red(area(`${x - 8} 0l2 ${height}h12l2-${height}`)), pale(box(x - 6, height - 14, 12, 5)));
const pump = (x) => at(x, 0, dark(line("7 24q10-2 7-16t-7 2", 1.6)), red(box(-7, 0, 14, 32, 3)), pale(box(-4, 19, 8, 8)));
const thatchedHut = draw(
  wood(box(-28, 0, 56, 32), row(6, 8, seam("-20 0v30"))),
  dark(arch(0, 0, 16, 24)),
  brass(area("-38 26Q-16 46 0 74 16 46 38 26 0 32-38 26"), seam("0 70-18 32M0 70V32M0 70 18 32")),
);
const sandbags = (count, courses) => stone(times(courses, (course) => row(count - course, 20, box(course * 10, course * 9, 20, 9, 4.5))));

export const rubble = draw(
  iron(line("-20 50-34 84l8 6M-8 52-10 80M40 30 66 66", 2)),
  stone(area("-110 0-70 26-30 34 0 52 50 30 80 22 116 0"), put(-50, 10, 1, 32, box(0, 0, 70, 14)), put(14, 48, 1, -38, box(0, 0, 66, 13))),
  red(
    area("-86 0V52h14V42h14V28h12V0"),
    stack(5, 9, seam("-86 8h14")),
    row(3, 26, box(-30, 0, 16, 8), put(-16, 10, 1, 24, box(0, 0, 15, 7))),
  ),
  steel(put(50, 2, 1, 18, box(0, 0, 64, 7))),
);

export const junkyard = draw(
  at(96, 0, lattice(12, 120, 6)),
  iron(rod("112 112 0 136", 5), line("4 134V108"), area("-12 100q16 18 32 0")),
  put(-130, 0, 0.6, 0, vehicles.car),
  put(-30, -2, 0.58, 3, vehicles.pickup),
  put(-100, 42, 0.55, -8, vehicles.sportsCar),
  dark(stack(4, 8, box(104, 0, 30, 8, 4))),
);

export const crypt = draw(
  block(stone, 90, 66),
  gable(stone, 71, 108, 30),
  stone(cross(0, 110, 22)),
  dark(arch(0, 8, 34, 50)),
  iron(row(4, 7, line("-10 8v42"))),
  columns(2, 66, 8, 58),
  steps(120, 2),
  pale(emblem("death-skull", 0, 75, 16)),
  headstone(-84),
  headstone(86, 24),
);

export const shoppingMall = draw(
  block(stone, 260, 54),
  blue(arch(0, 0, 84, 100), row(5, 14, seam("-28 0V84")), stack(4, 18, seam("-42 20h84"))),
  both(shopWindow(52, 32), shopWindow(90, 32), red(box(46, 40, 84, 6))),
  door(0, 30),
  sign("shopping-bag", -92, 60, 28),
  flag(100, 59),
  flag(70, 59, brass),
);

export const miniMarket = draw(
  block(olive, 110, 58),
  shopWindow(-46, 54),
  door(30),
  awning(38, 10),
  sign("basket", 0, 63, 22),
  wood(box(-44, 0, 24, 11), box(-16, 0, 24, 11)),
  blue(box(60, 0, 22, 30, 2)),
);

export const superMarket = draw(
  block(pale, 220, 52),
  red(box(-110, 40, 220, 9), area("-44 52V76L0 88 44 76V52")),
  pale(emblem("shopping-cart", 0, 54, 26)),
  both(shopWindow(24, 38), shopWindow(66, 38)),
  door(0, 34, 32),
  steel(icon("shopping-cart", -128, 0, 24), icon("shopping-cart", 126, 0, 24)),
);

export const gunStore = draw(
  block(wood, 130, 60),
  both(shopWindow(18, 38, 12, 28), steel(row(5, 7, line("23 12v28")))),
  door(0, 18, 36),
  pale(box(-60, 65, 120, 40, 3)),
  put(-12, 88, 0.46, 0, weapons.assaultRifle),
);

export const gasStation = draw(
  at(70, 0, block(pale, 70, 46), shopWindow(-28, 32), door(18, 14)),
  post(-70, 60, 5),
  post(10, 60, 5),
  pale(box(-92, 58, 128, 12, 2)),
  red(box(-92, 62, 128, 4)),
  pump(-46),
  pump(-16),
  post(-116, 84),
  sign("drop", -116, 80, 22, ember),
);

export const electronicShop = draw(
  steel(rod("40 66v34M28 96h24M31 88h18", 1.5)),
  block(blue, 136, 62),
  dark(box(-60, 8, 82, 42)),
  stack(2, 20, row(3, 26, steel(box(-56, 10, 22, 17, 2)), spark(box(-53, 13, 14, 11, 3)))),
  door(44, 20, 38),
  sign("electric", -24, 67, 26),
);

export const policeStation = draw(
  block(stone, 170, 66),
  block(blue, 60, 92),
  both(at(58, 0, windows(12, 2, 2, 12, 16, 10))),
  brass(icon("law-star", 0, 52, 34)),
  door(0, 24, 38),
  steps(60, 2),
  both(post(22, 40, 2), spark(disc(22, 43, 4))),
  flag(70, 71, blue),
  put(88, 0, 0.34, 0, vehicles.policeCar),
);

export const fireStation = draw(
  at(76, 0, block(red, 36, 112), gable(iron, 117, 46, 16), dark(arch(0, 84, 18, 24)), brass(icon("ringing-bell", 0, 86, 15))),
  at(
    -18,
    0,
    block(red, 152, 72),
    both(pale(arch(36, 0, 54, 52)), dark(arch(36, 0, 46, 48)), steel(stack(4, 6, line("15 20h42", 2)))),
    glow(emblem("flame", 0, 50, 20)),
  ),
);

export const clinic = draw(
  block(pale, 130, 48),
  blue(box(-65, 40, 130, 5)),
  both(shopWindow(22, 32, 14, 18)),
  door(0, 20, 32),
  pale(disc(0, 66, 20)),
  red(cross(0, 66, 26)),
  bench(92),
);

export const pharmacy = draw(
  block(stone, 104, 92),
  windows(64, 4, 1, 14, 18),
  shopWindow(-44, 56),
  door(32),
  awning(38, 9, olive),
  pale(row(4, 12, box(-39, 10, 7, 12, 2))),
  iron(rod("52 84h34", 2)),
  spark(cross(74, 66, 30)),
  put(0, 108, 1, 14, red(box(-24, -9, 48, 18, 9)), pale(area("0-9h15a9 9 0 0 1 0 18H0"))),
);

export const hospital = draw(
  block(stone, 230, 64),
  both(at(78, 0, windows(10, 4, 3, 9, 10, 7))),
  block(pale, 84, 122),
  windows(36, 4, 3, 11, 10, 7),
  red(cross(0, 104, 28), box(-30, 24, 60, 5)),
  door(0, 34, 24),
);

export const school = draw(
  block(red, 200, 50),
  iron(area("-106 54-92 72H92l14-18")),
  block(red, 46, 84),
  gable(iron, 89, 58, 24),
  clock(0, 68, 11),
  both(at(62, 0, windows(16, 3, 1, 14, 22))),
  dark(arch(0, 0, 22, 38)),
  steps(50, 2),
  post(-124, 56, 2),
  flag(-124, 56),
  iron(rod("112 0 122 38h24l10-38", 2), line("129 38V12h10V38", 1)),
);

export const bank = draw(
  block(stone, 150, 76),
  dark(box(-64, 12, 128, 60)),
  columns(6, 25, 12, 64),
  steps(176, 3),
  gable(stone, 81, 168, 36),
  glow(disc(0, 95, 10)),
  dark(emblem("two-coins", 0, 89, 13)),
  steel(disc(0, 30, 8)),
);

export const diner = draw(
  steel(box(-100, 0, 180, 54, 16)),
  red(box(-100, 10, 180, 9)),
  glow(row(6, 22, box(-88, 24, 18, 18, 3))),
  door(58, 16, 42),
  ember(line("-90 49H70", 2)),
  post(-20, 62),
  post(0, 62),
  brass(icon("hamburger", -10, 58, 44)),
  post(104, 70),
  sign("knife-fork", 104, 64, 22, spark),
);

export const driveIn = draw(
  both(at(52, 0, lattice(10, 44, 10))),
  iron(box(-88, 40, 176, 92)),
  pale(area("-83 45V127H83V76L68 66 72 56 56 45")),
  dark(emblem("film-projector", 0, 58, 56)),
  put(-124, 0, 0.46, 0, vehicles.car),
  put(128, 0, 0.46, 0, flipped(vehicles.stationWagon)),
);

export const bar = draw(
  block(red, 120, 60),
  glow(box(-50, 20, 40, 20)),
  dark(row(3, 12, area("-45 20v10l2 2v5h2v-5l2-2V20"))),
  door(26, 20, 38),
  iron(box(8, 40, 36, 4)),
  sign("martini", -14, 65, 36, spark),
  oilDrum(74, wood),
);

export const saloon = draw(
  wood(area("-70 0V92h26v12h18q26 20 52 0h18V92H70V0"), stack(10, 9, seam("-70 8H70"))),
  windows(62, 4, 1, 14, 20, 16),
  dark(box(-14, 0, 28, 40)),
  brass(both(area("1 10V26Q8 34 14 32V10"))),
  both(shopWindow(28, 26, 14, 20), wood(box(76, 0, 4, 48))),
  red(area("-86 46-74 56H74l12-10")),
  pale(icon("desert-skull", 0, 88, 22)),
  oilDrum(96, wood),
);

export const cafee = draw(
  block(wood, 100, 54),
  shopWindow(-42, 50),
  door(28),
  awning(36, 9, blue),
  pale(hoop(22, 78, 7, 3), area("-20 90Q-20 62 0 62T20 90"), disc(0, 61, 26, 3), line("-6 95q-5 6 0 10t0 9M6 95q-5 6 0 10t0 9", 2)),
  parasol(-82, red),
  parasol(82, blue),
);

export const restingSpot = draw(
  wood(emblem("dead-wood", -84, 0, 104), both(box(40, 0, 5, 58))),
  red(area("-56 56-30 76H30L56 56")),
  wood(rod("-20 0-8 24M20 0 8 24", 3), box(-24, 23, 48, 4), box(-32, 11, 64, 3)),
  oilDrum(64, olive),
  post(96, 50),
  sign("pine-tree", 96, 46, 17, pale),
);

export const cinema = draw(
  stone(area("-76 0V80h30V96h26v16h40V96H46V80H76V0")),
  brass(icon("film-spool", 0, 68, 38)),
  red(area("-84 64H84L74 38H-74")),
  pale(box(-62, 44, 124, 14)),
  glow(row(16, 10, disc(-75, 61, 1.8))),
  both(door(18, 24, 32), blue(box(46, 8, 20, 25)), pale(emblem("star-medal", 56, 12, 16))),
);

export const shack = draw(
  iron(rod("30 56V84h8", 5)),
  wood(area("-52 0-48 62 50 52 54 0"), row(9, 11, seam("-42 0 -40 54"))),
  steel(area("-62 60-58 72 62 58 60 50"), put(20, 4, 1, 6, box(0, 0, 26, 18))),
  door(-22, 20, 42),
  shopWindow(14, 22, 26, 16),
  wood(rod("10 28 40 40", 3)),
  oilDrum(68),
);

export const house = draw(
  red(box(26, 60, 12, 34)),
  block(pale, 104, 48),
  gable(red, 50, 130, 44),
  dark(disc(0, 67, 7)),
  both(shopWindow(20, 22, 16, 20)),
  door(0, 18, 34),
  both(pale(rod("54 10h48", 2), row(5, 10, area("58 0V18l3 4 3-4V0")))),
);

export const mansion = draw(
  block(stone, 200, 66),
  iron(area("-104 70-92 92H92l12-22")),
  both(at(84, 0, block(stone, 40, 90), gable(iron, 95, 50, 36), windows(12, 2, 3, 9, 17, 7)), at(46, 0, windows(12, 1, 2, 12, 18, 10))),
  dark(box(-28, 0, 56, 66)),
  columns(4, 18, 8, 58),
  gable(pale, 66, 76, 34),
  glow(disc(0, 79, 6)),
  steps(84, 2),
);

export const apartmentBuilding = draw(
  red(area("-56 0V140H10l8-12 14 4 6-18 18-4V0")),
  windows(28, 5, 4, 11, 13, 9),
  at(-22, 0, windows(116, 3, 1, 11, 13, 9)),
  door(0, 20, 22),
  iron(stack(4, 22, line("56 24h18v8H56M72 24 58 46", 1.5))),
  at(-88, 0, block(stone, 62, 84), windows(10, 3, 4, 9, 10, 8)),
);

export const hotel = draw(
  block(stone, 150, 44),
  block(stone, 100, 112),
  windows(42, 5, 4, 9, 10, 7),
  both(shopWindow(44, 24)),
  glow(box(-13, 0, 26, 26)),
  red(area("-30 26Q0 46 30 26")),
  glow(row(3, 22, emblem("round-star", -22, 120, 18))),
  sign("bed", 70, 70, 26, ember),
);

export const motel = draw(
  at(20, 0, block(pale, 190, 38), blue(area("-104 38-94 52H94l10-14")), row(4, 46, red(box(-88, 0, 14, 28)), shopWindow(-70, 18, 13, 14))),
  post(-108, 80, 4),
  sign("bed", -108, 72, 32, spark),
  ember(area("-130 66h34v5l14-9-14-9v5h-34")),
);

export const trench = draw(
  dark(box(-40, 0, 80, 34)),
  wood(row(3, 26, box(-30, 0, 8, 40)), rod("10 0 18 58M26 0 34 58M12 14h16M14 28h16M16 42h16", 2)),
  both(
    wood(rod("70 30 96 70M96 30 70 70M112 10l22 40M134 10l-22 40", 3)),
    steel(row(6, 11, line("66 52a7 7 0 1 1 1 1", 1))),
    at(36, 0, sandbags(5, 4)),
  ),
  olive(area("-84 36q14 22 28 0")),
);

export const prison = draw(
  block(stone, 130, 90),
  windows(60, 5, 1, 12, 16, 10),
  steel(row(5, 22, line("-46 60v16m4 0V60", 1))),
  block(iron, 230, 44),
  steel(row(22, 10, line("-105 50a6 6 0 1 1 1 0", 0.8))),
  both(at(110, 0, block(stone, 24, 84), glow(box(-14, 89, 28, 12)), gable(iron, 101, 42, 13))),
  dark(arch(0, 0, 40, 40)),
  steel(row(5, 7, line("-14 0v34", 2))),
  glow(haze(area("-100 96 20 0H-50"))),
);

export const farm = draw(
  steel(arch(74, 0, 38, 112), stack(6, 15, seam("55 12h38"))),
  red(area("-56 0V52L-38 82 0 98 38 82 56 52V0")),
  iron(rod("-60 48-39 84 0 100 39 84 60 48", 4)),
  dark(box(-9, 60, 18, 18)),
  pale(both(line("0 1H26V44H0V1L26 44M26 1 0 44", 2))),
  steel(icon("windpump", -106, 0, 104)),
  brass(disc(112, 12, 12), disc(112, 12, 6)),
);

export const factory = draw(
  chimney(66, 120),
  chimney(96, 100),
  iron(area("-120 0V54l42 26V54l42 26V54L6 80V54H120V0")),
  windows(28, 10, 1, 14, 16),
  door(-70, 34, 22),
  steel(rod("20 0V18H130V0", 5)),
);

export const oilRig = draw(
  iron(row(4, 44, box(-70, 0, 9, 48)), row(3, 44, line("-62 4l36 40m0-40-36 40", 2))),
  at(-20, 54, lattice(20, 86, 4)),
  brass(box(-86, 46, 172, 9), rod("60 56 110 98", 3)),
  iron(line("110 98V70"), rod("-76 56-102 92", 2)),
  pale(box(14, 55, 44, 24)),
  at(36, 0, windows(63, 3, 1, 7, 8, 5)),
  fire(-103, 88, 0.7),
);

export const airPort = draw(
  at(-56, 0, block(red, 110, 26), blue(row(5, 20, box(-49, 8, 18, 14)))),
  at(
    -70,
    31,
    block(pale, 22, 56),
    at(0, -30, spark(area("-16 90-22 108H22L16 90")), iron(box(-25, 108, 50, 6), line("0 114v16M-7 90v18M7 90v18"))),
  ),
  put(10, 0, 0.6, 0, vehicles.airliner),
  post(-20, 64, 2),
  red(area("-20 64l24-6v-5l-24-1")),
);

export const watchTower = draw(
  lattice(32, 92, 20),
  wood(box(-30, 90, 60, 20), both(box(25, 110, 4, 18)), row(5, 10, seam("-20 90v20"))),
  gable(red, 127, 80, 20),
  glow(disc(18, 117, 5), haze(area("18 117 130 80V126"))),
  iron(line("-4 0V90M4 0V90", 1), stack(12, 7, line("-4 6h8", 1))),
);

export const tent = draw(ridgeTent(olive));

export const camp = draw(
  put(-84, 0, 0.8, 0, flipped(ridgeTent(stone))),
  put(76, 0, 0.7, 0, ridgeTent(red)),
  fire(0, 0, 1.2),
  iron(rod("-22 0 0 58 22 0", 1.5), line("0 58V46"), area("-8 46q8-14 16 0")),
  flag(76, 44, pale),
);

export const busStation = draw(
  at(-76, 0, block(stone, 76, 70), clock(0, 54, 10), door(0, 30, 32)),
  row(3, 62, post(-6, 56, 4)),
  blue(area("-38 54H134l6 10H-38")),
  put(-26, 0, 0.6, 0, vehicles.bus),
  sign("bus", -76, 75, 22),
);

export const busStop = draw(
  blue(haze(box(-44, 6, 88, 50))),
  post(-44, 58),
  post(44, 58),
  red(area("-52 56Q0 72 52 56")),
  pale(box(18, 18, 22, 32)),
  bench(-12),
  post(74, 70),
  brass(disc(74, 76, 16)),
  dark(emblem("bus", 74, 66, 22)),
);

export const railwayStation = draw(
  block(red, 150, 52),
  iron(area("-82 56-68 74H68l14-18")),
  block(stone, 36, 92),
  gable(iron, 97, 46, 22),
  clock(0, 78, 11),
  dark(row(5, 28, arch(-56, 8, 16, 32))),
  stone(box(-120, 0, 240, 8)),
  wood(row(17, 16, box(-132, -9, 9, 4))),
  steel(box(-136, -5, 272, 3)),
  post(106, 80),
  red(put(106, 72, 1, 24, box(0, 0, 26, 6))),
  ember(disc(106, 62, 4)),
  at(0, 8, bench(-98)),
);

export const trash = draw(
  iron(area("-96 0-60 30-20 52 24 46 64 22 100 0")),
  dark(icon("swap-bag", -50, 0, 48)),
  olive(icon("swap-bag", -4, 26, 46)),
  put(50, 8, 1, -24, steel(icon("trash-can", 0, 0, 52))),
  wheel(-10, 15),
  pale(icon("fishbone", -84, 0, 24)),
  red(box(18, 0, 14, 9, 2)),
  brass(box(82, 0, 9, 14, 2)),
  dark(disc(-30, 78, 1.5), disc(24, 86, 1.5), disc(-44, 64, 1.5)),
);

export const ruins = draw(
  stone(area("-110 0V96l14 8 8-18 16 4 6-26 18-6 6-30 22-8V0"), area("20 0V34l14 8 4 30 16 4 8 30 18-10 14 14V0")),
  dark(stack(2, 36, arch(-92, 14, 14, 26), arch(76, 14, 14, 26)), arch(-64, 14, 14, 26), arch(50, 14, 14, 26)),
  iron(line("-70 88l8 16M54 76l-8 18M-48 58l12 10")),
  red(area("-40 0-16 16 4 10 18 20 44 0")),
);

export const tomb = draw(
  stone(area("-96 0-80 84H80L96 0"), area("-84 84-90 96H90L84 84")),
  brass(area("-32 0-27 64H27L32 0"), emblem("winged-emblem", 0, 66, 30)),
  dark(box(-16, 0, 32, 52)),
  both(iron(icon("anubis", 58, 22, 44)), stone(box(40, 0, 38, 22)), at(116, 0, stone(area("-8 0-5 76 0 86 5 76 8 0")))),
);

export const huts = draw(put(-82, 0, 0.85, 0, thatchedHut), put(86, 0, 0.95, 0, thatchedHut), scaled(1.3, thatchedHut), fire(-46, 0, 0.6));

export const forum = draw(
  steps(250, 3),
  at(-52, 0, columns(5, 26, 12, 76)),
  stone(area("-114 88H12l-6 12H-114"), area("-114 100-50 126l8-12 10-2 4-12")),
  pale(area("34 12V62l8-8V12"), area("62 12V36l8 6V12"), box(78, 12, 26, 8, 2)),
  at(108, 0, columns(1, 0, 12, 76)),
);

export const cave = draw(
  crag(),
  dark(area("-46 0-40 36-24 60-18 46-10 68 2 52 10 68 20 48 28 56 44 26 50 0")),
  glow(both(disc(6, 24, 2.5, 1.3))),
  stone(area("-70 0l8 14 14-2 6-12")),
);

export const dome = draw(
  blue(area("-104 8A104 104 0 0 0 104 8"), both(seam("0 112Q70 90 74 8M0 112Q34 80 36 8")), seam("0 112V8M-98 42H98M-80 74H80M-48 99H48")),
  dark(area("36 42H69L56 74H27")),
  glow(area("-33 42H0V74H-26")),
  stone(box(-112, 0, 224, 10), arch(0, 0, 44, 38)),
  dark(arch(0, 0, 26, 28)),
);

export const graveyard = draw(
  iron(rod("-130 26H130", 1.5), row(27, 10, line("-130 0v34", 1.5))),
  wood(emblem("dead-wood", 70, 0, 110)),
  stone(box(-26, 0, 32, 10), box(-15, 10, 10, 70), box(-32, 52, 44, 10)),
  headstone(-100, 38),
  put(-62, -2, 1.2, 8, headstone(0)),
  headstone(34, 36),
  put(108, -2, 1, -12, headstone(0, 40)),
  dark(icon("raven", -10, 79, 20)),
);

export const manhole = draw(
  stone(disc(0, 20, 76, 22)),
  dark(disc(0, 22, 62, 16)),
  spark(haze(area("-50 22-70 96H50L46 22"))),
  steel(rod("-26 16V52q0 8-8 8M-2 12V52q0 8-8 8M-26 24H-2M-26 38H-2", 3)),
  put(72, 34, 1, -36, iron(disc(0, 0, 46, 27), disc(0, 0, 36, 20), row(5, 12, seam("-24-13v26")))),
  red(icon("traffic-cone", -100, 0, 50)),
);

export const lair = draw(
  iron(area("-120 0Q-90 90 0 96T120 0")),
  dark(arch(0, 0, 96, 72)),
  pale(
    both(area("50 0Q84 50 36 100 66 50 38 0"), area("80 0Q108 34 78 70 94 34 70 0")),
    icon("animal-skull", 0, 72, 40),
    icon("crossed-bones", -20, 0, 18),
    icon("death-skull", 24, 0, 16),
  ),
  ember(both(area("6 36 22 43 18 34"))),
);

export const powerPlant = draw(
  row(2, 80, at(-70, 0, vehicles.smoke(0, 108), stone(area("-40 0Q-16 60-26 104H26Q16 60 40 0")), red(box(-24, 88, 48, 6)))),
  brass(disc(10, 48, 16)),
  dark(emblem("radioactive", 10, 35, 27)),
  at(88, 0, steel(arch(0, 0, 52, 66)), block(iron, 80, 28), windows(10, 4, 1, 9, 9)),
);

export const church = draw(
  at(30, 0, block(pale, 110, 48), iron(area("-58 52V80H44L62 52")), glow(row(3, 28, arch(-20, 14, 12, 26)))),
  at(
    -44,
    0,
    block(pale, 44, 94),
    gable(iron, 99, 52, 36),
    brass(box(-1.5, 133, 3, 20), box(-7, 143, 14, 3)),
    dark(arch(0, 0, 22, 36), arch(0, 66, 16, 22)),
    blue(disc(0, 51, 8)),
  ),
);

export const temple = draw(
  times(3, (tier) =>
    put(
      0,
      8 + tier * (42 - tier * 3),
      1 - tier * 0.22,
      0,
      red(box(-52, 0, 104, 30)),
      dark(row(3, 30, box(-39, 0, 18, 22))),
      iron(area("-88 36Q-70 22-56 26H56Q70 22 88 36 56 34 40 46H-40Q-56 34-88 36")),
    ),
  ),
  brass(rod("0 104v22", 3)),
  steps(160, 2),
  both(stone(box(98, 0, 8, 22)), glow(box(96, 22, 12, 10)), at(102, 0, gable(iron, 32, 24, 9))),
);

export const bunkerComplex = draw(
  steel(icon("radar-dish", 54, 44, 56)),
  iron(line("-60 40v64m-8-12h16m-13-8h10")),
  both(at(88, 0, stone(area("-40 0Q-40 40 0 40T40 0")), dark(box(-20, 20, 40, 6)))),
  stone(area("-66 0-50 54H50L66 0")),
  iron(box(-26, 0, 52, 36), seam("0 0v36")),
  hazard(-30, 38, 5, 7),
  at(-140, 0, sandbags(3, 2)),
);

export const castle = draw(
  battlements(stone, -28, 55, 108),
  flag(0, 114),
  battlements(stone, -80, 163, 56),
  both(battlements(stone, 70, 43, 88), dark(arch(91, 54, 8, 18))),
  glow(arch(0, 76, 10, 20)),
  dark(arch(0, 0, 38, 44)),
  iron(row(5, 7, line("-14 14v24", 1.5))),
);

export const mine = draw(
  crag(wood),
  dark(box(-32, 0, 64, 58)),
  brass(both(box(30, 0, 9, 60), rod("32 42 16 58", 4)), box(-46, 58, 92, 10)),
  glow(disc(0, 48, 4), haze(disc(0, 48, 14))),
  steel(box(-20, -2, 150, 3), icon("mine-wagon", 84, 1, 46)),
);

export const dwelling = draw(
  at(-14, 44, block(stone, 84, 40), windows(16, 3, 1, 9, 11, 14)),
  block(stone, 170, 42),
  wood(row(9, 18, disc(-72, 35, 2.5)), rod("44 0 50 66M58 0 62 66M45 12h14M46 24h14M47 36h14M48 48h13", 1.8)),
  dark(arch(-20, 0, 20, 28)),
  glow(box(-64, 14, 13, 12)),
  blue(area("-2 28h34l6-10H-6")),
  red(icon("amphora", -98, 0, 24)),
);

export const sanctuary = draw(
  glow(haze(disc(0, 52, 54))),
  pale(area("-52 80Q-50 124 0 126T52 80"), box(-58, 74, 116, 8)),
  brass(rod("0 126v10", 2), hoop(0, 142, 6)),
  columns(4, 32, 12, 62),
  steps(150, 3),
  stone(box(-8, 12, 16, 14)),
  fire(0, 24, 0.9),
  both(olive(icon("palm-tree", 96, 0, 84))),
);

export const toilet = draw(
  wood(area("-30 0V92L30 100V0"), box(-21, 3, 42, 78), row(4, 8.4, seam("-12.6 3v78"))),
  steel(area("-38 88v7l76 11v-7")),
  dark(area("4 72A9 9 0 1 1 4 54 11 11 0 0 0 4 72"), stack(2, 46, box(-23, 16, 12, 4))),
  brass(disc(15, 40, 2)),
  pale(area("40 0h34l-4 3H46"), disc(42, 7, 7)),
  dark(disc(42, 7, 2.5)),
);

export const tunnelComplex = draw(
  scaled(1.1, crag(iron)),
  stone(box(-104, 0, 208, 62), arch(0, 0, 90, 88)),
  dark(arch(0, 0, 70, 76), both(arch(74, 0, 42, 50))),
  iron(line("-22 0V36a1 1 0 0 0 44 0V0M-11 0V28a1 1 0 0 0 22 0V0")),
  glow(disc(0, 66, 3), disc(0, 50, 2), both(disc(74, 42, 2.5))),
  both(hazard(54, 53, 4, 6)),
);

export const fort = draw(
  at(0, 44, block(wood, 50, 44), gable(red, 49, 68, 20), windows(22, 3, 1, 8, 10)),
  flag(0, 112, blue),
  wood(row(21, 10, area("-105 0V48l5 9 5-9V0")), box(-105, 34, 210, 4)),
  both(at(104, 0, block(wood, 34, 76), dark(box(-11, 58, 22, 10)), gable(iron, 81, 48, 16))),
  dark(box(-18, 0, 36, 33)),
);

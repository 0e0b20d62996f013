// Drawings of the vehicles, aircraft and boats. All face right.
import {
  arch, area, at, blue, both, box, brass, cross, dark, disc, draw, ember, emblem, glow, haze, hoop, iron, line, olive, pale, put, red,
  ring, rod, row, seam, spark, stack, steel, sunk, times, wheel, wood,
} from "./pen.mjs";

const wheels = (radius, ...places) => draw(places.map((x) => dark(arch(x, radius * 0.7, radius * 2.4, radius * 1.5)) + wheel(x, radius)));
const panes = (x, y, count, width, height, gap = 4) => dark(row(count, width + gap, box(x, y, width, height, 2)));
const bumpers = (length, y = 10) =>
  draw(steel(box(-4, y, 14, 6, 2), box(length - 10, y, 14, 6, 2)), glow(box(length - 4, y + 11, 4, 6, 1)), ember(box(0, y + 12, 3, 6)));
const saloon = (ink) =>
  draw(
    ink(area("0 12V36L36 39 56 62h56l20-23 48-5V12"), seam("86 38V14M130 38V16M92 33h7")),
    dark(area("45 40 59 58H83V40"), area("88 40V58h22l15-18")),
    bumpers(180),
    wheels(14, 36, 146),
  );
const lorryCab = (x, ink) =>
  at(
    x,
    0,
    ink(area("0 14V78H34L44 52 74 48V14"), seam("40 50V20M6 44h8")),
    dark(area("7 52V72H30l8-20")),
    steel(box(70, 18, 6, 28), box(62, 11, 18, 7, 2)),
    glow(box(72, 34, 5, 6)),
  );
const lorry = (length, ink, ...load) =>
  draw(iron(box(0, 14, length + 10, 10)), ...load, lorryCab(length, ink), wheels(15, 26, 60, length + 46));
const vanBody = (ink, height = 76) =>
  draw(
    ink(area(`0 13V${height - 6}q0 6 8 6H124L146 46 168 40V13`), seam(`108 ${height - 6}V16`)),
    dark(area(`113 47V${height - 7}h9L139 47`)),
    bumpers(168),
  );
const coach = (ink, length, height) =>
  draw(ink(box(0, 12, length, height, 9)), bumpers(length), dark(box(length - 26, 16, 18, 52, 2)), steel(line(`${length - 17} 17v50`)));
const tracks = (length, count) =>
  draw(dark(box(0, 0, length, 32, 16)), steel(row(count, (length - 32) / (count - 1), disc(16, 16, 11), iron(disc(16, 16, 4)))));
const propeller = (x, y, reach = 24) =>
  iron(disc(x, y + reach / 2, 2.5, reach / 2), disc(x, y - reach / 2, 2.5, reach / 2), area(`${x - 2} ${y + 5}l10-5-10-5`));
const gear = (x, y) => draw(steel(rod(`${x} 6V${y}`, 2.5)), wheel(x, 7));
const rotor = (x, y, reach) =>
  iron(box(x - 3, y - 14, 6, 16), rod(`${x - reach} ${y - 9}Q${x} ${y + 9} ${x + reach} ${y - 9}`, 3), disc(x, y + 1, 8, 3));
const tailRotor = (x, y) => put(x, y, 1, 30, steel(ring(4, box(-1.5, 0, 3, 16)), disc(0, 0, 3)));
const skids = (x) => at(x, 0, iron(rod("0 2H74q8 0 11 7M18 2l5 16M58 2l-4 16", 2.5)));
const portholes = (x, y, count, step = 10) => dark(row(count, step, disc(x, y, 2.6, 3.2)));
const drift = (x, width, height = 12) => wood(area(`${x} 0q${width * 0.3} ${height * 2} ${width * 0.55} ${height * 0.6}T${x + width} 0`));
const rails = (length) => draw(wood(row(Math.floor(length / 16), 16, box(-12, -7, 9, 4))), steel(box(-18, -3, length + 8, 3)));
const jetTail = (ink) => ink(area("8 48-6 96H12L54 52"));
export const smoke = (x, y) => dark(haze(times(7, (puff) => disc(x + puff * puff * 0.9, y + puff * 8, 6 + puff * 2.4))));

export const car = draw(saloon(blue));

export const stationWagon = draw(
  steel(rod("14 64v5H96v-5", 2)),
  red(box(22, 70, 34, 13, 2)),
  olive(box(58, 70, 28, 9, 4)),
  pale(area("0 12V38L8 64H118l20-25 52-5V12")),
  wood(box(6, 20, 174, 13, 3)),
  panes(14, 41, 3, 28, 18),
  dark(area("110 41V59h6l14-18")),
  bumpers(190),
  wheels(14, 38, 154),
);

export const sportsCar = draw(
  red(area("0 10V34L40 38Q76 62 110 48L130 36Q176 32 192 18V10"), area("8 34 2 46H-6v4H22L16 36"), seam("76 36V14h46l6 20")),
  dark(area("58 38Q84 56 108 45l12-8"), area("56 18 70 18V30H60")),
  pale(line("84 24H186", 3)),
  glow(area("172 27l12-5-12-1")),
  wheels(14, 34, 150),
);

export const pickup = draw(
  wheel(30, 15, 48),
  blue(box(48, 40, 22, 26, 3)),
  red(area("0 16V46H80V74h38l14-26 48-4V16"), seam("80 46V18M130 46V20M0 40H80")),
  dark(area("87 49V69h28l10-20")),
  bumpers(180, 14),
  wheels(17, 38, 146),
);

export const tankerTruck = draw(
  lorry(
    160,
    red,
    steel(row(2, 70, box(32, 78, 20, 8)), box(0, 25, 156, 56, 26), row(2, 90, box(30, 25, 5, 56))),
    ember(emblem("flame", 78, 38, 30)),
  ),
);

export const iceCreamTruck = draw(
  put(30, 92, 1, -78, wood(area("-12 34 0-14 12 34")), pale(disc(0, 42, 15)), red(disc(0, 59, 5))),
  steel(box(54, 76, 5, 14)),
  vanBody(pale),
  red(box(0, 22, 108, 10)),
  dark(box(22, 38, 70, 26)),
  red(row(4, 20, area("17 58q5-6 10 0v12H17"))),
  wheels(14, 34, 136),
);

export const truck = draw(lorry(150, blue, steel(box(0, 24, 146, 74, 2), row(11, 12, seam("13 28v66")), box(150, 60, 5, 38))));

export const van = draw(
  vanBody(blue),
  brass(area("0 32H60L84 50h24v8H80L56 40H0")),
  dark(disc(22, 58, 8)),
  seam("56 18V70"),
  wheels(14, 34, 136),
);

export const rv = draw(
  steel(box(60, 90, 34, 8, 2)),
  pale(area("0 13V90H178q14-4 10-20H164L180 46 204 40V13"), box(100, 16, 24, 58, 2)),
  wood(box(0, 34, 100, 8)),
  panes(14, 52, 2, 34, 22, 8),
  panes(105, 52, 1, 14, 16),
  dark(area("142 47V68h18l13-21")),
  steel(rod("-5 24V92", 2)),
  bumpers(204),
  wheels(14, 48, 170),
);

export const camper = draw(
  iron(rod("130 17h44V2", 3)),
  steel(box(56, 86, 24, 6), area("4 14Q-10 88 50 88H90Q150 88 142 14"), box(92, 17, 26, 56, 8)),
  blue(box(2, 32, 88, 9)),
  panes(22, 50, 2, 26, 20),
  dark(disc(105, 59, 7)),
  wheels(14, 58),
);

export const bus = draw(coach(blue, 230, 66), panes(10, 46, 7, 23, 23), pale(box(0, 34, 202, 6)), wheels(15, 48, 174));

export const doubleDeckerBus = draw(
  coach(red, 200, 108),
  panes(10, 44, 6, 23, 22),
  panes(10, 88, 7, 22, 22),
  pale(box(0, 73, 200, 7)),
  wheels(15, 42, 148),
);

export const schoolBus = draw(
  brass(area("0 13V70q0 8 10 8H176l8-30 36-4V13")),
  panes(10, 49, 7, 19, 20),
  dark(line("2 42H180M2 35H180M2 28H170", 2)),
  red(disc(150, 35, 8)),
  ember(box(166, 78, 8, 4), box(6, 78, 8, 4)),
  bumpers(220),
  wheels(15, 50, 194),
);

export const policeCar = draw(
  saloon(iron),
  pale(box(60, 14, 68, 24)),
  dark(emblem("law-star", 94, 16, 20)),
  ember(box(70, 62, 14, 8, 3), haze(disc(74, 67, 20))),
  spark(box(84, 62, 14, 8, 3), haze(disc(94, 67, 20))),
);

export const fireTruck = draw(
  lorry(
    150,
    red,
    red(box(0, 22, 148, 48, 3)),
    steel(row(2, 36, box(8, 38, 30, 26), stack(4, 5, seam("8 44h30"))), box(14, 70, 24, 10)),
    pale(hoop(112, 48, 14, 4), hoop(112, 48, 6, 4)),
  ),
  put(6, 78, 1, 7, steel(row(14, 13, rod("6 0v11", 2)), rod("0 0H186M0 11H186", 2.5))),
  ember(box(168, 78, 10, 6, 2)),
);

export const ambulance = draw(
  vanBody(pale, 70),
  pale(box(0, 14, 108, 72, 4)),
  red(box(0, 26, 166, 6), cross(54, 59, 36)),
  ember(box(92, 86, 13, 7, 3)),
  wheels(14, 34, 136),
);

export const airplane = draw(
  gear(112, 26),
  gear(146, 26),
  red(area("4 40-4 76H12L36 44")),
  pale(area("0 38V46L80 50 92 64h30l12-14 26-4V26L90 20")),
  red(area("10 40H160V34H50")),
  dark(area("90 48l6 12h24l9-12")),
  red(area("60 72 76 62h56l-8 12")),
  steel(rod("108 26 92 62", 2)),
  propeller(163, 37),
);

export const airliner = draw(
  gear(124, 26),
  gear(138, 26),
  gear(228, 26),
  jetTail(blue),
  pale(area("0 54H232Q256 52 268 34 262 24 236 24H60")),
  blue(box(50, 33, 208, 3)),
  portholes(60, 43, 17),
  dark(area("240 48h10l6-7H240")),
  steel(area("168 32 96 6H78L116 32"), box(138, 8, 32, 14, 6)),
);

export const fighterPlane = draw(
  gear(80, 26),
  gear(160, 26),
  steel(area("10 40 0 84H18L58 44"), box(-6, 25, 16, 16, 3), area("6 22V44H150L180 40 232 27 170 22")),
  spark(area("136 44Q158 62 186 39")),
  iron(area("134 32 54 10H36L62 32"), area("40 34 0 22-8 24 10 34"), box(126, 24, 14, 14, 3)),
  pale(area("76 10h42l10 3-10 3H76")),
  red(disc(20, 60, 6)),
);

export const bomberPlane = draw(
  gear(150, 30),
  gear(30, 40),
  olive(area("0 46Q2 106 26 98L62 54"), disc(160, 58, 12, 9), area("0 42V54L180 58 196 66h20l8-10 18-2V28H110")),
  spark(area("240 54Q266 42 240 28")),
  iron(rod("164 63l24 7M0 48h-14", 2), area("176 42 106 16H84L124 42")),
  olive(box(150, 30, 36, 14, 6), box(126, 16, 36, 14, 6)),
  propeller(188, 37, 20),
  propeller(164, 23, 20),
  pale(disc(76, 46, 7)),
  dark(emblem("allied-star", 76, 40, 12)),
  iron(row(2, 26, disc(206, 5, 11, 5), area("196 5l-6 5V0"))),
);

export const cargoPlane = draw(
  iron(area("62 16 10 0H0L58 22")),
  wood(box(14, 6, 16, 15)),
  steel(area("4 66-2 116H22L56 70"), area("0 68H200Q226 64 232 42L246 32Q240 12 210 12H76")),
  dark(area("22 52 72 16V52"), area("208 58h12l6-11H208")),
  iron(area("170 66 110 88H84L120 66"), row(2, 36, box(110, 52, 28, 13, 6))),
  row(2, 36, propeller(140, 58, 17)),
  portholes(110, 36, 5, 18),
  wheels(9, 112, 132, 212),
);

export const transportPlane = draw(
  gear(150, 30),
  wheel(24, 5),
  put(
    0,
    -16,
    1,
    8,
    steel(area("2 34Q0 80 22 76L48 38"), area("0 28V36L170 50Q204 50 218 28 204 14 170 16")),
    panes(76, 32, 7, 7, 7, 6),
    dark(area("186 44h10l7-8H186")),
    red(box(52, 24, 14, 15, 2)),
    iron(area("164 24 110 4H90L120 24")),
    red(box(138, 12, 38, 17, 8)),
    propeller(178, 20, 22),
  ),
);

export const helicopter = draw(
  skids(100),
  rotor(136, 84, 100),
  red(area("4 44-4 72H8L18 52 100 56Q110 72 150 70 186 62 190 32 184 16 150 16H116L94 38")),
  dark(area("154 64Q180 58 184 36H154"), box(122, 38, 26, 25, 3)),
  pale(line("20 48 100 46 118 30H186", 3)),
  tailRotor(6, 56),
);

export const fighterCopter = draw(
  gear(150, 22),
  gear(16, 36),
  rotor(124, 82, 104),
  iron(area("0 34-6 72H8L22 44 88 48 96 68h48l34-8 26-24 14-6-6-12H100")),
  spark(area("146 62 162 59V44H146"), area("167 57 176 55l17-18H167")),
  olive(box(92, 50, 44, 14, 6), box(108, 22, 36, 14, 4)),
  red(stack(2, 7, area("144 23l9 3-9 3"))),
  steel(rod("186 18v-7h30", 3)),
  tailRotor(2, 60),
);

export const transportCopter = draw(
  rotor(26, 102, 74),
  rotor(176, 86, 74),
  olive(area("0 40 8 90H42L54 62H156l8 12h24l6-16Q216 44 214 26L200 12H30"), box(56, 12, 110, 14, 6), box(24, 54, 36, 14, 6)),
  portholes(72, 44, 5, 20),
  dark(area("188 54Q206 46 208 32H188")),
  wheels(8, 50, 170),
);

export const reconCopter = draw(
  skids(96),
  iron(rod("104 30 6 48 104 50M22 48l14-6 10 7 14-11 12 11 14-15", 2)),
  rotor(124, 82, 86),
  brass(disc(124, 94, 9), box(100, 18, 26, 46, 6)),
  blue(disc(148, 42, 29, 27)),
  dark(disc(150, 46, 21, 18)),
  steel(line("152 27V65M130 44h41")),
  glow(disc(174, 20, 4), haze(area("174 20 226 0H186"))),
  tailRotor(6, 50),
);

export const rowingBoat = draw(
  sunk(
    put(
      0,
      -4,
      1,
      4,
      wood(rod("86 30 128 76", 3), area("122 74l14 18 8-7-15-17")),
      dark(area("2 38Q80 56 168 46 80 24 2 38")),
      wood(row(2, 50, box(46, 32, 12, 15))),
      blue(area("0 38Q80 26 170 48 156 4 120 2H14"), seam("5 26Q80 14 162 32M10 14Q80 4 150 17")),
      wood(rod("70 38 22 8", 3)),
    ),
  ),
  drift(110, 80, 7),
);

export const fishingBoat = draw(
  sunk(
    put(
      0,
      -12,
      1,
      6,
      wood(rod("70 40V124M70 52 6 100", 3)),
      iron(line("70 122 176 56M70 122 6 100", 0.8), row(5, 5, line("6 98 -4 52", 0.7)), stack(5, 9, line("-2 54h22", 0.7))),
      pale(box(88, 38, 44, 44), box(84, 82, 52, 5)),
      panes(93, 62, 3, 9, 13),
      red(area("0 42Q100 34 182 60 166 10 140 0H14")),
      pale(line("2 36Q100 28 177 52", 4)),
      dark(row(3, 34, hoop(44, 24, 6, 4))),
    ),
  ),
  drift(-14, 90),
);

export const ship = draw(
  red(box(30, 92, 18, 24)),
  pale(box(14, 44, 58, 34), box(22, 78, 54, 16)),
  panes(26, 83, 5, 6, 6),
  panes(20, 62, 5, 6, 6),
  blue(row(2, 62, box(84, 44, 29, 16))),
  brass(box(115, 44, 29, 16), box(146, 61, 29, 16)),
  red(box(100, 61, 29, 16)),
  steel(rod("210 50V104l-26-20", 2.5)),
  iron(area("0 46H190l8 10h62L232 0H16")),
  red(area("10 16H240L232 0H16")),
  pale(emblem("anchor", 226, 30, 18)),
  drift(150, 120, 9),
);

export const patrolShip = draw(
  steel(
    rod("104 70v48M90 104h28", 2.5),
    rod("184 46l38 12M30 40 2 50", 3),
    area("168 32v16h22l6-16"),
    box(26, 28, 22, 16, 4),
    area("62 28V54H82V76h44l10-22h14l8-26"),
  ),
  iron(area("58 54l2 20h14l3-20"), disc(104, 120, 11, 3)),
  panes(88, 64, 4, 6, 6, 3),
  blue(area("0 30H150L256 40 222 0H8")),
  portholes(50, 20, 9, 18),
  drift(-10, 100, 8),
);

export const tank = draw(
  olive(rod("120 68 216 78", 7), box(74, 80, 24, 7, 2), area("44 52 52 80h62l18-12V52"), area("-4 28 6 54H150l34-24")),
  iron(box(208, 72, 16, 11, 2), line("58 80 50 120", 1)),
  pale(emblem("allied-star", 86, 57, 18)),
  tracks(180, 7),
);

export const apc = draw(
  iron(rod("110 78h52", 4)),
  olive(area("80 66l6 20h26l8-20"), area("0 30 8 68H150L196 42 176 16H8"), seam("0 42H196"), box(66, 24, 26, 38, 2)),
  panes(22, 52, 2, 14, 6),
  dark(area("146 62 168 50H146")),
  glow(box(184, 38, 6, 5)),
  wheels(17, 30, 68, 116, 154),
);

export const train = draw(
  rails(230),
  smoke(166, 104),
  iron(area("160 66 154 100h26l-6-34"), arch(112, 66, 20, 18), box(56, 30, 136, 42, 14), box(0, 22, 196, 10)),
  red(box(4, 32, 54, 56), box(-2, 88, 66, 6, 2), area("188 28 218 2H188")),
  panes(14, 58, 2, 15, 22),
  brass(row(3, 36, box(80, 30, 4, 42))),
  glow(box(190, 52, 7, 12, 2)),
  red(row(3, 42, disc(38, 19, 19), dark(disc(38, 19, 14)), at(38, 19, ring(5, line("-14 0h28"))))),
  steel(rod("38 12H168", 3)),
  wheel(172, 10),
);

export const trainCart = draw(
  rails(220),
  iron(box(-10, 18, 220, 6)),
  red(box(0, 22, 200, 70), row(16, 12, seam("10 22v70"))),
  iron(area("-4 92Q100 104 204 92")),
  dark(box(76, 26, 34, 60)),
  wood(box(110, 24, 42, 64), seam("110 24l42 64M110 88l42-64")),
  wheel(24, 11),
  wheel(50, 11),
  wheel(150, 11),
  wheel(176, 11),
);

export const airlinerWreckage = draw(
  smoke(140, 40),
  ember(area("108 0q-8 24 10 44 0-14 10-16 2 16 12 26 0-20 12-30V0")),
  sunk(
    put(10, 14, 1, -20, jetTail(red), pale(area("0 54H112l-10-8 12-8-12-6 6-8H60")), portholes(52, 43, 5)),
    put(
      146,
      6,
      1,
      -9,
      pale(area("0 34H84Q108 32 120 14 114 0 88 0H4l8 10-12 8 10 6")),
      portholes(24, 22, 6),
      dark(area("92 28h10l6-7H92")),
    ),
  ),
  steel(area("60 0 30 26 44 28 100 0")),
  drift(190, 90, 7),
);

export const shipWreckage = draw(
  sunk(
    put(
      30,
      -34,
      1,
      22,
      wood(rod("110 50V128M86 108h52", 4)),
      pale(area("90 106h44l-4-30-10 12-8-18-8 16-12-10")),
      wood(
        row(5, 12, rod("0 58Q-6 20 14 4", 4)),
        area("56 0 62 20 50 30 66 40 58 56 200 66Q186 10 150 0"),
        seam("66 42 193 50M60 28 184 32M62 14 170 16"),
        rod("196 64l30 12", 3),
      ),
      portholes(100, 48, 4, 22),
    ),
  ),
  drift(0, 120),
  drift(110, 120, 14),
);

export const ufo = draw(
  sunk(
    put(
      0,
      30,
      1,
      -16,
      spark(arch(0, 10, 64, 42)),
      dark(emblem("alien-skull", 0, 20, 24)),
      iron(disc(0, -8, 60, 16)),
      steel(area("-112 0Q0 44 112 0 0-26-112 0"), seam("-112 0H112")),
      glow(row(7, 24, disc(-72, 5, 4, 3))),
    ),
  ),
  drift(30, 120, 16),
);

export const spacePod = draw(
  red(area("60 0Q84 34 110 14 130 30 160 0")),
  pale(area("96 0 110 14 124 0"), line("8 92Q50 60 66 6M8 92Q70 70 100 20", 0.8)),
  sunk(
    put(
      0,
      0,
      1,
      -10,
      steel(box(-12, 82, 24, 12, 2)),
      pale(area("-52 8-18 84H18L52 8"), box(-16, 18, 32, 42, 8)),
      iron(area("-54 10Q0-22 54 10")),
      spark(disc(0, 46, 8)),
      red(area("-23 72h46l-3 7h-40")),
    ),
  ),
);

export const spaceStation = draw(
  sunk(
    put(
      0,
      42,
      1,
      14,
      steel(rod("-130 0H130", 4)),
      both(blue(row(2, 28, box(74, -34, 24, 76), stack(5, 13, seam("74-22h24")), seam("86-34v76")))),
      pale(hoop(0, 4, 50, 12), ring(4, box(-3, 0, 6, 50)), box(-34, -11, 68, 26, 10)),
      glow(row(4, 13, disc(-20, 2, 3))),
      steel(rod("0 56V76", 2), area("-14 86Q0 64 14 86")),
    ),
  ),
  drift(-140, 130),
);

// Drawings of the open road and of what is found beside it. A road runs up the middle, between x = -50 and 50.
import {
  area, at, blue, both, box, brass, dark, disc, draw, emblem, flipped, glow, hazard, haze, icon, iron, line, olive, pale, put, red, rod,
  row, seam, spark, stack, steel, stone, sunk, times, wheel, wood,
} from "./pen.mjs";
import * as vehicles from "./vehicles.mjs";
import * as places from "./places.mjs";

/** Stretches a drawing over the whole stage, so that what stands beside the road keeps its place. */
const verges = (...parts) => draw(wood(both(area("168 0l3 3 4-3"))), ...parts);
const telegraphPole = draw(wood(box(-2, 0, 4, 110), box(-18, 96, 36, 3), box(-13, 86, 26, 3)), pale(both(box(13, 99, 3, 4))));
/** The same thing three times along the right of the road, each further off. */
const receding = (thing) => draw(put(34, 28, 0.25, 0, thing), put(66, 18, 0.5, 0, thing), put(124, 0, 1, 0, thing));
const saguaro = olive(rod("0 4V84M0 34H-14q-6 0-6 8V62M0 46H14q6 0 6 8V74", 9));

export const telegraphRoad = draw(verges(receding(telegraphPole), iron(line("124 98Q90 66 66 67 46 50 34 53", 0.6))));

export const signpostRoad = draw(
  verges(
    at(
      -100,
      0,
      wood(box(-3, 0, 6, 104)),
      pale(area("-24 84H30l10 8-10 8H-24"), area("24 62H-30l-10 8 10 8H24")),
      red(put(0, 48, 1, -16, area("-20-7H24l9 7-9 7H-20"))),
      dark(icon("raven", 4, 103, 24)),
    ),
  ),
);

export const billboardRoad = draw(
  verges(
    at(
      104,
      0,
      both(wood(box(30, 0, 5, 50))),
      wood(box(-54, 46, 108, 62)),
      pale(area("-50 50V104H50V76L36 68 38 58 22 50")),
      red(emblem("soda-bottle", -26, 54, 46)),
      blue(emblem("sun", 16, 68, 32)),
    ),
  ),
);

export const wreckRoad = draw(verges(vehicles.smoke(-80, 44), put(-40, 40, 0.66, 176, vehicles.car), wheel(84, 10)));

export const cactusRoad = draw(verges(receding(saguaro), put(-108, 4, 1.2, 0, saguaro)));

export const overpassRoad = draw(
  verges(
    stone(both(box(84, 0, 16, 74), area("72 78l12-12h16l12 12")), area("-174 78H-30l10 8-12 8H-174"), area("174 78H44l-8 6 10 10H174")),
    iron(line("-28 84l18-6M-28 90l22 2M40 86l-16-8")),
    put(-130, 94, 0.36, 0, vehicles.van),
  ),
);

export const pylonRoad = draw(verges(flipped(receding(draw(places.lattice(22, 124, 3), iron(rod("-30 92h60M-22 108h44", 2)))))));

export const deadTreeRoad = draw(verges(iron(emblem("dead-wood", -108, 0, 124), emblem("dead-wood", 84, 14, 70))));

export const roadblockRoad = draw(
  verges(
    at(-66, 0, iron(box(-20, 0, 5, 36), box(30, 0, 5, 36)), hazard(-28, 26, 6, 12)),
    places.oilDrum(70),
    places.fire(70, 22),
    places.oilDrum(94, olive),
    iron(box(126, 0, 3, 60)),
    red(put(127, 72, 1, 0, area("-7-16H7l9 9V7L7 16H-7l-9-9V-7"))),
    pale(box(117, 69, 20, 6)),
  ),
);

export const windpumpRoad = draw(
  verges(steel(icon("windpump", 104, 0, 124)), wood(row(4, 22, box(-160, 0, 4, 28)), rod("-160 22h68M-160 12l60-8", 2))),
);

export const boneRoad = draw(verges(pale(icon("sauropod-skeleton", -104, 0, 108), icon("desert-skull", 96, 0, 30))));

export const archRoad = draw(
  verges(
    red(
      area("-140 0-122 60-96 104-30 124 50 118 108 96 126 50 146 0H84L76 54 44 88-20 94-66 70-82 0"),
      seam("-122 58h46M80 48h46M-96 100l50-6M58 96h46"),
    ),
  ),
);

export const dishRoad = draw(verges(receding(steel(icon("radar-dish", 0, 0, 90)))));

export const twisterRoad = draw(
  verges(
    stone(times(12, (level) => disc(92 + Math.round(Math.sin(level / 2) * 12), 16 + level * 9.5, 5 + level * level * 0.36, 7))),
    wood(icon("tumbleweed", -84, 0, 32)),
  ),
);

export const roadsideGrave = draw(
  stone(times(3, (course) => row(5 - course, 22, disc(-44 + course * 11, 8 + course * 12, 13, 9)))),
  wood(box(-4, 36, 8, 76), box(-28, 80, 56, 8)),
  olive(area("-17 106q17 28 34 0")),
  steel(line("18 84V66", 1), box(15, 58, 7, 10, 2)),
  wood(icon("boots", 78, 0, 34)),
);

export const roadsideDoll = draw(
  wood(box(-4, 0, 8, 40)),
  stone(icon("voodoo-doll", 0, 20, 96)),
  both(pale(box(50, 0, 8, 18)), glow(disc(54, 24, 3, 6), haze(disc(54, 24, 14)))),
);

export const roadsideScarecrow = draw(
  wood(box(-3, 0, 6, 110), box(-62, 88, 124, 5)),
  brass(both(area("48 96 72 102 62 92 74 84 60 86 66 74 48 84"), area("6 46 8 24 13 36 20 26 20 46"))),
  blue(area("-52 98H52V80L40 84 22 78 26 40 14 46 4 38-8 46-24 40-20 78-38 84-52 78")),
  red(box(4, 56, 12, 12)),
  pale(rod("-21 54H-2", 2)),
  stone(disc(0, 112, 14)),
  dark(both(line("3 112l6 5m0-5-6 5", 1.4)), line("-7 105H7", 1.2), icon("raven", -40, 98, 24)),
  wood(area("-30 120-13 126-9 144H10l3-18 17-4")),
);

export const roadsideBomb = draw(
  sunk(
    put(
      0,
      -16,
      1,
      -24,
      iron(area("-10 96-30 116v24l24-10h12l24 10V116L10 96")),
      olive(area("0 0Q-44 20-30 70L-8 116H8L30 70Q44 20 0 0")),
      brass(disc(0, 56, 18)),
      dark(emblem("radioactive", 0, 41, 30)),
    ),
  ),
  wood(area("-70 0-40 14-10 6 30 12 56 16 84 0")),
);

export const roadsideTelevision = draw(
  red(icon("armchair", -62, 0, 70)),
  at(
    44,
    0,
    steel(rod("0 72-16 100M0 72 20 96", 1.2)),
    wood(both(rod("22 20l6-20", 3)), box(-36, 18, 72, 54, 4)),
    spark(box(-30, 25, 48, 40, 8), haze(disc(-6, 45, 46))),
    brass(stack(2, 14, disc(27, 44, 3.5))),
  ),
);

export const roadsideMonolith = draw(
  dark(area("-26 0V132l44 4V0")),
  iron(area("18 0V136l12-6V0")),
  spark(emblem("spiral-bloom", -4, 76, 28), stack(4, 12, line("-14 22h8m4 0h8", 1.5))),
  stone(both(disc(56, 5, 10, 6), disc(88, 4, 7, 5))),
);

export const roadsidePiano = draw(
  wood(box(-56, 6, 112, 84), box(-60, 88, 120, 6), box(-46, 58, 92, 24), both(box(52, 0, 8, 40)), box(-62, 36, 124, 7)),
  pale(row(15, 7.5, box(-56, 43, 7.5, 9))),
  dark(row(7, 15, box(-51, 47, 4, 6)), icon("vulture", 30, 93, 36)),
  brass(row(3, 8, box(-11, 6, 5, 4))),
  pale(put(-24, 58, 1, 6, box(0, 0, 20, 22))),
);

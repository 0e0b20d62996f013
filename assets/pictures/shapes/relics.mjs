// Drawings of the relics, the package and the return to life.
import {
  area, at, blue, both, box, brass, dark, disc, draw, ember, emblem, glow, hazard, haze, icon, iron, line, olive, pale, red, ring, rod,
  row, seam, spark, stack, steel, stone, wood,
} from "./pen.mjs";
import * as containers from "./containers.mjs";

export const teddyBear = draw(
  wood(both(disc(24, 110, 11), rod("22 62 46 46", 17)), disc(0, 42, 31, 36), both(disc(32, 15, 18, 15)), disc(0, 90, 29, 25)),
  stone(disc(0, 40, 17, 21), disc(0, 82, 12, 9), both(disc(35, 15, 9), disc(24, 111, 5))),
  dark(disc(0, 86, 4, 3), disc(-12, 96, 3), line("9 93l6 6m0-6-6 6M0 84v-6", 1.5)),
  red(both(area("0 66l16 7V58"))),
);

export const plutoniumCharge = draw(
  steel(both(box(28, 10, 7, 96))),
  spark(box(-22, 14, 44, 88, 10), haze(disc(0, 58, 62))),
  dark(emblem("radioactive", 0, 40, 36)),
  iron(stack(2, 100, box(-40, 0, 80, 17, 4))),
  hazard(-36, 4, 6),
  containers.handle(117, steel),
);

export const waterChip = draw(
  brass(row(10, 10, box(-48, 0, 6, 12))),
  olive(box(-60, 10, 120, 82, 4)),
  brass(both(line("22 40H40V22H52M22 52H52M22 64H36V82H50", 1.6), disc(52, 22, 3), disc(52, 52, 3), disc(50, 82, 3))),
  dark(box(-24, 27, 48, 48, 3)),
  spark(emblem("water-drop", 0, 33, 36)),
);

export const neuralNetCpu = draw(
  at(
    0,
    60,
    brass(ring(4, row(7, 12, box(-39, 44, 6, 16)))),
    iron(box(-48, -48, 96, 96, 6)),
    dark(box(-38, -38, 76, 76, 4)),
    spark(emblem("brain", 0, -28, 62)),
  ),
);

export const divineBook = draw(
  wood(area("-30 0-12 24H12L30 0"), area("-78 24H78V96H-78")),
  both(pale(area("0 24Q36 38 72 30V104Q36 114 0 98")), dark(stack(3, 8, line("10 40Q36 48 62 44", 1.1)))),
  red(emblem("sun", -36, 66, 34), area("-3 98V10l4 5 4-5V98")),
  brass(emblem("freedom-dove", 36, 66, 34)),
);

export const handheldGame = draw(
  red(box(-70, 0, 140, 76, 22)),
  dark(box(-34, 12, 68, 54, 5)),
  spark(box(-28, 18, 56, 42)),
  dark(emblem("pine-tree", 12, 22, 24), emblem("run", -12, 22, 20), line("-28 21H28", 1)),
  pale(disc(-52, 40, 11), stack(2, 18, disc(52, 31, 6))),
  iron(disc(-52, 40, 5)),
);

export const drakeEgg = draw(
  olive(area("0 120Q40 112 44 50 42 8 0 8T-44 50Q-40 112 0 120"), stack(4, 16, row(4, 16, seam("-32 34q8-12 16 0")))),
  ember(line("-6 118 4 98-8 84 8 70 2 54M4 98l16-4", 2.5)),
  wood(rod("-58 22Q0-4 58 24M-52 8Q0 22 56 6M-40 3H42", 4)),
);

export const experimentalDrug = draw(
  steel(area("-11 112V76L-46 8Q-48 0-38 0H38Q48 0 46 8L11 76V112")),
  ember(area("-23 44Q0 36 23 44L41 5H-41"), disc(-3, 54, 4), disc(4, 68, 3), disc(-2, 84, 2.5), haze(disc(0, 30, 56))),
  wood(box(-13, 108, 26, 15, 3)),
  dark(emblem("dna2", 0, 8, 28)),
);

export const toiletPaper = draw(
  pale(area("-42 86V12Q0-10 42 12V86"), area("10 72Q34 74 42 86V62Q50 20 76 4L44-2Q14 20 10 72"), disc(0, 86, 42, 14)),
  wood(disc(0, 86, 15, 6)),
  dark(disc(0, 85, 11, 3.5)),
  stone(line("16 40l30 6", 0.8)),
);

export const magicCard = draw(
  iron(box(-42, 0, 84, 120, 7)),
  brass(box(-36, 6, 72, 108, 4)),
  dark(box(-29, 28, 58, 78, 26)),
  spark(emblem("crystal-ball", 0, 44, 46)),
  dark(row(3, 20, emblem("round-star", -20, 10, 13))),
);

export const lavaLamp = draw(
  red(area("-24 42-11 112H11L24 42"), glow(haze(disc(0, 74, 46)))),
  glow(disc(-3, 52, 13, 8), disc(6, 74, 7, 10), disc(-3, 96, 5, 6)),
  steel(area("-26 0-11 22-24 42H24L11 22 26 0"), area("-11 112-7 128H7l4-16")),
);

export const coin = draw(
  wood(disc(6, 54, 54)),
  brass(disc(0, 54, 54), disc(0, 54, 43), icon("crown", 0, 30, 56)),
  at(0, 54, ring(28, seam("47 0h4"))),
);

export const skull = draw(
  pale(area("-24 0-28 26-44 38Q-62 110 0 112T44 38L28 26 24 0"), seam("-26 14H26M8 111 2 96 12 88 8 78"), row(5, 9, seam("-18 4v20"))),
  dark(both(area("8 56Q14 76 36 66 40 42 18 44")), area("0 48-8 30H8")),
  brass(box(0, 14, 9, 10)),
);

export const scroll = draw(
  pale(area("-42 14Q-34 60-42 108H42Q34 60 42 14")),
  stack(2, 98, wood(box(-60, 6, 120, 7, 3)), stone(box(-46, 0, 92, 19, 6))),
  dark(stack(5, 10, line("-26 48q6 5 12 0t12 0 12 0 14 0", 1.2))),
  red(area("12 32 6 12l10 4 8-6V32"), disc(18, 33, 9)),
);

export const parcel = draw(
  wood(area("44 0 64 16V90L44 76")),
  stone(box(-62, 0, 106, 76), area("-62 76-40 90H64L44 76")),
  dark(line("-10 0V76L12 90M-62 38H44L64 54", 2), line("0 83q-26 24-24 4zq20 26 26 6z", 1.6)),
  pale(box(-54, 8, 34, 22)),
  red(box(20, 50, 16, 19)),
);

export const resurrection = draw(
  glow(haze(area("-24 0-60 150H60L24 0"))),
  stone(area("-10 6-8 62-22 84-32 108l7 3 12-20-3 32 8 1 4-30 4 34 8-1-1-33 11 26 7-3L16 76l14 12 5-6L12 60 14 6")),
  blue(area("-14 4V38l7-6 6 8 8-8 10 6V4")),
  wood(area("-70 0-34 16-14 10 4 16 30 12 70 0")),
);

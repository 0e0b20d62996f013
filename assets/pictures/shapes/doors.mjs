// Drawings of the doors, the safes and the computer.
import {
  area, at, blue, both, box, brass, dark, disc, draw, ember, hazard, haze, hoop, icon, iron, line, olive, pale, put, red, ring, rod,
  row, seam, spark, stack, steel, stone, wood,
} from "./pen.mjs";
import * as containers from "./containers.mjs";

const frame = (ink, width, height) => draw(ink(box(-width / 2 - 8, 0, width + 16, height + 8)), dark(box(-width / 2, 0, width, height)));
const rivets = (x, y, count, step) => dark(both(stack(count, step, disc(x, y, 1.6))));
const handwheel = (x, y, radius, ink) =>
  at(x, y, ink(ring(3, rod(`${-radius - 4} 0H${radius + 4}`, 2.5)), hoop(0, 0, radius, 3), disc(0, 0, 4)));
const keypad = (x, y) => at(x, y, iron(box(0, 0, 26, 40, 2)), spark(box(4, 29, 18, 7)), pale(stack(3, 8, row(3, 7, box(3.5, 4, 5, 5)))));
const dial = (x, y, radius) =>
  at(x, y, brass(disc(0, 0, radius)), ring(12, seam(`${radius * 0.7} 0H${radius}`)), dark(disc(0, 0, radius * 0.5)));

export const woodenDoor = draw(
  frame(stone, 76, 136),
  wood(row(5, 14.4, box(-36, 0, 14.4, 134))),
  iron(stack(2, 80, area("-38 22H10l8 5-8 5H-38"))),
  brass(hoop(22, 64, 6), disc(22, 71, 3)),
  dark(box(20, 46, 4, 8, 2)),
);

export const metalDoor = draw(
  frame(iron, 76, 136),
  steel(box(-36, 0, 72, 134), box(-26, 10, 52, 42)),
  dark(box(-18, 96, 36, 22)),
  steel(row(3, 9, line("-9 96v22", 2))),
  rivets(31, 8, 9, 15),
  iron(box(16, 60, 9, 22, 2), rod("20 74H4", 3)),
);

export const securityDoor = draw(
  frame(iron, 96, 128),
  blue(area("-46 0H6V50L-6 64V126H-46"), area("46 0H6V50L-6 64V126H46")),
  both(spark(box(18, 84, 16, 26, 3))),
  hazard(-48, 8, 8, 10),
  keypad(62, 52),
  ember(box(-10, 137, 20, 7, 3), haze(disc(0, 140, 16))),
  steel(icon("cctv-camera", -76, 104, 32)),
);

export const sealedEntrance = draw(
  iron(box(-56, 0, 112, 144, 30)),
  steel(box(-45, 9, 90, 126, 24)),
  rivets(50, 30, 6, 17),
  handwheel(0, 66, 20, red),
  dark(disc(0, 112, 10)),
  iron(stack(2, 64, box(-62, 34, 26, 10, 2))),
  put(-66, 14, 1, 16, hazard(0, 0, 11)),
);

export const heavySealedEntrance = draw(
  stone(area("-116 0V110L-84 144H84L116 110V0")),
  iron(area("-98 0V102L-76 128H76L98 102V0"), seam("0 0V128")),
  hazard(-96, 2, 16, 12),
  steel(stack(2, 56, box(-106, 30, 212, 14, 3)), disc(0, 66, 32)),
  rivets(86, 37, 2, 56),
  handwheel(0, 66, 19, brass),
  both(ember(disc(92, 124, 5), haze(disc(92, 124, 16)))),
);

export const safe = draw(
  dark(both(box(30, 0, 16, 8))),
  containers.carcass(iron, 104, 112, 6, 7),
  olive(box(-42, 16, 84, 92, 4)),
  brass(stack(2, 52, box(-47, 28, 8, 16, 2))),
  dial(0, 80, 14),
  handwheel(0, 42, 11, steel),
);

export const safeBox = draw(
  containers.handle(64, steel, 22),
  containers.carcass(steel, 126, 64, 0, 6),
  seam("-63 46H63"),
  dial(-26, 24, 14),
  brass(disc(28, 24, 9), row(2, 14, stack(3, 4, box(70, 0, 13, 4, 2)))),
  dark(box(26.5, 18, 3, 11)),
);

export const electronicSafe = draw(
  containers.carcass(iron, 122, 104, 0, 4),
  steel(box(-52, 9, 104, 86, 3)),
  put(4, 26, 1.4, 0, keypad(0, 0)),
  dark(rod("-30 32V72", 6)),
  ember(disc(-12, 80, 3)),
);

export const computer = draw(
  containers.carcass(pale, 128, 26, 12),
  pale(box(-18, 38, 36, 8), box(-50, 44, 100, 80, 8), area("-70 0-60 16H60L70 0")),
  dark(box(-41, 54, 82, 62, 9), box(16, 26, 38, 4), stack(2, 6, row(12, 9.5, box(-56, 3, 7, 4)))),
  spark(line("-32 104h40M-32 95h56M-32 86h26M-32 77h44", 2.5), box(-33, 62, 8, 8), haze(disc(0, 86, 60, 46))),
);

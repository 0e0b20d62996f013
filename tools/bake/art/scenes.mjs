// The scenes that a card can be set in. The kind of scene tells a player the kind of card before he reads its name:
// places lie in the open, creatures loom against a huge light, people stand in a sunburst, containers are indoors,
// weapons hang on a board, armour stands in a niche, supplies lie on a table and relics on a pedestal.
//
// A scene is { backdrop(setting), light, stage, propGround }. `light` names how its subject is lit, `stage` is where
// the subject goes (see `place`), and props stand on `propGround`. A `shadowless` subject leaves no shadow on the ground.
import { mix } from "./palette.mjs";
import * as piece from "./scenery.mjs";

const { ground } = piece.card;
const standing = (width, height, y = ground) => ({ x: 200, y, width, height, standing: true });
const distant = ({ mood }) => mix(mood.far, mood.sky, 0.55);

function heavens(setting, radius = 22 + setting.random() * 14, x = 200 + setting.lightSide * (70 + setting.random() * 70)) {
  const above = setting.starry ? piece.specks(setting, 90) : piece.birds(setting);
  return piece.sky(setting) + piece.sun(setting, x, radius > 50 ? 128 : 85 + setting.random() * 45, radius) + piece.clouds(setting) + above;
}

const badlands = (setting, base = 182) =>
  piece.mesas(setting, base, distant(setting)) + piece.ridge(setting, base + 12, 14, 24, setting.mood.far);

function outdoors(stage, layers) {
  return { light: "backlit", stage, propGround: 200, backdrop: (setting) => layers(setting, setting.mood).join("") };
}

function indoors(stage, layers, surface = piece.floor) {
  const backdrop = (setting) => [piece.wall(setting), ...layers(setting, setting.mood), piece.shaft(setting), surface(setting)].join("");
  return { light: "lamplit", stage, propGround: 200, backdrop };
}

const wide = standing(310, 158);
const furniture = standing(230, 150);
const doorway = standing(300, 156, 198);

const brickwork = (s) => [piece.masonry(s, 34, 15)];
const plating = (s) => [piece.masonry(s, 66, 50, 0), piece.pipes(s)];

export const scenes = {
  desert: outdoors(wide, (s) => [heavens(s), badlands(s), piece.earth(s)]),
  dunes: outdoors(wide, (s, mood) => [heavens(s), piece.dunes(s, 180, 40, distant(s)), piece.dunes(s, 197, 30, mood.far), piece.earth(s)]),
  town: outdoors(wide, (s, mood) => [
    heavens(s),
    piece.skyline(s, 198, 95, distant(s)),
    piece.skyline(s, 198, 42, mood.far),
    piece.earth(s),
  ]),
  roadside: outdoors(standing(290, 135), (s) => [heavens(s), badlands(s), piece.poles(s), piece.earth(s), piece.tarmac(s)]),
  airfield: outdoors(standing(330, 140), (s) => [
    heavens(s),
    piece.ridge(s, 190, 30, 40, distant(s)),
    piece.fence(s),
    piece.earth(s),
    piece.tarmac(s),
  ]),
  seabed: outdoors(wide, (s) => [heavens(s), piece.dunes(s, 190, 12, distant(s)), piece.earth(s, 188), piece.cracks(s)]),
  road: {
    ...outdoors(standing(350, 135, 200), (s) => [heavens(s), badlands(s, 156), piece.earth(s, 168), piece.highway(s, 168)]),
    propGround: 174,
    shadowless: true,
  },
  wilds: outdoors(standing(260, 155), (s, mood) => [
    heavens(s, 76, 200),
    piece.ridge(s, 192, 44, 17, mood.far),
    piece.earth(s),
    piece.crags(s),
  ]),
  cave: outdoors(standing(240, 145), (s, mood) => [
    piece.band(0, 260, mood.sky),
    piece.radiance(s, 200, 140, 190, 1),
    piece.cavern(s, 0.72, distant(s)),
    piece.cavern(s, 0.86, mood.near),
    piece.earth(s),
    piece.cavern(s, 1, mood.ground),
  ]),
  works: outdoors(standing(240, 155), (s) => [
    piece.wall(s),
    piece.masonry(s, 50, 50, 0),
    piece.fan(s),
    piece.radiance(s, 200, 125, 200, 0.5),
    piece.girders(s),
    piece.floor(s),
  ]),
  trail: outdoors(standing(250, 180, 220), (s) => [
    piece.sky(s),
    piece.rays(s, 200, 128, 16, 0.14),
    piece.sun(s, 200, 128, 54),
    badlands(s, 188),
    piece.earth(s, 200),
  ]),
  parlour: indoors(furniture, (s) => [piece.stripes(s, 20, 9), piece.panelling(s)]),
  kitchen: indoors(furniture, (s) => [piece.masonry(s, 20, 20, 0)]),
  cellar: indoors(furniture, brickwork),
  depot: indoors(furniture, (s) => [piece.stripes(s, 8, 3), piece.girders(s)]),
  vault: indoors(standing(300, 160), plating),
  passage: indoors(doorway, brickwork),
  airlock: indoors(doorway, plating),
  catacomb: indoors(furniture, (s, mood) => [
    piece.masonry(s, 52, 28),
    piece.niche(s, 45, 56, 85, mood.ground),
    piece.niche(s, 355, 56, 85, mood.ground),
  ]),
  armoury: indoors(standing(200, 166, 214), (s, mood) => [piece.masonry(s, 26, 200, 0), piece.niche(s, 200, 190, 30, mood.far)]),
  rack: {
    ...indoors(
      { x: 200, y: 126, width: 310, height: 135 },
      () => [piece.pegboard()],
      (s) => piece.band(208, 52, s.mood.ground) + piece.band(206, 3, s.mood.far),
    ),
    propGround: 206,
    shadowless: true,
  },
  table: { ...indoors(standing(210, 140, 204), (s) => [piece.masonry(s, 400, 26, 0)], piece.tabletop), propGround: 188 },
  shrine: {
    light: "lamplit",
    stage: standing(170, 135, 193),
    propGround: 214,
    backdrop: (s) =>
      [
        piece.wall(s),
        piece.rays(s, 200, 125, 22, 0.09),
        piece.radiance(s, 200, 125, 170, 0.8),
        piece.specks(s, 50),
        piece.pedestal(s),
      ].join(""),
  },
};

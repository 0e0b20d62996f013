// The cards of the open road and of what is found beside it.
import * as shapes from "../shapes/roads.mjs";

export default [
  { number: 107, name: "Road: telegraph poles", scene: "road", mood: "day", subject: shapes.telegraphRoad, props: ["saguaro"] },
  { number: 108, name: "Road: signpost", scene: "road", mood: "dawn", subject: shapes.signpostRoad },
  { number: 110, name: "Road: billboard", scene: "road", mood: "dusk", subject: shapes.billboardRoad },
  { number: 111, name: "Road: wreck", scene: "road", mood: "day", subject: shapes.wreckRoad },
  { number: 112, name: "Road: cacti", scene: "road", mood: "dusk", subject: shapes.cactusRoad },
  { number: 113, name: "Road: overpass", scene: "road", mood: "steel", subject: shapes.overpassRoad, size: 1.18 },
  { number: 114, name: "Road: pylons", scene: "road", mood: "toxic", subject: shapes.pylonRoad },
  { number: 115, name: "Road: dead trees", scene: "road", mood: "night", subject: shapes.deadTreeRoad },
  { number: 116, name: "Road: roadblock", scene: "road", mood: "blood", subject: shapes.roadblockRoad },
  { number: 117, name: "Road: windpump", scene: "road", mood: "dawn", subject: shapes.windpumpRoad, props: ["dead-wood"] },
  { number: 119, name: "Road: bones", scene: "road", mood: "day", subject: shapes.boneRoad },
  { number: 120, name: "Road: rock arch", scene: "road", mood: "dusk", subject: shapes.archRoad },
  { number: 121, name: "Road: dishes", scene: "road", mood: "night", subject: shapes.dishRoad },
  { number: 122, name: "Road: twister", scene: "road", mood: "occult", subject: shapes.twisterRoad, props: ["saguaro"] },
  // Each find has its line in the list "mystery finds", in this order.
  { number: 467, name: "Find: grave", scene: "dunes", mood: "dusk", subject: shapes.roadsideGrave, size: 0.85 },
  { number: 417, name: "Find: doll", scene: "seabed", mood: "occult", subject: shapes.roadsideDoll, size: 0.85 },
  { number: 454, name: "Find: scarecrow", scene: "desert", mood: "blood", subject: shapes.roadsideScarecrow },
  { number: 283, name: "Find: bomb", scene: "seabed", mood: "toxic", subject: shapes.roadsideBomb, size: 0.85 },
  { number: 98, name: "Find: television", scene: "dunes", mood: "night", subject: shapes.roadsideTelevision, size: 0.8 },
  { number: 519, name: "Find: monolith", scene: "seabed", mood: "dawn", subject: shapes.roadsideMonolith },
  { number: 252, name: "Find: piano", scene: "dunes", mood: "day", subject: shapes.roadsidePiano, size: 0.78 },
];

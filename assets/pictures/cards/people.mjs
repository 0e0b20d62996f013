// The cards of the people of the waste.
import * as shapes from "../shapes/people.mjs";

export default [
  { number: 264, name: "Ranger", scene: "trail", mood: "day", subject: shapes.ranger, props: ["saguaro"] },
  { number: 429, name: "Scavenger", scene: "trail", mood: "dawn", subject: shapes.scavenger },
  { number: 430, name: "Bulleteer", scene: "trail", mood: "dusk", subject: shapes.bulleteer },
  { number: 431, name: "Engineer", scene: "trail", mood: "steel", subject: shapes.engineer, props: ["radio-tower"] },
  { number: 432, name: "Fueler", scene: "trail", mood: "dusk", subject: shapes.fueler, props: ["oil-pump"] },
  { number: 433, name: "Trapper", scene: "trail", mood: "dawn", subject: shapes.trapper, props: ["dead-wood"] },
  { number: 434, name: "Alchemist", scene: "trail", mood: "toxic", subject: shapes.alchemist },
  { number: 436, name: "Explosionist", scene: "trail", mood: "blood", subject: shapes.explosionist },
  { number: 437, name: "Punk", scene: "trail", mood: "occult", subject: shapes.punk },
  { number: 438, name: "Thug", scene: "trail", mood: "dusk", subject: shapes.thug },
  { number: 439, name: "Scum", scene: "trail", mood: "toxic", subject: shapes.scum, props: ["trash-can"] },
  { number: 440, name: "Bandit", scene: "trail", mood: "day", subject: shapes.bandit, props: ["desert-skull"] },
  { number: 441, name: "Outlaw", scene: "trail", mood: "blood", subject: shapes.outlaw, props: ["gibbet"] },
  { number: 442, name: "Psychopath", scene: "trail", mood: "blood", subject: shapes.psychopath, props: ["hasty-grave"] },
  { number: 443, name: "Explorer", scene: "trail", mood: "day", subject: shapes.explorer, props: ["egyptian-pyramids"] },
  { number: 444, name: "Pathfinder", scene: "trail", mood: "dawn", subject: shapes.pathfinder, props: ["direction-signs"] },
  { number: 445, name: "Tracker", scene: "trail", mood: "dusk", subject: shapes.tracker },
  { number: 446, name: "Scout", scene: "trail", mood: "steel", subject: shapes.scout, props: ["watchtower"] },
  { number: 447, name: "Healer", scene: "trail", mood: "dawn", subject: shapes.healer },
  { number: 448, name: "Witch", scene: "trail", mood: "occult", subject: shapes.witch, props: ["dead-wood"] },
  { number: 449, name: "Virologist", scene: "trail", mood: "toxic", subject: shapes.virologist },
  { number: 487, name: "Lookout", scene: "trail", mood: "night", subject: shapes.lookout },
];

// The cards of the relics, the package and the return to life.
import * as shapes from "../shapes/relics.mjs";

export default [
  { number: 239, frame: 0, name: "Teddy Bear", scene: "shrine", mood: "day", subject: shapes.teddyBear },
  { number: 239, frame: 1, name: "Plutonium Charge", scene: "shrine", mood: "toxic", subject: shapes.plutoniumCharge },
  { number: 239, frame: 2, name: "Water Chip", scene: "shrine", mood: "night", subject: shapes.waterChip, size: 0.92 },
  { number: 239, frame: 3, name: "Neural Net CPU", scene: "shrine", mood: "steel", subject: shapes.neuralNetCpu, size: 0.95 },
  { number: 239, frame: 4, name: "Divine Book", scene: "shrine", mood: "dawn", subject: shapes.divineBook },
  { number: 239, frame: 5, name: "Game Boy", scene: "shrine", mood: "occult", subject: shapes.handheldGame, size: 1.05 },
  { number: 239, frame: 6, name: "Drake Egg", scene: "shrine", mood: "blood", subject: shapes.drakeEgg },
  { number: 239, frame: 7, name: "Experimental Drug", scene: "shrine", mood: "occult", subject: shapes.experimentalDrug },
  { number: 239, frame: 8, name: "Toilet Paper", scene: "shrine", mood: "dusk", subject: shapes.toiletPaper, size: 0.85 },
  { number: 239, frame: 9, name: "Magic Card", scene: "shrine", mood: "night", subject: shapes.magicCard, tilt: -8 },
  { number: 239, frame: 10, name: "Lava Lamp", scene: "shrine", mood: "dusk", subject: shapes.lavaLamp, size: 1.05 },
  { number: 239, frame: 11, name: "Coin", scene: "shrine", mood: "steel", subject: shapes.coin, size: 0.88 },
  { number: 239, frame: 12, name: "Skull", scene: "shrine", mood: "toxic", subject: shapes.skull, size: 0.88 },
  { number: 239, frame: 13, name: "Scroll", scene: "shrine", mood: "day", subject: shapes.scroll },
  { number: 239, frame: 14, name: "Package", scene: "shrine", mood: "dawn", subject: shapes.parcel, size: 0.9 },
  { number: 518, name: "Resurrection", scene: "wilds", mood: "dawn", subject: shapes.resurrection, props: ["hasty-grave", "tombstone"] },
];

// The cards of the doors, the safes and the computer.
import * as shapes from "../shapes/doors.mjs";

export default [
  { number: 422, name: "Wooden Door", scene: "passage", mood: "day", subject: shapes.woodenDoor },
  { number: 423, name: "Metal Door", scene: "passage", mood: "steel", subject: shapes.metalDoor },
  { number: 426, name: "Security Door", scene: "airlock", mood: "night", subject: shapes.securityDoor },
  { number: 486, name: "Sealed Entrance", scene: "airlock", mood: "dawn", subject: shapes.sealedEntrance },
  { number: 453, name: "Heavy Sealed Entrance", scene: "airlock", mood: "blood", subject: shapes.heavySealedEntrance },
  { number: 418, name: "Safe", scene: "parlour", mood: "day", subject: shapes.safe, size: 0.9 },
  { number: 419, name: "Safe Box", scene: "parlour", mood: "occult", subject: shapes.safeBox, size: 0.72 },
  { number: 420, name: "Electronic Safe", scene: "vault", mood: "steel", subject: shapes.electronicSafe, size: 0.82 },
  { number: 427, name: "Computer", scene: "vault", mood: "toxic", subject: shapes.computer, size: 0.9 },
];

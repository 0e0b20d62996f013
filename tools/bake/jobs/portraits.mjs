// The faces of the classes and of the factions' members.
import { portraits } from "../../../assets/pictures/portraits/portrait.mjs";
import { sheetBaker } from "../art/sheets.mjs";

export const { jobs, finish } = sheetBaker("portraits", portraits, { width: 200, height: 200, columns: 9, rows: 4 });

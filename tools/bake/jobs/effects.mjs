// What a hit looks like in a fight.
import { effects } from "../../../assets/pictures/effects/effects.mjs";
import { sheetBaker } from "../art/sheets.mjs";

export const { jobs, finish } = sheetBaker("effects", effects, { width: 140, height: 140, columns: 13, rows: 7, background: "#3a2812" });

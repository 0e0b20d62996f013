// The title, the backgrounds and overlays, the map and every icon.
import { backdrops } from "../../../assets/pictures/interface/backdrops.mjs";
import { icons } from "../../../assets/pictures/interface/icons.mjs";
import { map } from "../../../assets/pictures/interface/map.mjs";
import { poster } from "../../../assets/pictures/interface/posters.mjs";
import { title } from "../../../assets/pictures/interface/title.mjs";
import { sheetBaker } from "../art/sheets.mjs";

const sheets = { ...title, ...backdrops, ...map, poster, ...icons };

export const { jobs, finish } = sheetBaker("interface", sheets, { width: 180, height: 180, columns: 10, rows: 6 });

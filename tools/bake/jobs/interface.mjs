// The title, the backgrounds and overlays, the map and every icon.
import { writeFile } from "node:fs/promises";
import { backdrops } from "../../../assets/pictures/interface/backdrops.mjs";
import { icons } from "../../../assets/pictures/interface/icons.mjs";
import { map } from "../../../assets/pictures/interface/map.mjs";
import { poster } from "../../../assets/pictures/interface/posters.mjs";
import { title } from "../../../assets/pictures/interface/title.mjs";
import { loadSharp } from "../art/render.mjs";
import { sheetBaker } from "../art/sheets.mjs";

const sheets = { ...title, ...backdrops, ...map, poster, ...icons };

const baker = sheetBaker("interface", sheets, { width: 180, height: 180, columns: 10, rows: 6 });

// A desktop's menu wants the window's icon as a PNG.
function launcherIcon() {
  const icon = baker.jobs().find((job) => job.file.startsWith("pictures/window_icon/"));
  async function make(path) {
    await icon.make(path);
    await writeFile(path, await (await loadSharp())(path).png().toBuffer());
  }
  return { file: "orvane.png", recipe: icon.recipe, make };
}

export const jobs = () => [...baker.jobs(), launcherIcon()];
export const finish = baker.finish;

// The title, the backgrounds and overlays, the map and every icon.
import { writeFile } from "node:fs/promises";
import { backdrops } from "../../../assets/pictures/interface/backdrops.mjs";
import { icons } from "../../../assets/pictures/interface/icons.mjs";
import { map } from "../../../assets/pictures/interface/map.mjs";
import { poster } from "../../../assets/pictures/interface/posters.mjs";
import { title } from "../../../assets/pictures/interface/title.mjs";
import { nearBlack } from "../art/palette.mjs";
import { loadSharp } from "../art/render.mjs";
import { sheetBaker } from "../art/sheets.mjs";
import { browserFolder } from "../browser_folder.mjs";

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

// A phone's home screen wants the icon as PNG at the sizes it names, and once more with room around it that a
// launcher may cut into a circle or any other shape ("maskable").
function homeScreenIcons() {
  const { recipe } = baker.jobs().find((job) => job.file.startsWith("pictures/window_icon/"));
  const icons = [
    { name: "180", size: 180, view: "0 0 128 128" },
    { name: "192", size: 192, view: "0 0 128 128" },
    { name: "512", size: 512, view: "0 0 128 128" },
    { name: "maskable-512", size: 512, view: "-36 -36 200 200", background: nearBlack },
  ];
  return icons.map(({ name, size, view, background }) => ({
    file: `${browserFolder}icons/${name}.png`,
    recipe: `${recipe} ${size} ${view} ${background}`,
    async make(path) {
      const ground = background ? `<rect x="-36" y="-36" width="200" height="200" fill="${background}"/>` : "";
      const document = `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="${view}">${ground}${title.window_icon.draw()}</svg>`;
      await (await loadSharp())(Buffer.from(document)).png().toFile(path);
    },
  }));
}

export const jobs = () => [...baker.jobs(), launcherIcon(), ...homeScreenIcons()];
export const finish = baker.finish;

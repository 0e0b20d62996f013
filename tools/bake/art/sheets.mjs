// Bakes whole sheets, at the sizes and frame counts that the game's own table gives them.
import { readdirSync, readFileSync } from "node:fs";
import { writeContactSheets } from "./contact_sheet.mjs";
import { fingerprint, kitFingerprint, svg, writeWebp } from "./render.mjs";

const root = new URL("../../../", import.meta.url);
const table = readFileSync(new URL("src/ui/pictures.h", root), "utf8");

function declared(name) {
  const row = table.match(new RegExp(`\\{"${name}",\\s*\\{(\\d+), (\\d+)\\}(?:,\\s*(\\d+))?\\}`));
  if (!row) throw new Error(`src/ui/pictures.h has no sheet called "${name}"`);
  return { width: Number(row[1]), height: Number(row[2]), frames: Number(row[3] ?? 1) };
}

function sourcesIn(path) {
  const folder = new URL(path, root);
  return readdirSync(folder)
    .sort()
    .map((name) => new URL(name, folder));
}

/**
 * The `jobs` and `finish` of a module whose sheets are drawn by the files in assets/pictures/SUBJECT/.
 *
 * `sheets` maps a sheet's name to { draw, caption?, detail?, grain?, quality? }. `draw({ frame, frames, width, height })` gives
 * a frame's markup, in screen units; `detail` is the share of the full resolution that a soft picture needs.
 */
export function sheetBaker(subject, sheets, contactLayout) {
  const sources = fingerprint(new URL(import.meta.url), new URL("marks.mjs", import.meta.url), ...sourcesIn(`assets/pictures/${subject}/`));
  const jobs = Object.entries(sheets).flatMap(([name, { draw, caption, detail = 1, grain = 0, quality }]) => {
    const { width, height, frames } = declared(name);
    return Array.from({ length: frames }, (_, frame) => ({
      file: `pictures/${name}/${frame}.webp`,
      name: `${caption?.(frame) ?? name} ${frame}`,
      recipe: `${kitFingerprint} ${sources} ${width} ${height}`,
      async make(path) {
        const markup = `<g transform="scale(${detail})">${await draw({ frame, frames, width, height })}</g>`;
        await writeWebp(path, svg(width * detail, height * detail, markup), { grain, quality });
      },
    }));
  });
  return { jobs: () => jobs, finish: (outputDir) => writeContactSheets(outputDir, subject, jobs, contactLayout) };
}

// Sheets of named thumbnails, for looking over what was baked. They lie beside the assets and are not shipped.
import { existsSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { brass, nearBlack } from "./palette.mjs";
import { loadSharp } from "./render.mjs";

const captionHeight = 20;

async function writeSheet(path, entries, { width, height, columns, background }) {
  const sharp = await loadSharp();
  const corner = (index) => ({ left: (index % columns) * width, top: Math.floor(index / columns) * (height + captionHeight) });
  const captions = entries.map(({ name }, index) => {
    const { left, top } = corner(index);
    return `<text x="${left + width / 2}" y="${top + height + 13}">${name.replaceAll("&", "&amp;")}</text>`;
  });
  const sheet = `<svg xmlns="http://www.w3.org/2000/svg" width="${columns * width}" height="${corner(entries.length - 1).top + height + captionHeight}">
    <rect width="100%" height="100%" fill="${background}"/>
    <g font-family="sans-serif" font-size="14" text-anchor="middle" fill="${brass[0]}">${captions.join("")}</g></svg>`;
  const thumbnail = (file) => sharp(file).resize(width, height, { fit: "contain", background }).png({ compressionLevel: 0 }).toBuffer();
  const thumbnails = await Promise.all(entries.map(async (entry, index) => ({ input: await thumbnail(entry.path), ...corner(index) })));
  await sharp(Buffer.from(sheet)).composite(thumbnails).png({ compressionLevel: 2 }).toFile(path);
}

/** Writes contact-sheets/TITLE-N.png beside `outputDir`. An entry is { file, name }; files not baked yet are left out. */
export async function writeContactSheets(outputDir, title, entries, options = {}) {
  const layout = { width: 320, height: 208, columns: 5, rows: 5, background: nearBlack, ...options };
  const folder = join(outputDir, "..", "contact-sheets");
  mkdirSync(folder, { recursive: true });
  const baked = entries.map(({ file, name }) => ({ path: join(outputDir, file), name })).filter(({ path }) => existsSync(path));
  const perSheet = layout.columns * layout.rows;
  for (let first = 0; first < baked.length; first += perSheet) {
    await writeSheet(join(folder, `${title}-${first / perSheet + 1}.png`), baked.slice(first, first + perSheet), layout);
  }
}

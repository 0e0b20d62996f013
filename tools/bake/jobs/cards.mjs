// The pictures of the cards, and the weapons' icons, from the tables in assets/pictures/cards.
import { readdirSync } from "node:fs";
import { composeCard, composeWeaponIcon } from "../art/card.mjs";
import { writeContactSheets } from "../art/contact_sheet.mjs";
import { fingerprint, kitFingerprint, writeWebp } from "../art/render.mjs";
import { ownShapeFiles } from "../art/shape.mjs";

const tables = new URL("../../../assets/pictures/cards/", import.meta.url);
const composers = ["card", "ink", "scenery", "scenes"].map((name) => new URL(`../art/${name}.mjs`, import.meta.url));
const code = kitFingerprint + fingerprint(new URL(import.meta.url), ...composers, ...ownShapeFiles());

const families = {};
for (const file of readdirSync(tables).filter((name) => name.endsWith(".mjs"))) {
  families[file.replace(".mjs", "")] = (await import(new URL(file, tables))).default;
}

const cardFile = (row) => (row.frame === undefined ? `pictures/card/${row.number}.webp` : `pictures/relic/${row.frame}.webp`);
const iconFile = (row) => `pictures/weapon/${row.number}.webp`;

function job(file, row, compose, options) {
  return { file, recipe: code + JSON.stringify(row), make: async (path) => writeWebp(path, await compose(row), options) };
}

export function jobs() {
  const cards = Object.values(families)
    .flat()
    .map((row) => job(cardFile(row), row, composeCard, { grain: 0.09, quality: 80 }));
  const icons = families.weapons.map((row) => job(iconFile(row), row, composeWeaponIcon, { grain: 0, quality: 88 }));
  return [...cards, ...icons];
}

export async function finish(outputDir) {
  const entries = (rows, file) => rows.map((row) => ({ file: file(row), name: `${row.number} ${row.name}` }));
  await Promise.all([
    ...Object.entries(families).map(([family, rows]) => writeContactSheets(outputDir, `cards-${family}`, entries(rows, cardFile))),
    writeContactSheets(outputDir, "weapon-icons", entries(families.weapons, iconFile), { width: 160, height: 104, columns: 10, rows: 6 }),
  ]);
}

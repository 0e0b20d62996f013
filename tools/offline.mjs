// Writes the service worker into an assembled site, with the list of the site's files and a name for their cache
// that changes whenever any of them does.
//
//   node tools/offline.mjs TEMPLATE SITE_FOLDER
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";

const [template, site] = process.argv.slice(2);
const worker = "service-worker.js";

const filesIn = (folder) =>
  readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesIn(join(folder, entry.name)) : [relative(site, join(folder, entry.name))],
  );

const files = filesIn(site)
  .filter((file) => file !== worker)
  .sort();
const hash = createHash("sha256");
for (const file of files) hash.update(`${file}\n`).update(readFileSync(join(site, file)));

// A browser fetches the sounds of one kind only.
const mp3 = (file) => /^assets\/sounds\/.*\.(mp3|json)$/.test(file);
const ogg = (file) => /^assets\/sounds\/.*\.ogg$/.test(file);
const listing = {
  name: hash.digest("hex").slice(0, 16),
  files: files.filter((file) => !mp3(file) && !ogg(file)),
  sounds: { ogg: files.filter(ogg), mp3: files.filter(mp3) },
};
const source = readFileSync(template, "utf8").replace("const site = {};", `const site = ${JSON.stringify(listing)};`);
writeFileSync(join(site, worker), source);

// Writes the service worker into an assembled site, with the site's files, a hash of each, and a name for their cache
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
const whole = createHash("sha256");
// Enough of each file's hash that the worker can tell a build's file from another build's.
const hashes = {};
for (const file of files) {
  const content = readFileSync(join(site, file));
  whole.update(`${file}\n`).update(content);
  hashes[file] = createHash("sha256").update(content).digest("hex").slice(0, 16);
}

// A browser fetches the sounds of one kind only.
const mp3 = (file) => /^assets\/sounds\/.*\.(mp3|json)$/.test(file);
const ogg = (file) => /^assets\/sounds\/.*\.ogg$/.test(file);
const listed = (test) => Object.fromEntries(files.filter(test).map((file) => [file, hashes[file]]));
const listing = {
  name: whole.digest("hex").slice(0, 16),
  files: listed((file) => !mp3(file) && !ogg(file)),
  sounds: { ogg: listed(ogg), mp3: listed(mp3) },
};
const source = readFileSync(template, "utf8").replace("const site = {};", `const site = ${JSON.stringify(listing)};`);
writeFileSync(join(site, worker), source);

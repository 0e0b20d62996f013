// Writes the service worker into an assembled site: the worker's source and the libraries it uses, bundled into one
// plain script that every browser runs, with the site's files and the SHA-256 of each.
//
//   node tools/offline.mjs SOURCE SITE_FOLDER
import { createHash } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import { build } from "esbuild";

const [source, site] = process.argv.slice(2);
const worker = "service-worker.js";

const filesIn = (folder) =>
  readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesIn(join(folder, entry.name)) : [relative(site, join(folder, entry.name))],
  );

// In base64, as a browser checks a fetched file against it.
const hashes = {};
for (const file of filesIn(site).filter((file) => file !== worker).sort()) {
  hashes[file] = createHash("sha256").update(readFileSync(join(site, file))).digest("base64");
}

// A browser fetches the sounds of one kind only.
const mp3 = (file) => /^assets\/sounds\/.*\.(mp3|json)$/.test(file);
const ogg = (file) => /^assets\/sounds\/.*\.ogg$/.test(file);
const listed = (test) => Object.fromEntries(Object.entries(hashes).filter(([file]) => test(file)));
const listing = {
  files: listed((file) => !mp3(file) && !ogg(file)),
  sounds: { ogg: listed(ogg), mp3: listed(mp3) },
};

// The worker imports the listing by this name.
const listingModule = {
  name: "site-listing",
  setup(bundle) {
    bundle.onResolve({ filter: /^site-listing$/ }, () => ({ path: "site-listing", namespace: "site" }));
    bundle.onLoad({ filter: /.*/, namespace: "site" }, () => ({ contents: JSON.stringify(listing), loader: "json" }));
  },
};

// A classic script, not a module: not every browser that plays the game runs module workers.
await build({
  entryPoints: [source],
  outfile: join(site, worker),
  bundle: true,
  format: "iife",
  target: "es2020",
  minify: true,
  legalComments: "none",
  define: { "process.env.NODE_ENV": '"production"' },
  plugins: [listingModule],
  logLevel: "warning",
});

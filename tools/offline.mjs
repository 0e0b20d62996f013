// Writes the service worker into an assembled site: the worker's source and the libraries it uses, bundled into one
// plain script that every browser runs, with the site's files, the SHA-256 of each and its size.
//
//   node tools/offline.mjs SOURCE SITE_FOLDER
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { gzipSync } from "node:zlib";
import { build } from "esbuild";
import { stampOfFiles } from "../src/app/web/stamp.mjs";

const [source, site] = process.argv.slice(2);
const worker = "service-worker.js";

const filesIn = (folder) =>
  readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesIn(join(folder, entry.name)) : [relative(site, join(folder, entry.name))],
  );

// The program, as the build names it (cmake/web.cmake), and its wasm: the files of a build that only work with each
// other.
const program = filesIn(site)
  .filter((file) => /^[^/]+\.wasm$/.test(file))
  .flatMap((wasm) => [wasm.replace(/\.wasm$/, ".js"), wasm]);

// What a start needs to show the title and go on from it: the page, the program, the manifest and the icons that the
// page and the manifest name first, which the browser asks for at a start, the type and the pictures that the title
// draws, as start-pictures.txt names them (a test plays the title to hold it to that). A browser whose quota is short
// keeps these first, then the other pictures and files, and the sounds last.
const startPictures = readFileSync(new URL("../src/app/web/start-pictures.txt", import.meta.url), "utf8")
  .split("\n")
  .filter((line) => line && !line.startsWith("#"));
const forTheStart = [
  /^index\.html$/,
  /^manifest\.webmanifest$/,
  /^assets\/icons\/(180|192)\.png$/,
  /^assets\/fonts\/.*\.woff$/,
  ...startPictures.map((sheet) => new RegExp(`^assets/pictures/${sheet}/`)),
];
const startsWith = (file) => program.includes(file) || forTheStart.some((pattern) => pattern.test(file));

// Each file as [path, SHA-256 in base64 as a browser checks a fetched file against it, size in bytes], and for the
// program's files the size that they take kept gzip-compressed, where that is smaller: the worker keeps them so where
// the browser can undo it, and counts that size then.
const files = filesIn(site)
  .filter((file) => file !== worker)
  .sort()
  .map((file) => {
    const content = readFileSync(join(site, file));
    const entry = [file, createHash("sha256").update(content).digest("base64"), content.length];
    const packed = program.includes(file) ? gzipSync(content).length : Infinity;
    return packed < content.length ? [...entry, packed] : entry;
  });
// The page says which build it is of, by a name made from the build's other files, for a worker of another build to
// tell it apart.
const pageAt = files.findIndex(([file]) => file === "index.html");
const stamp = await stampOfFiles(files);
const page = readFileSync(join(site, "index.html"), "utf8").replace(/\s*<meta name="orvane-build"[^>]*>/, "");
const stamped = Buffer.from(page.replace("</head>", `  <meta name="orvane-build" content="${stamp}" />\n  </head>`));
writeFileSync(join(site, "index.html"), stamped);
files[pageAt] = ["index.html", createHash("sha256").update(stamped).digest("base64"), stamped.length];
const inOrder = [...files.filter(([file]) => startsWith(file)), ...files.filter(([file]) => !startsWith(file))];

// A browser fetches the sounds of one kind only, as the page's sound library names them (a test holds the two together:
// tests/platform/sound_kinds.test.mjs).
const mp3 = (file) => /^assets\/sounds\/.*\.(mp3|json)$/.test(file);
const ogg = (file) => /^assets\/sounds\/.*\.ogg$/.test(file);
const listing = {
  files: inOrder.filter(([file]) => !mp3(file) && !ogg(file)),
  sounds: { ogg: inOrder.filter(([file]) => ogg(file)), mp3: inOrder.filter(([file]) => mp3(file)) },
  // How many of the files, from the first, a start needs.
  start: files.filter(([file]) => startsWith(file)).length,
  program,
  // The name that the build's page says it is of.
  stamp,
};
// A name for the build, from its files and their hashes.
listing.build = createHash("sha256").update(JSON.stringify(inOrder)).digest("hex").slice(0, 16);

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

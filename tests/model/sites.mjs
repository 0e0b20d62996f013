// Small sites shaped as the browser version is, a few KiB each, in builds that change some of their files, each with
// the real service worker bundled for it as the build bundles it.
import { execFile } from "node:child_process";
import { createHash } from "node:crypto";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const source = fileURLToPath(new URL("../..", import.meta.url));
const KiB = 1024;

// Which of the builds, 1 to 4, change each file from the build before: the program with its wasm (a rebuild), a title
// picture, a picture that the title does not draw, a tune. The page changes in each, since it names its build.
const files = [
  ["index.html", 1 * KiB, []],
  ["orvane.js", 3 * KiB, [2, 4]],
  ["orvane.wasm", 6 * KiB, [2, 4]],
  ["manifest.webmanifest", KiB / 2, []],
  ["assets/pictures/title_scene/0.webp", 3 * KiB, [3]],
  ["assets/pictures/logo/0.webp", 1 * KiB, []],
  ["assets/pictures/camp/0.webp", 4 * KiB, [4]],
  ["assets/pictures/rock/0.webp", 2 * KiB, []],
  ["assets/sounds/tune.ogg", 5 * KiB, [2]],
  ["assets/sounds/tune.mp3", 6 * KiB, [2]],
  ["assets/sounds/step.ogg", 2 * KiB, []],
  ["assets/sounds/step.mp3", 2 * KiB, []],
];
const builds = 4;

// The version of `path` in `build`: the last build up to it that changed the file.
const versionOf = (changes, build) => Math.max(1, ...changes.filter((at) => at <= build));

function contentOf(path, size, version) {
  if (path === "index.html") {
    const page = `<!doctype html>\n<html>\n  <head>\n    <title>Orvane</title>\n  </head>\n  <body>version ${version}</body>\n</html>\n`;
    return Buffer.from(page);
  }
  // Bytes that differ between versions all through, so that no two versions share a hash.
  const seed = createHash("sha256").update(`${path} ${version}`).digest();
  return Buffer.from(Array.from({ length: size }, (_, at) => seed[at % seed.length] ^ (at & 0xff)));
}

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("base64");

// The release that players have: an update runs its worker beside the newer build's. Its worker's sources and the tool
// that bundled them are read from the repository's history, into a folder that has the libraries of today's checkout.
export const release = "d6ba185";
const releaseSources = ["tools/offline.mjs", "src/app/web/service-worker.js", "src/app/web/keeping.mjs"];
async function releaseTools(folder, run) {
  const root = join(folder, "release");
  for (const path of [...releaseSources, "src/app/web/start-pictures.txt"]) {
    const { stdout } = await run("git", ["-C", source, "show", `${release}:${path}`], { maxBuffer: 2 ** 24 });
    mkdirSync(dirname(join(root, path)), { recursive: true });
    writeFileSync(join(root, path), stdout);
  }
  symlinkSync(join(source, "node_modules"), join(root, "node_modules"));
  return root;
}
const servedFiles = (site) =>
  new Map(
    files.map(([path]) => {
      const bytes = readFileSync(join(site, path));
      return [path, { bytes, hash: sha256(bytes) }];
    }),
  );

// Writes the builds into a temporary folder and bundles the worker for each. Says, for each build from 1: its folder,
// its worker's script, and its files by path as { bytes, hash }; `release`, build 1 as the release's tools bundled it
// with its worker, or where the history lacks it the reason; and `remove()`.
export async function makeSites() {
  const folder = mkdtempSync(join(tmpdir(), "orvane-model-"));
  const run = promisify(execFile);
  const released = releaseTools(folder, run).catch((failure) => ({ failure: String(failure.message ?? failure) }));
  const sites = await Promise.all(
    Array.from({ length: builds }, async (_, at) => {
      const build = at + 1;
      const site = join(folder, `build-${build}`);
      for (const [path, size, changes] of files) {
        mkdirSync(dirname(join(site, path)), { recursive: true });
        // The page changes with every build; the rest as the table says.
        writeFileSync(join(site, path), contentOf(path, size, path === "index.html" ? build : versionOf(changes, build)));
      }
      const worker = join(source, "src/app/web/service-worker.js");
      // The release's copy of build 1 is written before today's tool stamps its page.
      if (build === 1) cpSync(site, join(folder, "release-build-1"), { recursive: true });
      await run(process.execPath, [join(source, "tools/offline.mjs"), worker, site]);
      return { build, folder: site, script: readFileSync(join(site, "service-worker.js"), "utf8"), files: servedFiles(site) };
    }),
  );
  const tools = await released;
  let release = tools;
  if (!tools.failure) {
    const site = join(folder, "release-build-1");
    await run(process.execPath, [join(tools, releaseSources[0]), join(tools, releaseSources[1]), site]);
    release = { build: 1, folder: site, script: readFileSync(join(site, "service-worker.js"), "utf8"), files: servedFiles(site) };
  }
  return { sites, release, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

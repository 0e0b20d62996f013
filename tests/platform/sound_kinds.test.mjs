// Which files are sounds of which kind, as the page's sound library fetches them and as the service worker's listing
// (tools/offline.mjs) sorts them: a browser keeps the sounds of the one kind that it plays, so a file that the page
// fetches for a kind and the listing puts elsewhere would be missing offline.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import vm from "node:vm";
import { scratchFolder } from "../support/waiting.mjs";

const source = fileURLToPath(new URL("../..", import.meta.url));

// The page's sound library and the worker's messages, as the build links them, on a page that has no service worker.
function pageLibraries(fetched) {
  const library = {};
  const page = vm.createContext({
    LibraryManager: { library },
    mergeInto: (into, entries) => Object.assign(into, entries),
    performance,
    window: { isSecureContext: false },
    fetch: async (address) => {
      fetched.add(address);
      return { ok: true, arrayBuffer: async () => new ArrayBuffer(0), json: async () => ({}) };
    },
  });
  for (const file of ["sound.js", "workers.js"]) {
    vm.runInContext(readFileSync(join(source, "src/platform/web", file), "utf8"), page);
  }
  page.speakers = library.$speakers;
  page.workers = library.$workers;
  page.speakers.context = { decodeAudioData: async () => ({}) };
  return page;
}

// What the page fetches to play a sound, as a loop and as an effect, when it plays this kind, and the kind it tells
// the service worker to keep.
async function playedAs(encoding, sound) {
  const fetched = new Set();
  const { speakers, workers } = pageLibraries(fetched);
  speakers.encoding = encoding;
  await speakers.load(sound, false, true);
  await speakers.load(sound, false, false);
  return { fetched: [...fetched].sort(), kept: workers.keptSounds };
}

// The listing of a small site, read from a worker that does nothing but hold it.
function listingOf(t, files) {
  const site = scratchFolder(t);
  for (const file of files) {
    mkdirSync(dirname(join(site, file)), { recursive: true });
    writeFileSync(join(site, file), file);
  }
  const worker = join(scratchFolder(t), "holder.js");
  writeFileSync(worker, 'import site from "site-listing";\nglobalThis.listing = site;\n');
  execFileSync(process.execPath, [join(source, "tools/offline.mjs"), worker, site]);
  const held = vm.createContext({});
  vm.runInContext(readFileSync(join(site, "service-worker.js"), "utf8"), held);
  return held.listing;
}

test("the listing holds each kind of sound as the page fetches it", async (t) => {
  const sound = "sounds/m_alert.ogg";
  const played = { ogg: await playedAs("ogg", sound), mp3: await playedAs("mp3", sound) };
  const sounds = [...new Set(Object.values(played).flatMap(({ fetched }) => fetched))];
  const listing = listingOf(t, ["index.html", "orvane.js", "orvane.wasm", "assets/pictures/logo/0.webp", ...sounds]);
  const paths = (entries) => Array.from(entries, ([path]) => path).sort();
  for (const [kind, { fetched, kept }] of Object.entries(played)) {
    assert.deepEqual(paths(listing.sounds[kind]), fetched, `the ${kind} sounds`);
    assert.equal(kept, kind, `the kind that the page asks the worker to keep when it plays ${kind}`);
  }
  assert.deepEqual(paths(listing.files), ["assets/pictures/logo/0.webp", "index.html", "orvane.js", "orvane.wasm"]);
});

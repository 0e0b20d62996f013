// What the worker must still know once the browser has stopped it and started it again is written down in the cache, a
// few bytes under its own key, and read back when first needed. A full quota may refuse even that; the keeping leaves
// room for it, as for the saves.
import site from "site-listing";
import { addressOf, bare, lookUp, openCache, keyOf, sizes } from "./cache.mjs";

export const noteKey = (name) => addressOf(`service-worker.js?${name}`);
export async function readNote(name) {
  const note = await lookUp(noteKey(name));
  return note ? note.json().catch(() => undefined) : undefined;
}
export async function writeNote(name, value) {
  const cache = await openCache();
  await cache.put(noteKey(name), new Response(JSON.stringify(value))).catch(() => {});
}

// Which kind of sound the pages play, once one has said so. It is read from the cache each time it is needed: a player
// may have cleared the cache under a running worker.
export const keptKindKey = noteKey("sounds");
export const kindKept = async () => (await (await lookUp(keptKindKey))?.text().catch(() => "")) ?? "";

// That the quota cannot hold a newer build's start beside the start of the build that plays: the newer build's name.
export const newerKey = noteKey("newer");

// The build that plays is written down when it takes over, with its files' hashes and sizes: the rule of keeping
// guards its start files while a newer build is kept beside it.
export const playingKey = noteKey("playing");
export const playingRecord = () => ({
  build: site.build,
  start: site.start,
  files: [site.files, ...Object.values(site.sounds)].flat().map(([path, hash, size]) => [path, hash, size]),
});
export async function playingFiles(cache) {
  const record = await (await cache.match(playingKey))?.json().catch(() => null);
  if (record?.build === site.build) return [];
  if (record) return record.files.map(([path, hash, size], at) => ({ key: keyOf(path, hash), size, start: at < record.start }));
  // Written by no worker: the kept files at the paths of this build's start are taken to be the start of the build
  // that plays.
  const startPaths = new Set(site.files.slice(0, site.start).map(([path]) => addressOf(path)));
  return (await cache.keys())
    .filter(({ url }) => startPaths.has(bare(url)))
    .map(({ url }) => ({ key: url, size: sizes.get(bare(url)) ?? 0, start: true }));
}

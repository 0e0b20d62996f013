// What the worker must still know once the browser has stopped it and started it again is written down in the cache, a
// few bytes under its own key, and read back when first needed. A full quota may refuse even that; the keeping leaves
// room for it, as for the saves.
import site from "site-listing";
import { addressOf, bare, cacheName, inSiteTurn, installsUnderWay, lookUp, openCache, keyOf, sizes } from "./cache.mjs";
import { keptAmong, keptSize } from "./packing.mjs";
import { state } from "./state.mjs";

export const noteKey = (name) => addressOf(`service-worker.js?${name}`);
export async function readNote(name) {
  const note = await lookUp(noteKey(name));
  return note ? note.json().catch(() => undefined) : undefined;
}
// Says whether the note was kept.
export const writeNote = (name, value) => keepEntry(noteKey(name), new Response(JSON.stringify(value)));
export async function keepEntry(key, response) {
  try {
    await (await openCache()).put(key, response);
    return true;
  } catch {
    return false;
  }
}
// Deletes an entry of the cache, in whichever form it is kept (packing.mjs); says whether it was there and has gone. A
// full quota may refuse even a delete: Firefox, at the brim of the site's limit, refuses one and lets the same asked
// again through.
export const forget = (cache, key) =>
  cache
    .delete(key, { ignoreVary: true })
    .catch(() => cache.delete(key, { ignoreVary: true }))
    .catch(() => false);
// Lets go of `keys`, one after another; says which went. Firefox, at the brim of the site's limit, refuses a delete and
// lets the same asked again through, but may refuse that too where another delete came between: those left are asked
// once more. None goes once `still` says no more may.
export async function letGoOf(cache, keys, still = () => true) {
  const gone = [];
  for (const key of keys) if (still() && (await forget(cache, key))) gone.push(key);
  for (const key of keys) if (still() && !gone.includes(key) && (await forget(cache, key))) gone.push(key);
  return gone;
}

// Which kind of sound the pages play, once one has said so. It is read from the cache each time it is needed: a player
// may have cleared the cache under a running worker.
export const keptKindKey = noteKey("sounds");
export const kindKept = async () => (await (await lookUp(keptKindKey))?.text().catch(() => "")) ?? "";

// That the quota cannot hold a newer build's start beside the start of the build that plays: the newer build's name.
export const newerKey = noteKey("newer");

// A record of a build's files: its name, the name that its page says, how many of its files a start needs, and each
// file's path, hash and the size that it takes kept, in its order. Each build writes its own before it keeps anything,
// and the build that plays is written down as well when it takes over: the rule of keeping guards the start files of
// every build that a start may still play.
export const ownRecord = () => ({
  build: site.build,
  stamp: site.stamp,
  start: site.start,
  files: [site.files, ...Object.values(site.sounds)].flat().map((entry) => [entry[0], entry[1], keptSize(entry)]),
});
// How long this build's record is, as it is written.
export const ownRecordLength = JSON.stringify(ownRecord()).length;
export const playingKey = noteKey("playing");
const recordKey = (build) => noteKey(`record=${build}`);
export const isRecord = (url) => url.startsWith(noteKey("record="));
export const isNote = (url) => url.startsWith(noteKey(""));
export const ownRecordKey = recordKey(site.build);
// Says whether this build's record was kept.
export const writeOwnRecord = () => keepEntry(ownRecordKey, Response.json(ownRecord()));
// Whether this build's record has gone since it was written, as when the player cleared the caches: not where the
// browser refuses to look.
export const ownRecordGone = () =>
  caches.match(ownRecordKey, { cacheName }).then(
    (found) => !found,
    () => false,
  );
export const writePlaying = () => keepEntry(playingKey, Response.json(ownRecord()));
const readRecord = async (cache, key) => (await cache.match(key).catch(() => null))?.json().catch(() => null);
// The build that plays, as it was written down, or nothing.
export const playingBuild = (cache) => readRecord(cache, playingKey);

// A record's files as the rule of keeping has them.
const filesOf = (record) =>
  record.files.map(([path, hash, size], at) => ({ key: keyOf(path, hash), size, start: at < record.start }));

// Every other build that a start may still play, as the records know them, each as its files: the build that plays
// first, then any that installs or waits. A build whose install failed, and that nothing installs again, plays no start.
// `listing` is the cache's keys where the caller has just listed it, or null where the browser refused that.
export async function guardedBuilds(cache, listing = null) {
  const playing = await playingBuild(cache);
  const guarded = [];
  if (playing && playing.build !== site.build) guarded.push(filesOf(playing));
  // A note that names this build while another worker plays is older than that worker's takeover, which could not write
  // itself down then (another build was installing): that build's start is found at the start's paths, as unwritten.
  const older = playing?.build === site.build && !activeHere();
  if ((!playing || older) && self.registration.active) guarded.push(await unrecordedStart(cache, listing));
  if (self.registration.installing || self.registration.waiting) {
    const records = await otherRecords(cache, listing);
    // Asked after the records are read: an install takes its turn before it writes its record.
    const installs = await installsBeside();
    for (const record of records) {
      const theirs = !installs || installs.has(record.build);
      if (record.build !== site.build && record.build !== playing?.build && theirs) guarded.push(filesOf(record));
    }
  }
  // The note of the build that plays, as read, goes with them: whether it names this build.
  return Object.assign(
    guarded.filter((files) => files.length),
    { playing },
  );
}
// Whether the note of the build that plays, as read, stands for this build's record where that is not kept: it names
// this build, or this worker cannot be the one that waits. The build that plays may have written its note again since
// the player cleared the caches, and it names another build then. A worker is taken for the one that waits where a
// build waits and no install of this build holds its turn, as far as the browser's locks tell (an install writes its
// record itself, or fails and writes nothing).
export const notedAsPlaying = async (playing) => playing?.build === site.build || !(await waitsHere());
const waitsHere = async () => Boolean(self.registration.waiting) && (await installsUnderWay())?.has(site.build) === false;
// The builds that install beside this worker, where it can tell that no other build installs, waits or plays: the
// registration does not say which build a worker is, but an install's turn does while it lasts (cache.mjs), and the
// active worker knows its own. Null where a build waits, where this worker is not the active one (which may have taken
// over without writing itself down), or where the build that installs holds no turn (it has not begun, or the browser
// has no locks): any other build's record may be one of theirs then. A record that an install the browser killed left
// is then guarded with the rest, and a save given no room from its files until the install beside has ended.
async function installsBeside() {
  if (self.registration.waiting || !activeHere()) return null;
  const installs = await installsUnderWay();
  return installs?.size && !self.registration.waiting ? installs : null;
}

// Whether this worker is the active one, whose build is then the one that plays, written down or not (the player may
// have cleared the caches): where it is the only worker of the scope, where the browser says which worker this is, or
// as far as it knows by what it has been asked.
const activeHere = () => {
  const { installing, waiting, active } = self.registration;
  return state.active || (!installing && !waiting) || (Boolean(self.serviceWorker) && self.serviceWorker === active);
};
// Written by no worker: the kept files at the paths of this build's start, other than this build's own, are taken to be
// the start of the build that plays. On a first visit there is none, however much of a start the cache holds: what
// another build's install kept before it failed is of no build, and a start that it guarded would leave no room for
// this one's. Where the browser refuses the listing (Firefox may, at the brim of the site's limit), they are looked up
// among the files that the notes name: a build that was replaced, or whose install was killed, may share a file of its
// start with the build that plays, which no note names then, and which would otherwise go as that build's.
async function unrecordedStart(cache, listing) {
  const start = site.files.slice(0, site.start);
  const startPaths = new Set(start.map(([path]) => addressOf(path)));
  const own = new Set(start.map(([path, hash]) => keyOf(path, hash)));
  // Where this worker is the active one, its build plays: the copies are then a waiting build's, whose record the
  // player cleared with the caches, or what a replaced build left, which no start plays.
  if (activeHere() && !self.registration.waiting) return [];
  if (activeHere()) for (const { key } of await filesLeft(cache)) own.add(key);
  const listed = (listing ?? (await cache.keys().catch(() => null)))?.map(({ url }) => url);
  const copies = listed ?? (await keptAmong(cache, [...new Set((await filesNoted(cache)).map(({ key }) => key))]));
  return copies
    .filter((url) => startPaths.has(bare(url)) && !own.has(url))
    .map((url) => ({ key: url, size: sizes.get(bare(url)) ?? 0, start: true }));
}
// The record of `build`, its own or as the build that plays, or nothing.
export async function recordOf(cache, build) {
  const record = await readRecord(cache, recordKey(build));
  const playing = record ? null : await playingBuild(cache);
  return record ?? (playing?.build === build ? playing : null);
}
// A record never changes under its key, which names its build by the build's files: once read, it is read again only
// where the listing names it no more and then again. Where the browser refuses the listing (Firefox may, at the brim of
// the site's limit), the records are found among the worker's notes, which share one path: the build that plays comes
// with them, as its note has the same form.
export async function otherRecords(cache, listing = null) {
  const keys = (listing ?? (await cache.keys().catch(() => null)))?.map(({ url }) => url).filter(isRecord);
  if (!keys) return (await everyNote(cache)).filter((record) => record?.files);
  for (const key of state.records.keys()) if (!keys.includes(key)) state.records.delete(key);
  const read = async (key) => {
    const record = state.records.get(key) ?? (await readRecord(cache, key));
    if (record?.files) state.records.set(key, record);
    return record;
  };
  return (await Promise.all(keys.map(read))).filter((record) => record?.files);
}
// A record goes in the site's turn, as it was written: a keeping that estimated the usage with it, and listed the cache
// without it, would count its room as taken and let files go for it.
export const forgetOwnRecord = (cache) => inSiteTurn(() => forget(cache, recordKey(site.build)));
// A build that another install replaced while it waited plays no start, and its record goes. Its files stay kept, as
// files of no build, the first that the rule of keeping lets go; but where the browser refuses the listing (Firefox
// may, at the brim of the site's limit), a file of no build cannot be found, and a refused save would be given no room
// from them. So what the record named is noted under a key of its own first, which guards nothing: the files that a
// build left.
const leftKey = (build) => noteKey(`left=${build}`);
const isLeft = (url) => url.startsWith(noteKey("left="));
export async function forgetReplacedRecord(cache, build) {
  const record = await readRecord(cache, recordKey(build));
  if (record?.files) await keepEntry(leftKey(build), Response.json({ build, left: record.files }));
  return inSiteTurn(() => forget(cache, recordKey(build)));
}
// Files named as a record names them, as files of no build.
const ofNoBuild = (files) => files.map(([path, hash, size]) => ({ key: keyOf(path, hash), size, start: false }));
const leftIn = (notes) => notes.filter((note) => Array.isArray(note?.left)).flatMap((note) => note.left);
// The files that replaced builds left, as the rule of keeping has them: none is a start's now.
export const filesLeft = async (cache) => ofNoBuild(leftIn(await everyNote(cache)));
// For a browser that refuses the listing: the files that replaced builds left, and those that the records of other
// builds name (an install that the browser killed leaves its record), read from the notes at once, as files of no
// build: where those builds are guarded, `guardedBuilds` says so.
export async function filesNoted(cache) {
  const notes = await everyNote(cache);
  const recorded = notes.filter((note) => note?.files && note.build !== site.build).flatMap((note) => note.files);
  return ofNoBuild([...leftIn(notes), ...recorded]);
}
// Every note of the worker, read as JSON (null for one that is not), with no listing of the cache: the notes share one
// path, which a lookup that ignores the search finds them all by.
async function everyNote(cache) {
  const notes = await cache.matchAll(noteKey(""), { ignoreSearch: true }).catch(() => []);
  return Promise.all(notes.map((note) => note.json().catch(() => null)));
}
// At a takeover: the records of builds that no start can play any more go, every other but this one's, and the notes
// of what replaced builds left. Where other builds install or wait, `beside` lists each one's worker and the build that
// it said it is (lifecycle.mjs): their records stay, and so do the notes, and nothing more goes once one of them has
// moved on from installing or waiting, or another install may have begun and written its record. One of them may be the
// build before again, written down anew. Where none installs or waits, the files that the records and notes name go
// first, but for `own`, this build's: left as files of no build, they could not be found where the browser refuses the
// listing (Firefox may, at the brim of the site's limit), and a refused save would be given no room from them. A build
// may begin to install while the cache is listed, and write its record before the listing is answered: that is asked
// again once it is. Says whether all of them went.
export async function forgetRecordsBefore(cache, beside = [], own = new Set()) {
  const still = () => {
    const { installing, waiting } = self.registration;
    const asked = beside.map(({ worker }) => worker.state);
    const inPlace = asked.every((state) => state === "installing" || state === "installed");
    return inPlace && (!installing || asked.includes("installing")) && (!waiting || asked.length > 0);
  };
  const listing = still() ? await cache.keys() : [];
  const keys = listing.map(({ url }) => url);
  const kept = new Set([site.build, ...beside.map(({ build }) => build)].map(recordKey));
  const going = still() ? keys.filter((key) => (isRecord(key) || (!beside.length && isLeft(key))) && !kept.has(key)) : [];
  const records = beside.length ? [] : (await otherRecords(cache, listing)).filter(({ build }) => !kept.has(recordKey(build)));
  const named = beside.length ? [] : [...records.flatMap(filesOf), ...(await filesLeft(cache))].map(({ key }) => key);
  const listed = new Set(keys);
  const left = [...new Set(named)].filter((key) => listed.has(key) && !own.has(key));
  return inSiteTurn(async () => {
    await letGoOf(cache, left, still);
    return (await letGoOf(cache, going, still)).length === going.length;
  });
}

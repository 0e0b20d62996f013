// The worker's lifecycle: its install, its activation, the page's messages, and the letting go of the build before.
import site from "site-listing";
import { keyOf, lookUp, openCache } from "./cache.mjs";
import { adoptOlderFiles, olderCaches } from "./adopting.mjs";
import { ownKeys, sounds } from "./files.mjs";
import { keepInTurn } from "./keep.mjs";
import { keptKindKey, kindKept, newerKey, noteKey, playingKey, playingRecord, readNote, writeNote } from "./notes.mjs";
import { state } from "./state.mjs";

// An install keeps what the rule of keeping says, and its build takes over only if the rule says so: once the files
// that a start needs are kept, and at the cost of none that the build that plays needs to start. Otherwise the install
// fails, the build that plays goes on starting offline, and the next start's install goes on from what this one kept.
// Any failure of the build's files but for room fails it too. A newer build keeps its sounds before it takes over, so
// that offline play after an update has every sound. On a first visit the sounds come after the install, once the page
// says which kind it plays: a player who loses the network meanwhile still has the game offline. A sound fails no
// install; the pages have what is missing kept when they next say the kind.
//
// Where the quota cannot hold the newer build's start beside that of the build that plays, that is written down, and
// the worker of the build that plays lets each start that has a network play the newer build whole from the network.
export function install(event) {
  state.firstBuild = !self.registration.active;
  const installed = (async () => {
    await writeNote("first", state.firstBuild && site.build);
    await adoptOlderFiles().catch(() => {});
    const answer = await keepInTurn({ kind: state.firstBuild ? "" : await kindKept() });
    if (answer.takeOver) return;
    const cache = await openCache();
    if (!answer.beside) await cache.put(newerKey, new Response(site.build)).catch(() => {});
    throw new Error("The files that a start needs could not be kept beside those of the build that plays");
  })();
  event.waitUntil(installed);
}

// On a first visit, the page that started before there was a worker runs on this build, which it was just fetched with:
// the worker takes it over once active. The browser may stop the worker before it has, as early as while it installs,
// or while it activates, and then makes it active without its activate event: the page, finding itself served by no
// worker once one is active, asks it to. Says whether it took the page over.
const firstVisit = async () => state.firstBuild || (await readNote("first")) === site.build;
async function claimOnFirstVisit() {
  if (!(await firstVisit())) return false;
  // A worker that is not active yet is refused the page: it takes it over once it is.
  await self.clients.claim();
  state.firstBuild = false;
  const cache = await openCache();
  if (!(await cache.match(playingKey))) await cache.put(playingKey, Response.json(playingRecord())).catch(() => {});
  await cache.delete(noteKey("first"));
  return true;
}
// The page may have said the kind of its sounds to the worker before the browser stopped it.
async function keepSoundsOfKind() {
  const kind = await kindKept();
  if (sounds[kind]) await keepInTurn({ kind });
}

// No page runs on an older build by now: what only that build used goes, and with it the caches of workers before.
// This build is written down as the one that plays.
//
// Firefox writes a newly active worker down only once its activate event has ended, and until then a player who quits
// it has no game without a network at the next start. A player's last window closing both activates a build that
// waited and quits the browser: had the event waited on the cache, which may take long or, in Firefox, never answer a
// listing just then, the next start would find a registration whose worker's script had gone with the older worker.
// So the event of an update waits on nothing, and the older build's files go after it. A first visit's event waits
// only until its page is taken over, and not on its sounds: the page, once taken over, says their kind again, and the
// sounds are kept within that message's event.
export function activate(event) {
  void letOlderGo();
  const taking = (async () => {
    if (!(await firstVisit())) return;
    await letUnusedGo().catch(() => {});
    if (await claimOnFirstVisit()) void keepSoundsOfKind().catch(() => {});
  })().catch(() => {});
  // A worker stopped since it installed knows a first visit only from its note, which is not waited on here.
  if (state.firstBuild) event.waitUntil(taking);
}

// On a first visit, whatever else the cache holds goes: the files of a copy of the site before this one.
async function letUnusedGo() {
  const cache = await openCache();
  const used = new Set([...ownKeys, keptKindKey, playingKey, ...["first", "refused", "network", "others"].map(noteKey)]);
  for (const request of await cache.keys()) if (!used.has(request.url)) await cache.delete(request);
  for (const name of await olderCaches()) await caches.delete(name);
  await cache.put(playingKey, Response.json(playingRecord())).catch(() => {});
}

// After an update, the files that only the build before used go by that build's record, with no listing of the cache,
// which Firefox may not answer just then; the record is written last, so that a worker stopped before that is done
// does all of it again at the next start. Files of no build that are left are the first that the rule of keeping lets
// go.
export function letOlderGo() {
  state.lettingGo ??= (async () => {
    const cache = await openCache();
    const before = await (await lookUp(playingKey))?.json().catch(() => null);
    // A first visit has no record yet, and neither had a build that played before there were records.
    if (!before || before.build === site.build) return;
    const older = before.files.map(([path, hash]) => keyOf(path, hash)).filter((key) => !ownKeys.has(key));
    for (const key of [...older, newerKey]) await cache.delete(key);
    for (const name of await olderCaches()) await caches.delete(name);
    await cache.put(playingKey, Response.json(playingRecord()));
  })().catch(() => {
    state.lettingGo = null;
  });
  return state.lettingGo;
}

// The first visit's page asks its worker to take it over, should the browser have stopped the worker before it did.
export const takeOverPage = () => (async () => (await claimOnFirstVisit()) && (await keepSoundsOfKind()))().catch(() => {});

// A page that has decoded a sound of one kind has the worker keep that kind for offline play, and not the other. Every
// worker of the scope is told, a newer build's that waits too, and the kind is written down again if the cache lost it.
export async function keepSounds(kind) {
  if ((await kindKept()) !== kind) {
    const cache = await openCache();
    for (const [other, list] of Object.entries(sounds)) {
      for (const key of other === kind ? [] : list.getURLsToCacheKeys().values()) await cache.delete(key);
    }
    // A full quota cannot even take this: the sounds are then kept when a page next says the kind.
    await cache.put(keptKindKey, new Response(kind)).catch(() => {});
  }
  await keepInTurn({ kind });
}

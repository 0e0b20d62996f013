// The worker's lifecycle: its install, its activation, the page's messages, and the letting go of the build before.
import site from "site-listing";
import { inInstallTurn, inSiteTurn, keyOf, lookUp, openCache } from "./cache.mjs";
import { adoptOlderFiles, olderCaches } from "./adopting.mjs";
import { files, forgetSpoiled, keptAsBuilt, ownFiles, ownKeys, program, sounds } from "./files.mjs";
import { lookUpKept } from "./packing.mjs";
import { giveRoom, keepInTurn, startFitsBeside } from "./keep.mjs";
import {
  filesLeft,
  forget,
  forgetOwnRecord,
  forgetReplacedRecord,
  forgetRecordsBefore,
  keepEntry,
  keptKindKey,
  kindKept,
  newerKey,
  noteKey,
  notedAsPlaying,
  otherRecords,
  ownRecordGone,
  playingBuild,
  playingKey,
  readNote,
  recordOf,
  writeNote,
  writeOwnRecord,
  writePlaying,
} from "./notes.mjs";
import { journals, refusedThisSession } from "./room.mjs";
import { state } from "./state.mjs";

// An install keeps what the rule of keeping says, and its build takes over only if the rule says so: once the files
// that a start needs are kept, and at the cost of none that the build that plays needs to start. Otherwise the install
// fails, the build that plays goes on starting offline, and the next start's install goes on from what this one kept.
// Any failure of the build's files but for room fails it too. A newer build keeps its sounds before it takes over, so
// that offline play after an update has every sound. On a first visit the sounds come after the install, once the page
// says which kind it plays: a player who loses the network meanwhile still has the game offline. A sound fails no
// install; the pages have what is missing kept when they next say the kind.
//
// A first visit keeps only what a start needs before its worker takes the page over: a player who quits within
// seconds of the title then has the game without a network. The rest is kept after, within the page's messages and
// the starts' fetch events, which the browser lets finish, as it does not an activate event that outlasts its page's
// takeover.
//
// Where the quota cannot hold the newer build's start beside that of the build that plays, that is written down, and
// the worker of the build that plays lets each start that has a network play the newer build whole from the network.
//
// Before it keeps anything, the build writes down the record of its files, so that the keeping of every other build
// guards them; an install whose record the quota refuses fails, since another build's keeping could let its files go.
// Where the rule of keeping finds, before anything is kept, that the quota cannot hold the start beside that of the
// build that plays, the install fails at once and writes nothing but that, where it is not written down already: it
// would keep nothing, and each start's install would otherwise write its record and delete it again.
//
// A build that waits is replaced once this one has installed, and no start can play it then: its record would have
// every keeping and every giving of room guard its start until the next takeover, and a save that the quota refused
// would be given no room from it. The registration does not say which build a worker is, so the one that waits is
// asked as the install begins, and its record goes once this build has installed, if it has answered by then or within
// a few seconds after, and has not begun to take over meanwhile, nor is the build that plays as well (below). The
// release that players have answers no such question, and writes no record.
export function install(event) {
  state.firstBuild = !self.registration.active;
  let recorded = false;
  const replacing = self.registration.waiting;
  const replaced = replacing && !state.firstBuild ? askBuild(replacing) : null;
  const playing = replaced && self.registration.active ? askBuild(self.registration.active) : null;
  // The install holds its turn throughout (cache.mjs), so that a giving of room beside it can tell its record from one
  // that an install the browser killed left.
  const installed = inInstallTurn(site.build, async () => {
    // A first visit's record is the note of the build that plays, written once it has taken the page over: no other
    // build's keeping runs before that, and a site whose room is little more than a start's has none for two copies.
    if (!state.firstBuild) {
      if (journals && (await besideJournalless())) throw new Error("The quota refused a write in this session, beside a build that leaves no room to spare");
      if (!(await startFitsBeside(await kindKept()))) throw await noRoomBeside();
      // In the site's turn: a letting go beside this install that listed the cache before the record was written
      // would not know to guard this build's start.
      recorded = await inSiteTurn(writeOwnRecord);
      if (!recorded) throw new Error("The record of this build's files could not be kept");
    }
    // Should the quota refuse this note, a start that finds no build written down as the one that plays still knows.
    await writeNote("first", state.firstBuild && site.build);
    await adoptOlderFiles().catch(() => {});
    // A copy of this build's program that an install before it kept, and a browser quit while it wrote it cut short,
    // is let go of: the keeping would take it for kept, and this build take over without its start. A first visit
    // meets one too, where an earlier first visit of a build with the same program failed to install.
    await forgetSpoiled(await openCache(), [...ownKeys]).catch(() => {});
    const only = state.firstBuild ? new Set(ownFiles("").filter(({ start }) => start).map(({ key }) => key)) : undefined;
    const kind = state.firstBuild ? "" : await kindKept();
    let answer = await keepInTurn({ kind, only });
    // The player may have cleared the caches since the record was written, and the record with them: another build's
    // keeping would take this build's files for files of no build, and let them go. It is written again in the site's
    // turn, where a letting go beside that listed the cache before gives up, and what went meanwhile is kept again.
    const again = recorded && (await inSiteTurn(async () => (await ownRecordGone()) && { written: await writeOwnRecord() }));
    if (again && !again.written) throw new Error("The record of this build's files could not be kept again");
    if (again) answer = await keepInTurn({ kind, only });
    // The player may have cleared the caches, and the note of the sounds' kind with them: a page that says the kind
    // meanwhile has those sounds kept before the install ends.
    const said = state.firstBuild ? "" : await kindKept();
    if (answer.takeOver && said && said !== kind) await keepInTurn({ kind: said }).catch(() => {});
    if (answer.takeOver) {
      if (replaced) await forgetReplaced(replacing, replaced, playing).catch(() => {});
      return;
    }
    if (!answer.beside) throw await noRoomBeside();
    throw new Error("The files that a start needs could not be kept beside those of the build that plays");
  });
  // A build whose install failed is guarded by no keeping until it installs again, and writes its record anew then:
  // the record goes, so that builds that failed one after another leave no records behind.
  const forgotten = installed.catch(async (failure) => {
    if (recorded || state.firstBuild) await forgetOwnRecord(await openCache());
    if (recorded) await askToKeepAgain().catch(() => {});
    throw failure;
  });
  event.waitUntil(forgotten);
}
// An install that failed once it had written its record may have had the build that plays give room back for it, and
// may have let files go for its own start: the build that plays is asked to keep again, as when a page says its sounds'
// kind, so that what fits is kept now and not at its next start. This build's record has gone by then, and guards
// nothing. The release that players have understands the same message.
async function askToKeepAgain() {
  const kind = await kindKept();
  if (kind) self.registration.active?.postMessage({ keepSounds: kind });
}
// Which build a worker of the scope is, as it says: the function returned settles with its answer, or with null once
// it has not answered within a few seconds of the call, and its `heard()` says the answer as soon as it has come, null
// until then. The release that players have never answers.
function askBuild(worker) {
  let answered;
  let heard = null;
  const said = new Promise((done) => (answered = done));
  try {
    const channel = new MessageChannel();
    channel.port1.onmessage = ({ data }) => {
      heard = typeof data?.isBuild === "string" ? data.isBuild : null;
      answered(heard);
    };
    worker.postMessage({ askBuild: true }, [channel.port2]);
  } catch {
    answered(null);
  }
  return Object.assign(() => (setTimeout(() => answered(null), 3000), said), { heard: () => heard });
}
export const sayOwnBuild = ({ ports }) => ports[0]?.postMessage({ isBuild: site.build });
// The record of the build that this one replaces as the one that waits, once it has said which it is: it goes while
// that build still waits, which it does until this install has ended. Unless the active worker, asked too as the
// install began, has said that it is the same build: a copy of the build that plays waited, and where that build took
// over without writing itself down as the one that plays (another build was installing), its record is all that
// guards its start. The active worker is not waited for: the release that players have never answers.
async function forgetReplaced(worker, answer, playing) {
  const build = await answer();
  if (!build || build === site.build || worker.state !== "installed") return;
  if (playing?.heard() === build) return;
  await forgetReplacedRecord(await openCache(), build);
}
// In Firefox: whether the build that plays leaves its journal no room, its record being from before the journal's room (it
// names no stamp), and the quota refused a write in this session as far as room.mjs can tell.
async function besideJournalless() {
  const playing = await playingBuild(await openCache());
  return Boolean(playing && !playing.stamp && playing.build !== site.build) && (await refusedThisSession());
}
// That the quota cannot hold this build's start beside that of the build that plays is written down, unless it is
// already; says the install's failure.
async function noRoomBeside() {
  const noted = await (await lookUp(newerKey))?.text().catch(() => "");
  if (noted !== site.build) await keepEntry(newerKey, new Response(site.build));
  return new Error("The files that a start needs could not be kept beside those of the build that plays");
}

// On a first visit, the page that started before there was a worker runs on this build, which it was just fetched with:
// the worker takes it over once active. The browser may stop the worker before it has, as early as while it installs,
// or while it activates, and then makes it active without its activate event: the page, finding itself served by no
// worker once one is active, asks it to. Says whether it took the page over.
const firstVisit = async () =>
  state.firstBuild || (await readNote("first")) === site.build || !(await playingBuild(await openCache()));
async function claimOnFirstVisit() {
  if (!(await firstVisit())) return false;
  // A worker that is not active yet is refused the page: it takes it over once it is.
  await self.clients.claim();
  state.firstBuild = false;
  const cache = await openCache();
  if (!(await playingBuild(cache))) await writePlaying();
  // The note of the build that plays is its record from now on, as after an update: a page that said its sounds' kind
  // while this build installed had the record written, and a second copy of it would only take the saves' room.
  if ((await playingBuild(cache))?.build === site.build) await forgetOwnRecord(cache);
  await forget(cache, noteKey("first"));
  return true;
}
// The rest of the build, and the sounds of the kind that the page may have said before the browser stopped the worker.
const keepTheRest = async () => keepInTurn({ kind: await kindKept() });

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
  state.active = true;
  void letOlderGo();
  const taking = (async () => {
    if (!(await firstVisit())) return;
    await letUnusedGo().catch(() => {});
    if (await claimOnFirstVisit()) void keepTheRest().catch(() => {});
  })().catch(() => {});
  // A worker stopped since it installed knows a first visit only from its note, which is not waited on here.
  if (state.firstBuild) event.waitUntil(taking);
}

// On a first visit, whatever else the cache holds goes: the files of a copy of the site before this one. A first visit
// is also what a worker finds once the player has cleared the caches, while another build may install or wait and keep
// its files in the same cache: what a record names stays while a build waits, and nothing goes while a build installs,
// whose record may not be written yet.
async function letUnusedGo() {
  const cache = await openCache();
  const notes = ["first", "refused", "saves", "network", "others", `record=${site.build}`].map(noteKey);
  const used = new Set([...ownKeys, keptKindKey, playingKey, ...notes]);
  // Another build's record is used only while that build may still install or wait: once none does, no start can play
  // it, and a record left would have its files guarded by every install after.
  const others = self.registration.installing || self.registration.waiting ? await otherRecords(cache) : [];
  for (const { build, files } of others) {
    used.add(noteKey(`record=${build}`));
    for (const [path, hash] of files) used.add(keyOf(path, hash));
  }
  for (const request of await cache.keys()) {
    if (self.registration.installing) break;
    if (!used.has(request.url)) await forget(cache, request);
  }
  for (const name of await olderCaches()) await caches.delete(name).catch(() => false);
  // The note of the build that plays is its record from now on, as after an update.
  if (await writePlaying()) await forgetOwnRecord(cache);
}

const aloneUnwritten = () =>
  !state.firstBuild && state.active && !self.registration.installing && !self.registration.waiting;

// After an update, the files that only the build before used go by that build's record, with no listing of the cache,
// which Firefox may not answer just then, and so do the records of builds that no start can play any more, with the
// files that they name. This build is written down as the one that plays last, so that a worker stopped before that is
// done does all of it again at the next start. Files of no build that are left are the first that the rule of keeping
// lets go.
export function letOlderGo() {
  state.lettingGo ??= (async () => {
    const cache = await openCache();
    const before = await playingBuild(cache);
    // A first visit has no record yet, and neither had a build that played before there were records. Nor has a build
    // whose activation the browser stopped before it wrote the build down, nor one under which the player cleared the
    // caches: where no other build installs or waits, it lets go of what no start can play, as a first visit's
    // activation does. A replaced build's start would otherwise be guarded as that of the build that plays, and no
    // save given room from it.
    if (!before) return void (aloneUnwritten() && (await letUnusedGo()));
    // The network may have gone back to this build while another waited, whose record no start can play now.
    if (before.build === site.build) return void (await recordsBeforeGo(cache).catch(() => {}), await forgetOwnRecord(cache));
    // The browser lets a waiting build take over once no window runs the older one, whether its start is kept or not:
    // a worker of a build from before the records of builds, which guards no other build's files, may have let it go
    // as it kept its own. The build before stays written down as the one that plays, its files with it, so that a start
    // without a network plays it whole, until this build's start is kept again.
    if (!(await ownStartKept(cache))) throw new Error("This build's start is not kept");
    // The network may have gone back to that build since, which then waits again, and its files stay; or installs
    // again, and may not have written its record yet: the letting go waits for a start once the install has ended.
    const installs = () => {
      if (self.registration.installing) throw new Error("Another build installs");
    };
    installs();
    const keys = (record) => record.files.map(([path, hash]) => keyOf(path, hash));
    const again = self.registration.waiting ? await otherRecords(cache) : [];
    const named = new Set(again.flatMap(keys));
    // In the site's turn, in which a keeping estimates the usage and lists the cache: one that estimated before these
    // went and listed after would let files go for room that they gave.
    await inSiteTurn(async () => {
      // Where none waits, the records of every other build go below, and the notes of what replaced builds left: their
      // files go here too. A build that took over without writing itself down as the one that plays (the browser
      // killed first), and was taken over from in its turn, is named by its record alone: its files, left as files of
      // no build, would be found by no keeping where the browser refuses the listing, nor room given from them.
      const waits = Boolean(self.registration.waiting);
      const others = waits ? [] : (await otherRecords(cache)).filter(({ build }) => build !== site.build).flatMap(keys);
      const left = waits ? [] : (await filesLeft(cache)).map(({ key }) => key);
      const older = [...new Set([...keys(before), ...others, ...left])].filter((key) => !ownKeys.has(key) && !named.has(key));
      for (const key of [...older, newerKey]) {
        installs();
        await forget(cache, key);
      }
    });
    installs();
    for (const name of await olderCaches()) await caches.delete(name).catch(() => false);
    await recordsBeforeGo(cache).catch(() => {});
    if (!(await writePlaying())) throw new Error("This build could not be written down as the one that plays");
    // The note of the build that plays is its record from now on.
    await forgetOwnRecord(cache);
  })().catch(() => {
    state.lettingGo = null;
  });
  return state.lettingGo;
}

// The records of builds that no start can play go at a takeover. Where other builds install or wait meanwhile, only
// theirs stay, once each has said which build it is: left till the next takeover, the others would have every keeping
// and every giving of room guard their starts, and a save that the quota refused be given no room from them.
async function recordsBeforeGo(cache) {
  const workers = [self.registration.installing, self.registration.waiting].filter(Boolean);
  const builds = await Promise.all(workers.map((worker) => askBuild(worker)()));
  if (builds.some((build) => !build)) return false;
  return forgetRecordsBefore(cache, workers.map((worker, at) => ({ worker, build: builds[at] })), ownKeys);
}

// Whether every file that this build's start needs is kept, the program as this build has it.
async function ownStartKept(cache) {
  const start = ownFiles("").filter((file) => file.start);
  const kept = await Promise.all(
    start.map(async ({ key, url }) => Boolean(program.has(url) ? await keptAsBuilt(cache, url) : await lookUpKept(cache, key))),
  );
  return kept.every(Boolean);
}

// The first visit's page asks its worker to take it over, should the browser have stopped the worker before it did.
export const takeOverPage = () => (async () => (await claimOnFirstVisit()) && (await keepTheRest()))().catch(() => {});

// Firefox stops a worker about a minute after the last event that it was sent, whatever it still does: a keeping that
// outlasts that, on a slow network or a busy machine, ends where it is, and nothing would have it go on before the
// next start. So while a worker keeps, its pages ask it every ten seconds whether it still does (index.html); each
// question is an event, and gives it more time. A worker that the browser stopped meanwhile is a new one, which has
// kept nothing since it started: it takes the question for a keeping cut short, and keeps the rest as when a page says
// the kind that it wrote down. It says whether it keeps, so that the pages stop asking once it no longer does.
export async function stillKeeping({ ports }) {
  const cutShort = state.keepings === 0 && !state.keptOnce && !state.firstBuild;
  ports[0]?.postMessage({ keeping: state.keepings > 0 || cutShort });
  if (cutShort) await keepSounds(await kindKept()).catch(() => {});
}

// A save that the quota refused: the page asks for room, and is told how much was given back. A takeover that another
// build's install held back lets the build before go first, and the records that no start can play, which would
// otherwise be guarded: for a second at most, as the build that waits may be slow to say which it is, and the page
// waits only a few seconds for its answer.
export async function roomForSaves({ data, ports }) {
  await Promise.race([letOlderGo(), new Promise((done) => setTimeout(done, 1000))]);
  const freed = await giveRoom(Math.max(0, Number(data.roomForSaves) || 0)).catch(() => 0);
  ports[0]?.postMessage({ freed });
}

// Whether this build's record is missing where it should be kept: no note of the build that plays stands for it.
async function unrecorded(cache) {
  const playing = await playingBuild(cache);
  if (playing && (await notedAsPlaying(playing))) return false;
  return !(await recordOf(cache, site.build));
}

// A page that has decoded a sound of one kind has the worker keep that kind for offline play, and not the other. Every
// worker of the scope is told, a newer build's that waits too, and the kind is written down again if the cache lost it.
//
// The player may have cleared the cache under a build that waits, its record with it: the record is written again
// before the sounds are kept, or the keeping of the build that plays would take its files for files of no build, and a
// start without a network could not play its kept start.
export async function keepSounds(kind) {
  const cache = await openCache();
  // A first visit's install writes no record (its record is the note of the build that plays).
  if (!state.firstBuild && (await unrecorded(cache))) await writeOwnRecord();
  if ((await kindKept()) !== kind) {
    // Written first, so that a worker stopped while it lets the other kind go does not keep that kind again. A full
    // quota cannot even take this: the sounds are then kept when a page next says the kind.
    await keepEntry(keptKindKey, new Response(kind));
    for (const [other, list] of Object.entries(sounds)) {
      for (const key of other === kind ? [] : list.getURLsToCacheKeys().values()) await forget(cache, key);
    }
  }
  // A first visit keeps only its start before it takes its page over; the page says the kind again once it has.
  if (state.firstBuild) return;
  await keepInTurn({ kind });
  // A takeover that another build's install held back may have left the records of builds that no start can play: an
  // install that fails asks for this, as its last word, and once no build installs or waits they go.
  const { installing, waiting } = self.registration;
  if (state.active && !installing && !waiting) await recordsBeforeGo(cache).catch(() => {});
}

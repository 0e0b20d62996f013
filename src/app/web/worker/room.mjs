// How much the cache may hold: the quota as the browser estimates it, or less once it has refused a file, less what is
// left to the saves and the records.
import { registerQuotaErrorCallback } from "workbox-core";
import { ownRecordLength, readNote, writeNote } from "./notes.mjs";
import { state } from "./state.mjs";

// The site's storage as the browser estimates it: `usage` apart from the saves' database where the browser tells that
// apart (Chromium does), and `saves`, the most that the database has held there (below), undefined elsewhere. The
// database's size on the disk moves by more than the keeping's margin as the game saves and the browser tidies it:
// counted with the kept files, and again as the saves' share, it would have each start let go of files and fetch them
// again.
export async function estimate() {
  const { quota, usage, usageDetails } = (await navigator.storage?.estimate?.()) ?? {};
  const held = usageDetails?.indexedDB;
  const most = usageDetails ? await savesHeld(held ?? 0) : 0;
  return { quota, usage: usage === undefined ? undefined : usage - (held ?? 0), saves: most || held };
}
// Chromium counts some 20 KB more of the database at each save, tidies it when it starts again, and, once started
// again, leaves it out of its first estimates altogether. The room that a database grown past the saves' share took
// from the kept files stays the saves': given back, it would have the next start fetch those files again, to let them
// go again as the game saves. So the most that the database has held is written down, for a day as the refusal is,
// and where the quota refuses the note, written again at each estimate until it is kept.
async function savesHeld(held) {
  if (state.savesHeld === undefined) {
    const note = await readNote("saves");
    state.savesHeld = note && Date.now() - note.at < refusedFor ? note.bytes : 0;
  }
  if (held > state.savesHeld) [state.savesHeld, state.savesToWrite] = [held, true];
  if (state.savesToWrite) state.savesToWrite = !(await writeNote("saves", { bytes: state.savesHeld, at: Date.now() }));
  return state.savesHeld;
}

// What is left to the saves: they share the site's storage, and a save must never find it full of kept files.
export const forTheSaves = (limit) => Math.min(2 ** 20, limit / 16);
// What is left to the worker's notes, and to a newer build's record of its files, which it writes before it keeps
// anything and without which it cannot install: this build's record is as long, and a newer build may have more files.
const forTheRecords = Math.ceil(1.25 * ownRecordLength);

// How many bytes of files may be kept beyond `used`, less than none where the kept files have taken what is theirs to
// leave; the margin within which that counts as none, since the browser's count of the usage is not exact and each
// start would otherwise let go of a file and fetch another; and the leeway that a start file may take beyond it. The
// limit is the quota that the browser estimates, or less once it has refused a file. The kept files leave the saves
// their share, or all that the saves' database holds where that is more, and room for the records; a start file that
// fits in no other way may take the records' room, since a start that is not kept plays nothing offline, but never the
// saves' share. Firefox, for one, counts the saves' database and its own files in the usage, and tells neither apart.
export async function room({ quota = Infinity, saves = 0 }, used) {
  const refused = await quotaRefused();
  const limit = Math.min(quota, refused);
  const journal = forTheJournal(limit);
  const left = limit - Math.max(forTheSaves(limit), saves) - forTheRecords - journal - used;
  // Firefox's usage at a refusal held its journal as it was then, which it moves into the cache's database as it
  // quits: the next start finds as much more left as the journal held, up to its room. Within that, room above the
  // limit's mark counts as none, as within the margin: files fetched into it would fill the site to its limit again
  // once the journal grew, and a save would be refused first.
  const within = refused < quota && left > 0 ? journal : 0;
  const margin = Math.max(forTheSaves(limit) / 2, within);
  // A first visit's start may take the journal's room too: without it there is no game offline at all.
  return { left, margin, leeway: forTheRecords + (state.firstBuild ? journal : 0) };
}
// Firefox counts a journal of its cache's writes in the site's usage, some 25 KB a write up to about 0.5 MB, and moves
// it into the cache's database in the background and as it quits. Where the site reached its limit in a session,
// Firefox kept none of what was written late in it once quit: an update's record, its start files and the newer
// worker's own script, which Firefox keeps in the site's storage too, so that the next start found the registration
// gone. The kept files leave the journal its room, or an eighth of the site's where that is less.
export const journals = typeof navigator === "object" && /firefox/i.test(navigator.userAgent ?? "");
const forTheJournal = (limit) => (journals ? Math.min(2 ** 19, limit / 8) : 0);
// A build that plays and leaves Firefox's journal no room, as the release before the journal's room does, fills the
// site to its limit at a start, and writes down the refusal once a save asks it for room. In that session Firefox
// loses what a newer build's install writes, its worker's script among them, which the browser writes down all the
// same once every window has closed: the next start found the registration gone and could not connect. So beside such
// a build an update does not install within half an hour of a refusal, which is as near as a worker can tell that the
// site reached its limit in this session: the build that plays goes on, and a later start installs the update.
const sessionFor = 30 * 60 * 1000;
export async function refusedThisSession() {
  const refusal = await readNote("refused");
  return Boolean(refusal && Date.now() - refusal.at < sessionFor);
}

// The limit at which the kept files are at their mark once `freed` bytes of them have gone to give a refused write of
// `bytes` its room: that write goes to the saves' database, which the usage counts where the browser does not tell it
// apart.
export function limitOnceGiven({ usage = 0, saves }, freed, bytes) {
  const saved = saves === undefined ? bytes : 0;
  return usage - freed + saved + Math.max(forTheSaves(usage), saves ?? 0) + forTheRecords + forTheJournal(usage);
}

// Whether a failure was the quota's refusal, which each engine says its own way: Firefox, for one, refuses a file with
// NS_ERROR_FILE_NO_DEVICE_SPACE once the site is at its limit.
const roomRefusals = /QuotaExceeded|NS_ERROR_FILE_NO_DEVICE_SPACE|NS_ERROR_DOM_QUOTA|NS_ERROR_FILE_TOO_BIG/;
export const fullQuota = (failure) => failure?.code === 22 || roomRefusals.test(`${failure?.name} ${failure?.message}`);

// The least usage of storage at which the quota refused a file: the quota is full to within less than that file, and
// no file is fetched to be kept until less is used. The browser's estimate of the quota may be more than it holds to
// (a developer's override of the quota is not in it, for one).
// It is written down for a day: a browser may give a site more room in time.
const refusedFor = 24 * 60 * 60 * 1000;
export async function quotaRefused() {
  if (state.refused === undefined) {
    const note = await readNote("refused");
    state.refused = note && Date.now() - note.at < refusedFor ? note.usage : Infinity;
  }
  return state.refused;
}
// It is written down at once: a worker that the browser stops before its keeping has ended, as it gives back the
// saves' share, would otherwise be started again with an endless room, and fetch again what the quota refused. Where
// the quota refuses even the note, it is written again once the saves' share has been given back.
export async function noteRefusal(usage) {
  state.refused = Math.min(await quotaRefused(), usage);
  state.refusalToWrite = true;
  await writeRefusal();
}
export async function writeRefusal() {
  if (!state.refusalToWrite) return;
  state.refusalToWrite = !(await writeNote("refused", { usage: state.refused, at: Date.now() }));
}
// Workbox says when the quota refused a file that a page asked for.
registerQuotaErrorCallback(async () => noteRefusal((await estimate()).usage ?? 0));

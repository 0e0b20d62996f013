// The keeping: fetches this build's files and keeps them, as the rule of keeping says, within the room.
import site from "site-listing";
import { plan, roomAt } from "../keeping.mjs";
import { addressOf, bare, inSiteTurn, inTurnOf, isPage, openCache, sizes } from "./cache.mjs";
import { bodyAtHand, bodyOf, checked, files, forgetSpoiled, isOwnPage, keptBody, ownFiles, program, shareFetch, stampIn } from "./files.mjs";
import {
  filesNoted,
  guardedBuilds,
  isNote,
  isRecord,
  kindKept,
  letGoOf,
  notedAsPlaying,
  ownRecordKey,
  ownRecordLength,
  playingKey,
  writeNote,
  writeOwnRecord,
} from "./notes.mjs";
import { keptAmong, lookUpKept } from "./packing.mjs";
import { estimate, fullQuota, limitOnceGiven, noteRefusal, room, writeRefusal } from "./room.mjs";
import { state } from "./state.mjs";

// Fetches one file of a list, checked against its hash, and gives its body to `use` with the cache and its key. A file
// that a page fetched or is fetching just then is taken from there, and nothing is fetched for one that was kept
// meanwhile; a page that asks for the file while this fetches it is answered with this fetch. Two workers of the site,
// an older build's and a newer one's, fetch a file that they share one after the other, under a lock of the browser's,
// which is held until `use` is done: the second finds it kept. A file kept from the worker's hand takes the lock too,
// or the other worker could look for it while it is being kept, and fetch it again.
async function fetchOne(list, url, use) {
  const key = list.getCacheKeyForURL(url);
  const cache = await openCache();
  return inTurnOf(key, async () => {
    // A page's request, or another worker, may have kept it since the cache was listed.
    if (await lookUpKept(cache, key)) return;
    const body = await bodyAtHand(url);
    if (body) return use(cache, key, body);
    // A page's request that began before this keeping may be keeping it just then, or leave it in the worker's hand.
    const page = state.pageFetches.get(url);
    if (page) {
      await page;
      if (await lookUpKept(cache, key)) return;
      const left = state.inHand.get(url);
      if (left) return use(cache, key, left);
    }
    const fetching = fetchChecked(url);
    let used;
    shareFetch(url, fetching, new Promise((done) => (used = done)));
    try {
      await use(cache, key, await fetching);
    } finally {
      used();
    }
  });
}
// Only a whole answer is kept: a 204 or a 206 would otherwise fail further on, with a reason that names nothing.
// Nor is another build's page, which the network may have by now. What failed here, rather than in the keeping of the
// file, is marked as the network's failure.
const unfetched = new WeakSet();
const fetchChecked = (url) =>
  fetch(new Request(checked(url), { cache: "reload" }))
    .then(async (response) => {
      if (response.status !== 200) throw new Error(`${url}: ${response.status}`);
      const body = await bodyOf(response);
      const ownPage = !isPage(url) || isOwnPage(new TextDecoder().decode(body.bytes));
      if (!ownPage) throw new Error(`${url}: another build's page`);
      return body;
    })
    .catch((failure) => {
      if (failure instanceof Object) unfetched.add(failure);
      throw failure;
    });
// A file whose copy on the network failed its hash, the network having another build by now, is fetched again only once
// the network has yet another (a rollback may give it back as this build has it), or the worker has started anew: it
// would otherwise be fetched whole at each keeping, to be thrown away again. The network's build is the one that its
// page names, asked for past the browser's own cache: a few KB, against the whole file.
const networkStamp = () =>
  fetch(new Request(addressOf("index.html"), { cache: "no-cache" }))
    .then(async (answer) => (answer.ok ? stampIn(await answer.text()) : undefined))
    .catch(() => undefined);
// Where a fetch failed and the network's page is another build's, the file is written down as that build's to give.
async function noteElsewhere(key, failure) {
  if (!unfetched.has(failure)) return;
  const stamp = await networkStamp();
  if (stamp && stamp !== site.stamp) state.elsewhere.set(key, stamp);
}
// The files that the network gives only as another build has them still, to be skipped by this keeping. Without a
// network, or without an answer, they stay skipped: a fetch would fail too.
async function stillElsewhere() {
  if (!state.elsewhere.size) return [];
  const stamp = await networkStamp();
  for (const [key, given] of state.elsewhere) if (stamp && stamp !== given) state.elsewhere.delete(key);
  return [...state.elsewhere.keys()];
}

// Fetches one file of a list and keeps it, where `fits` says that the room still holds it once the file is at hand;
// where it does not, the file stays in the worker's hand and `RoomTaken` is thrown. The room is judged and the file
// put in one turn of the site's workers, so that two workers never both judge on the same usage.
// Without `fits`, where the browser estimates no quota and there is no room to judge, the file is put at once.
const keepOne = (list, url, fits) =>
  fetchOne(list, url, (cache, key, body) =>
    !fits
      ? put(cache, key, url, body)
      : inSiteTurn(async () => {
          if (!(await fits())) {
            state.inHand.set(url, body);
            throw new RoomTaken();
          }
          await put(cache, key, url, body);
        }),
  );
class RoomTaken extends Error {}
// Lets go of `keys`, as `letGoOf` does, but only in a turn of the site's workers, and only where all that `kept` lists
// is kept still, no record of a build but those in `records` has been written, and no note that `notes` lists has gone.
// Beside another worker, the two judge the room each on what it listed, and where both found the room below none, each
// would let files go to give back the same room; a build that began to install since writes its record, in the same
// turn, before it keeps anything, whose start files are then guarded. And this worker, once it has taken over, lets the
// build before go beside its keeping, which would otherwise let files go for room that has been given meanwhile; a
// worker lets its own record go once it is written down as the build that plays, which gives back room that a usage
// estimated before does not know. Nor where `roomStill()` says that what they go for no longer fits. Says which went,
// or null where the cache no longer holds what was listed, a build or a note changed meanwhile, or the room was taken.
async function lettingGo(cache, { kept, records, notes }, keys, roomStill = async () => true) {
  if (!keys.length) return [];
  return inSiteTurn(async () => {
    const listing = await cache.keys().catch(() => null);
    const now = listing && new Set(listing.map(({ url }) => url));
    if (now && kept.some(({ key }) => !now.has(key))) return null;
    if (now && records && [...now].some((url) => isRecord(url) && !records.has(url))) return null;
    if (now && notes && [...notes].some((url) => !now.has(url))) return null;
    // Nor anything that a build that a start may play now needs to start: a build that installs again writes its
    // record anew under the same key, and where the browser refuses the listing the records are read among the notes.
    const starts = new Set((await guardedBuilds(cache, listing)).flat().filter(({ start }) => start).map(({ key }) => key));
    if (keys.some((key) => starts.has(key))) return null;
    if (!(await roomStill())) return null;
    return letGoOf(cache, keys);
  });
}
// Fetches one file of a list into the worker's hand, to be kept once room has been made for it: a kept file is let go
// of only for one that is at hand. Adds the address to `holding` where this put the body in the hand.
async function holdOne(list, url, holding) {
  if (state.inHand.has(url)) return;
  await fetchOne(list, url, (cache, key, body) => (state.inHand.set(url, body), holding.add(url)));
}
async function put(cache, key, url, body) {
  try {
    await cache.put(...(await keptBody(key, url, body)));
    state.inHand.delete(url);
  } catch (failure) {
    if (fullQuota(failure)) state.inHand.set(url, body);
    throw failure;
  }
}

// The usage of the site's storage: the browser's estimate, or the kept files' sizes where they are more, since the
// estimate may not count yet what a keeping just before kept, and a browser may give none (WebKitGTK's worker).
const usedBy = ({ usage = 0 }, kept) => Math.max(usage, total(kept));
const total = (kept) => kept.reduce((sum, { size }) => sum + size, 0);
// The bytes that other workers and the pages kept, less those they let go of, since the cache was listed `before`:
// what is listed now beyond what was listed then, less what this keeping let go of, and what it kept, less what has
// gone that it did not let go of: of what was listed then, or of what this keeping kept since (`ours.counted`, by key
// to size), which another worker may have let go of at once to give room for its own. A file that this keeping let go
// of and that another worker kept again is the other's; so is a file that both builds share and that the other kept
// first, until this keeping comes to it: it took room that this keeping would have given a file before it.
function othersKept(before, now, ours) {
  const has = new Set(now.map(({ key }) => key));
  const left = before.filter(({ key }) => !ours.gone.has(key));
  const listedThen = new Set(left.map(({ key }) => key));
  const expected = new Set([...listedThen, ...ours.counted.keys()]);
  const ownGone = [...ours.counted].filter(([key]) => !has.has(key) && !listedThen.has(key));
  const gone = total(left.filter(({ key }) => !has.has(key))) + ownGone.reduce((sum, [, size]) => sum + size, 0);
  return total(now.filter(({ key }) => !expected.has(key))) - gone;
}

// Whether another worker of the site may be keeping beside this one: an older build's while this one installs or
// waits, or a newer build's while this one is active. Each judges the room on its own usage, which does not count
// what the other keeps meanwhile.
const besideAnother = () => {
  const { installing, waiting, active } = self.registration;
  return [installing, waiting, active].filter(Boolean).length > 1;
};

// What the cache holds of the game's files, with their sizes as far as they are known, and the builds that a start may
// still play. Those are read after the listing, from it, and anew each time: another worker may keep its files
// meanwhile, and a build writes its record before it keeps any, so that each file that the listing names of a build's
// is known as its.
// Where the browser refuses the listing (Firefox may, at the site's limit), each file that this build or a guarded one
// names is looked up instead, and each that a replaced build left or another build's record names: any other file of
// no build is then not found, but room can still be given from the rest.
async function keptFiles(cache) {
  const listing = await cache.keys().catch(() => null);
  const guarded = await guardedBuilds(cache, listing);
  const left = listing ? [] : await filesNoted(cache);
  const known = new Map([...left, ...guarded.flat(), ...ownFiles("ogg"), ...ownFiles("mp3")].map(({ key, size }) => [key, size]));
  const listed = listing
    ? listing.map(({ url }) => url).filter((url) => url.includes("__WB_REVISION__"))
    : await keptAmong(cache, [...known.keys()]);
  const records = listing && new Set(listing.map(({ url }) => url).filter(isRecord));
  const notes = listing && new Set(listing.map(({ url }) => url).filter(isNote));
  // Where neither this build's record nor the note of the build that plays is kept (the player cleared the caches), a
  // page that says its sounds' kind has this build's record written again, beside the keeping (keepSounds). So too
  // where the note names another build and this one waits: the build that plays wrote it again since the clear.
  const noted = Boolean(notes?.has(ownRecordKey)) || (Boolean(notes?.has(playingKey)) && (await notedAsPlaying(guarded.playing)));
  const recordDue = Boolean(listing) && !state.firstBuild && !noted;
  const kept = listed.map((key) => ({ key, size: known.get(key) ?? sizes.get(bare(key)) ?? 0 }));
  return { guarded, records, notes, kept, recordDue };
}

// Keeps what the rule of keeping says, and asks it again each time the quota refuses a file, until it has nothing more
// to fetch. With `only`, fetches no file but those. The room is as room.mjs counts it. The usage is counted here from
// the outset: the browser's estimate, or the kept files' sizes where they are more, since the estimate may not count
// yet what a keeping just before this one kept. What other workers of the site and this worker's pages keep or let go
// of meanwhile is counted in as each round lists the cache; where one of them may have kept a file since, a file is put
// only once the room has been judged anew with it. A file let go of, or refused and not a start's, is not fetched
// again in the same keeping. A failure other than room is thrown once the rest has been kept, so that one file the
// network cannot give keeps nothing else from being kept; a sound's is not. Says the rule's last answer.
//
// Where the rule lets kept files go to make room for start files, those are fetched first and held, and only once all
// of them are at hand does anything go: a start without a network, or with the server down, would otherwise lose kept
// files for a fetch that never comes, and every start after would fetch them again. A start file that the network
// failed is not asked for again in this keeping, so the rule makes no room for it. Room below none is given back
// whatever the network does: that needs no fetch. At most the start files of one round are held at a time, and what
// was held and not kept is dropped at the end.
async function keep({ kind = "", only } = {}) {
  const holding = new Set();
  try {
    return await keepHeld({ kind, only }, holding);
  } finally {
    for (const url of holding) state.inHand.delete(url);
  }
}
async function keepHeld({ kind, only }, holding) {
  const cache = await openCache();
  const own = ownFiles(kind);
  const byKey = new Map(own.map((file) => [file.key, file]));
  let estimated;
  let judged;
  let used;
  const roomNow = async () => roomAt(await room(estimated, used));
  let failed = null;
  const tried = new Set(await stillElsewhere());
  // The cache as the last round listed it, and what that round has counted in the usage since: the files that it
  // kept and that went, and how many the pages had kept then.
  let listed;
  let listedNotes;
  let ours;
  let recordCounted = false;
  let spoiledChecked = false;
  let pagesBefore;
  // Whether the room still holds a file of `size`, with what other workers and this worker's pages kept since the cache
  // was listed: the browser's estimate counts it at once, where this keeping's count does not. Listing the cache again
  // would count it too, but took a tenth of a second or more in Chromium for a whole build's files on a busy machine.
  // The quota may have shrunk since the keeping began, as the disk fills: the room is judged by the quota now, and the
  // rounds after count with it. Below the quota that the round's rule was asked with (`planned`), what the rule said
  // to keep holds no more, and each file is judged by the room now. `freed` is what goes for the file first. Where the
  // room does not hold it, the usage that the estimate showed is the least that the next round counts (`seen`).
  let seen = 0;
  let planned;
  const fits = async (size, start, freed = 0) => {
    if (!besideAnother() && state.pagesKept === ours.pagesKept) return true;
    const now = await estimate();
    if (now.quota !== undefined && now.quota < estimated.quota) estimated = { ...estimated, quota: now.quota };
    const shrunk = estimated.quota < planned;
    if (now.usage === undefined || (!shrunk && now.usage <= used)) return true;
    const { room: free, leeway } = roomAt(await room(estimated, Math.max(now.usage, used)));
    const held = size <= free + freed + (start ? leeway : 0);
    if (!held) seen = Math.max(seen, now.usage);
    return held;
  };
  for (let round = 0; ; round++) {
    // The usage is estimated as the cache is first listed, in a turn of the site's workers: a file that another worker
    // kept between the two would be counted in the listing alone, and the usage that is not kept files not at all.
    // Where the browser estimates no quota (WebKitGTK's worker), the room has no end, and once that is known the turns
    // are not taken: they only held a newer build's install back behind the older worker's keeping.
    // A page's request may keep a file between the two, outside the turn: the pages' count is taken before the
    // estimate, so that the room is judged anew for each file that this round keeps after it.
    // A record that is due is written here, in the turn, rather than only counted: a page that would say its sounds'
    // kind may not come, and the room counted for it would have had files let go of for nothing.
    // Where the cache proves empty, the player may have cleared the site's data between the two: the estimate would
    // still count what the clearing took, and the keeping let files go for room that is free. The usage is estimated
    // again, and the less of the two counts.
    const first = async () => {
      [pagesBefore, estimated] = [state.pagesKept, await estimate()];
      const listing = await keptFiles(cache);
      if (listing.notes?.size === 0 && !listing.kept.length) {
        const { usage } = await estimate();
        if (usage < estimated.usage) estimated = { ...estimated, usage };
      }
      if (listing.recordDue) await writeOwnRecord();
      return listing;
    };
    const inTurn = () => (state.quotaGiven === false ? first() : inSiteTurn(first));
    let { kept, guarded, records, notes, recordDue } = await (round > 0 ? keptFiles(cache) : inTurn());
    // A note or record that went since the last round listed the cache gave back room that the usage, counted up from
    // the estimate, does not know: a worker lets its record go once it is written down as the build that plays. The
    // usage is then counted anew, as at the outset.
    // A copy of a program that went since may have given back less than it was counted at: one that a quit cut short
    // is listed, and counted, whole.
    const now = new Set(kept.map(({ key }) => key));
    const programGone = round > 0 && listed.some(({ key }) => program.has(bare(key)) && !now.has(key) && !ours.gone.has(key));
    const anew =
      round === 0 || programGone || (notes && listedNotes && [...listedNotes].some((url) => !notes.has(url)));
    if (round > 0 && anew) ({ kept, guarded, records, notes, recordDue } = await inTurn());
    if (round === 0) judged = state.quotaGiven = estimated.quota !== undefined;
    used = anew ? usedBy(estimated, kept) : Math.max(used + othersKept(listed, kept, ours), seen);
    if (anew) recordCounted = false;
    seen = 0;
    // A record that is due takes its room from the outset, once: written meanwhile, it would take the room that this
    // keeping let files go of for start files, and those would have gone for nothing.
    if (recordDue && !recordCounted) [used, recordCounted] = [used + ownRecordLength, true];
    planned = estimated.quota;
    const answer = plan({ files: own, kept, ...(await roomNow()), guarded, only, skip: tried });
    const { fetch } = answer;
    const pagesKept = anew ? pagesBefore : state.pagesKept;
    [listed, listedNotes, ours] = [kept, notes, { counted: new Map(), gone: new Set(), pagesKept }];
    if (round === 20 || (!fetch.length && !answer.letGo.length)) {
      await writeRefusal();
      if (failed) throw failed;
      return answer;
    }
    const atHand = (key) => state.inHand.has(byKey.get(key).url);
    const unheld = answer.letGo.length ? fetch.filter((key) => byKey.get(key).start && !atHand(key)) : [];
    if (unheld.length) {
      for (const key of unheld) {
        const { list, url } = byKey.get(key);
        await holdOne(list, url, holding).catch(async (failure) => {
          tried.add(key);
          failed ??= failure;
          await noteElsewhere(key, failure);
        });
      }
      // Asked again with what is at hand: a file kept meanwhile needs no room, one that failed gets none.
      continue;
    }
    // Room goes first from a kept copy of a program that no start can play, which a browser quit as it wrote it leaves
    // cut short: the listing counts it whole. It is let go of, and the rule asked again. Its check reads the copy, so
    // it is made only where something is to go, once a keeping.
    if (answer.letGo.length && !spoiledChecked) {
      spoiledChecked = true;
      if ((await forgetSpoiled(cache, kept.map(({ key }) => key))).length) continue;
    }
    const sizeOf = new Map(kept.map(({ key, size }) => [key, size]));
    // The files let go of for start files go only where those still fit once they have: beside another worker, its
    // record or its keeping may have taken the room since the cache was listed, and an install that then cannot keep
    // its start would have let them go for nothing.
    const starting = fetch.filter((key) => byKey.get(key).start);
    const freed = answer.letGo.reduce((sum, key) => sum + sizeOf.get(key), 0);
    const needed = starting.reduce((sum, key) => sum + byKey.get(key).size, 0);
    const roomStill = () => !judged || !starting.length || fits(needed, true, freed);
    const gone = await lettingGo(cache, { kept, records, notes }, answer.letGo, roomStill);
    // Another worker let files go since the cache was listed: the rule is asked again with what is kept now.
    if (!gone) continue;
    for (const key of gone) {
      used -= sizeOf.get(key);
      ours.gone.add(key);
    }
    for (const key of answer.letGo) tried.add(key);
    for (const key of fetch) {
      const { list, url, start, size } = byKey.get(key);
      try {
        await keepOne(list, url, judged ? () => fits(size, start) : null);
        holding.delete(url);
        used += size;
        ours.counted.set(key, size);
      } catch (failure) {
        // Another worker took the room: the file stays in the worker's hand, and the rule is asked again.
        if (failure instanceof RoomTaken) {
          holding.delete(url);
          break;
        }
        if (!fullQuota(failure)) {
          tried.add(key);
          if (list === files || start) failed ??= failure;
          await noteElsewhere(key, failure);
          continue;
        }
        // Refused, the file stays in the worker's hand to be answered from and kept after room.
        holding.delete(url);
        // A refusal that the estimate explains, this file and the usage being more than its quota, says nothing of a
        // quota short of the estimate; the usage is the estimate's where that is more, as Firefox's is while it counts
        // its own writes.
        const now = await estimate();
        used = Math.max(used, now.usage ?? 0);
        // A quota that has shrunk since the keeping began is the one that the rounds after count with.
        if (now.quota !== undefined && estimated?.quota !== undefined && now.quota < estimated.quota) {
          estimated = { ...estimated, quota: now.quota };
        }
        if (used + size <= (now.quota ?? Infinity)) await noteRefusal(used);
        if (!start) tried.add(key);
        break;
      }
    }
  }
}

// Runs `work` once all that was queued before it under `queue`, a field of the state, has ended.
function oneAtATime(queue, work) {
  const turn = state[queue].then(work);
  state[queue] = turn.catch(() => {});
  return turn;
}

// Whether the quota can hold this build's start files beside the kept starts of the builds that a start may still
// play, as the rule of keeping judges it before anything is kept: where it cannot, the keeping fetches nothing.
export async function startFitsBeside(kind) {
  const cache = await openCache();
  const estimated = await estimate();
  const { kept, guarded } = await keptFiles(cache);
  const { room: left, leeway } = roomAt(await room(estimated, usedBy(estimated, kept)));
  return plan({ files: ownFiles(kind), kept, room: left, leeway, guarded }).beside;
}

// One keeping at a time, so that two never fetch the same file.
export function keepInTurn(options) {
  if (state.keepings++ === 0) sayKeeping(options.only ? null : (options.kind ?? ""));
  return oneAtATime("keeping", () => keep(options).finally(() => ((state.keptOnce = true), state.keepings--)));
}

// The pages of the scope are told that a keeping begins, whatever began it: a page's request, a start or a message.
// Each then asks the worker whether it still keeps (index.html), and the questions give it the time that Firefox
// would not give a worker unasked. A keeping of the whole build says the kind of sound that it keeps, which the
// player's clearing of the caches may have left unknown: a page that plays another kind says its own (workers.js).
function sayKeeping(kind) {
  self.clients
    .matchAll({ type: "window", includeUncontrolled: true })
    .then((pages) => pages.forEach((page) => page.postMessage({ keeps: true, kind })))
    .catch(() => {});
}

// Gives back room from the kept files that a start needs least, when the quota has refused a write that the game
// needs: a save, or one of the worker's notes. It is the rule of keeping's order, asked with room below none, and no
// start file of this build or of one that a start may still play goes. At least `bytes` go, and at least `floor`, or
// every such file. The lowered limit is written down as for a refused file, so that the keeping does not fetch them
// straight back. Says how many bytes went. One giving at a time: two at once would each ask the same deletes, and
// Firefox, at the brim of the site's limit, lets a refused delete through when asked again only where no other comes
// between.
export const giveRoom = (bytes, floor) => oneAtATime("giving", () => give(bytes, floor));
//
// Beside another worker, what goes goes as a keeping's files do (`lettingGo`): where the cache has changed since it was
// listed, a build that began to install meanwhile among the changes, it is listed again, a few times at most.
async function give(bytes, floor = 2 ** 16) {
  const cache = await openCache();
  const estimated = await estimate();
  let freed = 0;
  let usage;
  for (let tries = 0; tries < 3; tries++) {
    const { kept: listed, guarded, records } = await keptFiles(cache);
    usage ??= usedBy(estimated, listed);
    const sizeOf = new Map(listed.map(({ key, size }) => [key, size]));
    // A program's copy that no start can play goes first, whatever build it is of: a guarded start would keep it. What
    // the first try checked is not checked again.
    const spoiled = new Set(tries === 0 ? await forgetSpoiled(cache, [...sizeOf.keys()]) : []);
    freed += [...spoiled].reduce((sum, key) => sum + sizeOf.get(key), 0);
    const kept = listed.filter(({ key }) => !spoiled.has(key));
    // A start file of this build that is not kept is not fetched here, nor given room.
    const files = ownFiles(await kindKept()).filter(({ key, start }) => !start || (sizeOf.has(key) && !spoiled.has(key)));
    const { letGo } = plan({ files, kept, room: freed - Math.max(bytes, floor), guarded });
    const gone = await lettingGo(cache, { kept, records }, letGo);
    for (const key of gone ?? []) freed += sizeOf.get(key);
    if (gone) break;
  }
  await noteRefusal(limitOnceGiven({ ...estimated, usage }, freed, bytes));
  await writeRefusal();
  return freed;
}

// Writes down a note that the worker needs, giving it room should the quota refuse it. Says whether it was kept.
export const keepNote = async (name, value) =>
  (await writeNote(name, value)) || ((await giveRoom(0)) > 0 && (await writeNote(name, value)));

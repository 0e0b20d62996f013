// Which build serves a page: this one, from the cache or from the network checked against its hashes, or the network's
// build whole, and nothing of this build for a page of another.
import { NetworkOnly } from "workbox-strategies";
import site from "site-listing";
import { addressOf, bare, inTurnOf, isPage, keyOf, lookUp, openCache, pathOf } from "./cache.mjs";
import { answerAtHand, asHashed, checkedKept, files, keptAsBuilt, ownKeys, program, router, sounds, stampIn } from "./files.mjs";
import { asFetched, lookUpKept } from "./packing.mjs";
import { keepInTurn, keepNote } from "./keep.mjs";
import { letOlderGo } from "./lifecycle.mjs";
import { kindKept, newerKey, otherRecords, playingBuild, readNote, recordOf } from "./notes.mjs";
import { stampOfFiles } from "../stamp.mjs";
import { state } from "./state.mjs";

// Pages that run on the build that the network has, since this worker could no longer have its own build's program,
// each with the name that its page said. Their requests go to the network, past the browser's own cache, which may hold
// an older build's file, but for what the cache holds as that build has it. A note that a build before this one wrote
// names the pages alone.
const networkPages = () =>
  pagesNoted("onTheNetwork", "network", (note) => new Map(note.map((page) => (Array.isArray(page) ? page : [page]))));
// A note of pages, read back once however many requests ask for it at the same moment, as a first visit's many do: two
// reads would each make a set, and a page added to the one would be lost with it.
function pagesNoted(field, name, make) {
  if (state[field]) return Promise.resolve(state[field]);
  if (!state.notesRead.has(name)) {
    state.notesRead.set(name, readNote(name).then((note) => (state[field] ??= make(note ?? []))));
  }
  return state.notesRead.get(name);
}
// Adds `page` to a set (or a map) of pages written down as the note `name`, less the pages that have closed since. Says
// whether the note was kept; the set holds the page either way, for as long as the worker runs.
//
// A page whose start was just answered is not listed among the clients until its document has loaded: one that this
// worker added is dropped only once it has been listed, and is listed no more, or a start beside it would forget it.
async function notePage(name, pages, page, add = () => pages.add(page)) {
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true })).map(({ id }) => id));
  for (const id of open) state.unlisted.delete(id);
  for (const id of pages.keys()) if (!open.has(id) && !state.unlisted.has(id)) pages.delete(id);
  state.unlisted.add(page);
  add();
  return writePages(name, pages);
}
// Two pages written down at once each write the whole note, and the cache may end two writes in either order: the
// earlier one, which lacks the later page, would be what stays. The write that ends last, where the pages have changed
// since it began, writes them once more.
function writePages(name, pages) {
  const value = [...pages];
  const writes = state.noteWrites;
  writes.set(name, (writes.get(name) ?? 0) + 1);
  const written = keepNote(name, value);
  void written
    .catch(() => false)
    .then(() => {
      writes.set(name, writes.get(name) - 1);
      if (!writes.get(name) && JSON.stringify([...pages]) !== JSON.stringify(value)) return writePages(name, pages);
    })
    .catch(() => {});
  return written;
}
async function playsOnTheNetwork(page, stamp) {
  // The network has this build's page again: a listing of it that found another build's script there before, as the
  // network went back and forth, is read anew, or its pages' requests would fetch again all that is kept.
  const listing = state.listings.get(stamp);
  listing?.then((files) => files || state.listings.get(stamp) !== listing || state.listings.delete(stamp));
  const pages = await networkPages();
  return notePage("network", pages, page, () => pages.set(page, stamp));
}
// Pages of another build: the browser's data was cleared under a running page, and a first visit's worker takes over
// every page of its scope; or a page restored from the back-forward cache. They are answered nothing of this build, so
// that no page mixes two builds' files, and start anew once they are restored; each page says its build's stamp.
const otherBuildPages = () => pagesNoted("ofOtherBuilds", "others", (note) => new Set(note));
// The page says its build as it is taken over, and may ask for a file at once: its requests wait until the worker
// knows which build it is, or the first of them would be answered as this build's page's. They wait for no write.
// A page of this build, as a first visit's are, has nothing to wait for. The page is told once the build is heard:
// until then its own requests wait (index.html), since the browser may give the worker one before the message.
export function sayBuild({ data, source }) {
  const id = source?.id;
  const told = () => source?.postMessage({ heard: true });
  if (data.build === site.stamp || !id) return Promise.resolve().then(told);
  let heard;
  const hearing = new Promise((done) => (heard = done));
  state.buildsSaid.set(id, hearing);
  void hearing.then(() => state.buildsSaid.get(id) === hearing && state.buildsSaid.delete(id));
  void hearing.then(told).catch(() => {});
  return hearBuild(data, source, heard)
    .then((again) => again && source.navigate(source.url).catch(() => {}))
    .finally(heard);
}
// Says whether the page is to start anew; `heard` is called once its requests can be answered by its build.
async function hearBuild(data, source, heard) {
  // A page that plays the network's build whole, or another build's kept start, is of another build too, and is given it.
  if ((await networkPages()).has(source.id) || (await keptBuildPages()).has(source.id)) return false;
  // A page whose note the quota refused would be answered with this build's files once the worker had stopped: it
  // starts anew now, on this build, from its last save.
  state.ofThisBuild.delete(source.id);
  const others = await otherBuildPages();
  const kept = await notePage("others", others, source.id, () => (others.add(source.id), heard()));
  return data.restored || !kept;
}
const startsGame = (request) => request.mode === "navigate" && isPage(bare(request.url));

// What a page on the network's build asks for, from the network past the browser's own cache.
const network = new NetworkOnly({
  plugins: [{ requestWillFetch: async ({ request }) => new Request(request, { cache: "no-cache" }) }],
});

// What a page on the network's build asks for: a file that the cache holds as that build has it is answered from there,
// by the build's listing, and the rest from the network. The page's build is known by the name that its page said.
async function ofTheNetworkBuild(event, request) {
  const hashes = await listingOf((await networkPages()).get(event.clientId));
  const url = bare(request.url);
  const path = pathOf(url);
  const hash = path !== "index.html" && hashes?.get(path);
  const key = hash && keyOf(path, hash);
  const answer = key && (await keptOrComing(await openCache(), key, program.has(url) && hash));
  return answer || network.handle({ event, request });
}
// The answer to a page's request for the file that `key` names, as another build has it, from what the cache holds
// or what is coming to it, without fetching: the kept copy, checked as `asChecked` checks it with `hash`; or, for a
// file that this build shares, the fetch that is keeping it just then; or the copy kept meanwhile. Nothing where none
// of those is.
// A file that the cache lacked as the page asked for it may be being kept by another worker just then (that build's
// own, as it installs), in the file's turn: once that turn is over, the copy kept meanwhile. A file that this build
// shares may be kept by a request of one of this build's pages instead, outside that turn: that request is waited for
// first. And while the request waited, the file may have come into the worker's hand, fetched by the keeping, or been
// asked for by one of this build's pages, whose request keeps it: the page is answered with that rather than fetching
// the file once more.
async function keptOrComing(cache, key, hash) {
  const kept = await lookUpKept(cache, key);
  const plain = await asChecked(cache, key, kept, hash);
  if (plain) return plain;
  const own = ownKeys.has(key);
  const fetched = own && (await answerAtHand(bare(key)));
  if (fetched) return fetched;
  if (!kept) {
    if (own) await state.pageFetches.get(bare(key));
    const since = await inTurnOf(key, () => lookUpKept(cache, key));
    const checked = since && (await asChecked(cache, key, since, hash));
    if (checked) return checked;
  }
  if (!own) return null;
  const atHand = await answerAtHand(bare(key));
  const page = !atHand && state.pageFetches.get(bare(key));
  if (!page) return atHand;
  await page;
  const after = await lookUpKept(cache, key);
  return after ? asChecked(cache, key, after, hash) : null;
}
// The files of the build whose page says `stamp`, by path, each to its hash, as the listing in that build's worker's
// script on the network has them; nothing where the network has another build's script by now, or none. The listing
// is taken as that build's only where it gives the name that the page said, which is made from the files it lists
// as the build writes it; it is fetched once for each build.
function listingOf(stamp) {
  if (!stamp) return Promise.resolve(null);
  if (!state.listings.has(stamp)) {
    const read = fetch(new Request(addressOf("service-worker.js"), { cache: "no-cache" }))
      .then((answer) => (answer.ok ? answer.text() : ""))
      .then((script) => listed(script, stamp))
      .catch(() => (state.listings.delete(stamp), null));
    state.listings.set(stamp, read);
  }
  return state.listings.get(stamp);
}
// The script writes each file of its listing as ["path","hash",size], a size at times in short ("3e4"), and a program's
// file with its kept size after that.
async function listed(script, stamp) {
  const entries = script.matchAll(/\["([^"\\]+)","([A-Za-z0-9+/]{43}=)",([\de]+)(?:,([\de]+))?\]/g);
  const files = [...entries].map(([, path, hash, size, packed]) =>
    packed === undefined ? [path, hash, Number(size)] : [path, hash, Number(size), Number(packed)],
  );
  return (await stampOfFiles(files)) === stamp ? new Map(files.map(([path, hash]) => [path, hash])) : null;
}

// A page on the network's build whose note the quota refused carries this in its address instead, with the name that
// its page said: a worker stopped and started again knows both from that. So does a page on another build's kept start,
// with that build's name, under its own mark.
const marker = "network";
const keptMarker = "kept";
const marked = (url) => new URL(url).searchParams.has(marker);
const markedStamp = (url) => new URL(url).searchParams.get(marker) || undefined;
const markedKept = (url) => new URL(url).searchParams.get(keptMarker) || undefined;
// The address marked with `stamp`, or without a mark where `stamp` is null; never with the mark of a kept start.
function withMarker(url, stamp) {
  const address = new URL(url);
  address.searchParams.delete(keptMarker);
  if (stamp === null) address.searchParams.delete(marker);
  else address.searchParams.set(marker, stamp ?? "");
  return address.href;
}
function withKeptMarker(url, build) {
  const address = new URL(withMarker(url, null));
  address.searchParams.set(keptMarker, build);
  return address.href;
}
// Whether a page that this worker knows nothing of plays the network's build, by its address; the answer is kept. A
// page whose address says another build's kept start is written down with that build.
async function ofTheNetwork(clientId) {
  const client = clientId ? await self.clients.get(clientId) : null;
  const build = client && markedKept(client.url);
  if (build) (await keptBuildPages()).set(clientId, build);
  const network = Boolean(client && !build && marked(client.url));
  if (network) state.onTheNetwork.set(clientId, markedStamp(client.url));
  else if (!build) state.ofThisBuild.add(clientId);
  return network;
}

export function serve(event) {
  const { request, clientId } = event;
  if (startsGame(request)) {
    const started = start(event);
    event.respondWith(started.then(({ page }) => page));
    // A start is the moment to fetch again what has gone from the cache: a player or another app of the site may have
    // deleted it. A build that took over without its start lets the build before go once it has kept it again.
    const keptAgain = async () => (await keepInTurn({ kind: await kindKept() }), await letOlderGo());
    event.waitUntil(started.then(async ({ ours }) => ours && (await letOlderGo(), await keptAgain())).catch(() => {}));
    return;
  }
  // The first sound that a page asks of this worker has it keep the sounds of the kind written down, should a worker
  // before it have been stopped while it kept them.
  if (!state.soundsAsked && request.url.includes("/sounds/")) {
    state.soundsAsked = true;
    event.waitUntil(kindKept().then((kind) => sounds[kind] && keepInTurn({ kind })).catch(() => {}));
  }
  // The reload of a page on the network is a start of its own, though it names the page that it leaves as its client.
  const toNetwork = () => ofTheNetworkBuild(event, request);
  const hearing = state.buildsSaid.get(clientId);
  if (hearing) {
    event.respondWith(hearing.then(() => answerPage(event, toNetwork)));
    return;
  }
  if (state.ofThisBuild.has(clientId)) {
    const answer = router.handleRequest({ request, event });
    if (answer) event.respondWith(answer);
    return;
  }
  event.respondWith(answerPage(event, toNetwork));
}
// A page's request, by the build that the page plays: this one's, the network's, another's kept start, or another's
// that is answered nothing.
function answerPage(event, toNetwork) {
  const { request, clientId } = event;
  if (state.ofThisBuild.has(clientId)) return router.handleRequest({ request, event }) ?? fetch(request);
  return Promise.all([networkPages(), otherBuildPages(), keptBuildPages()]).then(async ([pages, others, kept]) => {
    if (kept.has(clientId)) return fromKeptBuild(kept.get(clientId), request);
    if (pages.has(clientId)) return toNetwork();
    if (others.has(clientId)) return Response.error();
    if (await ofTheNetwork(clientId)) return toNetwork();
    if (kept.has(clientId)) return fromKeptBuild(kept.get(clientId), request);
    return router.handleRequest({ request, event }) ?? fetch(request);
  });
}

// A start on this build, if it can have its program; otherwise on the network's build, whole, which no page of this
// build has started yet, so nothing is lost. Without a network, the page comes from the cache and says what to do.
//
// The page on the network's build is written down, and the start is sent to its own address marked as the network's,
// which the worker reads back from the page whatever it has lost. A marked address that starts on this build is sent
// back to its own, and so is one marked with a kept start that it does not play.
async function start(event) {
  const started = await startOn(event);
  const { url } = event.request;
  if (started.ours) playsThisBuild(event.resultingClientId);
  if (!markedKept(url) || started.kept) return started;
  return { page: Response.redirect(withMarker(url, null), 303), ours: false };
}
async function startOn(event) {
  const { request, resultingClientId: page } = event;
  const atHand = await programAtHand().catch(() => true);
  if (!atHand || (await newerUnkept(page).catch(() => false))) {
    const answer = await fetch(new Request(withMarker(request.url, null), { cache: "no-cache" })).catch(() => null);
    // The network's build may be this one, whose program is still being kept: the page plays it as its own, and what
    // the cache lacks is fetched once, with the keeping. Or it may be one that installs or waits, which has kept files.
    const stamp = answer && !marked(request.url) ? await stampOf(answer) : undefined;
    if (stamp === site.stamp) return { page: answer, ours: true };
    if (answer) return ofAnotherBuild(request, page, answer, stamp);
    const kept = atHand ? null : await keptStart(page, request.url).catch(() => null);
    if (kept) return kept;
  }
  // The cache may lack this build's page, and the network have another build's by now: that page plays its own build
  // whole, as above, and never with this build's program.
  const answer = await router.handleRequest({ request, event });
  const stamp = answer && (await stampOf(answer));
  if (stamp && stamp !== site.stamp) return ofAnotherBuild(request, page, answer, stamp);
  // The player may have cleared the cache while a page played the network's build, which then installed or waits with
  // its start kept: a start without a network plays that start, this build's page being gone.
  if (!answer?.ok) {
    const kept = await keptStart(page, request.url).catch(() => null);
    if (kept) return kept;
  }
  if (marked(request.url) || markedKept(request.url)) return { page: Response.redirect(withMarker(request.url, null), 303), ours: false };
  return { page: !answer || answer.type === "error" ? stopped() : answer, ours: true };
}
// A start that plays this build is of this build, though an address of it marked for another build was sent back to
// its own: a browser keeps the page's id through the redirect, and the page that was set down for another build, its
// note refused, would be answered that build's files from the network. A set not read back yet holds no page that this
// worker set down.
function playsThisBuild(page) {
  state.onTheNetwork?.delete(page);
  state.onKeptBuild?.delete(page);
}
// Where no build's page can be had, kept or from the network, the start shows the game's own message rather than the
// browser's page of a failed connection. What the host answered, a redirect or a missing page, is given as it came.
const stopped = () =>
  new Response(
    '<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">' +
      '<body style="background:#000;color:#d8c7a0;font:500 1.25rem/1.45 sans-serif;text-align:center;padding-top:40vh">' +
      '<p role="alert">the game stopped.. reload the page to go on from the last save..</p>',
    { status: 503, headers: { "content-type": "text/html; charset=utf-8" } },
  );
// A start answered with the network's page of another build: the page plays that build's kept start if it installs or
// waits, or else that build from the network.
async function ofAnotherBuild(request, page, answer, stamp) {
  const recorded = stamp && page ? await recordedBuild(stamp) : null;
  if (recorded) return onKeptBuild(page, recorded, request.url, answer);
  // Its listing is fetched while the page loads, for its first requests to find. A marked start's page is the one
  // whose name its address says.
  const named = stamp ?? markedStamp(request.url);
  void listingOf(named);
  // The page is sent to its own address marked with that name, and written down once it starts there: in Firefox at
  // the site's limit, a worker started again may be refused the notes that it kept, and the address is all it has.
  if (page && !marked(request.url)) return { page: Response.redirect(withMarker(request.url, named), 303), ours: false };
  if (page) await playsOnTheNetwork(page, named);
  return { page: answer, ours: false };
}

// Without a network or this build's program, a start plays another build whole whose start is kept as it has it: one
// that installs or waits, kept while the player played it from the network. Its requests are answered with that
// build's files alone.
const keptBuildPages = () => pagesNoted("onKeptBuild", "kept", (note) => new Map(note));
async function keptStart(page, url) {
  const cache = await openCache();
  // The build before, still written down as the one that plays where this build took over without its start.
  const before = await playingBuild(cache).catch(() => null);
  const playing = before?.build !== site.build ? [before].filter(Boolean) : [];
  if (!page || !(self.registration.installing || self.registration.waiting || playing.length)) return null;
  const others = self.registration.installing || self.registration.waiting ? await otherRecords(cache) : [];
  for (const record of [...playing, ...others]) {
    if (record.build === site.build || !(await startKept(cache, record))) continue;
    const [path, hash] = record.files.find(([path]) => path === "index.html");
    const answer = await cache.match(keyOf(path, hash));
    if (answer) return onKeptBuild(page, record.build, url, answer);
  }
  return null;
}
// A page that plays another build whole that installs or waits, by its kept start or its page on the network: the
// start is sent to its own address marked with that build, which a worker started again reads back from the page
// whether the note was kept or not, and the page is written down with that build once it starts there.
async function onKeptBuild(page, build, url, answer) {
  if (markedKept(url) !== build) return { page: Response.redirect(withKeptMarker(url, build), 303), ours: false };
  const pages = await keptBuildPages();
  await notePage("kept", pages, page, () => pages.set(page, build));
  return { page: answer, ours: false, kept: true };
}
// The build on the network whose page says `stamp`, where it installs or waits and its record names the files that it
// kept: its pages are answered with them, and with what the cache lacks from the network as that build has it.
async function recordedBuild(stamp) {
  const records = await otherRecords(await openCache());
  return records.find((each) => each.build !== site.build && each.stamp === stamp)?.build ?? null;
}
// Whether every start file of a recorded build is kept as it has it; the page is kept whatever its hash.
async function startKept(cache, record) {
  for (const [path, hash] of record.files.slice(0, record.start)) {
    const kept = await lookUpKept(cache, keyOf(path, hash));
    if (!kept) return false;
    if (path !== "index.html" && !(await asHashed(kept, hash))) return false;
  }
  return true;
}
// A kept copy as it was fetched, or nothing; where `hash` is given, as a program's file must be, only a copy with that
// hash: one cut short or changed, which a browser quit while it wrote it may leave, is let go of, to be fetched again.
async function asChecked(cache, key, kept, hash) {
  if (!hash) return kept && asFetched(kept);
  return (await checkedKept(cache, key, kept, hash)).answer;
}
// The program's files, by their paths: every build names them alike (the build's own name for its program).
const programPaths = new Set([...program].map(pathOf));
// A page's request, answered with the file of the kept build that it plays, from the cache or from the network as that
// build has it, and with nothing where that build has no such file. Its program and wasm are checked against that
// build's hashes, as this build's own are.
async function fromKeptBuild(build, request) {
  const cache = await openCache();
  const record = await recordOf(cache, build);
  const path = pathOf(request.url);
  const file = record?.files.find(([at]) => at === (path || "index.html"));
  if (!file) return Response.error();
  const [at, hash] = file;
  const answer = await keptOrComing(cache, keyOf(at, hash), programPaths.has(at) && hash);
  if (answer) return answer;
  // Past the browser's own cache, which may hold another build's file.
  const integrity = at === "index.html" ? undefined : `sha256-${hash}`;
  return fetch(new Request(addressOf(at), { integrity, cache: "no-cache" })).catch(() => Response.error());
}

// A page whose program failed to compile or to link has the kept copies of the program and wasm that it played let go
// of where they differ from that build's hashes, so that its reload fetches them anew: those of the build whose kept
// start it plays, or of the network's build that it plays by that build's listing, or else this build's own. A copy
// as its build has it stays: the page was given something else (the network's build may have changed in the middle of
// its start), and without it no start plays offline.
export async function dropPlayedProgram({ source }) {
  const page = source?.id;
  const [kept, pages] = await Promise.all([keptBuildPages(), networkPages()]);
  if (page && !kept.has(page) && !pages.has(page) && !state.ofThisBuild.has(page)) await ofTheNetwork(page);
  const cache = await openCache();
  let hashes = null;
  if (page && kept.has(page)) {
    const record = await recordOf(cache, kept.get(page));
    hashes = new Map((record?.files ?? []).map(([path, hash]) => [path, hash]));
  } else if (page && pages.has(page)) hashes = (await listingOf(pages.get(page))) ?? new Map();
  for (const url of program) {
    state.inHand.delete(url);
    if (!hashes) await keptAsBuilt(cache, url);
  }
  for (const path of programPaths) {
    const key = hashes?.has(path) && keyOf(path, hashes.get(path));
    if (key) await asChecked(cache, key, await lookUpKept(cache, key), hashes.get(path));
  }
}

// The name of the build that a page says it is of.
async function stampOf(page) {
  return stampIn(await page.clone().text().catch(() => ""));
}

// Whether a newer build is on the network whose start the quota cannot hold beside this one's, and no window runs this
// build but the one that starts: a window left open keeps every start on its build, as it keeps a newer worker waiting,
// so that two builds never write the same saves at once.
async function newerUnkept(starting) {
  const newer = await lookUp(newerKey);
  if (!newer || (await newer.text().catch(() => site.build)) === site.build) return false;
  const pages = await networkPages();
  const windows = await self.clients.matchAll({ type: "window" });
  return !windows.some(({ id }) => id !== starting && !pages.has(id));
}

// Whether this build's program is kept as this build has it, or the network still has it; it is kept now if the rule of
// keeping has room. A start waits on no other keeping: where the program is kept it goes on at once, and where it is
// not, it waits for the keeping of the program a few seconds at most, then plays what the network gives.
async function programAtHand() {
  const cache = await openCache();
  const missing = async () => {
    const kept = await Promise.all([...program].map(async (url) => state.inHand.has(url) || (await keptAsBuilt(cache, url))));
    return new Set([...program].filter((url, at) => !kept[at]).map((url) => files.getCacheKeyForURL(url)));
  };
  const lacking = await missing();
  if (!lacking.size) return true;
  const waited = new Promise((done) => setTimeout(() => done(false), 5000));
  const kept = keepInTurn({ only: lacking }).then(
    async () => !(await missing()).size,
    () => false,
  );
  return Promise.race([kept, waited]);
}

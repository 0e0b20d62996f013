// Keeps the game's files, so that it starts and plays without a network.
//
// A page runs on one build from its start to its end: the build of the worker that serves it, whose files the worker
// answers from the cache or from the network checked against their hashes, never with another build's. A start whose
// worker can no longer have its own build's program runs whole on the build that the network has instead. A newer
// build's worker keeps its files in the background and then waits until no page runs on the older one, the web's
// usual rule, so that no start waits on an update. Saves are in local storage, which nothing here touches.
//
// The files are kept by their hashes in one cache for this worker's scope (a site may hold several copies of the game,
// each in a folder of its own), so a newer build fetches only the files that changed. They are kept in the listing's
// order, what a start needs first, for as long as the quota has room: what fits is what starts offline.
//
// The build bundles this file and fills in `site`: { files: [[path, hash, size]], sounds: { ogg: [...], mp3: [...] },
// program: [path], build, stamp }, paths relative to this file, each file's SHA-256 in base64, in the order to keep them
// in; `stamp` is the name of the build that its page says. Of the sounds, only the kind that the pages play is kept.
import { copyResponse, registerQuotaErrorCallback } from "workbox-core";
import { PrecacheController, PrecacheRoute } from "workbox-precaching";
import { Router } from "workbox-routing";
import { NetworkOnly } from "workbox-strategies";
import site from "site-listing";
import { plan } from "./keeping.mjs";

const scope = self.registration.scope;
const cacheName = `orvane ${scope}`;
const addressOf = (path) => new URL(path, scope).href;
// Which kind of sound the pages play, once one has said so.
const keptKindKey = addressOf("service-worker.js?sounds");
const sizes = new Map(
  [site.files, ...Object.values(site.sounds)].flat().map(([path, , size]) => [addressOf(path), size]),
);

// A stored answer carries the headers of the body it stores: the browser has already undone a host's compression.
const plainHeaders = {
  async cacheWillUpdate({ response }) {
    if (response.status !== 200) return null;
    if (!response.headers.has("content-encoding")) return response;
    return copyResponse(response, ({ headers, ...rest }) => {
      const plain = new Headers(headers);
      plain.delete("content-encoding");
      plain.delete("content-length");
      return { ...rest, headers: plain };
    });
  },
};

// What a page is answered with when the cache lacks a file. A file fetched and checked against its hash is the answer
// even when it could not be kept, the quota being full. One that the network could not give as this build has it is
// answered with nothing rather than with another build's: the game goes on without a picture or a sound. One that was
// never fetched, since something else failed in here first, is fetched now, checked as well.
const ownBuildOnly = {
  // A picture is asked for without CORS, which the browser checks against no hash: it is fetched as a script would be.
  async requestWillFetch({ request }) {
    return request.mode === "no-cors" ? checked(request.url) : request;
  },
  // A file that was fetched but that the quota would not keep is answered from the worker's hand.
  async cachedResponseWillBeUsed({ request, cachedResponse }) {
    const body = cachedResponse ? null : inHand.get(request.url.split("?")[0]);
    return body ? new Response(body.bytes.slice(0), body.init) : cachedResponse;
  },
  async fetchDidSucceed({ response, state }) {
    state.fetched = response.clone();
    return response;
  },
  async fetchDidFail({ state }) {
    state.unfetched = true;
  },
  async handlerDidError({ request, state }) {
    if (state.fetched) return state.fetched;
    if (state.unfetched) return Response.error();
    return fetch(request.mode === "navigate" ? request : checked(request.url)).catch(() => Response.error());
  },
};

// A file that a page asks for and the cache lacks is kept only within the same room as the keeping has, the saves'
// share left: the browser would otherwise fill the site's storage up to its limit.
const withinRoom = {
  async cacheWillUpdate({ request, response }) {
    const size = sizes.get(request.url.split("?")[0]) ?? 0;
    const { quota = Infinity, usage = 0 } = await estimate();
    const limit = Math.min(quota, await quotaRefused());
    return usage + size <= limit - forTheSaves(limit) ? response : null;
  },
};

// One of the worker's own entries in the cache, or nothing where the browser refuses to look: Firefox, at the site's
// storage limit, may refuse even that, and what the worker knows is then as on a first visit, but no start fails.
const lookUp = (key) => caches.match(key, { cacheName }).catch(() => undefined);

// The kind is read from the cache each time it is needed: a player may have cleared the cache under a running worker.
const kindKept = async () => (await (await lookUp(keptKindKey))?.text().catch(() => "")) ?? "";
const onlyKind = (kind) => ({
  async cacheWillUpdate({ response }) {
    return (await kindKept()) === kind ? response : null;
  },
});

// The page itself is kept whatever its hash: a host may write into it, and it names no file of a build.
const listOf = (entries, plugins) => {
  const list = new PrecacheController({ cacheName, plugins: [plainHeaders, ownBuildOnly, withinRoom, ...plugins] });
  list.addToCacheList(
    entries.map(([path, hash]) => ({
      url: addressOf(path),
      revision: hash,
      integrity: path === "index.html" ? undefined : `sha256-${hash}`,
    })),
  );
  return list;
};
const files = listOf(site.files, []);
const sounds = Object.fromEntries(Object.entries(site.sounds).map(([kind, list]) => [kind, listOf(list, [onlyKind(kind)])]));
const lists = [files, ...Object.values(sounds)];
// The cache keys of every file of this build, sounds of both kinds.
const ownKeys = new Set(lists.flatMap((list) => [...list.getURLsToCacheKeys().values()]));
const program = new Set(site.program.map(addressOf));

// A file at `url`, asked of the network as this build has it: checked against its hash where the listing has one.
function checked(url) {
  const address = new URL(url);
  address.search = "";
  for (const list of lists) {
    const key = list.getCacheKeyForURL(address.href);
    if (key) return new Request(url, { integrity: list.getIntegrityForCacheKey(key) });
  }
  return new Request(url);
}

const router = new Router();
for (const list of lists) router.registerRoute(new PrecacheRoute(list, { ignoreURLParametersMatching: [/.*/] }));

// What the worker must still know once the browser has stopped it and started it again is written down in the cache, a
// few bytes under its own key, and read back when first needed. A full quota may refuse even that; the keeping leaves
// room for it, as for the saves.
const noteKey = (name) => addressOf(`service-worker.js?${name}`);
async function readNote(name) {
  const note = await lookUp(noteKey(name));
  return note ? note.json().catch(() => undefined) : undefined;
}
async function writeNote(name, value) {
  const cache = await caches.open(cacheName);
  await cache.put(noteKey(name), new Response(JSON.stringify(value))).catch(() => {});
}

// Pages that run on the build that the network has, since this worker could no longer have its own build's program.
// Their requests go to the network, past the browser's own cache, which may hold an older build's file.
let onTheNetwork = null;
const networkPages = async () => (onTheNetwork ??= new Set((await readNote("network")) ?? []));
// Adds `page` to a set of pages written down as the note `name`, less the pages that have closed since.
async function notePage(name, pages, page) {
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true })).map(({ id }) => id));
  for (const id of pages) if (!open.has(id)) pages.delete(id);
  pages.add(page);
  await writeNote(name, [...pages]);
}
const playsOnTheNetwork = async (page) => notePage("network", await networkPages(), page);
// Pages of another build: the browser's data was cleared under a running page, and a first visit's worker takes over
// every page of its scope; or a page restored from the back-forward cache. They are answered nothing of this build, so
// that no page mixes two builds' files, and start anew once they are restored; each page says its build's stamp.
let ofOtherBuilds = null;
const otherBuildPages = async () => (ofOtherBuilds ??= new Set((await readNote("others")) ?? []));
async function sayBuild({ data, source }) {
  // A page that plays the network's build whole is of another build too, and is given it.
  if (data.build === site.stamp || !source?.id || (await networkPages()).has(source.id)) return;
  await notePage("others", await otherBuildPages(), source.id);
  if (data.restored) await source.navigate(source.url).catch(() => {});
}
const startsGame = (request) => request.mode === "navigate" && [scope, addressOf("index.html")].includes(request.url.split("?")[0]);

// What a page on the network's build asks for, from the network past the browser's own cache.
const network = new NetworkOnly({
  plugins: [{ requestWillFetch: async ({ request }) => new Request(request, { cache: "no-cache" }) }],
});

let soundsAsked = false;
self.addEventListener("fetch", (event) => {
  const { request, clientId } = event;
  if (startsGame(request)) {
    const started = start(event);
    event.respondWith(started.then(({ page }) => page));
    // A start is the moment to fetch again what has gone from the cache: a player or another app of the site may have
    // deleted it.
    event.waitUntil(
      started.then(async ({ ours }) => ours && (await letOlderGo(), keepInTurn({ kind: await kindKept() }))).catch(() => {}),
    );
    return;
  }
  // The first sound that a page asks of this worker has it keep the sounds of the kind written down, should a worker
  // before it have been stopped while it kept them.
  if (!soundsAsked && request.url.includes("/sounds/")) {
    soundsAsked = true;
    event.waitUntil(kindKept().then((kind) => sounds[kind] && keepInTurn({ kind })).catch(() => {}));
  }
  // The reload of a page on the network is a start of its own, though it names the page that it leaves as its client.
  const toNetwork = () => network.handle({ event, request });
  if (onTheNetwork && ofOtherBuilds && !onTheNetwork.has(clientId) && !ofOtherBuilds.has(clientId)) {
    const answer = router.handleRequest({ request, event });
    if (answer) event.respondWith(answer);
    return;
  }
  event.respondWith(
    Promise.all([networkPages(), otherBuildPages()]).then(([pages, others]) => {
      if (pages.has(clientId)) return toNetwork();
      return others.has(clientId) ? Response.error() : (router.handleRequest({ request, event }) ?? fetch(request));
    }),
  );
});

// A start on this build, if it can have its program; otherwise on the network's build, whole, which no page of this
// build has started yet, so nothing is lost. Without a network, the page comes from the cache and says what to do.
async function start(event) {
  const elsewhere = async () => !(await programAtHand()) || (await newerUnkept(event.resultingClientId));
  if (await elsewhere().catch(() => false)) {
    const page = await fetch(new Request(event.request, { cache: "no-cache" })).catch(() => null);
    if (page) {
      if (event.resultingClientId) await playsOnTheNetwork(event.resultingClientId);
      return { page, ours: false };
    }
  }
  return { page: await router.handleRequest({ request: event.request, event }), ours: true };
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

// Whether this build's program is kept, or the network still has it; it is kept now if the rule of keeping has room.
// A start waits on no other keeping: where the program is kept it goes on at once, and where it is not, it waits for
// the keeping of the program a few seconds at most, then plays what the network gives.
async function programAtHand() {
  const cache = await caches.open(cacheName);
  const missing = async () => {
    const kept = await Promise.all([...program].map(async (url) => inHand.has(url) || (await cache.match(files.getCacheKeyForURL(url)))));
    return new Set([...program].filter((url, at) => !kept[at]));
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

// Whether a failure was the quota's refusal, which each engine says its own way: Firefox, for one, refuses a file with
// NS_ERROR_FILE_NO_DEVICE_SPACE once the site is at its limit.
const roomRefusals = /QuotaExceeded|NS_ERROR_FILE_NO_DEVICE_SPACE|NS_ERROR_DOM_QUOTA|NS_ERROR_FILE_TOO_BIG/;
const fullQuota = (failure) => failure?.code === 22 || roomRefusals.test(`${failure?.name} ${failure?.message}`);

// Files fetched and checked whose keeping the quota refused, by address: the page that asks for one next is answered
// with it, and the rule of keeping may yet find it room, so that it is not fetched again.
const inHand = new Map();

// Fetches one file of a list, checked against its hash, and keeps it.
async function keepOne(list, url) {
  const key = list.getCacheKeyForURL(url);
  const cache = await caches.open(cacheName);
  let body = inHand.get(url);
  if (!body) {
    const response = await fetch(new Request(checked(url), { cache: "reload" }));
    // Only a whole answer is kept: a 204 or a 206 would otherwise fail further on, with a reason that names nothing.
    if (response.status !== 200) throw new Error(`${url}: ${response.status}`);
    const stored = await plainHeaders.cacheWillUpdate({ response });
    body = { bytes: await stored.arrayBuffer(), init: { status: 200, statusText: stored.statusText, headers: stored.headers } };
  }
  try {
    await cache.put(key, new Response(body.bytes, body.init));
    inHand.delete(url);
  } catch (failure) {
    if (fullQuota(failure)) inHand.set(url, body);
    throw failure;
  }
}

// The least usage of storage at which the quota refused a file: the quota is full to within less than that file, and
// no file is fetched to be kept until less is used. The browser's estimate of the quota may be more than it holds to
// (a developer's override of the quota is not in it, for one).
// It is written down for a day: a browser may give a site more room in time.
let refused;
const refusedFor = 24 * 60 * 60 * 1000;
async function quotaRefused() {
  if (refused === undefined) {
    const note = await readNote("refused");
    refused = note && Date.now() - note.at < refusedFor ? note.usage : Infinity;
  }
  return refused;
}
async function noteRefusal(usage) {
  refused = Math.min(await quotaRefused(), usage);
  refusalToWrite = true;
}
let refusalToWrite = false;
// Workbox says when the quota refused a file that a page asked for.
registerQuotaErrorCallback(async () => noteRefusal((await estimate()).usage ?? 0));
const estimate = async () => (await navigator.storage?.estimate?.()) ?? {};

// What is left to the saves: they share the site's storage, and a save must never find it full of kept files.
const forTheSaves = (limit) => Math.min(2 ** 20, limit / 16);

// This build's files as the rule of keeping has them, the sounds of `kind` after the files.
const ownFiles = (kind) =>
  [[files, site.files], ...(sounds[kind] ? [[sounds[kind], site.sounds[kind]]] : [])].flatMap(([list, entries]) =>
    entries.map(([path, , size], at) => {
      const url = addressOf(path);
      return { key: list.getCacheKeyForURL(url), url, list, size, start: list === files && at < site.start };
    }),
  );

// The cache key of a file, as Workbox names it.
const keyOf = (path, hash) => {
  const url = new URL(addressOf(path));
  url.searchParams.set("__WB_REVISION__", hash);
  return url.href;
};

// The build that plays is written down when it takes over, with its files' hashes and sizes: the rule of keeping
// guards its start files while a newer build is kept beside it.
const playingKey = addressOf("service-worker.js?playing");
const playingRecord = () => ({
  build: site.build,
  start: site.start,
  files: [site.files, ...Object.values(site.sounds)].flat().map(([path, hash, size]) => [path, hash, size]),
});
async function playingFiles(cache) {
  const record = await (await cache.match(playingKey))?.json().catch(() => null);
  if (record?.build === site.build) return [];
  if (record) return record.files.map(([path, hash, size], at) => ({ key: keyOf(path, hash), size, start: at < record.start }));
  // Written by no worker: the kept files at the paths of this build's start are taken to be the start of the build
  // that plays.
  const startPaths = new Set(site.files.slice(0, site.start).map(([path]) => addressOf(path)));
  return (await cache.keys())
    .filter(({ url }) => startPaths.has(url.split("?")[0]))
    .map(({ url }) => ({ key: url, size: sizes.get(url.split("?")[0]) ?? 0, start: true }));
}

// What the cache holds of the game's files, with their sizes as far as they are known.
async function keptFiles(cache, playing) {
  const known = new Map([...playing, ...ownFiles("ogg"), ...ownFiles("mp3")].map(({ key, size }) => [key, size]));
  return (await cache.keys())
    .map(({ url }) => url)
    .filter((url) => url.includes("__WB_REVISION__"))
    .map((key) => ({ key, size: known.get(key) ?? sizes.get(key.split("?")[0]) ?? 0 }));
}

// Keeps what the rule of keeping says, and asks it again each time the quota refuses a file, until it has nothing more
// to fetch. With `only`, fetches no file but those. The room is the quota that the browser estimates, or less once the
// quota has refused a file, less the saves' share; the usage is counted here from the browser's estimate at the
// outset, which may lag behind what was just kept or let go. A file let go of, or refused and not a start's, is not
// fetched again in the same keeping. A failure other than room is thrown once the rest has been kept, so that one file
// the network cannot give keeps nothing else from being kept; a sound's is not. Says the rule's last answer.
async function keep({ kind = "", only } = {}) {
  const cache = await caches.open(cacheName);
  const playing = await playingFiles(cache);
  const own = ownFiles(kind);
  const byKey = new Map(own.map((file) => [file.key, file]));
  const { quota = Infinity, usage = 0 } = await estimate();
  let used = usage;
  // Within half the saves' share of its mark, nothing is fetched and nothing let go: the browser's count of the usage
  // is not exact, and each start would otherwise let go of a file and fetch another.
  const room = async () => {
    const limit = Math.min(quota, await quotaRefused());
    const left = limit - forTheSaves(limit) - used;
    return Math.abs(left) < forTheSaves(limit) / 2 ? 0 : left;
  };
  let failed = null;
  const tried = new Set();
  for (let round = 0; ; round++) {
    const kept = await keptFiles(cache, playing);
    const answer = plan({ files: own, kept, room: await room(), playing });
    const fetch = answer.fetch.filter((key) => !tried.has(key) && (!only || only.has(byKey.get(key).url)));
    if (round === 20 || (!fetch.length && !answer.letGo.length)) {
      // Written once the saves' share has been given back, so that there is room for it.
      if (refusalToWrite) await writeNote("refused", { usage: refused, at: Date.now() });
      refusalToWrite = false;
      if (failed) throw failed;
      return answer;
    }
    const sizeOf = new Map(kept.map(({ key, size }) => [key, size]));
    for (const key of answer.letGo) {
      if (await cache.delete(key)) used -= sizeOf.get(key);
      tried.add(key);
    }
    for (const key of fetch) {
      const { list, url, start, size } = byKey.get(key);
      try {
        await keepOne(list, url);
        used += size;
      } catch (failure) {
        if (!fullQuota(failure)) {
          tried.add(key);
          if (list === files || start) failed ??= failure;
          continue;
        }
        await noteRefusal(used);
        if (!start) tried.add(key);
        break;
      }
    }
  }
}

// One keeping at a time, so that two never fetch the same file.
let keeping = Promise.resolve();
function keepInTurn(options) {
  const turn = keeping.then(() => keep(options));
  keeping = turn.catch(() => {});
  return turn;
}

// The caches that a worker before this one wrote, one for each build, with a list of their files' hashes. One named
// "orvane-" and a build's name alone named no scope; it is this scope's if it holds this scope's page.
async function olderCaches() {
  const names = [];
  for (const name of await caches.keys().catch(() => [])) {
    const unscoped = /^orvane-[0-9a-f]{16}$/.test(name);
    const page = unscoped && (await caches.match(addressOf("index.html"), { cacheName: name }).catch(() => null));
    const ours = unscoped ? page : name.startsWith(`${cacheName} `);
    if (ours) names.push(name);
  }
  return names;
}

// Those caches named each file by the first 16 hexadecimal digits of its SHA-256: a file whose hash is unchanged is
// copied from them rather than fetched again.
async function adoptOlderFiles() {
  const cache = await caches.open(cacheName);
  const hex = (hash) =>
    Array.from(atob(hash), (c) => c.charCodeAt(0).toString(16).padStart(2, "0"))
      .join("")
      .slice(0, 16);
  const wanted = new Map();
  for (const list of lists) {
    for (const [url, key] of list.getURLsToCacheKeys()) {
      wanted.set(url, { key, hash: hex(new URL(key).searchParams.get("__WB_REVISION__")) });
    }
  }
  for (const name of await olderCaches()) {
    const older = await caches.open(name);
    const listing = await (await older.match(addressOf("service-worker.js?listing")))?.json();
    for (const [path, hash] of Object.entries(listing ?? {})) {
      const file = wanted.get(addressOf(path));
      if (!file || file.hash !== hash || (await cache.match(file.key))) continue;
      const kept = await older.match(addressOf(path));
      if (kept) await cache.put(file.key, kept);
    }
  }
}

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
const newerKey = addressOf("service-worker.js?newer");
// Whether this build came on a first visit, which is written down: the browser may stop the worker before it activates.
let firstBuild = false;
self.addEventListener("install", (event) => {
  firstBuild = !self.registration.active;
  const installed = (async () => {
    await writeNote("first", firstBuild && site.build);
    await adoptOlderFiles().catch(() => {});
    const answer = await keepInTurn({ kind: firstBuild ? "" : await kindKept() });
    if (answer.takeOver) return;
    const cache = await caches.open(cacheName);
    if (!answer.beside) await cache.put(newerKey, new Response(site.build)).catch(() => {});
    throw new Error("The files that a start needs could not be kept beside those of the build that plays");
  })();
  event.waitUntil(installed);
});

// On a first visit, the page that started before there was a worker runs on this build, which it was just fetched with:
// the worker takes it over once active. The browser may stop the worker before it has, as early as while it installs,
// or while it activates, and then makes it active without its activate event: the page, finding itself served by no
// worker once one is active, asks it to. Says whether it took the page over.
const firstVisit = async () => firstBuild || (await readNote("first")) === site.build;
async function claimOnFirstVisit() {
  if (!(await firstVisit())) return false;
  // A worker that is not active yet is refused the page: it takes it over once it is.
  await self.clients.claim();
  firstBuild = false;
  const cache = await caches.open(cacheName);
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
self.addEventListener("activate", (event) => {
  void letOlderGo();
  const taking = (async () => {
    if (!(await firstVisit())) return;
    await letUnusedGo().catch(() => {});
    if (await claimOnFirstVisit()) void keepSoundsOfKind().catch(() => {});
  })().catch(() => {});
  // A worker stopped since it installed knows a first visit only from its note, which is not waited on here.
  if (firstBuild) event.waitUntil(taking);
});

// On a first visit, whatever else the cache holds goes: the files of a copy of the site before this one.
async function letUnusedGo() {
  const cache = await caches.open(cacheName);
  const used = new Set([...ownKeys, keptKindKey, playingKey, ...["first", "refused", "network", "others"].map(noteKey)]);
  for (const request of await cache.keys()) if (!used.has(request.url)) await cache.delete(request);
  for (const name of await olderCaches()) await caches.delete(name);
  await cache.put(playingKey, Response.json(playingRecord())).catch(() => {});
}

// After an update, the files that only the build before used go by that build's record, with no listing of the cache,
// which Firefox may not answer just then; the record is written last, so that a worker stopped before that is done
// does all of it again at the next start. Files of no build that are left are the first that the rule of keeping lets
// go.
let lettingGo = null;
function letOlderGo() {
  lettingGo ??= (async () => {
    const cache = await caches.open(cacheName);
    const before = await (await lookUp(playingKey))?.json().catch(() => null);
    // A first visit has no record yet, and neither had a build that played before there were records.
    if (!before || before.build === site.build) return;
    const older = before.files.map(([path, hash]) => keyOf(path, hash)).filter((key) => !ownKeys.has(key));
    for (const key of [...older, newerKey]) await cache.delete(key);
    for (const name of await olderCaches()) await caches.delete(name);
    await cache.put(playingKey, Response.json(playingRecord()));
  })().catch(() => {
    lettingGo = null;
  });
  return lettingGo;
}

// A page that has decoded a sound of one kind has the worker keep that kind for offline play, and not the other. Every
// worker of the scope is told, a newer build's that waits too, and the kind is written down again if the cache lost it.
self.addEventListener("message", (event) => {
  if (event.data?.takeOver) {
    return event.waitUntil((async () => (await claimOnFirstVisit()) && (await keepSoundsOfKind()))().catch(() => {}));
  }
  if (typeof event.data?.build === "string") return event.waitUntil(sayBuild(event).catch(() => {}));
  const kind = event.data && event.data.keepSounds;
  if (!Object.hasOwn(sounds, kind)) return;
  event.waitUntil(
    (async () => {
      if ((await kindKept()) !== kind) {
        const cache = await caches.open(cacheName);
        for (const [other, list] of Object.entries(sounds)) {
          for (const key of other === kind ? [] : list.getURLsToCacheKeys().values()) await cache.delete(key);
        }
        // A full quota cannot even take this: the sounds are then kept when a page next says the kind.
        await cache.put(keptKindKey, new Response(kind)).catch(() => {});
      }
      await keepInTurn({ kind });
    })(),
  );
});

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
// program: [path] }, paths relative to this file, each file's SHA-256 in base64, in the order to keep them in. Of the
// sounds, only the kind that the pages play is kept.
import { PrecacheController, PrecacheRoute } from "workbox-precaching";
import { Router } from "workbox-routing";
import site from "site-listing";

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
    const headers = new Headers(response.headers);
    headers.delete("content-encoding");
    headers.delete("content-length");
    return new Response(response.body, { status: 200, statusText: response.statusText, headers });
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

// The kind is read from the cache each time it is needed: a player may have cleared the cache under a running worker.
const kindKept = async () => (await (await caches.match(keptKindKey, { cacheName }))?.text()) ?? "";
const onlyKind = (kind) => ({
  async cacheWillUpdate({ response }) {
    return (await kindKept()) === kind ? response : null;
  },
});

// The page itself is kept whatever its hash: a host may write into it, and it names no file of a build.
const listOf = (entries, plugins) => {
  const list = new PrecacheController({ cacheName, plugins: [plainHeaders, ownBuildOnly, ...plugins] });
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

// Pages that run on the build that the network has, since this worker could no longer have its own build's program.
// Their requests go to the network, past the browser's own cache, which may hold an older build's file.
const onTheNetwork = new Set();
const startsGame = (request) => request.mode === "navigate" && [scope, addressOf("index.html")].includes(request.url.split("?")[0]);

self.addEventListener("fetch", (event) => {
  const started = startsGame(event.request) ? start(event) : null;
  // The reload of such a page is a start of its own, though it names the page that it leaves as its client.
  if (!started && onTheNetwork.has(event.clientId)) {
    return event.respondWith(fetch(new Request(event.request, { cache: "no-cache" })));
  }
  const answer = started ? started.then(({ page }) => page) : router.handleRequest({ request: event.request, event });
  if (!answer) return;
  event.respondWith(answer);
  // A start is the moment to fetch again what has gone from the cache: a player or another app of the site may have
  // deleted it.
  if (started) event.waitUntil(started.then(({ ours }) => ours && keepInTurn(files)).catch(() => {}));
});

// A start on this build, if it can have its program; otherwise on the network's build, whole, which no page of this
// build has started yet, so nothing is lost. Without a network, the page comes from the cache and says what to do.
async function start(event) {
  if (!(await programAtHand())) {
    const page = await fetch(new Request(event.request, { cache: "no-cache" })).catch(() => null);
    if (page) {
      if (event.resultingClientId) onTheNetwork.add(event.resultingClientId);
      return { page, ours: false };
    }
  }
  return { page: await router.handleRequest({ request: event.request, event }), ours: true };
}

// Whether this build's program is kept, or the network still has it; it is kept now if the quota has room.
async function programAtHand() {
  for (const path of site.program) {
    try {
      await keepOne(files, addressOf(path));
    } catch (failure) {
      if (failure.name !== "QuotaExceededError") return false;
    }
  }
  return true;
}

// Keeps one file of a list unless the cache holds it already, checked against its hash. The program is kept at the
// cost of the files that a start needs least, should the quota have no room for it.
async function keepOne(list, url) {
  const key = list.getCacheKeyForURL(url);
  const cache = await caches.open(cacheName);
  if (await cache.match(key)) return;
  const response = await fetch(new Request(checked(url), { cache: "reload" }));
  // Only a whole answer is kept: a 204 or a 206 would otherwise fail further on, with a reason that names nothing.
  if (response.status !== 200) throw new Error(`${url}: ${response.status}`);
  const stored = await plainHeaders.cacheWillUpdate({ response });
  const body = await stored.arrayBuffer();
  for (;;) {
    try {
      return await cache.put(key, new Response(body, stored));
    } catch (failure) {
      if (failure.name !== "QuotaExceededError" || !program.has(url) || !(await letGoOfOne(cache))) throw failure;
    }
  }
}

// Lets go of the kept file that comes last in the listing's order, sounds last of all, unless it is the program's.
async function letGoOfOne(cache) {
  const order = [...lists].reverse().flatMap((list) => [...list.getURLsToCacheKeys()].reverse());
  const kept = new Set((await cache.keys()).map(({ url }) => url));
  const [, last] = order.find(([url, key]) => kept.has(key) && !program.has(url)) ?? [];
  return Boolean(last) && cache.delete(last);
}

// The least usage of storage at which the quota refused a file while this worker ran: the quota is full to within less
// than that file, and no file is fetched to be kept until less is used. The browser's estimate of the quota may be more
// than it holds to (a developer's override of the quota is not in it, for one). It is not written down, since a full
// quota may not take even that: a worker that the browser has stopped and started again learns it anew, from the first
// file that it tries.
let refused = Infinity;
const estimate = async () => (await navigator.storage?.estimate?.()) ?? {};

// The bytes that the quota has room for.
async function room() {
  const { quota = Infinity, usage = 0 } = await estimate();
  return Math.min(quota, refused) - usage;
}

// Keeps what the cache lacks of a list, in the list's order. A file that the quota has no room for is not fetched, and
// the first that it refuses ends the keeping; any other failure is thrown once the rest of the list has been kept, so
// that one file the network cannot give keeps nothing else from being kept.
async function keep(list) {
  const kept = new Set((await (await caches.open(cacheName)).keys()).map(({ url }) => url));
  let left = await room();
  let failed = null;
  for (const [url, key] of list.getURLsToCacheKeys()) {
    const size = sizes.get(url);
    if (kept.has(key) || (!program.has(url) && size > left && size > (left = await room()))) continue;
    try {
      await keepOne(list, url);
      left -= size;
    } catch (failure) {
      if (failure.name === "QuotaExceededError") {
        refused = Math.min(refused, (await estimate()).usage ?? 0);
        break;
      }
      failed ??= failure;
    }
  }
  if (failed) throw failed;
}

// One keeping at a time, so that two never fetch the same file.
let keeping = Promise.resolve();
function keepInTurn(list) {
  const turn = keeping.then(() => keep(list));
  keeping = turn.catch(() => {});
  return turn;
}

// The caches that a worker before this one wrote, one for each build, with a list of their files' hashes. One named
// "orvane-" and a build's name alone named no scope; it is this scope's if it holds this scope's page.
async function olderCaches() {
  const names = [];
  for (const name of await caches.keys()) {
    const unscoped = /^orvane-[0-9a-f]{16}$/.test(name);
    const page = unscoped && (await caches.match(addressOf("index.html"), { cacheName: name }));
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

// A file that cannot be kept for want of room leaves the install to go on; any other failure of the build's files
// fails it, and the next start's install goes on from what this one kept. A newer build keeps its sounds too before it
// takes over, so that offline play after an update has every sound. On a first visit the sounds come after the
// install, once the page says which kind it plays: a player who loses the network meanwhile still has the game
// offline. A sound fails no install; the pages have what is missing kept when they next say the kind.
let firstBuild = false;
self.addEventListener("install", (event) => {
  firstBuild = !self.registration.active;
  const installed = (async () => {
    await adoptOlderFiles().catch(() => {});
    await keepInTurn(files);
    const kind = await kindKept();
    if (sounds[kind] && !firstBuild) await keepInTurn(sounds[kind]).catch(() => {});
  })();
  event.waitUntil(installed);
});

// No page runs on an older build by now: what only that build used goes, and with it the caches of workers before.
// On a first visit, the page that started before there was a worker runs on this build, which it was just fetched with.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(cacheName);
      const used = new Set([keptKindKey]);
      for (const list of lists) for (const key of list.getURLsToCacheKeys().values()) used.add(key);
      for (const request of await cache.keys()) if (!used.has(request.url)) await cache.delete(request);
      for (const name of await olderCaches()) await caches.delete(name);
      if (firstBuild) await self.clients.claim();
    })(),
  );
});

// A page that has decoded a sound of one kind has the worker keep that kind for offline play, and not the other. Every
// worker of the scope is told, a newer build's that waits too, and the kind is written down again if the cache lost it.
self.addEventListener("message", (event) => {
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
      await keepInTurn(sounds[kind]);
    })(),
  );
});

// Keeps the game's files, so that it starts and plays without a network.
//
// A page runs on the build whose worker served it for as long as it runs: a newer build's worker keeps its files in
// the background and then waits until no page runs on the older one, the web's usual rule, so that no page ever mixes
// two builds and no start waits on an update. Saves are in local storage, which nothing here touches.
//
// The files are kept by their hashes in one cache for this worker's scope (a site may hold several copies of the game,
// each in a folder of its own), so a newer build fetches only the files that changed. What the cache lacks comes from
// the network, checked against the hash where it is kept, and anything that fails in here still answers from the
// network: a full quota or a deleted cache never stops the game.
//
// The build bundles this file and fills in `site`: { files: { path: hash }, sounds: { ogg: {...}, mp3: {...} } },
// paths relative to this file and each file's SHA-256 in base64. The files are kept on install; of the sounds, only
// the kind that the page plays.
import { PrecacheController, PrecacheRoute } from "workbox-precaching";
import { Router } from "workbox-routing";
import site from "site-listing";

const scope = self.registration.scope;
const cacheName = `orvane ${scope}`;
const addressOf = (path) => new URL(path, scope).href;
// Which kind of sound the page plays, once it has said so.
const keptKindKey = addressOf("service-worker.js?sounds");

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

// A file that was fetched and could not be kept, the quota being full, is still the page's answer.
const answerWhatWasFetched = {
  async fetchDidSucceed({ response, state }) {
    state.fetched = response.clone();
    return response;
  },
  async handlerDidError({ state }) {
    return state.fetched;
  },
};

// Of the sounds, only the kind that the page plays is kept.
let keptKind = null;
const kindKept = async () => {
  keptKind ??= (await (await caches.match(keptKindKey, { cacheName }))?.text()) ?? "";
  return keptKind;
};
const onlyKind = (kind) => ({
  async cacheWillUpdate({ response }) {
    return (await kindKept()) === kind ? response : null;
  },
});

// The page itself is kept whatever its hash: a host may write into it, and it names no file of a build.
const entriesOf = (files) =>
  Object.entries(files).map(([path, hash]) => ({
    url: addressOf(path),
    revision: hash,
    integrity: path === "index.html" ? undefined : `sha256-${hash}`,
  }));
const controllerOf = (files, plugins) => {
  const controller = new PrecacheController({ cacheName, plugins: [plainHeaders, answerWhatWasFetched, ...plugins] });
  controller.addToCacheList(entriesOf(files));
  return controller;
};
const files = controllerOf(site.files, []);
const sounds = Object.fromEntries(
  Object.entries(site.sounds).map(([kind, list]) => [kind, controllerOf(list, [onlyKind(kind)])]),
);

const router = new Router();
for (const controller of [files, ...Object.values(sounds)]) {
  router.registerRoute(new PrecacheRoute(controller, { ignoreURLParametersMatching: [/.*/] }));
}
router.setCatchHandler(({ request }) => fetch(request));
// A start is the moment to fetch again what has gone from the cache: a player or another app of the site may have
// deleted it.
self.addEventListener("fetch", (event) => {
  const answer = router.handleRequest({ request: event.request, event });
  if (!answer) return;
  event.respondWith(answer);
  if (event.request.mode === "navigate") event.waitUntil(answer.then(() => keepMissing(files)).catch(() => {}));
});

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
  for (const controller of [files, ...Object.values(sounds)]) {
    for (const [url, key] of controller.getURLsToCacheKeys()) {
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

// Keeps the files of a list that the cache lacks, each checked against its hash. A quota too small for them all keeps
// what fits, and fetches no more; any other failure is the caller's.
async function keepMissing(controller) {
  const cache = await caches.open(cacheName);
  const kept = new Set((await cache.keys()).map((request) => request.url));
  for (const [url, key] of controller.getURLsToCacheKeys()) {
    if (kept.has(key)) continue;
    const integrity = controller.getIntegrityForCacheKey(key);
    const response = await fetch(new Request(url, { integrity, cache: "reload" }));
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    const stored = await plainHeaders.cacheWillUpdate({ response });
    try {
      if (stored) await cache.put(key, stored);
    } catch (failure) {
      if (failure.name === "QuotaExceededError") return;
      throw failure;
    }
  }
}

// On a first visit, the page that started before there was a worker runs on this build, which it was just fetched with.
let firstBuild = false;
self.addEventListener("install", (event) => {
  firstBuild = !self.registration.active;
  const installed = (async () => {
    await adoptOlderFiles().catch(() => {});
    await files.install(event);
    const kind = await kindKept();
    if (sounds[kind]) await keepMissing(sounds[kind]);
  })();
  event.waitUntil(installed);
});

// No page runs on an older build by now: what only that build used goes, and with it the caches of workers before.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(cacheName);
      const used = new Set([keptKindKey]);
      for (const controller of [files, ...Object.values(sounds)]) {
        for (const key of controller.getURLsToCacheKeys().values()) used.add(key);
      }
      for (const request of await cache.keys()) if (!used.has(request.url)) await cache.delete(request);
      for (const name of await olderCaches()) await caches.delete(name);
      if (firstBuild) await self.clients.claim();
    })(),
  );
});

// A page that has decoded a sound of one kind has the worker keep that kind for offline play, and not the other.
self.addEventListener("message", (event) => {
  const kind = event.data && event.data.keepSounds;
  if (!Object.hasOwn(sounds, kind)) return;
  event.waitUntil(
    (async () => {
      if ((await kindKept()) !== kind) {
        const cache = await caches.open(cacheName);
        keptKind = kind;
        await cache.put(keptKindKey, new Response(kind));
        for (const [other, controller] of Object.entries(sounds)) {
          for (const key of other === kind ? [] : controller.getURLsToCacheKeys().values()) await cache.delete(key);
        }
      }
      await keepMissing(sounds[kind]);
    })(),
  );
});

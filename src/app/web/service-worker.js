// Keeps the game's files, so that it starts and plays without a network.
//
// Each build has a cache of its own, and a page is served from the cache of the build that it started with for as
// long as it runs, so that no page mixes the files of two builds. A newer build takes over as soon as its files are
// kept, without waiting for the pages that run on an older one: they go on with theirs, and the pages that start after
// that get the newer build. An older build's cache goes once no page runs on it. Saves are in local storage, which
// nothing here touches.
//
// Caches belong to the whole site, which may hold several copies of the game, each in a folder of its own: every name
// here holds this worker's scope, and a worker touches no cache of another scope.
//
// The build fills in `site`: { name, files: { path: hash }, sounds: { ogg: {...}, mp3: {...} } }, paths relative to
// this file and the first hexadecimal digits of each file's SHA-256. The files are kept on install; of the sounds, only
// the kind that the page plays.
const site = {};

const scope = new URL("./", self.location).href;
const prefix = `orvane ${scope} `;
const cacheName = prefix + site.name;
// Which build each page runs on that started before this one took over, and which build that was.
const pagesName = prefix + "pages";
const hashes = Object.assign({}, site.files, ...Object.values(site.sounds));
const addressOf = (path) => new URL(path, scope).href;
const listingKey = addressOf("service-worker.js?listing");
const currentKey = addressOf("service-worker.js?current");
const pageKey = (id) => addressOf(`service-worker.js?page=${encodeURIComponent(id)}`);

// The path of an address in this scope, without its query, or null for one outside it.
function pathOf(address) {
  const url = new URL(address);
  if (!url.href.startsWith(scope)) return null;
  return url.href.slice(scope.length).split(/[?#]/)[0] || "index.html";
}

async function hashOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0"))
    .join("")
    .slice(0, 16);
}

// A build's file, straight from the server and past the browser's own cache; null when the server holds another
// build's, as it does once a newer build is put up.
async function fetched(path, hash) {
  const response = await fetch(new Request(addressOf(path), { cache: "reload" }));
  if (!response.ok) return response;
  const bytes = await response.arrayBuffer();
  if ((await hashOf(bytes)) !== hash) return null;
  const { status, statusText, headers } = response;
  return new Response(bytes, { status, statusText, headers });
}

async function keep(cache, files) {
  await Promise.all(
    Object.entries(files).map(async ([path, hash]) => {
      if (await cache.match(addressOf(path))) return;
      const response = await fetched(path, hash);
      if (!response || !response.ok) throw new Error(`${path} is not this build's on the server`);
      await cache.put(addressOf(path), response);
    }),
  );
}

// The caches of this scope's builds. One named "orvane-" and a build's name alone was written by an older worker,
// which named no scope; it is this scope's if it holds this scope's page.
async function buildCaches() {
  const names = [];
  for (const name of await caches.keys()) {
    const unscoped = /^orvane-[0-9a-f]{16}$/.test(name);
    if (unscoped ? await (await caches.open(name)).match(addressOf("index.html")) : name.startsWith(prefix)) {
      names.push(name);
    }
  }
  return names.filter((name) => name !== pagesName);
}

// A page without a record started with this build, or else while this worker was taking over, on the one before.
const builds = new Map();
async function buildOf(page) {
  if (!page) return cacheName;
  if (!builds.has(page)) {
    const pages = await caches.open(pagesName);
    const kept = await pages.match(pageKey(page));
    const before = await previous(pages);
    if (kept) builds.set(page, await kept.text());
    else if (before && before !== cacheName) return before;
    else builds.set(page, cacheName);
  }
  return builds.get(page);
}

// The build that was current, or, after a worker that kept no record, the scope's unnamed cache.
async function previous(pages) {
  const current = await pages.match(currentKey);
  return current ? current.text() : (await buildCaches()).find((name) => !name.startsWith(prefix));
}

async function pagesInScope() {
  const all = await self.clients.matchAll({ type: "all", includeUncontrolled: true });
  return all.filter((client) => client.url.startsWith(scope));
}

// An older build's cache goes once no page runs on it, and with it the record of the pages that did. A newer build's,
// one that is being kept while this worker serves, is left alone: caches are listed in the order they were made.
async function tidy() {
  const pages = await caches.open(pagesName);
  const running = new Set((await pagesInScope()).map((client) => client.id));
  const used = new Set([cacheName]);
  for (const request of await pages.keys()) {
    const page = new URL(request.url).searchParams.get("page");
    if (page === null) continue;
    if (running.has(page)) used.add(await (await pages.match(request)).text());
    else await pages.delete(request);
  }
  const names = await buildCaches();
  const older = names.includes(cacheName) ? names.slice(0, names.indexOf(cacheName)) : [];
  for (const name of older) if (!used.has(name)) await caches.delete(name);
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(cacheName);
      try {
        await keep(cache, site.files);
        await cache.put(listingKey, new Response(JSON.stringify(hashes)));
      } catch (failure) {
        await caches.delete(cacheName);
        throw failure;
      }
      // The pages that run now keep their own build's files, so this one need not wait for them to end.
      await self.skipWaiting();
    })(),
  );
});

// The pages that run now started with the build before this one. On a first visit there is none, and the page that
// is claimed runs on this build.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      const pages = await caches.open(pagesName);
      const before = await previous(pages);
      for (const client of before && before !== cacheName ? await pagesInScope() : []) {
        if (!(await pages.match(pageKey(client.id)))) await pages.put(pageKey(client.id), new Response(before));
      }
      await pages.put(currentKey, new Response(cacheName));
      await self.clients.claim();
      await tidy();
    })(),
  );
});

// A page's file, from the cache of its build.
async function answer(request, path, name) {
  if (!(await caches.has(name))) return Response.error();
  const listing = name === cacheName ? hashes : await listingOf(name);
  if (listing && !Object.hasOwn(listing, path)) return fetch(request);
  const cache = await caches.open(name);
  const kept = await cache.match(addressOf(path));
  if (kept) return kept;
  // Better nothing than another build's file: a picture or a sound that fails is tried again later.
  const response = listing && (await fetched(path, listing[path]));
  if (!response) return Response.error();
  if (response.ok) await cache.put(addressOf(path), response.clone());
  return response;
}

// The hashes of a build's files, or null for a cache that an older worker wrote without them.
const listings = new Map();
async function listingOf(name) {
  if (!listings.has(name)) {
    const kept = await (await caches.open(name)).match(listingKey);
    listings.set(name, kept ? await kept.json() : null);
  }
  return listings.get(name);
}

// A page that starts gets this build, and is the moment to tidy.
self.addEventListener("fetch", (event) => {
  const path = event.request.method === "GET" && pathOf(event.request.url);
  if (!path) return;
  const starting = event.request.mode === "navigate";
  if (starting) event.waitUntil(tidy());
  event.respondWith(buildOf(starting ? "" : event.clientId).then((name) => answer(event.request, path, name)));
});

// A page that has decoded a sound of one kind has the worker keep that kind for offline play, and not the other.
self.addEventListener("message", (event) => {
  const kind = event.data && event.data.keepSounds;
  if (!Object.hasOwn(site.sounds, kind)) return;
  event.waitUntil(
    (async () => {
      if ((await buildOf(event.source.id)) !== cacheName) return;
      const cache = await caches.open(cacheName);
      for (const [other, files] of Object.entries(site.sounds)) {
        for (const path of other === kind ? [] : Object.keys(files)) await cache.delete(addressOf(path));
      }
      await keep(cache, site.sounds[kind]);
    })(),
  );
});

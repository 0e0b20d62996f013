// Keeps the game's files, so that it starts and plays without a network.
//
// Each build has a cache of its own, named by its contents, and the page that loaded from one keeps using it: a newer
// build is fetched into its own cache meanwhile, and takes over when the game starts again. Saves are in local
// storage, which nothing here touches.
//
// The build fills in `site`: { name, files, sounds: { ogg: [...], mp3: [...] } }, paths relative to this file.
// The files are kept on install; of the sounds, only the kind that the page has chosen to play.
const site = {};

const cacheName = "orvane-" + site.name;
const scope = new URL("./", self.location).href;
const listed = new Set([...site.files, ...Object.values(site.sounds).flat()]);

// A path of the site, without its query, or null for what is not one of its files.
function fileOf(address) {
  const url = new URL(address);
  if (url.origin !== self.location.origin || !url.href.startsWith(scope)) return null;
  const path = url.origin + url.pathname === scope ? "index.html" : url.href.slice(scope.length).split(/[?#]/)[0];
  return listed.has(path) ? path : null;
}

// Straight from the server, past the browser's own cache, so that no file of an older build slips in.
async function keep(cache, files) {
  const missing = [];
  for (const file of files) if (!(await cache.match(file))) missing.push(file);
  await cache.addAll(missing.map((file) => new Request(file, { cache: "reload" })));
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => keep(cache, site.files)));
});

self.addEventListener("activate", (event) => {
  const older = (name) => name.startsWith("orvane-") && name !== cacheName;
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter(older).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
  const sounds = site.sounds[event.data && event.data.keepSounds];
  if (sounds) event.waitUntil(caches.open(cacheName).then((cache) => keep(cache, sounds)));
});

self.addEventListener("fetch", (event) => {
  const file = event.request.method === "GET" && fileOf(event.request.url);
  if (!file) return;
  event.respondWith(
    caches.open(cacheName).then(async (cache) => {
      const kept = await cache.match(file);
      if (kept) return kept;
      const response = await fetch(event.request);
      if (response.ok) await cache.put(file, response.clone());
      return response;
    }),
  );
});

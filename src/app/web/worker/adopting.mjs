// The caches that workers before these wrote, one for each build, with a list of their files' hashes.
import { addressOf, cacheName, openCache } from "./cache.mjs";
import { lists } from "./files.mjs";

// One named "orvane-" and a build's name alone named no scope; it is this scope's if it holds this scope's page.
export async function olderCaches() {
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
export async function adoptOlderFiles() {
  const cache = await openCache();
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

import site from "site-listing";
import { keptSize } from "./packing.mjs";

// The worker's scope and its one cache.
export const scope = self.registration.scope;
export const cacheName = `orvane ${scope}`;
export const addressOf = (path) => new URL(path, scope).href;
// An address without its query.
export const bare = (url) => url.split("?")[0];
// The path of an address within the scope, as the site listing names its files.
export const pathOf = (url) => decodeURIComponent(new URL(bare(url)).pathname).slice(new URL(scope).pathname.length);
export const openCache = () => caches.open(cacheName);
// Whether an address, without its query, is the game's page.
export const isPage = (url) => [scope, addressOf("index.html")].includes(url);

// Work done in a turn of one of the site's locks, which every worker of the site shares (where the browser has them):
// `orvane keep KEY` is the turn of the file kept under KEY, in which a worker keeps it, or lets a copy of it go;
// `orvane room` the site's turn, in which a worker judges the room and keeps a file in it, lets files go beside another
// worker, or writes its build's record.
export const inTurn = (name, work) => (navigator.locks?.request ? navigator.locks.request(name, work) : work());
export const inTurnOf = (key, work) => inTurn(`orvane keep ${key}`, work);
export const inSiteTurn = (work) => inTurn("orvane room", work);
// `orvane install BUILD` is held by that build's install from before it writes its record until the install has ended:
// the browser lets a worker's locks go with it, so a record whose build holds none was left by an install that the
// browser killed, or is a waiting build's.
const installTurn = "orvane install ";
export const inInstallTurn = (build, work) => inTurn(`${installTurn}${build}`, work);
// The builds whose installs hold their turn now, or null where the browser cannot say.
export async function installsUnderWay() {
  const held = navigator.locks?.query ? (await navigator.locks.query().catch(() => null))?.held : null;
  if (!held) return null;
  return new Set(held.map(({ name }) => name).filter((name) => name?.startsWith(installTurn)).map((name) => name.slice(installTurn.length)));
}

// One of the worker's own entries in the cache, or nothing where the browser refuses to look: Firefox, at the site's
// storage limit, may refuse even that, and what the worker knows is then as on a first visit, but no start fails.
export const lookUp = (key) => caches.match(key, { cacheName }).catch(() => undefined);

// Each file of the build by its address, with the size that it takes kept.
export const sizes = new Map(
  [site.files, ...Object.values(site.sounds)].flat().map((entry) => [addressOf(entry[0]), keptSize(entry)]),
);

// The cache key of a file, as Workbox names it.
export function keyOf(path, hash) {
  const url = new URL(addressOf(path));
  url.searchParams.set("__WB_REVISION__", hash);
  return url.href;
}

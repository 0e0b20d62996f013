// This build's files as Workbox lists them, each checked against its hash, and the routes that answer a page from them.
import { copyResponse } from "workbox-core";
import { PrecacheController, PrecacheRoute } from "workbox-precaching";
import { Router } from "workbox-routing";
import site from "site-listing";
import { addressOf, bare, cacheName, inSiteTurn, inTurnOf, isPage, openCache, sizes } from "./cache.mjs";
import { forget, kindKept } from "./notes.mjs";
import { keptForm, keptSize, lookUpKept, packedKey, unpacked } from "./packing.mjs";
import { estimate, room } from "./room.mjs";
import { state } from "./state.mjs";

// A stored answer carries the headers of the body it stores: the browser has already undone a host's compression.
export const plainHeaders = {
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

// A fetched file's bytes and how to answer with them, as they are kept.
export async function bodyOf(response) {
  const stored = await plainHeaders.cacheWillUpdate({ response });
  return { bytes: await stored.arrayBuffer(), init: { status: 200, statusText: stored.statusText, headers: stored.headers } };
}
// The fetches of this build's files under way, by address, each to the file's body or null: a page's request and the
// keeping that ask for the same file share one fetch. It is shared `until` the file is kept, or it has failed.
export function shareFetch(url, fetching, until = fetching) {
  const shared = fetching.catch(() => null);
  state.fetching.set(url, shared);
  until.catch(() => {}).then(() => state.fetching.get(url) === shared && state.fetching.delete(url));
  return shared;
}
// The body of one of this build's files that the worker holds, or is fetching just then, or nothing.
export async function bodyAtHand(url) {
  return state.inHand.get(url) ?? (await state.fetching.get(url));
}
// An answer made from that body, or nothing.
export async function answerAtHand(url) {
  const body = await bodyAtHand(url);
  return body ? new Response(body.bytes.slice(0), body.init) : null;
}

// What a page is answered with when the cache lacks a file. A file fetched and checked against its hash is the answer
// even when it could not be kept, the quota being full. One that the network could not give as this build has it is
// answered with nothing rather than with another build's: the game goes on without a picture or a sound. One that was
// never fetched, since something else failed in here first, is fetched now, checked as well.
const ownBuildOnly = {
  // A file that was fetched but that the quota would not keep is answered from the worker's hand. The kept program
  // and wasm are answered only as this build has them: a copy cut short or changed is let go of, and fetched again.
  // A file that the keeping, or another page, is fetching just then is answered with that fetch: it is fetched once.
  async cachedResponseWillBeUsed({ request, cachedResponse }) {
    const url = bare(request.url);
    if (cachedResponse && program.has(url)) return asBuilt(url, cachedResponse);
    if (cachedResponse) return cachedResponse;
    const atHand = await answerAtHand(url);
    if (atHand) return atHand;
    // Another page's request for the file, under way, keeps it itself: this one is answered from the cache once that
    // has ended, rather than fetching the file a second time.
    await state.pageFetches.get(url);
    return keptSince(url);
  },
  // What a page fetches while a keeping is under way, the keeping may take rather than fetch it again. A picture is
  // asked for without CORS, which the browser checks against no hash: it is fetched as a script would be.
  async requestWillFetch({ request, state: fetching }) {
    const url = bare(request.url);
    if (state.keepings > 0 && !state.fetching.has(url) && sizes.has(url)) {
      const given = new Promise((give) => (fetching.give = give));
      shareFetch(url, given, new Promise((done) => (fetching.done = done)));
    } else if (sizes.has(url) && !state.pageFetches.has(url)) {
      // Fetched while no keeping is under way, the file is kept by the page's request itself: a keeping that begins
      // meanwhile waits for that to end, and finds it kept, rather than fetching it again.
      const ended = new Promise((done) => (fetching.ended = done));
      state.pageFetches.set(url, ended);
      ended.then(() => state.pageFetches.get(url) === ended && state.pageFetches.delete(url));
    }
    // Workbox copies the answer to a file checked against its hash, asked for with CORS, to keep it.
    fetching.copied = request.mode !== "no-cors" && !isPage(url);
    if (request.mode === "no-cors") return checked(request.url);
    // The page is asked for past the browser's own cache, which may hold another build's page: one that a start on
    // the network's build left there.
    if (isPage(url) && request.cache === "default") return new Request(request, { cache: "no-cache" });
    return request;
  },
  // The page is given the answer itself. A copy of an answer costs the worker more than all the rest that it does for
  // a request, and a first visit asks for many files at once while the keeping runs: the bytes that the keeping
  // shares are read from Workbox's copy where it makes one (see cacheWillUpdate), and only elsewhere from a copy made
  // here.
  async fetchDidSucceed({ response, state: fetching }) {
    fetching.fetched = response;
    if (fetching.give && !fetching.copied) fetching.give(response.status === 200 ? bodyOf(response.clone()) : null);
    return response;
  },
  // What a page fetched while a keeping is under way is left to that keeping (see withinRoom).
  async cacheWillUpdate({ request, response, state: fetching }) {
    if (state.keepings === 0) {
      fetching.give?.(null);
      return response;
    }
    fetching.leftToKeeping = sizes.has(bare(request.url));
    if (fetching.leftToKeeping) fetching.body = bodyOf(response);
    fetching.give?.(fetching.body ?? null);
    return null;
  },
  async fetchDidFail({ state: fetching }) {
    fetching.unfetched = true;
    fetching.give?.(null);
  },
  // A page's fetch is shared until its answer has been kept, or left to the keeping: the keeping takes the file from
  // the worker's hand, read once the page has been answered, so that the page never waits on the whole body.
  async handlerDidComplete({ request, state: fetching }) {
    fetching.give?.(null);
    const url = bare(request.url);
    const body = fetching.leftToKeeping ? await fetching.body?.catch(() => null) : null;
    if (body && !state.inHand.has(url)) state.inHand.set(url, body);
    fetching.done?.();
    fetching.ended?.();
  },
  async handlerDidError({ request, state: fetching }) {
    fetching.ended?.();
    if (fetching.fetched) return fetching.fetched;
    if (fetching.unfetched) return Response.error();
    const again = request.mode === "navigate" ? new Request(request.url, { cache: "no-cache" }) : checked(request.url);
    return fetch(again).catch(() => Response.error());
  },
};

// The name of the build that a page's text says it is of.
export const stampIn = (text) => /<meta name="orvane-build" content="([^"]*)"/.exec(text)?.[1];
// Whether a page's text is this build's page: the page is fetched with no hash, and the network may have another
// build's by now, which is not kept as this build's.
export const isOwnPage = (text) => text.includes(`<meta name="orvane-build" content="${site.stamp}"`);

// A file that a page asks for and the cache lacks is kept only within the same room as the keeping has, what is left to
// the saves and the records left: the browser would otherwise fill the site's storage up to its limit. While a keeping
// is under way it is left to that keeping, which counts what it keeps: the browser's estimate may not count it yet.
const withinRoom = {
  async cacheWillUpdate({ request, response }) {
    const url = bare(request.url);
    if (isPage(url) && !isOwnPage(await response.clone().text())) return null;
    const size = sizes.get(url) ?? 0;
    const estimated = await estimate();
    return (await room(estimated, estimated.usage ?? 0)).left >= size ? response : null;
  },
  // Counted, so that a keeping that began before the file was put counts it in its room (keep.mjs).
  async cacheDidUpdate() {
    state.pagesKept++;
  },
};

// A file of the program that a page's request keeps is packed as the keeping packs it (packing.mjs), and a page's
// request finds it in either form.
const packedKept = {
  async cacheKeyWillBeUsed({ request }) {
    return packed.has(bare(request.url)) ? packedKey(request.url) : request;
  },
  async cacheWillUpdate({ request, response }) {
    const url = bare(request.url);
    return packed.has(url) ? (await keptForm(url, await bodyOf(response), true))[1] : response;
  },
};

const onlyKind = (kind) => ({
  async cacheWillUpdate({ response }) {
    return (await kindKept()) === kind ? response : null;
  },
});

// The page itself is kept whatever its hash: a host may write into it, and it names no file of a build.
const listOf = (entries, plugins) => {
  const list = new PrecacheController({
    cacheName,
    plugins: [plainHeaders, ownBuildOnly, withinRoom, ...plugins, packedKept],
  });
  list.addToCacheList(
    entries.map(([path, hash]) => ({
      url: addressOf(path),
      revision: hash,
      integrity: path === "index.html" ? undefined : `sha256-${hash}`,
    })),
  );
  return list;
};
export const files = listOf(site.files, []);
export const sounds = Object.fromEntries(
  Object.entries(site.sounds).map(([kind, list]) => [kind, listOf(list, [onlyKind(kind)])]),
);
export const lists = [files, ...Object.values(sounds)];
// The cache keys of every file of this build, sounds of both kinds.
export const ownKeys = new Set(lists.flatMap((list) => [...list.getURLsToCacheKeys().values()]));
export const program = new Set(site.program.map(addressOf));
const hashes = new Map(site.files.map(([path, hash]) => [addressOf(path), hash]));
// The files that this browser keeps packed.
const packed = new Set(site.files.filter((entry) => keptSize(entry) < entry[2]).map(([path]) => addressOf(path)));
// What puts a fetched body of this build's file at `url` in the cache at `key`: [request, answer].
export const keptBody = (key, url, body) => keptForm(key, body, packed.has(url));

// The SHA-256 of a body, or of an answer's, in base64.
export async function hashOf(body) {
  const bytes = body instanceof Response ? await body.clone().arrayBuffer() : body;
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return btoa(String.fromCharCode(...digest));
}

// The kept copy `kept` of the file at `key`, as an answer as it was fetched, where it has `hash`; otherwise nothing, and
// `letGo` says whether a copy went. A copy that differs (a browser quit while it wrote it leaves one cut short or
// changed) is let go of in the turn of its key, in which every worker of the site keeps the file (keep.mjs), and only
// where the copy there then still differs: since the look-up, another check may have let the same copy go and a
// keeping put a sound one in its place, which a start without a network would then lack. It goes in the site's turn
// too, as every kept file that a keeping counts does: a keeping that estimated the usage with the copy and listed the
// cache without it would let files go for room that the copy gave back.
export async function checkedKept(cache, key, kept, hash) {
  const plain = await asHashed(kept, hash);
  if (plain) {
    const { status, statusText } = kept;
    return { answer: new Response(plain.bytes, { status, statusText, headers: plain.headers }), letGo: false };
  }
  const letGo =
    Boolean(kept) &&
    (await inTurnOf(key, async () => {
      const now = await lookUpKept(cache, key);
      return Boolean(now) && !(await asHashed(now, hash)) && (await inSiteTurn(() => forget(cache, key)));
    }));
  return { answer: null, letGo };
}
// A kept copy as it was fetched, { bytes, headers }, where it has `hash`, or nothing.
export async function asHashed(kept, hash) {
  const plain = kept && (await unpacked(kept).catch(() => null));
  return plain && (await hashOf(plain.bytes)) === hash ? plain : null;
}

// A kept file as this build has it, unpacked and checked against its hash, or nothing: a copy that differs is let go of.
async function asBuilt(url, response) {
  const checked = await checkedKept(await openCache(), files.getCacheKeyForURL(url), response, hashes.get(url));
  return checked.answer;
}
// The kept copy of one of this build's files, as this build has it, or nothing.
export async function keptAsBuilt(cache, url) {
  const kept = await lookUpKept(cache, files.getCacheKeyForURL(url));
  return kept ? asBuilt(url, kept) : null;
}

// The kept copy of one of this build's files, looked up again where a page's request found it neither in the cache nor
// at hand: a keeping may have put it from the worker's hand in between, and let the hand's copy go.
async function keptSince(url) {
  const cache = await openCache();
  if (program.has(url)) return keptAsBuilt(cache, url);
  const key = lists.map((list) => list.getCacheKeyForURL(url)).find(Boolean);
  return key ? lookUpKept(cache, key) : null;
}

// The kept copies among `keys` of the program's files, of any build, that differ from the hash that their key names, as
// one cut short or changed by a browser quit while it wrote it does: no start can play them, and they go. Says which
// went.
export async function forgetSpoiled(cache, keys) {
  const spoiled = [];
  for (const key of keys.filter((each) => program.has(bare(each)))) {
    const kept = await lookUpKept(cache, key);
    const revision = new URL(key).searchParams.get("__WB_REVISION__");
    if (kept && (await checkedKept(cache, key, kept, revision)).letGo) spoiled.push(key);
  }
  return spoiled;
}

// A file at `url`, asked of the network as this build has it: checked against its hash where the listing has one.
export function checked(url) {
  const address = new URL(url);
  address.search = "";
  for (const list of lists) {
    const key = list.getCacheKeyForURL(address.href);
    if (key) return new Request(url, { integrity: list.getIntegrityForCacheKey(key) });
  }
  return new Request(url);
}

export const router = new Router();
for (const list of lists) router.registerRoute(new PrecacheRoute(list, { ignoreURLParametersMatching: [/.*/] }));

// This build's files as the rule of keeping has them, the sounds of `kind` after the files: worked out once for each
// kind, since the keeping asks at every round.
const listed = new Map();
export function ownFiles(kind) {
  if (!listed.has(kind)) {
    const lists = [[files, site.files], ...(sounds[kind] ? [[sounds[kind], site.sounds[kind]]] : [])];
    const own = lists.flatMap(([list, entries]) =>
      entries.map((entry, at) => {
        const url = addressOf(entry[0]);
        const size = keptSize(entry);
        return { key: list.getCacheKeyForURL(url), url, list, size, start: list === files && at < site.start };
      }),
    );
    listed.set(kind, own);
  }
  return listed.get(kind);
}

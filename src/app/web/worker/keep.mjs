// The keeping: fetches this build's files and keeps them, as the rule of keeping says, within the room.
import { plan } from "../keeping.mjs";
import { bare, openCache, sizes } from "./cache.mjs";
import { checked, files, ownFiles, plainHeaders } from "./files.mjs";
import { playingFiles } from "./notes.mjs";
import { estimate, forTheSaves, fullQuota, noteRefusal, quotaRefused, writeRefusal } from "./room.mjs";
import { state } from "./state.mjs";

// Fetches one file of a list, checked against its hash, and keeps it.
async function keepOne(list, url) {
  const key = list.getCacheKeyForURL(url);
  const cache = await openCache();
  let body = state.inHand.get(url);
  if (!body) {
    const response = await fetch(new Request(checked(url), { cache: "reload" }));
    // Only a whole answer is kept: a 204 or a 206 would otherwise fail further on, with a reason that names nothing.
    if (response.status !== 200) throw new Error(`${url}: ${response.status}`);
    const stored = await plainHeaders.cacheWillUpdate({ response });
    body = { bytes: await stored.arrayBuffer(), init: { status: 200, statusText: stored.statusText, headers: stored.headers } };
  }
  try {
    await cache.put(key, new Response(body.bytes, body.init));
    state.inHand.delete(url);
  } catch (failure) {
    if (fullQuota(failure)) state.inHand.set(url, body);
    throw failure;
  }
}

// What the cache holds of the game's files, with their sizes as far as they are known.
async function keptFiles(cache, playing) {
  const known = new Map([...playing, ...ownFiles("ogg"), ...ownFiles("mp3")].map(({ key, size }) => [key, size]));
  return (await cache.keys())
    .map(({ url }) => url)
    .filter((url) => url.includes("__WB_REVISION__"))
    .map((key) => ({ key, size: known.get(key) ?? sizes.get(bare(key)) ?? 0 }));
}

// Keeps what the rule of keeping says, and asks it again each time the quota refuses a file, until it has nothing more
// to fetch. With `only`, fetches no file but those. The room is the quota that the browser estimates, or less once the
// quota has refused a file, less the saves' share; the usage is counted here from the browser's estimate at the
// outset, which may lag behind what was just kept or let go. A file let go of, or refused and not a start's, is not
// fetched again in the same keeping. A failure other than room is thrown once the rest has been kept, so that one file
// the network cannot give keeps nothing else from being kept; a sound's is not. Says the rule's last answer.
async function keep({ kind = "", only } = {}) {
  const cache = await openCache();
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
      await writeRefusal();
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
export function keepInTurn(options) {
  const turn = state.keeping.then(() => keep(options));
  state.keeping = turn.catch(() => {});
  return turn;
}


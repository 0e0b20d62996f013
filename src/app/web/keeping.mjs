// What the service worker keeps, what it lets go of, and whether its build may take over: one rule, with no cache and
// no network, so that it can be tried on its own. The worker asks it, does what it says, and asks again whenever the
// quota refuses a file.
//
// A file is { key, size, start }: its address in the cache, which names its build's hash, its size in bytes, and
// whether a start needs it to show the title and go on from there.
//
//   plan({ files, kept, room, guarded, only, skip, leeway, hidden })
//
// - `files`: this build's files, in the order to keep them: the start's first, then the other files, the sounds last.
// - `kept`: what the cache holds, { key, size }, the size 0 where it is not known.
// - `room`: the bytes that the quota has room for now, as far as the worker knows, less than none where the kept files
//   have taken what is left to the saves: files are then let go of, those needed least first, to give it back.
// - `guarded`: every other build that a start may still play, each as its files in its own order: the build that plays
//   first, then any that installs or waits; [] on a first visit, or when no build but this one plays.
// - `only`: if given, a Set of keys: only those are fetched, and only what they need is let go of.
// - `skip`: if given, a Set of keys that are not to be fetched now, the network or the quota having failed them: no
//   room is made for them, but room below none is still given back.
// - `leeway`: the bytes beyond `room` that this build's start files may take where every other file has given its room
//   and they still would not fit: the room is counted with a margin, and without its start no build plays offline.
// - `hidden`: the part of the leeway that is room as far as the worker knows, which the margin counts as none: this
//   build's start files take it before anything is let go of for them, and no other file takes it.
//
// It says:
// - `fetch`: the keys of this build's files to fetch and keep, in order;
// - `letGo`: the keys of kept files to delete first, to make that room;
// - `takeOver`: whether this build's start files are all kept once that is done, so that it may take over: a newer
//   build that took over without them would leave no game to start offline. Where no other build is guarded, nothing
//   is lost by a take-over;
// - `beside`: whether the quota can hold this build's start files beside the kept start files of the guarded builds at
//   all, the leeway taken. Where it cannot, nothing of this build is fetched to keep: it would only take room from a
//   build that plays.
//
// Room for a start file comes from the leeway's hidden room first, then from what a start needs least: the kept files
// that no build here names, then the guarded builds' other files, the last build's first and each from the last in
// its order, then this build's own other files, from the last; the rest of the leeway only once all of them have
// gone. No start file of this build or of a guarded build is ever let go of, nor is any file for a start file that
// cannot be given room even so. A file that is not a start file takes only the room that is free: it never costs
// another file its place. Nothing is let go of that a fetch, or room below none, does not need; so that, asked again
// once its answer has been done, the rule has nothing more to do.
export function plan({ files, kept, room, guarded = [], only, skip, leeway = 0, hidden = 0 }) {
  const builds = guarded.filter((build) => build.length > 0);
  const keptSizes = new Map(kept.map(({ key, size }) => [key, size || 0]));
  const ours = new Set(files.map(({ key }) => key));
  const starts = new Set([...files, ...builds.flat()].filter(({ start }) => start).map(({ key }) => key));
  const wanted = (key) => (!only || only.has(key)) && !skip?.has(key);

  // The kept files that may go, least needed first. A file that several guarded builds name is as needed as it is to
  // the one that needs it most.
  const need = new Map();
  builds.forEach((build, at) => build.forEach(({ key }, place) => need.has(key) || need.set(key, [at, place])));
  const mayGo = kept.filter(({ key }) => !starts.has(key)).map(({ key }) => key);
  const ofNoBuild = mayGo.filter((key) => !ours.has(key) && !need.has(key));
  const ofGuarded = mayGo
    .filter((key) => !ours.has(key) && need.has(key))
    .sort((a, b) => need.get(b)[0] - need.get(a)[0] || need.get(b)[1] - need.get(a)[1]);
  const ofOurs = files.filter(({ key }) => keptSizes.has(key) && !starts.has(key)).map(({ key }) => key).reverse();
  const candidates = [...ofNoBuild, ...ofGuarded, ...ofOurs];

  let free = room;
  let spare = sum(candidates.map((key) => keptSizes.get(key)));
  const letGo = [];
  const makeRoom = (size) => {
    while (free < size && letGo.length < candidates.length) {
      const key = candidates[letGo.length];
      letGo.push(key);
      free += keptSizes.get(key);
      spare -= keptSizes.get(key);
    }
  };

  // Whether this build's start can be held beside the guarded builds' kept starts at all.
  const missing = files.filter(({ key, start }) => start && !keptSizes.has(key));
  const beside = builds.length === 0 || sum(missing.map(({ size }) => size)) <= room + spare + leeway;

  // Less room than none: the saves' share of the storage is given back.
  if (!only) makeRoom(0);
  const fetch = [];
  // The hidden room that is left, which a start file takes for what the free room does not hold.
  let hiddenLeft = Math.min(hidden, leeway);
  if (beside) {
    for (const { key, size } of missing) {
      if (!wanted(key) || size > free + spare + leeway) continue;
      const taken = Math.min(hiddenLeft, Math.max(0, size - Math.max(free, 0)));
      [hiddenLeft, leeway] = [hiddenLeft - taken, leeway - taken];
      makeRoom(size - taken);
      fetch.push(key);
      free -= size - taken;
    }
  }
  // What proved not to be needed is kept after all, the most needed first.
  for (let at = letGo.length - 1; at >= 0; at--) {
    const size = keptSizes.get(letGo[at]);
    if (size <= free) {
      free -= size;
      letGo.splice(at, 1);
    }
  }
  if (beside) {
    for (const { key, size, start } of files) {
      if (start || keptSizes.has(key) || !wanted(key) || size > free) continue;
      fetch.push(key);
      free -= size;
    }
  }

  const gone = new Set(letGo);
  const fetched = new Set(fetch);
  const isKept = (key) => fetched.has(key) || (keptSizes.has(key) && !gone.has(key));
  const takeOver = builds.length === 0 || files.every(({ key, start }) => !start || isKept(key));
  return { fetch, letGo, takeOver, beside };
}

const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

// The room and the leeway that the rule is asked with, from what the worker counts: `left`, the bytes that may be kept
// beyond what is, less than none where the kept files have taken what is theirs to leave; the `margin` within which
// that counts as none, since the browser's count of the usage is not exact and each start would otherwise let go of a
// file and fetch another; and the start files' `leeway`, which counts from the mark itself. Room that the margin
// counts as none is `hidden` in the leeway: a start file takes it first. Where the browser estimates no quota
// (WebKitGTK has no estimate), `left` has no end: so has the room, and the leeway is as it is.
export function roomAt({ left, margin, leeway }) {
  if (Math.abs(left) < margin) return { room: 0, leeway: Math.max(0, left + leeway), hidden: Math.max(0, left) };
  return { room: left, leeway, hidden: 0 };
}

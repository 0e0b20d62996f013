// What the service worker keeps, what it lets go of, and whether its build may take over: one rule, with no cache and
// no network, so that it can be tried on its own. The worker asks it, does what it says, and asks again whenever the
// quota refuses a file.
//
// A file is { key, size, start }: its address in the cache, which names its build's hash, its size in bytes, and
// whether a start needs it to show the title and go on from there.
//
//   plan({ files, kept, room, playing })
//
// - `files`: this build's files, in the order to keep them: the start's first, then the other files, the sounds last.
// - `kept`: what the cache holds, { key, size }, the size 0 where it is not known.
// - `room`: the bytes that the quota has room for now, as far as the worker knows, less than none where the kept files
//   have taken what is left to the saves: files are then let go of, those needed least first, to give it back.
// - `playing`: the files of the build that plays now, if another does, in its own order; [] on a first visit, or when
//   the build that plays is this one.
//
// It says:
// - `fetch`: the keys of this build's files to fetch and keep, in order;
// - `letGo`: the keys of kept files to delete first, to make that room;
// - `takeOver`: whether this build's start files are all kept once that is done, so that it may take over from the
//   build that plays: a newer build that took over without them would leave no game to start offline. On a first visit
//   no build plays, and nothing is lost by a take-over;
// - `beside`: whether the quota can hold this build's start files beside those of the build that plays at all. Where it
//   cannot, nothing of this build's start is fetched to keep: it would only take room from the build that plays.
//
// Room for a start file comes from what a start needs least: the kept files of no build here first, then the non-start
// files of the build that plays, from the last in its order, then this build's own non-start files that come after it.
// The start files of the build that plays are never let go of, nor are this build's. A file that is not a start file
// takes only the room that is free: it never costs another file its place.
export function plan({ files, kept, room, playing = [] }) {
  const keptSizes = new Map(kept.map(({ key, size }) => [key, size || 0]));
  const ours = new Set(files.map(({ key }) => key));
  const guarded = new Set([...playing, ...files].filter(({ start }) => start).map(({ key }) => key));
  // A kept file of no build here is needed least, then the last in the order of the build that plays.
  const rank = new Map(playing.map(({ key }, at) => [key, playing.length - at]));

  // The quota as a whole: what is kept and what is free.
  const capacity = room + sum([...keptSizes.values()]);
  const startBytes = sum([...guarded].map((key) => sizeOf(key, files, playing, keptSizes)));
  if (startBytes > capacity && playing.length > 0) return { fetch: [], letGo: [], takeOver: false, beside: false };

  // The kept files that may go, least needed first.
  const others = kept
    .filter(({ key }) => !guarded.has(key) && !ours.has(key))
    .sort((a, b) => (rank.get(a.key) ?? 0) - (rank.get(b.key) ?? 0))
    .map(({ key }) => key);
  const ownLater = (at) =>
    files
      .slice(at + 1)
      .filter(({ key, start }) => !start && keptSizes.has(key))
      .map(({ key }) => key)
      .reverse();

  let free = room;
  const fetch = [];
  const letGo = [];
  const gone = new Set();
  const makeRoom = (size, candidates) => {
    for (const candidate of candidates) {
      if (free >= size) break;
      if (gone.has(candidate)) continue;
      gone.add(candidate);
      letGo.push(candidate);
      free += keptSizes.get(candidate);
    }
  };
  // Less room than none: the saves' share of the storage is given back.
  makeRoom(0, [...others, ...ownLater(-1)]);
  files.forEach(({ key, size, start }, at) => {
    if (keptSizes.has(key) || gone.has(key)) return;
    if (start && size > free) makeRoom(size, [...others, ...ownLater(at)]);
    if (size > free) return;
    fetch.push(key);
    free -= size;
  });
  const fetched = new Set(fetch);
  const isKept = (key) => fetched.has(key) || (keptSizes.has(key) && !gone.has(key));
  const startKept = files.every(({ key, start }) => !start || isKept(key));
  const takeOver = startKept || playing.length === 0;
  return { fetch, letGo, takeOver, beside: true };
}

const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

function sizeOf(key, files, playing, keptSizes) {
  const file = files.find((file) => file.key === key) ?? playing.find((file) => file.key === key);
  return file?.size ?? keptSizes.get(key) ?? 0;
}

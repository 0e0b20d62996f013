// The rule of what the service worker keeps, lets go of and when a newer build takes over, tried without a browser: a
// build shaped as the real one, kept on a first visit and then updated, under quotas from half a megabyte to more than
// the build, by a worker that does what the rule says and asks again until it has nothing to do; then over random
// listings of this build, of other builds that share some of its files, of what is kept and of the room.
import assert from "node:assert/strict";
import { test } from "node:test";
import fc from "fast-check";
import { plan, roomAt } from "../../src/app/web/keeping.mjs";

const MiB = 2 ** 20;
const KiB = 2 ** 10;

// A build as the site lays it out: the start's files (about 1 MiB), the other pictures (6 MiB), the sounds (9 MiB).
function build(changed = []) {
  const file = (path, size, start = false) => ({ path, size, start, hash: changed.includes(path) ? "b" : "a" });
  const files = [
    file("index.html", 4 * KiB, true),
    file("orvane.js", 120 * KiB, true),
    file("orvane.wasm", 700 * KiB, true),
    file("manifest.webmanifest", 1 * KiB, true),
    file("assets/pictures/title_scene/0.webp", 180 * KiB, true),
    file("assets/pictures/logo/0.webp", 20 * KiB, true),
    ...Array.from({ length: 60 }, (_, n) => file(`assets/pictures/card/${n}.webp`, 100 * KiB)),
    ...Array.from({ length: 30 }, (_, n) => file(`assets/sounds/${n}.ogg`, 300 * KiB)),
  ];
  return files.map(({ path, hash, size, start }) => ({ key: `${path}?${hash}`, size, start }));
}
const bytes = (files) => files.reduce((sum, { size }) => sum + size, 0);
const buildBytes = bytes(build());
const startBytes = bytes(build().filter(({ start }) => start));

// A cache under a quota: it refuses a file that would take it past the quota, as a browser does.
function cacheOf(quota) {
  const kept = new Map();
  const used = () => bytes([...kept.values()]);
  return {
    kept,
    used,
    put(file) {
      if (used() + file.size > quota) return false;
      kept.set(file.key, file);
      return true;
    },
  };
}

// A worker that asks the rule, does what it says, and asks again until it has nothing to do. It knows the quota from
// the first refusal, as in a browser whose estimate says more, or from the outset where `limit` says it, as in one
// whose estimate is true. Returns what it fetched, let go of, and the last answer.
function keepAll(cache, files, { guarded = [], limit = Infinity } = {}) {
  const fetched = [];
  const letGo = [];
  let refused = limit;
  for (let round = 0; round < 50; round++) {
    const room = refused === Infinity ? Infinity : refused - cache.used();
    const kept = [...cache.kept.values()].map(({ key, size }) => ({ key, size }));
    const answer = plan({ files, kept, room, guarded });
    if (!answer.fetch.length && !answer.letGo.length) return { fetched, letGo, answer };
    answer.letGo.forEach((key) => cache.kept.delete(key));
    letGo.push(...answer.letGo);
    const refusal = answer.fetch.find((key) => {
      const file = files.find((file) => file.key === key);
      fetched.push(key);
      return !cache.put(file);
    });
    if (refusal) refused = Math.min(refused, cache.used());
  }
  assert.fail("the worker never stopped keeping");
}

// The updates that a release makes, and the quotas it meets.
const updates = {
  "the page": ["index.html"],
  "the program": ["orvane.js", "orvane.wasm"],
  "the page and the program": ["index.html", "orvane.js", "orvane.wasm"],
  "a title picture": ["assets/pictures/title_scene/0.webp"],
  "a tune": ["assets/sounds/3.ogg"],
};
const quotas = [0.5 * MiB, 1.5 * MiB, 2 * MiB, 3 * MiB, 8 * MiB, 14.2 * MiB, 22 * MiB, buildBytes + MiB];

test("a first visit keeps the start first, and what else fits in the order given", () => {
  for (const quota of quotas) {
    const cache = cacheOf(quota);
    const files = build();
    const { answer } = keepAll(cache, files);
    assert.ok(answer.takeOver, `${quota}: a first visit takes the page over`);
    const startKept = files.filter(({ start }) => start).every(({ key }) => cache.kept.has(key));
    assert.equal(startKept, quota >= startBytes, `${quota}: the start kept`);
    assert.ok(cache.used() <= quota);
    if (quota > buildBytes) assert.equal(cache.kept.size, files.length);
  }
});

test("an update under every quota: the build that plays keeps its start, and the newer takes over only with its own", (t) => {
  const rows = [];
  for (const quota of quotas) {
    for (const [what, changed] of Object.entries(updates)) {
      const cache = cacheOf(quota);
      const older = build();
      keepAll(cache, older);
      const startBefore = older.filter(({ start, key }) => start && cache.kept.has(key)).map(({ key }) => key);
      const newer = build(changed);
      const { fetched, letGo, answer } = keepAll(cache, newer, { guarded: [older] });
      const label = `${quota / MiB} MiB, ${what}`;
      // The build that plays still starts offline: none of its start files went.
      for (const key of startBefore) assert.ok(cache.kept.has(key), `${label}: ${key} of the build that plays went`);
      assert.ok(!letGo.some((key) => startBefore.includes(key)), label);
      // Only what changed is fetched.
      const changedKeys = new Set(newer.filter(({ key }) => !older.some((file) => file.key === key)).map(({ key }) => key));
      const refetched = fetched.filter((key) => !changedKeys.has(key) && startBefore.includes(key));
      assert.deepEqual(refetched, [], `${label}: fetched again`);
      // It takes over exactly when its start files are kept, which is whenever both starts fit.
      const newerStart = newer.filter(({ start }) => start);
      const kept = newerStart.every(({ key }) => cache.kept.has(key));
      assert.equal(answer.takeOver, kept, `${label}: takes over`);
      const both = new Map([...older, ...newer].filter(({ start }) => start).map((file) => [file.key, file]));
      if (startBefore.length === newerStart.length && bytes([...both.values()]) <= quota) {
        assert.ok(answer.takeOver, `${label}: both starts fit, yet it does not take over`);
      }
      // Where they cannot both fit, nothing of the newer start takes room from the older build's files.
      if (!answer.beside) assert.deepEqual(letGo, [], label);
      assert.ok(cache.used() <= quota, label);
      rows.push(`${label}: ${answer.takeOver ? "takes over" : answer.beside ? "waits" : "no room beside"}`);
    }
  }
  t.diagnostic(rows.join("\n"));
  // The table as the worker meets it: where two starts cannot be held, the newer build does not take over.
  const at = (quota, what) => rows.find((row) => row.startsWith(`${quota} MiB, ${what}:`));
  assert.match(at(8, "the page and the program"), /takes over/);
  assert.match(at(3, "the page and the program"), /takes over/);
  assert.match(at(1.5, "the page and the program"), /no room beside/);
  assert.match(at(1.5, "a tune"), /takes over/);
  assert.match(at(1.5, "the page"), /takes over/);
  assert.match(at(0.5, "the program"), /no room beside|waits/);
});

test("room for a start file comes from the older build's other files, from the last, and never from a start file", () => {
  const older = build();
  const newer = build(["orvane.wasm"]);
  const kept = older.slice(0, 20);
  const answer = plan({ files: newer, kept, room: 0, guarded: [older] });
  assert.deepEqual(answer.fetch, ["orvane.wasm?b"]);
  // 700 KiB of pictures at 100 KiB each, from the last one kept.
  assert.deepEqual(
    answer.letGo,
    Array.from({ length: 7 }, (_, n) => `assets/pictures/card/${13 - n}.webp?a`),
  );
  assert.ok(answer.takeOver);
});

test("a file that is not a start file takes only free room, and files of no build go first", () => {
  const files = build();
  const kept = [...files.slice(0, 6), { key: "left/over.webp?z", size: 50 * KiB }];
  const none = plan({ files, kept, room: 10 * KiB });
  assert.deepEqual(none.letGo, []);
  assert.deepEqual(none.fetch, []);
  const newer = build(["orvane.js"]);
  const answer = plan({ files: newer, kept, room: 80 * KiB, guarded: [files] });
  assert.deepEqual(answer.letGo, ["left/over.webp?z"]);
  assert.deepEqual(answer.fetch, ["orvane.js?b"]);
});

test("kept files that have taken the saves' share give it back, the least needed first, and never a start file", () => {
  const files = build();
  const kept = files.slice(0, 10);
  const answer = plan({ files, kept, room: -250 * KiB });
  assert.deepEqual(answer.letGo, ["assets/pictures/card/3.webp?a", "assets/pictures/card/2.webp?a", "assets/pictures/card/1.webp?a"]);
  assert.deepEqual(answer.fetch, []);
  const all = plan({ files, kept: files.slice(0, 6), room: -10 * MiB });
  assert.deepEqual(all.letGo, []);
});

test("under a true quota of 1 MiB, which cannot hold the start, a start after the first has nothing to do", () => {
  const quota = MiB;
  const cache = cacheOf(quota);
  const files = build();
  // The worker's room leaves the saves a sixteenth of the quota.
  const limit = quota - quota / 16;
  const first = keepAll(cache, files, { limit });
  assert.ok(first.answer.takeOver);
  for (const start of [2, 3]) {
    const { fetched, letGo } = keepAll(cache, files, { limit });
    assert.deepEqual({ fetched, letGo }, { fetched: [], letGo: [] }, `start ${start}`);
  }
  assert.ok(cache.used() <= limit);
});

// Does what an answer says, as the worker does: deletes what it lets go of, keeps what it fetches, and counts the room
// by their sizes. Returns the question to ask next.
// Where the room was hidden in the leeway, what is left stays within the margin: hidden again, or below none as the
// leeway's own room is taken.
function afterDoing(ask, { fetch, letGo }) {
  const gone = new Set(letGo);
  const sizes = new Map(ask.files.map(({ key, size }) => [key, size]));
  const kept = [...ask.kept.filter(({ key }) => !gone.has(key)), ...fetch.map((key) => ({ key, size: sizes.get(key) }))];
  const room =
    ask.room +
    sumOf(ask.kept.filter(({ key }) => gone.has(key)).map(({ size }) => size)) -
    sumOf(fetch.map((key) => sizes.get(key)));
  if (!ask.hidden) return { ...ask, kept, room };
  const [left, leeway] = [room + ask.hidden, ask.leeway - ask.hidden];
  if (left < 0) return { ...ask, kept, room: left, hidden: 0, leeway };
  return { ...ask, kept, room: 0, hidden: left, leeway: left + leeway };
}
const sumOf = (numbers) => numbers.reduce((total, number) => total + number, 0);

// Small listings where the rule went wrong, the last ones as fast-check shrank them. After doing what each answer says,
// asking again must give nothing to do.
const f = (key, size, start = false) => ({ key, size, start });
const rows = [
  {
    what: "this build's start is all kept, and the build that plays has lost its own: it may take over",
    ask: { files: [f("p1", 1, true)], kept: [f("p1", 1)], room: 0, guarded: [[f("p3", 1, true)]] },
    says: { fetch: [], letGo: [], takeOver: true, beside: true },
  },
  {
    what: "a start file that cannot fit: the file that fits is fetched once, and not let go of for it after",
    ask: { files: [f("S", 2, true), f("N", 1)], kept: [], room: 1 },
    says: { fetch: ["N"], letGo: [], takeOver: true },
  },
  {
    what: "a start file that cannot fit even with every other file let go: none is",
    ask: { files: [f("S", 5, true), f("A", 1), f("B", 1)], kept: [f("A", 1), f("B", 1)], room: 0 },
    says: { fetch: [], letGo: [], takeOver: true },
  },
  {
    what: "with `only`, what the other files would need is not let go of",
    ask: { files: [f("A", 2, true), f("B", 1, true), f("C", 2)], kept: [f("C", 2)], room: 1, only: new Set(["B"]) },
    says: { fetch: ["B"], letGo: [] },
  },
  {
    what: "a start file shared with a build that installs beside this one is never let go of",
    ask: {
      files: [f("a", 1, true), f("b", 3)],
      kept: [f("b", 3), f("w", 2)],
      room: 0,
      guarded: [[f("p", 1, true)], [f("w", 2, true), f("b", 3)]],
    },
    says: { fetch: ["a"], letGo: ["b"], takeOver: true, beside: true },
  },
  {
    what: "of two guarded builds' other files, the one that waits gives room before the one that plays",
    ask: {
      files: [f("a", 2, true)],
      kept: [f("P", 1), f("p", 1), f("W", 1), f("w", 1)],
      room: 1,
      guarded: [
        [f("P", 1, true), f("p", 1)],
        [f("W", 1, true), f("w", 1)],
      ],
    },
    says: { fetch: ["a"], letGo: ["w"], takeOver: true },
  },
  {
    what: "no start file of this build is missing: it may take over, though a guarded build's start is not kept",
    ask: { files: [], kept: [], room: 0, guarded: [[f("k0", 7, true)]] },
    says: { fetch: [], letGo: [], takeOver: true, beside: true },
  },
  {
    what: "a guarded build's start that is not kept takes no room from this build's",
    ask: {
      files: [f("k6", 0, true), f("k1", 6, true), f("k5", 7)],
      kept: [f("x1", 3)],
      room: 3,
      guarded: [[f("k2", 6, true), f("k4", 1)]],
    },
    says: { fetch: ["k6", "k1"], letGo: ["x1"], takeOver: true, beside: true },
  },
  {
    what: "an empty file fetched while the start cannot fit is not let go of for the start after",
    ask: { files: [f("k0", 4, true), f("k3", 0)], kept: [], room: 0 },
    says: { fetch: ["k3"], letGo: [] },
  },
  {
    what: "a start file that fits only in the leeway takes it once every other file has gone",
    ask: { files: [f("S", 5, true), f("A", 1)], kept: [f("A", 1)], room: 3, leeway: 2 },
    says: { fetch: ["S"], letGo: ["A"], takeOver: true },
  },
  {
    what: "a start file that fits in the room that the margin counts as none takes it, and lets nothing go",
    ask: { files: [f("S", 3, true), f("A", 5)], kept: [f("A", 5)], room: 0, leeway: 4, hidden: 3 },
    says: { fetch: ["S"], letGo: [], takeOver: true },
  },
  {
    what: "a start file that does not fit even in the leeway costs no other file its place",
    ask: { files: [f("S", 5, true), f("A", 1)], kept: [f("A", 1)], room: 3, leeway: 0 },
    says: { fetch: [], letGo: [] },
  },
  {
    what: "a file of no build is not let go of for a start file that cannot fit even so",
    ask: { files: [f("k0", 8, true)], kept: [f("x1", 3)], room: 0 },
    says: { fetch: [], letGo: [] },
  },
  {
    what: "giving back room below none, a file whose size is not known is not let go of, as it gives back nothing",
    ask: { files: [], kept: [f("k2", 0), f("x2", 7)], room: -1 },
    says: { fetch: [], letGo: ["x2"] },
  },
  {
    what: "with `only` and nothing of it to fetch, room below none is left to the next keeping of the whole build",
    ask: { files: [], kept: [f("x2", 7)], room: -1, only: new Set() },
    says: { fetch: [], letGo: [] },
  },
  {
    what: "a start file that the network failed is given no room, and room below none is given back all the same",
    ask: {
      files: [f("S", 3, true), f("A", 2)],
      kept: [f("A", 2), f("x2", 2)],
      room: -1,
      guarded: [[f("P", 1, true)]],
      skip: new Set(["S"]),
    },
    says: { fetch: [], letGo: ["x2"], takeOver: false, beside: true },
  },
];

test("rows where the rule went wrong", () => {
  for (const { what, ask, says } of rows) {
    const answer = plan(ask);
    for (const [name, value] of Object.entries(says)) assert.deepEqual(answer[name], value, `${what}: ${name}`);
    const again = plan(afterDoing(ask, answer));
    assert.deepEqual([again.fetch, again.letGo], [[], []], `${what}: asked again`);
  }
});

test("the room that the rule is asked with: none within the margin, where it is hidden in the leeway, the leeway from the mark, and no end where no quota is known", () => {
  const cases = [
    { left: 40, says: { room: 40, leeway: 8, hidden: 0 } },
    { left: 3, says: { room: 0, leeway: 11, hidden: 3 } },
    { left: -3, says: { room: 0, leeway: 5, hidden: 0 } },
    { left: -40, says: { room: -40, leeway: 8, hidden: 0 } },
    { left: Infinity, says: { room: Infinity, leeway: 8, hidden: 0 } },
  ];
  for (const { left, says } of cases) assert.deepEqual(roomAt({ left, margin: 5, leeway: 8 }), says, `${left} left`);
  // A browser with no estimate: a newer build's start is kept beside that of the build that plays, and it takes over.
  const older = build();
  const newer = build(["orvane.js", "orvane.wasm"]);
  const room = roomAt({ left: Infinity, margin: MiB / 2, leeway: KiB });
  const answer = plan({ files: newer, kept: older, guarded: [older], ...room });
  assert.deepEqual([answer.beside, answer.takeOver, answer.letGo], [true, true, []]);
  assert.deepEqual(answer.fetch, ["orvane.js?b", "orvane.wasm?b"]);
});

// Random listings: a pool of files, this build and up to three guarded builds made of some of them in an order of their
// own, with some of their start files shared, what is kept (some of it of no build, some of its sizes unknown), the
// room, at times a leeway, at times `only`, and at times files to skip.
const listing = (pool) =>
  fc
    .shuffledSubarray(pool)
    .chain((list) =>
      fc.nat({ max: list.length }).map((starts) => list.map((file, at) => ({ ...file, start: at < starts }))),
    );
const asks = fc
  .array(fc.nat({ max: 9 }), { minLength: 1, maxLength: 12 })
  .map((sizes) => sizes.map((size, n) => ({ key: `k${n}`, size })))
  .chain((pool) =>
    fc.record({
      files: listing(pool),
      guarded: fc.array(listing(pool), { maxLength: 3 }),
      kept: fc
        .subarray([...pool, { key: "x1", size: 3 }, { key: "x2", size: 7 }])
        .chain((kept) =>
          fc
            .tuple(...kept.map(({ size }) => fc.constantFrom(size, size, 0)))
            .map((sizes) => kept.map(({ key }, n) => ({ key, size: sizes[n] }))),
        ),
      // Room within the margin is none, and hidden in the leeway.
      room: fc.oneof(fc.integer({ min: -20, max: 40 }), fc.constant(0)),
      leeway: fc.oneof(fc.constant(0), fc.nat({ max: 6 })),
      hidden: fc.oneof(fc.constant(0), fc.nat({ max: 6 })),
      only: fc.option(fc.subarray(pool.map(({ key }) => key)).map((keys) => new Set(keys)), { nil: undefined }),
      skip: fc.option(fc.subarray(pool.map(({ key }) => key)).map((keys) => new Set(keys)), { nil: undefined }),
    }),
  )
  .map((ask) => ({ ...ask, hidden: ask.room === 0 ? Math.min(ask.hidden, ask.leeway) : 0 }));

// The facts that every answer must meet, as one check so that a shrunk failure says which it broke.
function check(ask) {
  const { files, kept, room, guarded, only, skip, leeway, hidden } = ask;
  const answer = plan(ask);
  const { fetch, letGo, takeOver, beside } = answer;
  const keptSizes = new Map(kept.map(({ key, size }) => [key, size]));
  const ours = new Map(files.map((file) => [file.key, file]));
  const builds = guarded.filter((build) => build.length);
  const starts = new Set([...files, ...builds.flat()].filter(({ start }) => start).map(({ key }) => key));

  assert.equal(new Set(fetch).size, fetch.length, "fetched twice");
  assert.ok(fetch.every((key) => ours.has(key) && !keptSizes.has(key)), "fetches what is not this build's, or is kept");
  assert.equal(new Set(letGo).size, letGo.length, "let go twice");
  assert.ok(letGo.every((key) => keptSizes.has(key)), "lets go of what is not kept");
  assert.ok(!letGo.some((key) => starts.has(key)), "lets go of a start file");
  assert.ok(!letGo.some((key) => fetch.includes(key)), "fetches what it lets go of");
  assert.ok(!fetch.some((key) => skip?.has(key)), "fetches what it was to skip");

  // What is left free once it is done: none of it is less than nothing where anything is fetched, but for the leeway
  // that start files take, its hidden room first and the rest once no other file is left to go; each file let go was
  // needed for a start file, the hidden room taken, or to give back room below none, and each other file that fits in
  // what is left is fetched.
  const freed = room + sumOf(letGo.map((key) => keptSizes.get(key)));
  const left = freed - sumOf(fetch.map((key) => ours.get(key).size));
  const forStarts = freed - sumOf(fetch.filter((key) => ours.get(key).start).map((key) => ours.get(key).size));
  if (fetch.length) assert.ok(left >= -leeway, "fetches more than the room and the leeway");
  const others = sumOf(fetch.filter((key) => !ours.get(key).start).map((key) => ours.get(key).size));
  if (others > 0) assert.ok(others <= forStarts + hidden, "a file that is not a start file takes the leeway");
  if (fetch.length && left < -hidden) {
    assert.ok(fetch.every((key) => ours.get(key).start), "a file that is not a start file takes the leeway");
    assert.ok(kept.every(({ key }) => starts.has(key) || letGo.includes(key)), "takes the leeway while a file may go");
  }
  for (const key of letGo) assert.ok(keptSizes.get(key) > forStarts + hidden, `${key} let go of for nothing`);
  const missed = files.filter((file) => !file.start && !keptSizes.has(file.key) && !fetch.includes(file.key));
  const wanted = (key) => (!only || only.has(key)) && !skip?.has(key);
  if (beside) assert.ok(!missed.some(({ key, size }) => size <= left && wanted(key)), "room left unused");
  if (only) {
    assert.ok(fetch.every((key) => only.has(key)), "fetches beyond `only`");
    if (!fetch.length) assert.deepEqual(letGo, [], "lets go with `only` and fetches nothing");
  }

  // Whether it may take over, and whether its start fits beside the guarded builds' kept starts.
  const keptAfter = new Set([...kept.map(({ key }) => key).filter((key) => !letGo.includes(key)), ...fetch]);
  const startKept = files.every(({ key, start }) => !start || keptAfter.has(key));
  assert.equal(takeOver, startKept || builds.length === 0, "takeOver");
  if (builds.length) {
    // This build's start, and what is kept of the guarded builds' starts.
    const held = new Map([...files, ...builds.flat()].filter(({ start }) => start).map(({ key, size }) => [key, size]));
    const ownStart = new Set(files.filter(({ start }) => start).map(({ key }) => key));
    const needed = [...held].filter(([key]) => ownStart.has(key) || keptSizes.has(key));
    const bytes = sumOf(needed.map(([key, size]) => (keptSizes.has(key) ? keptSizes.get(key) : size)));
    assert.equal(beside, bytes <= room + leeway + sumOf([...keptSizes.values()]), "beside");
    if (!only && !skip?.size && beside) assert.ok(takeOver, "its start fits beside, yet it does not take over");
    if (!beside) assert.deepEqual(fetch, [], "fetches though its start cannot be held beside the guarded builds'");
  }

  // Done as it says, asked again: nothing to do, and the same say on taking over.
  const again = plan(afterDoing(ask, answer));
  assert.deepEqual([again.fetch, again.letGo], [[], []], "asked again, it has more to do");
  assert.equal(again.takeOver, takeOver, "asked again, it says otherwise on taking over");
}

test("over random listings the rule's answers hold, and asked again it has nothing to do", () => {
  fc.assert(fc.property(asks, check), { numRuns: 3000 });
});

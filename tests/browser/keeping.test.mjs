// The rule of what the service worker keeps, lets go of and when a newer build takes over, tried without a browser: a
// build shaped as the real one, kept on a first visit and then updated, under quotas from half a megabyte to more than
// the build, by a worker that does what the rule says and asks again each time the quota refuses a file.
import assert from "node:assert/strict";
import { test } from "node:test";
import { plan } from "../../src/app/web/keeping.mjs";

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

// A worker that asks the rule, does what it says, and asks again when a file is refused. It knows the quota only from
// the first refusal, as in a browser whose estimate says more. Returns what it fetched, let go of, and the last answer.
function keepAll(cache, files, playing = []) {
  const fetched = [];
  const letGo = [];
  let refused = Infinity;
  for (let round = 0; round < 50; round++) {
    const room = refused === Infinity ? Infinity : refused - cache.used();
    const kept = [...cache.kept.values()].map(({ key, size }) => ({ key, size }));
    const answer = plan({ files, kept, room, playing });
    answer.letGo.forEach((key) => cache.kept.delete(key));
    letGo.push(...answer.letGo);
    const refusal = answer.fetch.find((key) => {
      const file = files.find((file) => file.key === key);
      fetched.push(key);
      return !cache.put(file);
    });
    if (!refusal) return { fetched, letGo, answer };
    refused = Math.min(refused, cache.used());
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
      const { fetched, letGo, answer } = keepAll(cache, newer, older);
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
  const answer = plan({ files: newer, kept, room: 0, playing: older });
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
  const none = plan({ files, kept, room: 10 * KiB, playing: [] });
  assert.deepEqual(none.letGo, []);
  assert.deepEqual(none.fetch, []);
  const newer = build(["orvane.js"]);
  const answer = plan({ files: newer, kept, room: 80 * KiB, playing: files });
  assert.deepEqual(answer.letGo, ["left/over.webp?z"]);
  assert.deepEqual(answer.fetch, ["orvane.js?b"]);
});

test("kept files that have taken the saves' share give it back, the least needed first, and never a start file", () => {
  const files = build();
  const kept = files.slice(0, 10);
  const answer = plan({ files, kept, room: -250 * KiB, playing: [] });
  assert.deepEqual(answer.letGo, ["assets/pictures/card/3.webp?a", "assets/pictures/card/2.webp?a", "assets/pictures/card/1.webp?a"]);
  assert.deepEqual(answer.fetch, []);
  const all = plan({ files, kept: files.slice(0, 6), room: -10 * MiB, playing: [] });
  assert.deepEqual(all.letGo, []);
});

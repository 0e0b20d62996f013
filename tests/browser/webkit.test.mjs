// The browser version in WebKitGTK, the engine of Safari: a first game, and a site of two builds whose pages must each
// play one build whole when the browser's data is cleared under them or the back-forward cache brings one back.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serveFolders } from "../../tools/serve.mjs";
import { cameBack, lookForUpdate, oggSounds, recordShowings, savesOfPage, twoBuilds } from "../support/builds.mjs";
import { continueGame, controlled, countTakeovers, createCharacter, keptSounds, servedByWorker, takeovers } from "../support/playing.mjs";
import { until } from "../support/waiting.mjs";
import { launchWebKit, recordingTexts, site, siteInWebKit, withoutWebKit } from "../support/webkit.mjs";

const skip = withoutWebKit;

test("a first game in WebKitGTK on localhost, a secure context: the title, Day.1, and CONTINUE after a reload", { skip }, async (t) => {
  const own = await serveFolders({ "/": site }, 0);
  t.after(() => own.close());
  recordingTexts(t, own);
  const webkit = await launchWebKit(t);
  const phone = await webkit.open(`http://localhost:${own.address().port}/index.html?seed=1`);
  assert.deepEqual(await phone.page.evaluate(() => [isSecureContext, "serviceWorker" in navigator]), [true, true]);
  await createCharacter(phone);
  await servedByWorker(phone);
  await phone.page.reload();
  await continueGame(phone);
  assert.ok(await phone.shows("Day.1"));
  assert.deepEqual(await phone.crashes(), []);
});

// Two builds that do not link with each other on a site whose root serves the first until `put(second)`, in a
// WebKitGTK of its own; a first window that plays the first build. `options` as `twoBuilds` takes them.
async function siteOfTwoBuilds(t, options = {}) {
  const builds = twoBuilds(t, { relinked: true, ...options });
  const folders = { "/": builds.first.folder };
  const own = await serveFolders(folders, 0);
  t.after(() => own.close());
  recordingTexts(t, own);
  const webkit = await launchWebKit(t);
  const { port } = own.address();
  const start = () => webkit.open(`http://127.0.0.1:${port}/index.html?seed=1`);
  const running = await start();
  await createCharacter(running);
  await servedByWorker(running);
  const put = (build) => (folders["/"] = build.folder);
  return { ...builds, port, start, running, put };
}

test("in WebKitGTK, the registrations and caches cleared under a running page, then a newer build and a second window: the running page is given nothing of the newer build and goes on, and the newer window plays it whole", { skip }, async (t) => {
  // The newer worker is given its clients late, and so hears the running page say its build late.
  const game = await siteOfTwoBuilds(t, { slowClients: true });
  const { running } = game;
  await countTakeovers(running);
  // A player's clearing of the site's data, as the page itself can do it.
  await running.page.evaluate(async () => {
    for (const registration of await navigator.serviceWorker.getRegistrations()) await registration.unregister();
    for (const name of await caches.keys()) await caches.delete(name);
  });
  game.put(game.second);
  const newer = await game.start();
  const takenOver = async () => (await controlled(newer)) && (await takeovers(running)) > 0;
  await until("the running page taken over", takenOver);
  const played = await game.buildsPlayed(running);
  assert.equal(played.program, "first");
  assert.notEqual(played.tune, "second", "the older page's tune");
  assert.deepEqual(await game.buildsPlayed(newer), { program: "second", tune: "second" });
  await running.press(200, 470); // talk
  assert.ok(await running.shows("Day.1"));
  assert.deepEqual([...(await running.crashes()), ...(await newer.crashes())], []);
});

// Where a window of the older build goes while the newer build waits: another site, which leaves the newer build no
// page of the older one, or another page of this site, which the older build's worker serves.
const destinations = [
  { what: "another site", address: (port) => `http://localhost:${port}/CREDITS.md` },
  { what: "another page of the site", address: (port) => `http://127.0.0.1:${port}/CREDITS.md` },
];
for (const { what, address } of destinations) {
  test(`in WebKitGTK, a window of the older build, the newer build waiting, led to ${what} and back: restored from the back-forward cache, it plays one build whole, and the saves are unchanged and the game goes on`, { skip }, async (t) => {
    const game = await siteOfTwoBuilds(t);
    const { running } = game;
    // The older build is kept whole first, as a window that has played a while has it. A newer build put up sooner
    // leaves the older one unable to keep the files that changed, the title's track among them, since the network no
    // longer has them as that build has them: its restored page is then given none of them, as the worker answers a
    // file that it cannot have as its build has it. On a busy machine the older build's sounds, kept last, were kept
    // 18 s to more than a minute after its worker took the page; the newer build's install meanwhile fetched all that
    // the older one had not kept yet.
    const whole = async () => (await keptSounds(running)).ogg === oggSounds;
    await until("the older build's sounds kept", whole, () => {}, 180);
    game.put(game.second);
    assert.equal(await running.page.evaluate(lookForUpdate), "installed");
    await running.page.evaluate(recordShowings);
    const saved = await running.page.evaluate(savesOfPage);
    await running.page.goto(address(game.port));
    await running.page.back();
    const { showings, build } = await cameBack(game, running, saved);
    t.diagnostic(`shown: ${showings}; the ${build} build plays`);
    assert.match(showings, /^cache /, "restored from the back-forward cache");
    assert.deepEqual(await running.crashes(), []);
  });
}

// Runs in the page: the names of the game's files in the database, and what local storage holds.
async function whereSaved() {
  const database = await new Promise((done) => {
    const request = indexedDB.open("orvane");
    request.onupgradeneeded = () => request.transaction.abort();
    request.onerror = () => done(null);
    request.onsuccess = () => done(request.result);
  });
  const keys = !database
    ? []
    : await new Promise((done) => {
        const request = database.transaction("files").objectStore("files").getAllKeys();
        request.onsuccess = () => done(request.result.map(String));
      });
  database?.close();
  return { database: keys.sort(), local: Object.keys(localStorage).sort() };
}

test("in WebKitGTK, a game's saves go to the database, and the game goes on once its window is closed and another opened", { skip }, async (t) => {
  const { webkit, address } = await siteInWebKit(t);
  const phone = await webkit.open(address);
  await createCharacter(phone);
  await phone.press(200, 470); // talk
  const card = await phone.texts();
  const where = await phone.page.evaluate(whereSaved);
  t.diagnostic(JSON.stringify(where));
  assert.ok(where.database.includes("/orvane/save_character_new_system.ini"), JSON.stringify(where));
  assert.deepEqual(
    where.local.filter((name) => name.includes("orvane/")),
    [],
    "saves in local storage",
  );
  // The window closed with nothing else of the site open, and the game opened again in a new one.
  await webkit.open("about:blank", { title: false });
  await phone.page.close();
  const back = await webkit.open(address);
  await continueGame(back);
  assert.deepEqual(await back.texts(), card);
  assert.deepEqual(await back.crashes(), []);
});

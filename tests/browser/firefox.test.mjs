// The browser version in Firefox ESR at a phone's size: a first game, a reload, a start without a network, and what a
// plain host does to the page.
import assert from "node:assert/strict";
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { test } from "node:test";
import { serve, serveFolders } from "../../tools/serve.mjs";
import { hold, lookForUpdate, oggSounds, recordsKept, slowSoundsToKeep, twoBuilds, withoutRelease } from "../support/builds.mjs";
import { firefox, launchFirefox, openFox, quitFirefox, site, smallStorage, withoutFirefox } from "../support/firefox.mjs";
import { continueGame, controlled, createCharacter, keptSounds, recordSounds, servedByWorker, untilSoundsKept } from "../support/playing.mjs";
import { closeBrowser, killBrowser, scratchFolder, until } from "../support/waiting.mjs";

const skip = withoutFirefox;

async function ownServer(t, folders = { "/": site }) {
  const own = await serveFolders(folders, 0);
  t.after(() => own.close());
  return own;
}

// Runs in the page: counts the times that the browser is asked to keep the page's storage, which would ask the player.
function countAsksToKeep() {
  window.askedToKeep = 0;
  if (navigator.storage) navigator.storage.persist = async () => (window.askedToKeep++, false);
}

test("a first game in Firefox asks the player nothing and goes on after a reload", { skip }, async (t) => {
  const own = await ownServer(t);
  const fox = await openFox(t, own.address().port, { prepare: (page) => page.evaluateOnNewDocument(countAsksToKeep) });
  await createCharacter(fox);
  await fox.press(200, 470); // talk
  assert.ok(await fox.shows("Day.1"));
  assert.equal(await fox.page.evaluate(() => window.askedToKeep), 0);

  await fox.page.reload();
  await continueGame(fox);
  assert.ok(await fox.shows("Day.1"));
  assert.deepEqual([...fox.errors, ...fox.crashes], []);
});

// Runs in the page: the page asks to be fullscreen at the first touch, and the times that the browser is asked to keep
// the page's storage are counted. The browser is asked indeed: its question would take the page out of fullscreen.
function fullscreenAtFirstTouch() {
  addEventListener("pointerdown", () => document.documentElement.requestFullscreen(), { once: true });
  window.askedToKeep = 0;
  const storage = navigator.storage;
  const persist = storage?.persist.bind(storage);
  if (storage) storage.persist = () => (window.askedToKeep++, persist());
}

test("a game in a fullscreen Firefox tab is never asked to keep its saves, and stays fullscreen", { skip }, async (t) => {
  const own = await ownServer(t);
  const fox = await openFox(t, own.address().port, { prepare: (page) => page.evaluateOnNewDocument(fullscreenAtFirstTouch) });
  const shown = () => fox.page.evaluate(() => ({ asked: window.askedToKeep, fullscreen: Boolean(document.fullscreenElement) }));
  await createCharacter(fox);
  await fox.press(200, 470); // talk
  assert.ok(await fox.shows("Day.1"));
  assert.deepEqual(await shown(), { asked: 0, fullscreen: true }, "a new game");

  await fox.page.reload();
  await continueGame(fox);
  await fox.press(200, 470);
  assert.ok(await fox.shows("Day.1"));
  assert.deepEqual(await shown(), { asked: 0, fullscreen: true }, "a game continued");
  assert.deepEqual([...fox.errors, ...fox.crashes], []);
});

// A new game in `fox`, once its worker has kept every sound and then `meanwhile` has been done, goes on with the server
// of `own` stopped, and is heard.
async function playsOfflineWithSounds(fox, own, meanwhile = async () => {}) {
  await createCharacter(fox);
  await untilSoundsKept(fox, oggSounds);
  await meanwhile();
  own.closeAllConnections();
  own.close();
  await fox.page.reload();
  await continueGame(fox);
  assert.ok(await fox.shows("Day.1"));
  await until("a sound", async () => (await fox.page.evaluate(() => window.soundsStarted)) > 0);
  assert.deepEqual([...fox.errors, ...fox.crashes], []);
}

test("after one visit in Firefox the game starts without a network, with its sounds", { skip }, async (t) => {
  const own = await ownServer(t);
  const context = await firefox.createBrowserContext();
  t.after(() => context.close());
  const prepare = (page) => page.evaluateOnNewDocument(recordSounds);
  const fox = await openFox(t, own.address().port, { context, prepare });
  await playsOfflineWithSounds(fox, own);
});

// Firefox stops a worker a minute after the last event that it was sent, whatever it still does. Here that minute is
// twelve seconds, and each sound that the worker asks for to keep takes `late` ms to come, where the page's own take
// none. Says the server, and a window on it.
async function impatientFox(t, late) {
  const own = await ownServer(t);
  slowSoundsToKeep(t, own, late);
  const grace = { "dom.serviceWorkers.idle_timeout": 6000, "dom.serviceWorkers.idle_extended_timeout": 6000 };
  const context = await (await launchFirefox(t, grace)).createBrowserContext();
  const fox = await openFox(t, own.address().port, { context, prepare: (page) => page.evaluateOnNewDocument(recordSounds) });
  return { own, fox };
}

// The page has all of its sounds long before the worker has kept them, a second each, and sends it nothing more.
test("in Firefox, a worker that keeps its sounds for longer than Firefox lets a worker run unasked keeps them all as the page plays on, and the game starts without a network with its sounds", { skip }, async (t) => {
  const { own, fox } = await impatientFox(t, 1000);
  await playsOfflineWithSounds(fox, own);
});

// The caches cleared under the page once its worker has kept everything and the page has stopped asking it. The worker
// keeps it all again, a third of a second a sound, though the clearing took the kind of sound that it was told with it.
test("in Firefox, the caches cleared under a page that plays once its worker has kept everything: the worker keeps it all again, its sounds too, for longer than Firefox lets a worker run unasked, and the game starts without a network with its sounds", { skip }, async (t) => {
  const { own, fox } = await impatientFox(t, 300);
  await playsOfflineWithSounds(fox, own, async () => {
    // The page asks every ten seconds, and stops one round after the worker says that it keeps no more.
    await sleep(25000);
    await fox.page.evaluate(async () => {
      for (const name of await caches.keys()) await caches.delete(name);
    });
    await untilSoundsKept(fox, oggSounds, "the sounds kept again");
  });
});

test("in Firefox, a start whose kept wasm has gone before a build that does not link with it plays that build whole", { skip }, async (t) => {
  const builds = twoBuilds(t, { relinked: true });
  const folders = { "/": builds.first.folder };
  const own = await ownServer(t, folders);
  const context = await firefox.createBrowserContext();
  t.after(() => context.close());
  const first = await openFox(t, own.address().port, { context });
  await createCharacter(first);
  await servedByWorker(first);
  await first.page.evaluate(async () => {
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) if (request.url.includes("/orvane.wasm")) await cache.delete(request);
    }
  });
  folders["/"] = builds.second.folder;
  await first.page.close();

  const fox = await openFox(t, own.address().port, { context });
  await fox.page.reload();
  await continueGame(fox);
  assert.ok(await fox.shows("Day.1"));
  await builds.playsProgramOf(fox, builds.second);
  assert.deepEqual([...fox.errors, ...fox.crashes], []);
});

// Runs in the page: how many files the caches hold.
const keptCount = async () => {
  let count = 0;
  for (const name of await caches.keys()) count += (await (await caches.open(name)).keys()).length;
  return count;
};

// Once the number of kept files has not changed for 3 s, the worker has kept all it will: says that number.
async function doneKeeping(fox) {
  await servedByWorker(fox);
  let counts = [];
  await until("the worker done keeping", async () => {
    counts = [...counts, await fox.page.evaluate(keptCount)].slice(-8);
    return counts.length === 8 && counts.every((count) => count === counts[0]);
  });
  return counts[0];
}

test("in Firefox at its storage limit, a first visit keeps what fits, and without a network the title shows and CONTINUE goes on", { skip }, async (t) => {
  const limited = await launchFirefox(t, smallStorage);
  const own = await ownServer(t);
  const context = await limited.createBrowserContext();
  const fox = await openFox(t, own.address().port, { context });
  await createCharacter(fox);
  const counts = [await doneKeeping(fox)];
  // Firefox counts for a few seconds more than it keeps, while it finishes writing what it was given.
  let usages = [];
  await until("Firefox's count of the usage settled", async () => {
    usages = [...usages, await fox.page.evaluate(async () => (await navigator.storage.estimate()).usage)].slice(-8);
    return usages.length === 8 && usages.every((usage) => usage === usages[0]);
  });
  const usage = await fox.page.evaluate(async () => navigator.storage.estimate());
  t.diagnostic(`kept ${counts[0]} files, ${usage.usage} of ${usage.quota} bytes`);
  // The saves' share is a sixteenth of the site's room, at most 1 MiB, and the keeping stops within half of it. Firefox
  // counts the saves' database in the usage, so what is free is what the saves have beyond what they hold already.
  const share = Math.min(2 ** 20, usage.quota / 16);
  assert.ok(usage.quota - usage.usage >= share / 2, "the kept files leave the saves room");
  own.closeAllConnections();
  own.close();
  await fox.page.reload();
  await until("the title", () => fox.shows("CONTINUE"));
  await continueGame(fox);
  assert.ok(await fox.shows("Day.1"));
  // The pictures and sounds that did not fit are not seen or heard without a network, and Firefox says so.
  assert.deepEqual(fox.crashes.filter((crash) => !/^Failed to load .*\/assets\//.test(crash)), []);
});

test("in Firefox at its storage limit, the second start plays Ogg as the first did, and no MP3 is kept", { skip }, async (t) => {
  const limited = await launchFirefox(t, smallStorage);
  const own = await ownServer(t);
  const context = await limited.createBrowserContext();
  const fox = await openFox(t, own.address().port, { context, prepare: (page) => page.evaluateOnNewDocument(recordSounds) });
  await createCharacter(fox);
  await doneKeeping(fox);
  await fox.page.reload();
  await continueGame(fox);
  await until("a sound", async () => (await fox.page.evaluate(() => window.soundsStarted)) > 0);
  await doneKeeping(fox);
  const remembered = await fox.page.evaluate(() => localStorage.getItem("orvane sounds in /"));
  const asked = await fox.page.evaluate(() =>
    performance.getEntriesByType("resource").map(({ name }) => /\/sounds\/[^?]*\.(ogg|mp3)/.exec(name)?.[1]).filter(Boolean),
  );
  const kinds = { ogg: asked.filter((kind) => kind === "ogg").length, mp3: asked.filter((kind) => kind === "mp3").length };
  t.diagnostic(`sounds asked for: ${JSON.stringify(kinds)}, kept: ${JSON.stringify(await keptSounds(fox))}, remembered: ${remembered}`);
  assert.notEqual(remembered, "mp3");
  assert.ok(kinds.ogg > 0 && kinds.mp3 === 0, JSON.stringify(kinds));
  assert.equal((await keptSounds(fox)).mp3, 0);
});

test("in Firefox, a worker that the browser refuses its caches' list and its notes, as at its storage limit: a reload and a start without a network each show the title, and CONTINUE goes on", { skip }, async (t) => {
  const { first } = twoBuilds(t, { refusing: true });
  const own = await ownServer(t, { "/": first.folder });
  const context = await firefox.createBrowserContext();
  t.after(() => context.close());
  const fox = await openFox(t, own.address().port, { context });
  await createCharacter(fox);
  await servedByWorker(fox);
  for (const offline of [false, true]) {
    if (offline) {
      own.closeAllConnections();
      own.close();
    }
    await fox.page.reload();
    await until("the title", () => fox.shows("CONTINUE"));
    await continueGame(fox);
    assert.ok(await fox.shows("Day.1"), offline ? "offline" : "online");
  }
  // Without its notes the worker never learnt the kind of sound to keep: offline, the sounds fail to load, and Firefox
  // says so.
  assert.deepEqual(fox.crashes.filter((crash) => !/^Failed to load /.test(crash)), []);
});

test("the folder's address without its slash shows the game, at the address with it", { skip }, async (t) => {
  const own = await ownServer(t, { "/games/orvane/": site });
  const fox = await openFox(t, own.address().port, { address: "/games/orvane?seed=1#top" });
  const shown = await fox.page.evaluate(() => [location.pathname, location.search, location.hash]);
  assert.deepEqual(shown, ["/games/orvane/", "?seed=1", "#top"]);
  assert.deepEqual(fox.crashes, []);
});

test("a service worker that the host serves as plain text is said on the console, and the game plays", { skip }, async (t) => {
  const own = await serve(site, 0);
  t.after(() => own.close());
  const [answer] = own.listeners("request");
  own.removeAllListeners("request");
  own.on("request", (request, response) => {
    const { writeHead } = response;
    if (request.url.endsWith(".js")) response.writeHead = (status) => writeHead.call(response, status, { "content-type": "text/plain" });
    answer(request, response);
  });
  const fox = await openFox(t, own.address().port);
  await until("a warning", () => fox.warnings.length > 0);
  assert.match(fox.warnings.join("\n"), /offline play: \w*Error: ./);
  assert.deepEqual(fox.crashes, []);
});

// Firefox on a profile of its own with `prefs`: `online(start)`, then Firefox quit as a player's closing its last window
// quits it, the server stopped, and Firefox started again on the same profile for `offline(start)`. `start()` opens the
// game in the Firefox of the moment; `quit(profile)` is told the profile's folder each time Firefox has quit.
async function acrossAQuit(t, own, prefs, online, offline, quit = () => {}) {
  return acrossQuits(t, own, prefs, [online], offline, quit);
}
// The same with a Firefox started and quit for each of `sessions` in turn, with the network, before `offline`; the last
// of them ended by `end`, as Firefox is quit by default.
async function acrossQuits(t, own, prefs, sessions, offline, quit = () => {}, end = quitFirefox) {
  const { port } = own.address();
  const profile = scratchFolder(t);
  const run = async (step, ending = quitFirefox) => {
    const browser = await launchFirefox(null, prefs, profile);
    try {
      await step((options = {}) => openFox(t, port, { ...options, context: browser.defaultBrowserContext() }));
    } finally {
      await ending(browser);
    }
    await quit(profile);
  };
  for (const [at, session] of sessions.entries()) await run(session, at === sessions.length - 1 ? end : quitFirefox);
  own.closeAllConnections();
  own.close();
  await run(offline);
}

const goesOn = async (fox) => {
  await continueGame(fox);
  assert.ok(await fox.shows("Day.1"));
};

// Firefox writes a worker down only once its activate event has ended: one that waited on keeping the sounds left a
// player who quit meanwhile with no game at all without a network.
test("in Firefox, a first visit and a new game, then Firefox quit at once and started again without a network: the title offers CONTINUE, and it goes on", { skip }, async (t) => {
  const online = async (start) => {
    const fox = await start();
    await createCharacter(fox);
    await servedByWorker(fox);
  };
  await acrossAQuit(t, await ownServer(t), {}, online, async (start) => goesOn(await start()));
});

// A site limit a little above what a start needs: the quota refuses even a delete once the site is full, and the
// first install must still end with a worker that has the start kept. Within the first visit Firefox counts some
// 500 KB more than it holds, its journal of the cache's writes, which falls again once it has been quit: the start
// fits beside the saves only with its program kept compressed.
test("in Firefox with a site limit of 1400 KiB, a first visit and a new game, then Firefox quit and started again without a network: the title offers CONTINUE, and it goes on", { skip }, async (t) => {
  const prefs = { "dom.quotaManager.temporaryStorage.fixedLimit": 1400 };
  const online = async (start) => {
    const fox = await start();
    await createCharacter(fox);
    await servedByWorker(fox);
    const kept = await doneKeeping(fox);
    const { usage, quota } = await fox.page.evaluate(() => navigator.storage.estimate());
    t.diagnostic(`kept ${kept} files, ${usage} of ${quota} bytes`);
  };
  await acrossAQuit(t, await ownServer(t), prefs, online, async (start) => goesOn(await start()));
});

// A first visit on a busy machine or a slow network, whose install cannot keep every file in time: its worker takes
// the page over once the start is kept, and a player who quits within seconds of a new game has the game offline.
test("in Firefox, a first visit quit within seconds of a new game, while the rest of the build is still being kept, then started again without a network: the title offers CONTINUE, and it goes on", { skip }, async (t) => {
  const own = await ownServer(t);
  hold(t, own, "/CREDITS.md");
  const online = async (start) => {
    const fox = await start();
    await createCharacter(fox);
    const titled = Date.now();
    await until("the page served by its worker, or 10 s", async () => (await controlled(fox)) || Date.now() - titled > 10_000);
  };
  await acrossAQuit(t, own, {}, online, async (start) => goesOn(await start()));
});

// Closing the last window quits Firefox, and it is then that the newer build that waited takes over; Firefox has by then
// let the older worker's script go, so the update's activate event waits on nothing. Quit within seconds of the
// update's install, Firefox ESR still at times writes down only half of that takeover: once it had quit, its cache
// storage held both builds' starts and the newer worker's script, no longer the older worker's, but its list of workers
// (serviceworker.txt) still named the older worker's script. The next start without a network finds no script for the
// registration, drops it and shows Firefox's "Unable to connect"; a start with a network plays from the network, goes
// on from the saves and keeps the game again. Neither write is a page's or a worker's: those rows are reported and do
// not fail the table. Quit after a while of play, as a player quits it, it does not.
const quitting = "Firefox may write down the newer worker's takeover only in part, still naming the older worker's script";
for (const [where, prefs, played, todo] of [
  ["at its storage limit", smallStorage, 0, quitting],
  ["with room", {}, 0, quitting],
  ["with room, after 40 s", {}, 40_000, false],
]) {
  test(`in Firefox ${where}, an update found by one start, then Firefox quit and started again without a network: the title offers CONTINUE, and it goes on`, { skip, todo }, async (t) => {
    const builds = twoBuilds(t, { relinked: true, page: true });
    const folders = { "/": builds.first.folder };
    const own = await ownServer(t, folders);
    const online = async (start) => {
      await createCharacter(await start());
      folders["/"] = builds.second.folder;
      assert.equal(await (await start()).page.evaluate(lookForUpdate), "installed");
      await sleep(played);
    };
    const offline = async (start) => {
      const fox = await start();
      await goesOn(fox);
      // The newer build, unless Firefox quit before it took over: a build that waits is not kept across a restart.
      const newer = await builds.newerPlays(fox);
      t.diagnostic(`offline, the ${newer ? "newer" : "older"} build plays`);
      await builds.playsProgramOf(fox, newer ? builds.second : builds.first);
    };
    await acrossAQuit(t, own, prefs, online, offline, (profile) => t.diagnostic(JSON.stringify(storageOf(profile))));
  });
}

// The worker that installs asks the one that waits which build it is, a message from one worker to another.
test("in Firefox, a newer build that waits, replaced by another install of the build that plays as the site goes back: the replaced build's record goes as that install ends", { skip }, async (t) => {
  const builds = twoBuilds(t);
  const folders = { "/": builds.first.folder };
  const own = await ownServer(t, folders);
  // The profile is removed once Firefox has closed.
  let browser;
  const profile = scratchFolder(t, () => closeBrowser(browser));
  browser = await launchFirefox(undefined, {}, profile);
  const start = () => openFox(t, own.address().port, { context: browser.defaultBrowserContext() });
  const playing = await start();
  await playing.page.evaluate(() => navigator.serviceWorker.ready);
  folders["/"] = builds.second.folder;
  assert.equal(await (await start()).page.evaluate(lookForUpdate), "installed");
  assert.equal((await playing.page.evaluate(recordsKept)).length, 1, "the waiting build's record");
  folders["/"] = builds.first.folder;
  assert.equal(await (await start()).page.evaluate(lookForUpdate), "installed");
  const records = await playing.page.evaluate(recordsKept);
  assert.equal(records.length, 1, `records: ${records.join(", ")}`);
});

// Runs in the page: deletes every cache of the site, as a player who clears the site's cached files does.
const deleteCaches = async () => Promise.all((await caches.keys()).map((name) => caches.delete(name)));

// Runs in the page: its timers of ten seconds or more go off three times as late, as in a browser that throttles the
// timers of a page.
function slowTimers() {
  const every = window.setInterval;
  window.setInterval = (work, ms, ...rest) => every(work, ms >= 10000 ? 3 * ms : ms, ...rest);
}

// The caches deleted under a page that plays on, with a network, and no other start: the page keeps the start again
// while it plays, so that Firefox, quit and started again without a network, still has the game. The page looks at
// its kept start every ten seconds; deleted before the first of those looks, the start had been seen kept by none of
// them, and the page never had it kept again.
for (const [when, prepare] of [
  ["", () => {}],
  [" before its first look at what is kept", (page) => page.evaluateOnNewDocument(slowTimers)],
]) {
  test(`in Firefox, the caches deleted under a playing page${when}, 40 s more play, then Firefox quit and started again without a network: the title offers CONTINUE, and it goes on`, { skip }, async (t) => {
    const online = async (start) => {
      const fox = await start({ prepare });
      await createCharacter(fox);
      await doneKeeping(fox);
      await fox.page.evaluate(deleteCaches);
      for (const end = Date.now() + 40_000; Date.now() < end; ) {
        await fox.press(200, 470); // talk
        await sleep(2000);
      }
      t.diagnostic(`${await fox.page.evaluate(keptCount)} files kept again while the page played`);
    };
    await acrossAQuit(t, await ownServer(t), {}, online, async (start) => goesOn(await start()));
  });
}

// What a Firefox profile holds of the site: the size of its cache's database and journal, how many bodies the cache
// holds and their bytes, and the registrations of workers that Firefox wrote down, each with its script and the cache
// in which it keeps that script.
function storageOf(profile) {
  const root = join(profile, "storage", "default");
  const entries = existsSync(root) ? readdirSync(root, { recursive: true, withFileTypes: true }) : [];
  const sizes = entries.filter((entry) => entry.isFile()).map((entry) => [relative(root, join(entry.parentPath, entry.name)), statSync(join(entry.parentPath, entry.name)).size]);
  const sized = (pattern) => sizes.filter(([path]) => pattern.test(path));
  const registrations = join(profile, "serviceworker.txt");
  return {
    database: sized(/cache\/caches\.sqlite$/).map(([, size]) => size),
    journal: sized(/cache\/caches\.sqlite-wal$/).map(([, size]) => size),
    bodies: sized(/\/morgue\//).length,
    bytes: sized(/\/morgue\//).reduce((sum, [, size]) => sum + size, 0),
    registered: existsSync(registrations) ? readFileSync(registrations, "utf8").split("\n").filter((line) => /service-worker\.js|^\{/.test(line)) : [],
  };
}

// An update at a small site limit: a first visit, the update found, every window closed, the newer build played, then
// Firefox quit, or killed as a crash ends it. What Firefox kept of that session's writes is what a start without a
// network finds, and it plays one build whole.
// The older build is this one, or the release that players have. That release's worker leaves Firefox's journal no
// room: at 4 MiB it fills the site to its limit at the start of the session in which the update arrives, the newer
// build's install fails for want of room, a save then has it give room, and the install that the next start began
// took over as Firefox quit, its worker's script lost with the other writes of that session.
for (const [kibibytes, released, killed] of [
  [2048], [4096], [6144], [2048, true], [4096, true],
  [2048, false, true], [4096, false, true], [2048, true, true], [4096, true, true],
]) {
  const from = released ? " from the release that players have" : "";
  const ended = killed ? "killed" : "quit";
  test(`in Firefox with a site limit of ${kibibytes} KiB, a first visit, then a start that finds an update${from}, every window closed and the newer build played, then Firefox ${ended} and started again without a network: the title offers CONTINUE, and it goes on`, { skip: skip || (released && withoutRelease) }, async (t) => {
    const builds = twoBuilds(t, released ? { released } : { relinked: true, page: true });
    const folders = { "/": builds.first.folder };
    const own = await ownServer(t, folders);
    const prefs = { "dom.quotaManager.temporaryStorage.fixedLimit": kibibytes };
    const firstVisit = async (start) => {
      const first = await start();
      await createCharacter(first);
      await doneKeeping(first);
      folders["/"] = builds.second.folder;
    };
    // The session in which the update arrives.
    const updated = async (start) => {
      const finding = await start();
      // Firefox rejects the look where the newer build's install fails, as where it cannot fit beside the older one.
      const found = await finding.page.evaluate(lookForUpdate).catch((failure) => `failed: ${failure.message.split("\n")[0]}`);
      t.diagnostic(`the newer build ${found}`);
      await finding.page.close();
      const newer = await start();
      await goesOn(newer);
      t.diagnostic(`online, the ${(await builds.newerPlays(newer)) ? "newer" : "older"} build plays`);
      await doneKeeping(newer);
    };
    const offline = async (start) => {
      const fox = await start();
      await goesOn(fox);
      const newer = await builds.newerPlays(fox);
      t.diagnostic(`offline, the ${newer ? "newer" : "older"} build plays`);
      await builds.playsProgramOf(fox, newer ? builds.second : builds.first);
    };
    const quit = (profile) => t.diagnostic(JSON.stringify(storageOf(profile)));
    await acrossQuits(t, own, prefs, [firstVisit, updated], offline, quit, killed ? killBrowser : quitFirefox);
  });
}

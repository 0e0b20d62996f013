// The saves of the browser version: a browser killed soon after a save, two copies of the game on one site with a save
// from before they were kept apart, a database that is refused or slow, and saves that the quota refuses.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { closeSync, openSync, readFileSync, rmSync, writeSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { serve, serveFolders } from "../../tools/serve.mjs";
import { intercept, oggSounds, record, savesOfPage } from "../support/builds.mjs";
import { firefox, launchFirefox, openFox, quitFirefox, smallStorage, withoutFirefox } from "../support/firefox.mjs";
import { browser, chromiumPath, createCharacter, openPhone, phoneSize, server, site } from "../support/phone.mjs";
import { continueGame, servedByWorker, untilSoundsKept } from "../support/playing.mjs";
import { closeBrowser, killBrowser, scratchFolder, until } from "../support/waiting.mjs";
import { siteInWebKit, withoutWebKit } from "../support/webkit.mjs";

const talk = (phone) => phone.press(200, 470); // which saves
const openMenu = (phone) => phone.press(90, 17);
const backToGame = (phone) => phone.press(50, 20);
// In the menu: the effects' volume, which saves.
const quieter = (phone) => phone.press(45, 360);
const louder = (phone) => phone.press(355, 360);
const saving = {
  true: "Progress is automatically saved..",
  false: "Progress is NOT being saved now..",
};

// A phone kills a browser in the background without a word: what it had not written down by then is gone.
const kills = [
  {
    engine: "Chromium",
    seconds: 8,
    // Without the sandbox, as Playwright starts it: the tests may run as root.
    launch: (profile) =>
      puppeteer.launch({ executablePath: chromiumPath, headless: true, userDataDir: profile, args: ["--no-sandbox"] }),
  },
  { engine: "Firefox", seconds: 1, launch: (profile) => launchFirefox(undefined, {}, profile), skip: withoutFirefox },
];
for (const { engine, seconds, launch, skip } of kills) {
  test(`${engine} killed ${seconds} s after a save goes on from that save`, { skip }, async (t) => {
    const profile = scratchFolder(t);
    const { port } = server.address();
    const first = await launch(profile);
    const phone = await openFox(t, port, { context: first.defaultBrowserContext() });
    await createCharacter(phone);
    // A while of play before the last save, as a player's: by then every browser has written the first ones down.
    await sleep(10_000);
    await phone.settle();
    const savedAt = Date.now();
    await phone.tap(200, 470); // talk, which saves
    await phone.settle();
    const card = await phone.texts();
    await sleep(savedAt + seconds * 1000 - Date.now());
    await killBrowser(first);

    // Closed before its profile is removed.
    const again = await launch(profile);
    try {
      const back = await openFox(t, port, { context: again.defaultBrowserContext() });
      await continueGame(back);
      assert.deepEqual(await back.texts(), card);
      assert.deepEqual([...phone.crashes, ...back.crashes], []);
    } finally {
      await closeBrowser(again);
    }
  });
}

async function siteOfTwoCopies(t) {
  const own = await serveFolders({ "/one/": site, "/two/": site }, 0);
  t.after(() => own.close());
  const context = await browser.newContext(phoneSize);
  t.after(() => context.close());
  const { port } = own.address();
  const open = (folder, prepare = () => {}) => openPhone(t, prepare, port, () => context.newPage(), folder);
  // Reads or rewrites local storage from a page that plays no game.
  const inStorage = async (change, argument) => {
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}/one/CREDITS.md`);
    const held = await page.evaluate(change, argument);
    await page.close();
    return held;
  };
  return { open, storage: () => inStorage(() => ({ ...localStorage })), inStorage };
}

// Runs in the page: the database is refused, as in some private windows.
function refuseDatabase() {
  Object.defineProperty(window, "indexedDB", {
    get() {
      throw new DOMException("The user denied permission to access the database.", "SecurityError");
    },
  });
}

// A game from before the copies kept their own, with local storage as `older` left it, and the card that the game
// was saved at.
async function olderGame(t) {
  const site = await siteOfTwoCopies(t);
  const phone = await site.open("/one/", (page) => page.addInitScript(refuseDatabase));
  await createCharacter(phone);
  await talk(phone);
  const card = await phone.texts();
  await phone.page.close();
  const held = await site.storage();
  const files = Object.entries(held).filter(([name]) => name.startsWith("/one/orvane/"));
  assert.ok(files.length >= 5, Object.keys(held).join(" "));
  return { card, files: Object.fromEntries(files.map(([name, content]) => [name.replace(/^\/one\//, ""), content])) };
}

// What local storage holds but for this build's notes: that a copy's saves are in the database, and which kind of
// sound it plays.
const ownNote = (name) => name.endsWith(" in the database") || name.startsWith("orvane sounds in ");
const olderBuilds = (held) => Object.fromEntries(Object.entries(held).filter(([name]) => !ownNote(name)));

// What the older builds left: the files under the bare names, and what they marked. Each copy, wherever it plays,
// goes on from the old game, and a new game in one copy leaves the other's as it was.
const leftByOlderBuilds = {
  "the bare names only": () => ({}),
  "taken by /two/, which copied them to its own names": (files) => ({
    "orvane taken by": "/two/",
    ...Object.fromEntries(Object.entries(files).map(([name, content]) => [`/two/${name}`, content])),
  }),
  "marked as taken by /two/ by a start that ended before it copied them": () => ({ "orvane taken by": "/two/" }),
};

test("every copy on a site goes on from a game of the older builds, and nothing of theirs changes", async (t) => {
  const older = await olderGame(t);
  for (const [what, marks] of Object.entries(leftByOlderBuilds)) {
    await t.test(what, async (t) => {
      const site = await siteOfTwoCopies(t);
      const left = { ...older.files, ...marks(older.files) };
      await site.inStorage((held) => Object.assign(localStorage, held), left);

      const one = await site.open("/one/");
      await continueGame(one);
      assert.deepEqual(await one.texts(), older.card, "the first copy");
      await talk(one);
      const talked = await one.texts();
      await one.page.close();

      const two = await site.open("/two/");
      await continueGame(two);
      assert.deepEqual(await two.texts(), older.card, "the second copy");
      await two.page.close();
      const anew = await site.open("/two/");
      await createCharacter(anew, null);
      await anew.page.close();

      const back = await site.open("/one/");
      await continueGame(back);
      assert.deepEqual(await back.texts(), talked, "the first copy's own game");
      assert.deepEqual(olderBuilds(await site.storage()), left, "local storage changed");
      assert.deepEqual([...one.crashes, ...two.crashes, ...anew.crashes, ...back.crashes], []);
    });
  }
});

// The database refused, as some private windows do, or slow to answer; local storage refused too.
const databaseFailures = {
  refused: refuseDatabase,
  "never answering": () => {
    IDBFactory.prototype.open = () => ({});
  },
  "refused, and local storage too": () => {
    Object.defineProperty(window, "indexedDB", { get: () => undefined });
    Object.defineProperty(window, "localStorage", {
      get() {
        throw new DOMException("blocked", "SecurityError");
      },
    });
  },
};

// Where a copy has never had the database, its saves stay in local storage, and the database's first start goes on from
// them. Where it has, local storage holds an older game: a start without the database then neither reads nor writes
// a game, and says on the title that the saves are out of reach, and the database's game is there when the database is
// back. A kill soon after the database's first save may lose local storage's note of it: the note in the page's cache
// tells the start all the same, where the database is refused and not listed, and local storage refused too.
const histories = {
  before: "before the database held a game",
  after: "after the database held a game",
  lost: "after the database held a game whose note a kill lost",
};
test("a start without the database saves in local storage, or says that it cannot save", async (t) => {
  for (const [what, prepare] of Object.entries(databaseFailures)) {
    for (const [history, said] of Object.entries(histories)) {
      const hadDatabase = history !== "before";
      const cannotSave = hadDatabase || what.endsWith("too");
      await t.test(`${what}, ${said}`, async (t) => {
        const site = await siteOfTwoCopies(t);
        let card = null;
        if (hadDatabase) {
          const before = await site.open("/one/");
          await createCharacter(before);
          await talk(before);
          card = await before.texts();
          await before.page.close();
        }
        const note = "orvane saves of /one/ in the database";
        if (history === "lost") await site.inStorage((name) => localStorage.removeItem(name), note);
        const phone = await site.open("/one/", (page) => page.addInitScript(prepare));
        assert.equal(await phone.shows("CONTINUE"), false);
        // Where a note says that the database holds the game, the title says that it is out of reach.
        assert.equal(await phone.shows("- SAVES OUT OF REACH -"), hadDatabase);
        await createCharacter(phone, null);
        await talk(phone);
        await openMenu(phone);
        assert.ok(await phone.shows(saving[!cannotSave]), (await phone.texts()).join("|"));
        await backToGame(phone);
        if (!cannotSave) card = await phone.texts();
        await phone.page.close();

        const later = await site.open("/one/");
        if (!card) return assert.equal(await later.shows("CONTINUE"), false);
        await continueGame(later);
        assert.deepEqual(await later.texts(), card);
        await talk(later);
        const talked = await later.texts();
        await later.page.close();
        // The database holds the game from now on, and local storage what it held before.
        const last = await site.open("/one/");
        await continueGame(last);
        assert.deepEqual(await last.texts(), talked);
        assert.deepEqual([...phone.crashes, ...later.crashes, ...last.crashes], []);
      });
    }
  }
});

// Runs in the page: cuts a file in the database in the middle of its last line, as a storage that failed halfway
// would, and says what it then holds. (Cut at a line's end, it would read as a file that lacks its last keys.)
async function cutMidLine(key) {
  const database = await new Promise((done) => (indexedDB.open("orvane").onsuccess = (event) => done(event.target.result)));
  const store = () => database.transaction("files", "readwrite").objectStore("files");
  const whole = await new Promise((done) => (store().get(key).onsuccess = (event) => done(event.target.result)));
  const cut = whole.slice(0, -4);
  await new Promise((done) => (store().put(cut, key).onsuccess = done));
  database.close();
  return cut;
}

test("a damaged save in the database is kept aside under a name of its own, and never read", async (t) => {
  const site = await siteOfTwoCopies(t);
  const phone = await site.open("/one/");
  await createCharacter(phone);
  await phone.page.close();
  const character = "/one/orvane/save_character_new_system.ini";
  const cut = await site.inStorage(cutMidLine, character);

  const damaged = await site.open("/one/");
  await until("the news", () => damaged.shows("- DAMAGED SAVE -"));
  assert.equal(await damaged.shows("CONTINUE"), false);
  await damaged.page.close();
  const held = Object.fromEntries(JSON.parse(await site.inStorage(savesOfPage)));
  assert.equal(held[character], undefined);
  assert.equal(held[`${character}.damaged`], cut);
  assert.deepEqual([...phone.crashes, ...damaged.crashes], []);
});

// Runs in the page: while `window.refusals` counts down, each transaction that writes is aborted as a full quota
// aborts it. Every message to a service worker about room for the saves is kept in `window.asked`.
function refuseWhenFull() {
  window.refusals = 0;
  window.asked = [];
  const { transaction } = IDBDatabase.prototype;
  IDBDatabase.prototype.transaction = function (...how) {
    const made = transaction.apply(this, how);
    if (how[1] !== "readwrite" || window.refusals === 0) return made;
    window.refusals--;
    const full = new DOMException("The quota has been exceeded.", "QuotaExceededError");
    Object.defineProperty(made, "error", { get: () => full });
    made.addEventListener("complete", () => {
      throw new Error("a refused transaction was committed");
    });
    // Aborted once its first request is done, and so before anything is committed.
    const { put, delete: remove } = IDBObjectStore.prototype;
    const doomed = (request) => (request.addEventListener("success", () => made.abort(), { once: true }), request);
    made.objectStore = (name) =>
      Object.assign(IDBTransaction.prototype.objectStore.call(made, name), {
        put(...entry) {
          return doomed(put.apply(this, entry));
        },
        delete(...key) {
          return doomed(remove.apply(this, key));
        },
      });
    return made;
  };
  const { postMessage } = ServiceWorker.prototype;
  ServiceWorker.prototype.postMessage = function (message, ...ports) {
    if (message && "roomForSaves" in message) window.asked.push(message.roomForSaves);
    return postMessage.call(this, message, ...ports);
  };
}

// In place of the site's own worker: one that answers a question for room at once, having freed nothing, or never.
const standInWorker = (answering) => `
self.addEventListener("install", () => self.skipWaiting());
self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));
self.addEventListener("message", (event) => {
  if (${answering} && event.data && "roomForSaves" in event.data) event.ports[0].postMessage({ freed: 0 });
});`;

// The page waits three seconds for the worker's answer, and asks once more where none comes.
const askedTwice = 7000;

const quotaCases = {
  "the worker makes room": { refusals: 1, answering: true, saved: true },
  "the worker makes room, but not enough": { refusals: 2, answering: true, saved: false },
  "the worker does not answer": { refusals: 1, answering: false, saved: false },
  // A save made while the page waits for the worker's answer stores the refused file with its own: once the wait is
  // over, nothing is failing.
  "the worker does not answer, and a save meanwhile is stored": {
    refusals: 1,
    answering: false,
    saved: true,
    meanwhile: true,
  },
};

test("a save that the quota refuses is tried again once the worker has made room, and said where it still fails, by the name of the file that failed", async (t) => {
  for (const [what, { refusals, answering, saved, meanwhile }] of Object.entries(quotaCases)) {
    await t.test(what, async (t) => {
      const own = await serve(site, 0);
      t.after(() => own.close());
      intercept(t, own, (request, response, answer) =>
        request.url.startsWith("/service-worker.js")
          ? response.writeHead(200, { "content-type": "text/javascript" }).end(standInWorker(answering))
          : answer(request, response),
      );
      const phone = await openPhone(t, (page) => page.addInitScript(refuseWhenFull), own.address().port);
      await phone.page.evaluate(() => navigator.serviceWorker.ready);
      await createCharacter(phone);
      await phone.page.evaluate((count) => (window.refusals = count), refusals);
      // Chromium's database goes on from what it last heard of the quota for a while: without this wait it stores
      // the save past the lowered quota.
      await sleep(35_000);
      await talk(phone);
      const card = await phone.texts();
      await until("the question for room", () => phone.page.evaluate(() => window.asked.length > 0));
      const [asked] = await phone.page.evaluate(() => window.asked);
      assert.ok(asked > 1000, `asked for ${asked} bytes`);
      if (meanwhile) {
        await openMenu(phone);
        await louder(phone);
      }
      // The worker's answer, or the wait for it, and the one try after.
      await sleep(answering ? 1000 : askedTwice);
      assert.equal(await phone.page.evaluate(() => window.refusals), answering ? 0 : refusals - 1);
      // A worker that does not answer is asked once more, as one that the browser stopped while it gave room.
      assert.deepEqual(await phone.page.evaluate(() => window.asked.length), answering ? 1 : 2);

      // The next save says what became of the last, and stores it with its own.
      if (!meanwhile) await openMenu(phone);
      await quieter(phone);
      assert.equal(await phone.shows("- NOT SAVING -"), !saved, (await phone.texts()).join("|"));
      assert.ok(await phone.shows(saving[saved]), (await phone.texts()).join("|"));
      // The news names the file that the quota refused, not the one that this save wrote.
      const named = (await phone.texts()).flatMap((text) => /^(\S+) cannot be written/.exec(text)?.[1] ?? []);
      assert.deepEqual([...new Set(named)], saved ? [] : ["save_character_new_system.ini"]);
      if (!saved) {
        await louder(phone);
        await until("the news", () => phone.shows("- SAVING AGAIN -"));
      }
      await backToGame(phone);
      await phone.page.reload();
      await continueGame(phone);
      assert.deepEqual(await phone.texts(), card);
      assert.deepEqual(phone.crashes, []);
    });
  }
});

// Put before the site's worker: it hears no question for room, as a worker that cannot answer one.
const deafToRoom = `self.addEventListener("message", (event) => {
  if (event.data && "roomForSaves" in event.data) event.stopImmediatePropagation();
});
`;

// Runs in the page: the paths of the files that the caches keep, and the bytes that the site uses.
async function keptNow() {
  const kept = [];
  for (const name of await caches.keys()) {
    for (const { url } of await (await caches.open(name)).keys()) {
      if (url.includes("__WB_REVISION__")) kept.push(new URL(url).pathname);
    }
  }
  return { kept: kept.sort(), usage: (await navigator.storage.estimate()).usage };
}

// The pictures that the title draws, which a start needs.
const startPictures = readFileSync(new URL("../../src/app/web/start-pictures.txt", import.meta.url), "utf8")
  .split("\n")
  .filter((line) => line && !line.startsWith("#"));
const forAStart = (path) =>
  !/^\/assets\/(pictures|sounds)\//.test(path) || startPictures.some((sheet) => path.startsWith(`/assets/pictures/${sheet}/`));

// The site with its own worker, or with one that cannot answer a question for room; what it sends is recorded.
async function siteOfOwnWorker(t, answering) {
  const own = await serve(site, 0);
  t.after(() => own.close());
  const served = record(t, own);
  if (!answering) {
    const script = readFileSync(join(site, "service-worker.js"), "utf8");
    intercept(t, own, (request, response, answer) =>
      request.url.startsWith("/service-worker.js")
        ? response.writeHead(200, { "content-type": "text/javascript" }).end(deafToRoom + script)
        : answer(request, response),
    );
  }
  // Once the server has sent nothing for two seconds: the worker has kept all it will.
  const quiet = () => until("the server quiet", () => Date.now() - (served.sent.at(-1)?.at ?? 0) > 2000);
  return { port: own.address().port, served, quiet };
}

// What the player sees at the next save once the quota has refused one, and what the worker gave back of the files
// kept `before`: pictures or sounds where it answered, nothing where it did not. Says the paths that went.
async function afterTheRefusal(phone, answering, before) {
  await openMenu(phone);
  await quieter(phone);
  assert.equal(await phone.shows("- NOT SAVING -"), !answering, (await phone.texts()).join("|"));
  assert.ok(await phone.shows(saving[answering]), (await phone.texts()).join("|"));
  await backToGame(phone);
  const after = await phone.page.evaluate(keptNow);
  const gone = before.kept.filter((path) => !after.kept.includes(path));
  if (!answering) assert.deepEqual(gone, []);
  else {
    assert.ok(gone.length > 0, "nothing was given back");
    assert.deepEqual(gone.filter(forAStart), [], "a start's files were given back");
  }
  return gone;
}

// The start after a restart goes on from the refused save where the worker made room for it, and fetches nothing
// that went to keep it again. Where it did not, the refused save is lost, unless `roomOfItsOwn`: Firefox, at its limit,
// may find room for a later write of it with none given back.
async function goesOnAfterTheRefusal(back, { answering, card, gone, since, served, quiet, roomOfItsOwn = false }) {
  await continueGame(back);
  if (answering) assert.deepEqual(await back.texts(), card);
  else if (!roomOfItsOwn) assert.notDeepEqual(await back.texts(), card);
  await quiet();
  const fetchedBack = served.sent.slice(since).filter(({ keeping, path }) => keeping && gone.includes(path));
  assert.deepEqual(fetchedBack, [], "fetched straight back");
}

// The page and the site's own worker, in a Chromium that keeps its profile: once the worker has kept all it will and
// a game has begun, the kept files fill the site's storage to within 64 bytes, as a disk filling up in play leaves it.
const fullSite = {
  "the worker gives back room": { answering: true },
  "the worker does not answer": { answering: false },
};
test("in Chromium, a site that the kept files fill: a save that the quota refuses is kept once the worker has given back pictures or sounds, which the next start does not fetch again", async (t) => {
  for (const [what, { answering }] of Object.entries(fullSite)) {
    await t.test(what, async (t) => {
      const { port, served, quiet } = await siteOfOwnWorker(t, answering);
      // The profile is removed once Chromium has closed, which writes in it until then.
      let context;
      const profile = scratchFolder(t, () => context?.close());
      const launch = () => chromium.launchPersistentContext(profile, { executablePath: chromiumPath, ...phoneSize });
      context = await launch();
      let quota;
      const open = async () => {
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        if (quota) await cdp.send("Storage.overrideQuotaForOrigin", { origin: `http://127.0.0.1:${port}`, quotaSize: quota });
        return page;
      };

      const phone = await openPhone(t, () => {}, port, open);
      await createCharacter(phone);
      await servedByWorker(phone);
      await untilSoundsKept(phone, oggSounds);
      await quiet();
      const before = await phone.page.evaluate(keptNow);
      quota = before.usage + 64;
      const cdp = await context.newCDPSession(phone.page);
      await cdp.send("Storage.overrideQuotaForOrigin", { origin: `http://127.0.0.1:${port}`, quotaSize: quota });

      // Chromium's database goes on from what it last heard of the quota for a while: without this wait it stores
      // the save past the lowered quota.
      await sleep(35_000);
      await talk(phone);
      const card = await phone.texts();
      // The worker's answer, or the wait for it, and the one try after.
      await sleep(askedTwice);
      const gone = await afterTheRefusal(phone, answering, before);

      // The browser quit and started again, the quota as short as before.
      await context.close();
      context = await launch();
      const since = served.sent.length;
      const back = await openPhone(t, () => {}, port, open);
      await goesOnAfterTheRefusal(back, { answering, card, gone, since, served, quiet });
      assert.deepEqual([...phone.crashes, ...back.crashes], []);
    });
  }
});

// Runs in the page: keeps files in a cache of its own until the quota refuses even a few bytes, as other data of the
// site fills it. Says how the refusal read. Firefox at its limit may leave a put unanswered: one that has not answered
// within 10 s counts as refused.
async function fillSite() {
  const filler = await caches.open("filler");
  let refusal = null;
  for (let size = 2 ** 18, key = 0; size >= 256; size /= 4) {
    for (refusal = null; !refusal; key++) {
      const bytes = new Uint8Array(size);
      for (let at = 0; at < size; at += 65536) crypto.getRandomValues(bytes.subarray(at, at + 65536));
      const unanswered = new Promise((done) => setTimeout(() => done("no answer within 10 s"), 10_000));
      const put = filler.put(`/filler/${key}`, new Response(bytes)).then(
        () => null,
        (refused) => `${refused.name}: ${refused.message}`,
      );
      refusal = await Promise.race([put, unanswered]);
    }
  }
  return refusal;
}

// Runs in each document: every message to a service worker about room for the saves is kept in `window.asked`.
function recordQuestions() {
  window.asked = [];
  // Firefox opens a tab on a blank document, which has no service workers, before the game's page.
  if (typeof ServiceWorker === "undefined") return;
  const { postMessage } = ServiceWorker.prototype;
  ServiceWorker.prototype.postMessage = function (message, ...ports) {
    if (message && "roomForSaves" in message) window.asked.push(message.roomForSaves);
    return postMessage.call(this, message, ...ports);
  };
}

// In Firefox the quota refuses the save with QuotaExceededError and the page asks for room, which the worker gives back
// within a tenth of a second. Firefox then throws InvalidStateError at the first write to the database after the one
// that its quota refused, which is the save's second try; the page tries it at once on a new transaction, and it is
// stored.
test("in Firefox at its storage limit, the site's storage full: a save that the quota refuses is kept once the worker has given back pictures or sounds, which the next start does not fetch again", { skip: withoutFirefox, timeout: 8 * 60_000 }, async (t) => {
  for (const [what, { answering }] of Object.entries(fullSite)) {
    await t.test(what, async (t) => {
      const { port, served, quiet } = await siteOfOwnWorker(t, answering);
      let fox;
      const profile = scratchFolder(t, () => fox && closeBrowser(fox));
      fox = await launchFirefox(undefined, smallStorage, profile);
      const open = () =>
        openFox(t, port, { context: fox.defaultBrowserContext(), prepare: (page) => page.evaluateOnNewDocument(recordQuestions) });

      const phone = await open();
      await createCharacter(phone);
      await servedByWorker(phone);
      await quiet();
      const before = await phone.page.evaluate(keptNow);
      const refusal = await phone.page.evaluate(fillSite);
      t.diagnostic(`the quota refused the filler with ${refusal}`);
      await talk(phone);
      const card = await phone.texts();
      await until("the question for room", () => phone.page.evaluate(() => window.asked.length > 0));
      await sleep(askedTwice);
      const gone = await afterTheRefusal(phone, answering, before);

      await quitFirefox(fox);
      fox = await launchFirefox(undefined, smallStorage, profile);
      const since = served.sent.length;
      const back = await open();
      await goesOnAfterTheRefusal(back, { answering, card, gone, since, served, quiet, roomOfItsOwn: true });
      assert.deepEqual([...phone.crashes, ...back.crashes], []);
    });
  }
});

// Runs in the page: whether the site has the game's database at all.
const hasDatabase = async () => (await indexedDB.databases()).some(({ name }) => name === "orvane");

// What `promise` gives, or a failure that names `what` once 30 s have gone without an answer.
const within = (what, promise) =>
  Promise.race([promise, sleep(30_000).then(() => assert.fail(`no answer within 30 s: ${what}`))]);

// The menu's line about saving, of those in `saving`, among the texts shown.
const savingLine = (texts) => texts.find((text) => Object.values(saving).includes(text));

// Two saves after the storage was taken away, the second of which says what became of the first; what the player then
// sees in the menu. Says the card that the game was saved at.
async function savedTwiceSince(phone) {
  await talk(phone);
  await talk(phone);
  await openMenu(phone);
  const seen = await phone.texts();
  await backToGame(phone);
  return { notSaving: seen.includes("- NOT SAVING -"), line: savingLine(seen), card: await phone.texts() };
}

// As the browser's settings clear a site's data while the game plays: its database alone, or all of it.
const clearings = { "the database": "indexeddb", "all of it": "all" };
test("in Chromium, the site's data cleared under a playing page: the next save stores the whole game again, and the next start goes on from it", async (t) => {
  for (const [what, storageTypes] of Object.entries(clearings)) {
    await t.test(what, async (t) => {
      const site = await siteOfTwoCopies(t);
      const phone = await site.open("/one/");
      await createCharacter(phone);
      await talk(phone);
      const cdp = await phone.page.context().newCDPSession(phone.page);
      const origin = new URL(phone.page.url()).origin;
      await within("the clearing", cdp.send("Storage.clearDataForOrigin", { origin, storageTypes }));
      const found = () => within("the site's databases", phone.page.evaluate(hasDatabase));
      // On a loaded machine Chromium may take longer than that to list the databases as it deletes one: a look that
      // has no answer counts as the database still there, and the next look asks again.
      await until("the database deleted", async () => !(await found().catch(() => true)));
      const { notSaving, line, card } = await savedTwiceSince(phone);
      assert.deepEqual({ notSaving, line }, { notSaving: false, line: saving.true });
      assert.ok(await found(), "no database");
      await phone.page.close();

      const back = await site.open("/one/");
      await continueGame(back);
      assert.deepEqual(await back.texts(), card);
      assert.deepEqual([...phone.crashes, ...back.crashes], []);
    });
  }
});

// Runs in the page: deletes the game's database, as a page of the site that clears its data does, and local storage
// too where `all`. The deletion waits for the playing page to let go of the database: without that, it is done once
// the page is closed. Says whether it was done within 10 s.
async function deleteDatabase(all) {
  if (all) localStorage.clear();
  return new Promise((done) => {
    const request = indexedDB.deleteDatabase("orvane");
    request.onsuccess = () => done(true);
    request.onerror = () => done(false);
    setTimeout(() => done(false), 10_000);
  });
}

test("in WebKitGTK, the site's data cleared under a playing page: the next save stores the whole game again, and the next start goes on from it", { skip: withoutWebKit }, async (t) => {
  for (const [what, all] of Object.entries({ "the database": false, "the database and local storage": true })) {
    await t.test(what, async (t) => {
      const { webkit, port, address } = await siteInWebKit(t);
      const phone = await webkit.open(address);
      await createCharacter(phone);
      await phone.press(200, 470); // talk
      // From another window of the site, which stays open.
      const other = await webkit.open(`http://localhost:${port}/CREDITS.md`, { title: false });
      const deleted = await other.page.evaluate(deleteDatabase, all);
      t.diagnostic(deleted ? "the database was deleted at once" : "its deletion waited for the playing page");
      const { notSaving, line, card } = await savedTwiceSince(phone);
      assert.deepEqual({ notSaving, line }, { notSaving: false, line: saving.true });
      const crashes = await phone.crashes();
      // The game's window closed, and the game opened again in a new one.
      await phone.page.close();
      const back = await webkit.open(address);
      await continueGame(back);
      assert.deepEqual(await back.texts(), card);
      assert.deepEqual([...crashes, ...(await back.crashes())], []);
    });
  }
});

// A game in local storage as the older builds leave it, played in a site of its own with the database refused, and
// talked on `talks` times; and the card that it was saved at.
async function gameInLocalStorage(t, talks) {
  const site = await siteOfTwoCopies(t);
  const phone = await site.open("/one/", (page) => page.addInitScript(refuseDatabase));
  await createCharacter(phone);
  for (let talked = 0; talked < talks; talked++) await talk(phone);
  const card = await phone.texts();
  await phone.page.close();
  const held = await site.storage();
  const files = Object.entries(held).filter(([name]) => name.startsWith("/one/orvane/"));
  return { card, files: Object.fromEntries(files) };
}

// One copy of the game in the folder /one/ of a site of its own, in Chromium or Firefox: `open()` shows its title in
// a new window, and `inStorage` reads or rewrites local storage from a page that plays no game.
const siteIn = {
  Chromium: async (t) => {
    const site = await siteOfTwoCopies(t);
    return { open: () => site.open("/one/"), inStorage: site.inStorage };
  },
  Firefox: async (t) => {
    const own = await serveFolders({ "/one/": site }, 0);
    t.after(() => own.close());
    const { port } = own.address();
    const context = await firefox.createBrowserContext();
    t.after(() => context.close());
    const inStorage = async (change, argument) => {
      const page = await context.newPage();
      await page.goto(`http://localhost:${port}/one/CREDITS.md`);
      const held = await page.evaluate(change, argument);
      await page.close();
      return held;
    };
    return { open: () => openFox(t, port, { context, address: "/one/index.html?seed=1" }), inStorage };
  },
};

// The site goes back to an older build, which knows no database and plays in local storage: it writes each file there
// under the folder's names, and nothing else. Then the site comes forward again.
test("a site gone back to an older build and forward again goes on from the game played on the older build, and then from its own", async (t) => {
  const [older, withdrawn] = [await gameInLocalStorage(t, 1), await gameInLocalStorage(t, 3)];
  assert.notDeepEqual(older.card, withdrawn.card);
  for (const [engine, make] of Object.entries(siteIn)) {
    await t.test(engine, { skip: engine === "Firefox" && withoutFirefox }, async (t) => {
      const site = await make(t);
      await site.inStorage((held) => Object.assign(localStorage, held), older.files);
      const phone = await site.open();
      await continueGame(phone);
      await talk(phone);
      await talk(phone);
      const before = await phone.texts();
      assert.notDeepEqual(before, withdrawn.card);
      await phone.page.close();

      // The older build plays on from the game that it left in local storage.
      await site.inStorage((held) => Object.assign(localStorage, held), withdrawn.files);
      const forward = await site.open();
      await continueGame(forward);
      assert.deepEqual(await forward.texts(), withdrawn.card, "not the game played on the older build");
      await talk(forward);
      const talked = await forward.texts();
      await forward.page.close();
      const last = await site.open();
      await continueGame(last);
      assert.deepEqual(await last.texts(), talked, "not the game played since");
      assert.deepEqual([...phone.crashes, ...forward.crashes, ...last.crashes], []);
    });
  }
});

// Runs in the page: the database answers five seconds late.
function lateDatabase() {
  const { open } = IDBFactory.prototype;
  IDBFactory.prototype.open = function (...how) {
    const request = open.apply(this, how);
    const late = { get result() { return request.result; }, get error() { return request.error; } };
    request.onupgradeneeded = (event) => late.onupgradeneeded?.(event);
    for (const kind of ["success", "error", "blocked"]) {
      request[`on${kind}`] = (event) => setTimeout(() => late[`on${kind}`]?.(event), 5000);
    }
    return late;
  };
}

// A start whose database holds the game, as local storage's note says, and answers late, or refuses.
test("a start whose database holds the game waits for a late one, saying that it reads the saves, and says on the title that a refusing one is out of reach", async (t) => {
  await t.test("Chromium, the database 5 s late", async (t) => {
    const site = await siteOfTwoCopies(t);
    const before = await site.open("/one/");
    await createCharacter(before);
    await talk(before);
    const card = await before.texts();
    await before.page.close();
    let said;
    const late = await site.open("/one/", (page) => {
      const shown = () => page.locator("#reading-saves").isVisible();
      said = until("the page to say that it reads the saves", shown).then(() => true, () => false);
      return page.addInitScript(lateDatabase);
    });
    await continueGame(late);
    assert.deepEqual(await late.texts(), card);
    assert.ok(await said, "nothing said that the saves were being read");
    assert.equal(await late.page.locator("#reading-saves").isVisible(), false, "still said on the title");
    assert.deepEqual([...before.crashes, ...late.crashes], []);
  });
  await t.test("Firefox, the database refused", { skip: withoutFirefox }, async (t) => {
    const own = await serve(site, 0);
    t.after(() => own.close());
    const { port } = own.address();
    const context = await firefox.createBrowserContext();
    t.after(() => context.close());
    const before = await openFox(t, port, { context });
    await createCharacter(before);
    await talk(before);
    const card = await before.texts();
    await before.page.close();
    const refused = await openFox(t, port, { context, prepare: (page) => page.evaluateOnNewDocument(refuseDatabase) });
    assert.ok(await refused.shows("- SAVES OUT OF REACH -"), (await refused.texts()).join("|"));
    assert.equal(await refused.shows("CONTINUE"), false);
    await refused.page.close();
    const back = await openFox(t, port, { context });
    await continueGame(back);
    assert.deepEqual(await back.texts(), card);
    assert.deepEqual([...before.crashes, ...refused.crashes, ...back.crashes], []);
  });
});

// Runs in a page of the site that plays no game: holds the saves' store in a write of its own for `seconds`, as another
// window's long write does, so that a start's read of its saves waits that long.
function holdDatabase(seconds) {
  const opening = indexedDB.open("orvane", 1);
  opening.onupgradeneeded = () => opening.result.createObjectStore("files");
  opening.onsuccess = () => {
    const store = opening.result.transaction("files", "readwrite").objectStore("files");
    const end = Date.now() + seconds * 1000;
    const hold = () => Date.now() < end && (store.put(Date.now(), "held by another window").onsuccess = hold);
    hold();
  };
}
// Runs in the page before the game: local storage without the note that the database holds this copy's game, as a
// browser killed before it wrote local storage down leaves it.
function noteLost() {
  if (location.protocol !== "http:") return;
  localStorage.removeItem(`orvane saves of ${new URL(".", location.href).pathname} in the database`);
}

// A browser killed right after the first saves, which may lose local storage's note that the database holds the game,
// then a start without that note: one whose database another window holds for 8 s waits for it, saying that it reads
// the saves, and goes on, where it played no game once it had waited 3 s; one whose database is refused, and the
// listing of the site's databases with it, reads the note in the page's cache, and says on the title that the saves
// are out of reach, where it played no game and saved over the database's at the next start.
const slowOrRefused = {
  "whose database is 8 s slow: the page says that it reads the saves, and goes on": {
    meanwhile: (holder) => holder.evaluate(holdDatabase, 8),
  },
  "whose database is refused: the title says that the saves are out of reach, and the next start goes on": {
    refused: true,
  },
};
for (const { engine, launch, skip } of kills) {
  for (const [what, { meanwhile = async () => {}, refused = false }] of Object.entries(slowOrRefused)) {
    test(`${engine} killed right after the first saves, then a start without local storage's note ${what}`, { skip }, async (t) => {
      const profile = scratchFolder(t);
      const { port } = server.address();
      const first = await launch(profile);
      const phone = await openFox(t, port, { context: first.defaultBrowserContext() });
      await createCharacter(phone);
      await talk(phone);
      await phone.settle();
      const card = await phone.texts();
      await killBrowser(first);

      const again = await launch(profile);
      try {
        const context = again.defaultBrowserContext();
        const holder = await context.newPage();
        await holder.goto(`http://localhost:${port}/CREDITS.md`);
        await meanwhile(holder);
        let said;
        const late = await openFox(t, port, {
          context,
          prepare: async (page) => {
            await page.evaluateOnNewDocument(noteLost);
            if (refused) return page.evaluateOnNewDocument(refuseDatabase);
            const reading = () => document.getElementById("reading-saves")?.hidden === false;
            const shown = () => page.evaluate(reading).catch(() => false);
            said = until("the page to say that it reads the saves", shown).then(() => true, () => false);
          },
        });
        if (refused) {
          assert.ok(await late.shows("- SAVES OUT OF REACH -"), (await late.texts()).join("|"));
          assert.equal(await late.shows("CONTINUE"), false);
          await late.page.close();
          const back = await openFox(t, port, { context, prepare: (page) => page.evaluateOnNewDocument(noteLost) });
          await continueGame(back);
          assert.deepEqual(await back.texts(), card);
          assert.deepEqual(back.crashes, []);
        } else {
          await continueGame(late);
          assert.deepEqual(await late.texts(), card);
          assert.ok(await said, "nothing said that the saves were being read");
        }
        assert.deepEqual([...phone.crashes, ...late.crashes], []);
      } finally {
        await closeBrowser(again);
      }
    });
  }
}

// A folder on a small disk of its own, which the test unmounts once `before` has ended; or null where this machine
// lets no test mount one.
function smallDisk(t, megabytes, before) {
  let mounted = false;
  const folder = scratchFolder(t, async () => {
    await before();
    if (mounted) execFileSync("umount", [folder]);
  });
  try {
    execFileSync("mount", ["-t", "tmpfs", "-o", `size=${megabytes}m`, "tmpfs", folder], { stdio: "ignore" });
  } catch {
    return null;
  }
  mounted = true;
  return folder;
}

// Writes a file on the disk of `folder` until the disk refuses even a few bytes more.
function fillDisk(folder) {
  const filler = join(folder, "filler");
  const file = openSync(filler, "w");
  for (let size = 2 ** 22; size >= 512; size /= 8) {
    try {
      for (;;) writeSync(file, Buffer.alloc(size, 1));
    } catch (full) {
      if (full.code !== "ENOSPC") throw full;
    }
  }
  closeSync(file);
  return () => rmSync(filler);
}

// What the game shows at each save while the disk is full, and once it has room again: what is shown on the plate at
// the top of the screen, and in the menu.
async function saveAndLook(phone) {
  await talk(phone);
  await sleep(2000);
  const plate = (await phone.texts()).filter((text) => /^- [A-Z].* -$/.test(text));
  await openMenu(phone);
  const line = savingLine(await phone.texts());
  await backToGame(phone);
  return { plate: [...new Set(plate)], line };
}

test("in Chromium, its profile on a disk that fills while the game plays: once the disk has room again, the next save stores the whole game, and the next start goes on from it", async (t) => {
  let context;
  const disk = smallDisk(t, 256, () => context?.close());
  if (!disk) return t.skip("this machine lets no test mount a disk of its own");
  const own = await serve(site, 0);
  t.after(() => own.close());
  const profile = join(disk, "profile");
  const launch = () => chromium.launchPersistentContext(profile, { executablePath: chromiumPath, ...phoneSize });
  context = await launch();
  const open = () => context.newPage();
  const phone = await openPhone(t, () => {}, own.address().port, open);
  await createCharacter(phone);
  await servedByWorker(phone);
  await talk(phone);

  const empty = fillDisk(disk);
  const whileFull = [];
  for (let save = 0; save < 4; save++) whileFull.push(await saveAndLook(phone));
  const databaseLeft = await phone.page.evaluate(hasDatabase).catch((refused) => refused.message);
  t.diagnostic(`while the disk was full: ${JSON.stringify(whileFull)}; the database: ${databaseLeft}`);
  empty();
  const kept = await phone.page.evaluate(hasDatabase);
  t.diagnostic(`once the disk had room, before the next save: the database ${kept ? "is there" : "is gone"}`);
  const once = await saveAndLook(phone);
  const again = await saveAndLook(phone);
  t.diagnostic(`with room again: ${JSON.stringify([once, again])}`);
  assert.equal(again.line, saving.true, JSON.stringify(again));
  assert.ok(await phone.page.evaluate(hasDatabase), "no database");
  await until("the plate gone", async () => !(await phone.shows("- SAVING AGAIN -")));
  const card = await phone.texts();
  const crashes = [...phone.crashes];

  await context.close();
  context = await launch();
  const back = await openPhone(t, () => {}, own.address().port, open);
  await continueGame(back);
  assert.deepEqual(await back.texts(), card);
  assert.deepEqual([...crashes, ...back.crashes], []);
});

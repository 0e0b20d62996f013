// The installed browser version: its offline files, its updates, its sounds and its saves, in Chromium at a phone's size.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { clicksAtJoin, framesIn, loudnessOf } from "../../tools/bake/audio/samples.mjs";
import { serve, serveFolders } from "../../tools/serve.mjs";
import { browser, chromiumPath, createCharacter, openPhone, phoneSize, site } from "../support/phone.mjs";
import { continueGame, keptSounds, recordSounds } from "../support/playing.mjs";
import { scratchFolder, until } from "../support/waiting.mjs";

const source = fileURLToPath(new URL("../..", import.meta.url));
// The title's track, which a second build has changed.
const changed = "assets/sounds/m_setelment.ogg";

// The built site, and a second build made from it: one file changed, and the service worker written anew.
function twoBuilds(t) {
  const folder = scratchFolder(t);
  const [first, second] = [join(folder, "first"), join(folder, "second")];
  for (const copy of [first, second]) cpSync(site, copy, { recursive: true });
  copyFileSync(join(site, "assets/sounds/m_alert.ogg"), join(second, changed));
  const template = join(source, "src/app/web/service-worker.js");
  execFileSync(process.execPath, [join(source, "tools/offline.mjs"), template, second]);
  const hashOf = (build, file) => createHash("sha256").update(readFileSync(join(build, file))).digest("hex");
  return { first: { folder: first }, second: { folder: second }, hashOf };
}

// Runs in the page: the SHA-256 of a file as the page is served it.
async function servedHash(file) {
  const response = await fetch(file);
  if (!response.ok) return `${response.status}`;
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", await response.arrayBuffer()));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// Puts `handle(request, response, answer)` in front of `server`'s own answer, until the end of the test.
function intercept(t, server, handle) {
  const [answer] = server.listeners("request");
  server.removeAllListeners("request");
  server.on("request", (request, response) => handle(request, response, answer));
  t.after(() => {
    server.removeAllListeners("request");
    server.on("request", answer);
  });
}

// Makes `server` wait with the answers to addresses that end in `path` until `release()`, or the end of the test.
function hold(t, server, path) {
  const waiting = [];
  let held = true;
  intercept(t, server, (request, response, answer) =>
    held && request.url.endsWith(path) ? waiting.push(() => answer(request, response)) : answer(request, response),
  );
  const release = () => {
    held = false;
    waiting.splice(0).forEach((send) => send());
  };
  t.after(release);
  return { waiting, release };
}

// Records what `server` sends: each answer's path, status and bytes, and whether a service worker asked for it past
// the browser's cache, as it does when it keeps a build.
function record(t, server) {
  const sent = [];
  intercept(t, server, (request, response, answer) => {
    const { end } = response;
    response.end = (body, ...rest) => {
      const path = new URL(request.url, "http://localhost").pathname;
      const keeping = request.headers["cache-control"] === "no-cache" && !request.headers["service-worker"];
      sent.push({ path, status: response.statusCode, bytes: body?.length ?? 0, keeping });
      return end.call(response, body, ...rest);
    };
    answer(request, response);
  });
  const bytes = (since = 0) => sent.slice(since).reduce((sum, { bytes }) => sum + bytes, 0);
  return { sent, bytes };
}

const oggSounds = readdirSync(join(site, "assets/sounds")).filter((file) => file.endsWith(".ogg")).length;

// Runs in the page: counts the times that another worker takes the page over.
function countTakeovers() {
  window.takeovers = 0;
  navigator.serviceWorker?.addEventListener("controllerchange", () => window.takeovers++);
}

test("a start never waits on a newer build, which waits until no page runs on the older one", async (t) => {
  const { first, second, hashOf } = twoBuilds(t);
  const folders = { "/": first.folder };
  const own = await serveFolders(folders, 0);
  t.after(() => own.close());
  const context = await browser.newContext(phoneSize);
  t.after(() => context.close());
  const start = (prepare) => openPhone(t, prepare, own.address().port, () => context.newPage());
  const served = async (phone, build) => {
    for (const file of ["index.html", "orvane.js", changed]) {
      assert.equal(await phone.page.evaluate(servedHash, file), hashOf(build.folder, file), file);
    }
  };

  // The first window plays, and has its sounds kept.
  const running = await start((page) => page.addInitScript(countTakeovers));
  await createCharacter(running);
  await until("the first build's sounds kept", async () => (await keptSounds(running)).ogg === oggSounds);
  const takenOver = await running.page.evaluate(() => window.takeovers);
  // A file that the server is slow to send keeps the first build's worker busy.
  const slow = hold(t, own, "/assets/sounds/18.mp3");
  running.page.evaluate(() => void fetch("assets/sounds/18.mp3"));
  await until("the slow file asked for", () => slow.waiting.length > 0);

  folders["/"] = second.folder;
  const fetching = await start();
  assert.equal(await fetching.page.evaluate(lookForUpdate), "installed");
  const begun = Date.now();
  const third = await start();
  const waited = Date.now() - begun;
  t.diagnostic(`the third start showed the title after ${waited} ms`);
  assert.ok(waited < 5000, `the third start showed the title after ${waited} ms`);
  slow.release();

  // While a page runs on the first build, every page gets the first build's files.
  for (const phone of [running, third]) await served(phone, first);
  assert.equal(await running.page.evaluate(() => window.takeovers), takenOver);

  // Once none does, the next start gets the newer build, and the first build's files go.
  await Promise.all(context.pages().map((page) => page.close()));
  const later = await start();
  await served(later, second);
  const tunes = await later.page.evaluate(async (tune) => {
    const cache = await caches.open((await caches.keys()).find((name) => name.startsWith("orvane")));
    return (await cache.keys()).filter(({ url }) => url.includes(tune)).length;
  }, changed);
  assert.equal(tunes, 1);
  assert.deepEqual([...running.crashes, ...later.crashes], []);
});

// Two copies of the game in two folders of one site: the built one, and a second build.
async function twoCopies(t) {
  const { first, second } = twoBuilds(t);
  const folders = ["/games/orvane/", "/games/orvane-beta/"];
  const own = await serveFolders({ [folders[0]]: first.folder, [folders[1]]: second.folder }, 0);
  t.after(() => own.close());
  const context = await browser.newContext(phoneSize);
  t.after(() => context.close());
  const { port } = own.address();
  const visit = (folder) => openPhone(t, () => {}, port, () => context.newPage(), folder);
  return { own, folders, visit };
}

test("two copies of the game in two folders of one site each start offline after the other was visited", async (t) => {
  const { own, folders, visit } = await twoCopies(t);
  for (const folder of folders) {
    const phone = await visit(folder);
    await phone.page.evaluate(() => navigator.serviceWorker.ready);
    await phone.page.close();
  }
  own.closeAllConnections();
  own.close();
  for (const folder of folders) {
    const phone = await visit(folder);
    assert.deepEqual(phone.crashes, [], folder);
  }
});

test("two copies of the game in two folders of one site have app ids of their own", async (t) => {
  const { own, folders, visit } = await twoCopies(t);
  for (const folder of folders) {
    const phone = await visit(folder);
    const cdp = await phone.page.context().newCDPSession(phone.page);
    const { appId } = await cdp.send("Page.getAppId");
    assert.equal(appId, `http://127.0.0.1:${own.address().port}${folder}`);
  }
});

// Runs in the page: a browser that cannot decode Ogg Vorbis, though it may say that it can, and a record of the sounds
// that start.
function refuseOgg(claim) {
  HTMLMediaElement.prototype.canPlayType = (type) => (type.includes("ogg") ? claim : "maybe");
  const { decodeAudioData } = BaseAudioContext.prototype;
  const kinds = new WeakMap();
  BaseAudioContext.prototype.decodeAudioData = async function (bytes) {
    const kind = new TextDecoder().decode(bytes.slice(0, 4)) === "OggS" ? "ogg" : "other";
    if (kind === "ogg") throw new DOMException("Unable to decode audio data", "EncodingError");
    const buffer = await decodeAudioData.call(this, bytes);
    kinds.set(buffer, kind);
    return buffer;
  };
  const { start } = AudioBufferSourceNode.prototype;
  window.started = [];
  AudioBufferSourceNode.prototype.start = function (...when) {
    window.started.push({ looping: this.loop, seconds: this.buffer.duration, kind: kinds.get(this.buffer) ?? "joined" });
    start.apply(this, when);
  };
}

// Runs in the page: the two sides of the join of every looping MP3, as the game makes it of what this browser decodes,
// and again as a browser would that keeps the encoder's delay at the start of the stream.
async function joinsOfLoops(keptDelay) {
  const loops = await (await fetch("assets/sounds/loops.json")).json();
  const context = new AudioContext({ sampleRate: 44100 });
  const joins = [];
  for (const [file, bounds] of Object.entries(loops)) {
    const stream = await context.decodeAudioData(await (await fetch(`assets/${file}`)).arrayBuffer());
    for (const delay of [0, keptDelay / 44100]) {
      const loop = speakers.joined(stream, [bounds[0] + delay, bounds[1] + delay]);
      const side = Math.round(0.05 * 44100);
      const sides = Array.from({ length: loop.numberOfChannels }, (_, channel) => {
        const samples = loop.getChannelData(channel);
        return [...samples.subarray(0, side), ...samples.subarray(samples.length - side)];
      });
      joins.push({ file, delay, frames: loop.length, expected: Math.round((bounds[1] - bounds[0]) * 44100), sides });
    }
  }
  return joins;
}

// Effects do not wait on the loops' bounds, which only music needs.
const withoutOgg = [
  { who: "a browser without Ogg Vorbis", claim: "", music: true },
  { who: "a browser that claims Ogg Vorbis and cannot decode it", claim: "probably", music: true },
  { who: "a browser without Ogg Vorbis, short of the loops' bounds", claim: "", blocked: "**/loops.json" },
];
for (const { who, claim, music, blocked } of withoutOgg) {
  test(`${who} plays ${music ? "the music and " : ""}the effects from MP3`, async (t) => {
    const phone = await openPhone(t, async (page) => {
      await page.addInitScript(refuseOgg, claim);
      if (blocked) await page.route(blocked, (route) => route.abort());
    });
    await createCharacter(phone);
    const started = await phone.page.evaluate(() => window.started);
    const effects = started.filter(({ looping }) => !looping);
    assert.ok(effects.length >= 2, JSON.stringify(started));
    if (music) assert.ok(started.some(({ looping, seconds }) => looping && seconds > 60), JSON.stringify(started));
    assert.ok(started.every(({ kind }) => kind !== "ogg"));
    if (blocked) return;
    assert.deepEqual([...phone.errors, ...phone.crashes], []);
    // The service worker keeps the kind of sound that the page plays.
    await until("the MP3s kept", async () => (await keptSounds(phone)).mp3 > 90);
    assert.equal((await keptSounds(phone)).ogg, 0);
  });
}

test("MP3 loops join cleanly", async (t) => {
  const phone = await openPhone(t, (page) => page.addInitScript(refuseOgg, ""));
  for (const { file, delay, frames, expected, sides } of await phone.page.evaluate(joinsOfLoops, 1105)) {
    assert.equal(frames, expected, file);
    // Around the join, the channels interleaved: the loop's end, then its start.
    const half = sides[0].length / 2;
    const around = Float32Array.from({ length: 2 * half * sides.length }, (_, i) => {
      const frame = (i / sides.length) | 0;
      return sides[i % sides.length][frame < half ? half + frame : frame - half];
    });
    const channels = sides.length;
    const join = half * channels;
    const seam = new Float32Array([...around.subarray(join), ...around.subarray(0, join)]);
    assert.ok(!clicksAtJoin(seam, channels), `${file} clicks at the join, with ${delay} frames of delay`);
    for (const side of frames > framesIn(60) ? [around.subarray(0, join), around.subarray(join)] : []) {
      assert.ok(loudnessOf(side, side.length) > -45, `${file} falls silent at the join, with ${delay} frames of delay`);
    }
  }
});

test("the game can be installed, and after one visit it plays without a network", async (t) => {
  const own = await serve(site, 0);
  t.after(() => own.close());
  // A private window cannot install a game. Its profile is removed once the browser has closed.
  const profile = mkdtempSync(join(tmpdir(), "orvane-profile-"));
  const installed = async () => {
    const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath, ...phoneSize });
    return context.pages()[0] ?? context.newPage();
  };
  const warnings = [];
  const listen = (page) => page.on("console", (message) => message.type() === "warning" && warnings.push(message.text()));
  const phone = await openPhone(t, listen, own.address().port, installed);
  t.after(() => rmSync(profile, { recursive: true, force: true }));
  const cdp = await phone.page.context().newCDPSession(phone.page);
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);

  await createCharacter(phone);
  await until("the sounds kept", async () => (await keptSounds(phone)).ogg > 90);
  own.closeAllConnections();
  own.close();
  await phone.page.reload();
  await continueGame(phone);
  assert.ok(await phone.shows("Day.1"));
  assert.deepEqual([...phone.crashes, ...warnings], []);
});


// Runs in the page: a browser that refuses to keep the page's storage, and counts the times it is asked. The page is
// shown in a tab, or as an app installed to be shown in the `display` mode; a tab that asks to be `fullscreen` at the
// first touch then matches the fullscreen mode, as it does in Firefox. The permission to keep the storage stands
// at `permission`, or as the browser has it.
function refusePersistence({ display, fullscreen, permission }) {
  window.askedToKeep = 0;
  navigator.storage.persist = async () => (window.askedToKeep++, false);
  if (fullscreen) addEventListener("pointerdown", () => document.documentElement.requestFullscreen(), { once: true });
  const { matchMedia } = window;
  window.matchMedia = (query) => {
    const shown = display ?? (document.fullscreenElement ? "fullscreen" : "browser");
    return query.startsWith("(display-mode:") ? { matches: query === `(display-mode: ${shown})` } : matchMedia(query);
  };
  const query = navigator.permissions.query.bind(navigator.permissions);
  navigator.permissions.query = (what) =>
    permission && what.name === "persistent-storage" ? Promise.resolve({ state: permission }) : query(what);
}

// Asking where the browser would ask the player puts a question over the game, and takes a fullscreen tab out of
// fullscreen.
const keeping = [
  { where: "in a tab", asked: 0 },
  { where: "in a tab that has the permission", permission: "granted", asked: 1 },
  { where: "in a fullscreen tab", fullscreen: true, asked: 0 },
  { where: "as an installed app", display: "standalone", asked: 1 },
  { where: "as an app installed to be fullscreen", display: "fullscreen", asked: 1 },
];
for (const { where, asked, ...page } of keeping) {
  const asks = asked ? "asks the browser to keep the saves once the player has a game" : "never asks to keep the saves";
  test(`${where}, the page ${asks}, and a refusal changes nothing`, async (t) => {
    const phone = await openPhone(t, (tab) => tab.addInitScript(refusePersistence, page));
    assert.equal(await phone.page.evaluate(() => window.askedToKeep), 0);
    await createCharacter(phone);
    await phone.press(200, 470); // talk
    assert.equal(await phone.page.evaluate(() => window.askedToKeep), asked);
    await phone.page.reload();
    await continueGame(phone);
    assert.ok(await phone.shows("Day.1"));
    assert.deepEqual([...phone.errors, ...phone.crashes], []);
  });
}

// A browser that cannot decode Ogg Vorbis, though it says it can, visits once and has its MP3s kept; then it starts
// without a network, its local storage `cleared` meanwhile or not, and taps NEW.
async function oggFailingThenOffline(t, cleared) {
  const own = await serve(site, 0);
  t.after(() => own.close());
  const context = await browser.newContext(phoneSize);
  t.after(() => context.close());
  const { port } = own.address();
  const start = () => openPhone(t, (page) => page.addInitScript(refuseOgg, "probably"), port, () => context.newPage());
  const first = await start();
  await createCharacter(first);
  await until("the MP3s kept", async () => (await keptSounds(first)).mp3 > 90);
  if (cleared) await first.page.evaluate(() => localStorage.clear());
  own.closeAllConnections();
  own.close();

  const later = await start();
  await later.press(200, 388);
  await until("a sound", () => later.page.evaluate(() => window.started.length > 0));
  // Without what it remembered, the page asks for the Ogg files first, and plays the MP3s that are kept.
  const asked = Object.keys(later.asked).filter((path) => path.endsWith(".ogg"));
  if (!cleared) assert.deepEqual(asked, []);
  assert.deepEqual(later.crashes, []);
}

test("after Ogg failed to decode at a visit, a start without a network plays the MP3s kept", async (t) => {
  for (const cleared of [false, true]) {
    await t.test(cleared ? "local storage cleared" : "as it was", (t) => oggFailingThenOffline(t, cleared));
  }
});

// Runs in the page: looks for a newer build on the server, and waits until it is kept or has failed to be. Says what
// became of it: "installed" while it waits for the older build's pages, "redundant" when it failed.
async function lookForUpdate() {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  const worker = registration.installing;
  if (!worker) return registration.waiting ? "installed" : "none";
  if (worker.state === "installing") {
    await new Promise((done) => worker.addEventListener("statechange", () => worker.state !== "installing" && done()));
  }
  return worker.state;
}

// Runs in the page: starts the game again at the moment that a newer build's worker has kept its files.
function startAsInstallEnds() {
  void navigator.serviceWorker.getRegistration().then((registration) => {
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed") location.href = "index.html?seed=1&again";
      });
    });
    registration.update().catch(() => {});
  });
}

// Runs in the page: the headers that the caches keep with the files whose names end with one of `names`.
async function keptHeaders(names) {
  const kept = [];
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      if (!names.some((file) => new URL(request.url).pathname.endsWith(file))) continue;
      const response = await cache.match(request);
      const [encoding, length] = ["content-encoding", "content-length"].map((name) => response.headers.get(name));
      kept.push({ url: request.url, encoding, length, bytes: (await response.arrayBuffer()).byteLength });
    }
  }
  return kept;
}

// The caches of the scope that hold the game's page, and how many files each holds.
const keptBuilds = (phone) =>
  phone.page.evaluate(async () => {
    const builds = [];
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const files = await cache.keys();
      if (files.some(({ url }) => /\/index\.html(\?|$)/.test(url))) builds.push(files.length);
    }
    return builds;
  });

const deleteCaches = (phone) =>
  phone.page.evaluate(async () => Promise.all((await caches.keys()).map((name) => caches.delete(name))));

// Two builds on a site whose root serves the first until `put(second)`, seen from a browser with a profile of its own
// that keeps what it is given, as a player's does. Each start is a window of its own on the title, which counts the
// sounds that start and those that fail.
async function siteOfTwoBuilds(t) {
  const builds = twoBuilds(t);
  const folders = { "/": builds.first.folder };
  const own = await serveFolders(folders, 0);
  t.after(() => own.close());
  const served = record(t, own);
  const profile = mkdtempSync(join(tmpdir(), "orvane-profile-"));
  const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath, ...phoneSize });
  t.after(async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  });
  const { port } = own.address();
  const start = async ({ open = () => context.newPage(), prepare = () => {} } = {}) => {
    const failed = [];
    const phone = await openPhone(
      t,
      async (page) => {
        page.on("requestfailed", (request) => failed.push(request.url()));
        page.on("response", (response) => response.ok() || failed.push(response.url()));
        await page.addInitScript(recordSounds);
        await prepare(page);
      },
      port,
      open,
    );
    phone.failedSounds = () => failed.filter((url) => url.includes("/sounds/"));
    phone.soundsStarted = () => phone.page.evaluate(() => window.soundsStarted);
    return phone;
  };
  const play = async (phone) => {
    await createCharacter(phone);
    await until("the sounds kept", async () => (await keptSounds(phone)).ogg === oggSounds);
  };
  // A start that goes on with the game, and hears it.
  const resumesWithSound = async (phone) => {
    await continueGame(phone);
    assert.ok(await phone.shows("Day.1"));
    assert.ok((await phone.soundsStarted()) > 0);
    assert.deepEqual([...phone.crashes, ...phone.failedSounds()], []);
  };
  // The second build put up, and kept by a start that plays the first.
  const update = async () => {
    put(builds.second);
    const phone = await start();
    assert.notEqual(await phone.page.evaluate(lookForUpdate), "redundant");
  };
  const closeAll = async () => Promise.all(context.pages().map((page) => page.close()));
  const offline = () => {
    own.closeAllConnections();
    own.close();
  };
  function put(build) {
    folders["/"] = build.folder;
  }
  return { ...builds, own, port, served, context, start, play, resumesWithSound, update, closeAll, offline, put };
}

// The site's files that a browser keeps on install: all but the sounds and the worker.
const buildFiles = readdirSync(site, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile() && !entry.parentPath.includes("sounds") && entry.name !== "service-worker.js")
  .map((entry) => join(entry.parentPath, entry.name));
const buildBytes = buildFiles.reduce((sum, file) => sum + statSync(file).size, 0);

// How the offline files hold up when the cache, the quota, the network or an update misbehave. A row is a name and
// what it does with a site of two builds.
const offlineCases = [
  {
    name: "the caches deleted while online: the title shows, the game plays, and then plays offline",
    run: async (t, game) => {
      const first = await game.start();
      await game.play(first);
      await deleteCaches(first);
      const again = await game.start();
      await game.resumesWithSound(again);
      // The worker fetches what went, and the next start without a network plays.
      await until("the files kept again", async () => (await keptBuilds(again))[0] >= buildFiles.length);
      await until("the sounds kept again", async () => (await keptSounds(again)).ogg === oggSounds);
      game.offline();
      await game.resumesWithSound(await game.start());
    },
  },
  {
    name: "a start made as a newer build's install ends: the title within 5 s",
    run: async (t, game) => {
      const running = await game.start();
      await game.play(running);
      // The first build's worker fetches a file for the page every 100 ms.
      await running.page.evaluate(() => setInterval(() => fetch("assets/sounds/18.mp3"), 100));
      const worker = hold(t, game.own, "/service-worker.js");
      game.put(game.second);
      const phone = await game.start();
      await phone.page.evaluate(startAsInstallEnds);
      await until("the newer worker asked for", () => worker.waiting.length > 0);
      worker.release();
      await phone.page.waitForURL(/again/, { waitUntil: "commit", timeout: 60_000 });
      await until("the title", () => phone.shows("NEW"));
      const waited = Date.now() - (await phone.page.evaluate(() => performance.timeOrigin));
      t.diagnostic(`the start showed the title after ${Math.round(waited)} ms`);
      assert.ok(waited < 5000, `the start showed the title after ${waited} ms`);
      assert.deepEqual([...running.crashes, ...phone.crashes], []);
    },
  },
  {
    name: "a quota just above the build: sounds play online",
    run: async (t, game) => {
      const quotaSize = buildBytes + 3.5e6;
      const open = async () => {
        const page = await game.context.newPage();
        const cdp = await game.context.newCDPSession(page);
        await cdp.send("Storage.overrideQuotaForOrigin", { origin: `http://127.0.0.1:${game.port}`, quotaSize });
        return page;
      };
      const first = await game.start({ open });
      await createCharacter(first);
      await first.page.evaluate(() => navigator.serviceWorker.ready);
      await game.closeAll();
      const again = await game.start({ open });
      await game.resumesWithSound(again);
    },
  },
  {
    name: "an update, then a start without a network: sounds start and none fails",
    run: async (t, game) => {
      await game.play(await game.start());
      await game.update();
      await game.closeAll();
      game.offline();
      const phone = await game.start();
      await game.resumesWithSound(phone);
    },
  },
  {
    name: "an update of one tune fetches under 3 MB",
    run: async (t, game) => {
      await game.play(await game.start());
      const since = game.served.sent.length;
      await game.update();
      const bytes = game.served.bytes(since);
      t.diagnostic(`the update fetched ${bytes} bytes`);
      assert.ok(bytes < 3e6, `the update fetched ${bytes} bytes`);
    },
  },
  {
    name: "an install whose fetch of one file fails once: the next install goes on from there",
    run: async (t, game) => {
      const failing = "/assets/pictures/card/0.webp";
      let failures = 0;
      intercept(t, game.own, (request, response, answer) =>
        request.url === failing && request.headers["cache-control"] === "no-cache" && !failures++
          ? response.writeHead(503).end()
          : answer(request, response),
      );
      const first = await game.start();
      const installing = async () =>
        first.page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration())?.installing);
      await until("the install failed", async () => failures > 0 && !(await installing()));
      const fetched = game.served.sent.filter((file) => file.keeping && file.status === 200);
      const kept = new Set(fetched.map((file) => file.path));
      const since = game.served.sent.length;
      const again = await game.start();
      await again.page.evaluate(() => navigator.serviceWorker.ready);
      const fetchedAgain = game.served.sent.slice(since).filter((file) => file.keeping && kept.has(file.path));
      assert.deepEqual(fetchedAgain.map(({ path }) => path), []);
    },
  },
  {
    name: "a rollback while a window plays, then every window closed: one build left",
    run: async (t, game) => {
      await (await game.start()).page.evaluate(() => navigator.serviceWorker.ready);
      for (const build of [game.second, game.first]) {
        game.put(build);
        await (await game.start()).page.evaluate(lookForUpdate);
      }
      await game.closeAll();
      for (let start = 0; start < 3; start++) {
        await (await game.start()).page.evaluate(() => navigator.serviceWorker.ready);
        await game.closeAll();
      }
      const last = await game.start();
      assert.equal((await keptBuilds(last)).length, 1);
    },
  },
  {
    name: "a host that compresses what it sends: the kept files' headers match their bodies",
    run: async (t, game) => {
      intercept(t, game.own, (request, response, answer) => {
        const { writeHead, end } = response;
        response.writeHead = (status, headers) =>
          writeHead.call(response, status, status === 200 ? { ...headers, "content-encoding": "gzip" } : headers);
        response.end = (body, ...rest) =>
          end.call(response, response.statusCode === 200 ? gzipSync(body) : body, ...rest);
        answer(request, response);
      });
      const phone = await game.start();
      await game.play(phone);
      const kept = await phone.page.evaluate(keptHeaders, ["index.html", "orvane.js", "m_setelment.ogg"]);
      assert.equal(kept.length, 3);
      for (const { url, encoding, length, bytes } of kept) {
        assert.equal(encoding, null, url);
        assert.ok(length === null || Number(length) === bytes, `${url}: ${length} bytes said, ${bytes} kept`);
      }
    },
  },
  {
    name: "a host that writes into the page it sends: the game plays offline after one visit",
    run: async (t, game) => {
      let visits = 0;
      intercept(t, game.own, (request, response, answer) => {
        const { end } = response;
        const page = new URL(request.url, "http://localhost").pathname === "/index.html";
        response.end = (body, ...rest) =>
          end.call(response, page && body ? `${body}<script>// visit ${++visits}</script>` : body, ...rest);
        answer(request, response);
      });
      await game.play(await game.start());
      await game.closeAll();
      game.offline();
      await game.resumesWithSound(await game.start());
    },
  },
];
for (const { name, run } of offlineCases) {
  test(`offline: ${name}`, async (t) => run(t, await siteOfTwoBuilds(t)));
}

// The installed browser version: its updates, its sounds and its saves, in Chromium at a phone's size.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { chromium } from "playwright-core";
import { clicksAtJoin, framesIn, loudnessOf } from "../../tools/bake/audio/samples.mjs";
import { serve, serveFolders } from "../../tools/serve.mjs";
import { changed, hold, lookForUpdate, oggSounds, servedHash, twoBuilds } from "../support/builds.mjs";
import { browser, chromiumPath, createCharacter, openPhone, phoneSize, site } from "../support/phone.mjs";
import { continueGame, keptSounds, untilKept, untilSoundsKept } from "../support/playing.mjs";
import { until } from "../support/waiting.mjs";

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
  await untilSoundsKept(running, oggSounds, "the first build's sounds kept");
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
    const cache = await caches.open((await caches.keys()).find((name) => name.startsWith("orvane http")));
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
    await untilKept(phone, "the MP3s kept", ({ mp3 }) => mp3 > 90);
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
  await untilKept(phone, "the sounds kept", ({ ogg }) => ogg > 90);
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
  await untilKept(first, "the MP3s kept", ({ mp3 }) => mp3 > 90);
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

// The browser version in headless Chromium, as a phone shows it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { after, before, test } from "node:test";
import { chromium } from "playwright-core";
import { clicksAtJoin, framesIn, loudnessOf } from "../../tools/bake/audio/samples.mjs";
import { serve } from "../../tools/serve.mjs";
import { keptCanvases, watchCanvases } from "../support/canvases.mjs";
import { build, until } from "../support/waiting.mjs";

const site = join(build, "web");
const chromiumPath = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
let server;
let browser;

before(async () => {
  server = await serve(site, 0);
  browser = await chromium.launch({ executablePath: chromiumPath });
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Runs in the page: keeps the texts that the canvas shows. The canvas keeps its picture and is painted anew in areas,
// each cut out with a rectangle in pixels, so a text stays until an area is painted where it stood.
function recordTexts() {
  const { fillText, rect, clip } = CanvasRenderingContext2D.prototype;
  const shown = new Map();
  let area = null;
  window.drawn = () => [...shown.values()].map((text) => text.text).sort();
  CanvasRenderingContext2D.prototype.rect = function (...box) {
    area = box;
    rect.apply(this, box);
  };
  CanvasRenderingContext2D.prototype.clip = function (...rule) {
    const [x, y, width, height] = area;
    for (const [key, text] of shown) {
      if (text.x >= x && text.x < x + width && text.y >= y && text.y < y + height) shown.delete(key);
    }
    clip.apply(this, rule);
  };
  CanvasRenderingContext2D.prototype.fillText = function (text, x, y, ...width) {
    const at = this.getTransform().transformPoint(new DOMPoint(x, y));
    shown.set(`${at.x},${at.y},${text}`, { text, x: at.x, y: at.y });
    fillText.call(this, text, x, y, ...width);
  };
}

const phoneSize = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// A page that is opened by `open(context)`, in a new context: by default one that keeps nothing, like a private window.
async function openPhone(t, prepare = () => {}, port = server.address().port, open = () => browser.newPage(phoneSize)) {
  const page = await open();
  t.after(() => page.context().close());
  const phone = { page, errors: [], crashes: [], bytes: 0, asked: {} };
  page.on("console", (message) => message.type() === "error" && phone.errors.push(message.text()));
  page.on("pageerror", (error) => phone.crashes.push(error.message));
  page.on("request", (request) => {
    const path = new URL(request.url()).pathname;
    phone.asked[path] = (phone.asked[path] ?? 0) + 1;
    phone.bytes += statSync(join(site, new URL(request.url()).pathname), { throwIfNoEntry: false })?.size ?? 0;
  });
  await page.addInitScript(recordTexts);
  await prepare(page);
  await page.goto(`http://127.0.0.1:${port}/index.html?seed=1`);

  phone.texts = () => page.evaluate(() => window.drawn());
  phone.shows = async (start) => (await phone.texts()).some((text) => text.startsWith(start));
  phone.tap = async (x, y) => {
    const box = await page.locator("canvas").boundingBox();
    await page.touchscreen.tap(box.x + (x * box.width) / 400, box.y + (y * box.height) / 600);
  };
  // Frames, not seconds: a slow machine must not turn one tap into two.
  phone.settle = () =>
    page.evaluate(async () => {
      for (let frame = 0; frame < 24; frame++) await new Promise(requestAnimationFrame);
    });
  phone.press = async (x, y) => {
    await phone.settle();
    await phone.tap(x, y);
    await phone.settle();
  };
  await until("the title", () => phone.shows("NEW"));
  return phone;
}

async function createCharacter(phone) {
  await phone.press(200, 388);
  await phone.press(340, 580);
  await phone.press(340, 580);
  await phone.press(47, 410);
  await phone.press(158, 460);
  assert.ok(await phone.shows(" *  Al  * "));
  await phone.press(340, 580);
  await phone.press(200, 528);
  assert.ok(await phone.shows("Day.1"));
}

test("a game begun by touch goes on at the same card after a reload", async (t) => {
  const phone = await openPhone(t);
  await phone.settle();
  assert.ok(phone.bytes < 1.5e6, `${phone.bytes} bytes before the first press`);
  assert.deepEqual(await phone.page.evaluate(() => [...document.querySelectorAll("canvas")].map((c) => c.width)), [780]);

  await createCharacter(phone);
  await phone.press(200, 470); // talk
  await phone.press(326, 550); // travel
  await phone.press(200, 375); // the first destination
  assert.ok(await phone.shows("Day.2"));
  const card = await phone.texts();

  await phone.page.reload();
  await until("CONTINUE", () => phone.shows("CONTINUE"));
  await phone.press(200, 448);
  assert.deepEqual(await phone.texts(), card);
  assert.deepEqual([...phone.errors, ...phone.crashes], []);
});

test("without storage, pictures, fonts or sounds the game still plays", async (t) => {
  const phone = await openPhone(t, async (page) => {
    await page.route("**/assets/**", (route) => route.abort());
    await page.addInitScript(() =>
      Object.defineProperty(window, "localStorage", {
        get() {
          throw new DOMException("blocked", "SecurityError");
        },
      }),
    );
  });
  const begun = Date.now();
  await createCharacter(phone);
  assert.deepEqual(phone.crashes, []);
  // A sound that failed is asked for again after five seconds, not at every press or frame.
  const tries = Object.entries(phone.asked).filter(([path]) => path.includes("/sounds/"));
  assert.ok(tries.length > 0);
  for (const [path, count] of tries) assert.ok(count <= 1 + (Date.now() - begun) / 5000, `${path} asked for ${count} times`);
});

// Runs in the page: a browser that cannot decode Ogg Vorbis, and a record of the sounds that start.
function refuseOgg() {
  HTMLMediaElement.prototype.canPlayType = (type) => (type.includes("ogg") ? "" : "maybe");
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

test("a browser without Ogg Vorbis plays the music and the effects from MP3, and loops it cleanly", async (t) => {
  const phone = await openPhone(t, (page) => page.addInitScript(refuseOgg));
  await createCharacter(phone);
  const started = await phone.page.evaluate(() => window.started);
  const music = started.filter(({ looping, seconds }) => looping && seconds > 60);
  const effects = started.filter(({ looping }) => !looping);
  assert.ok(music.length >= 1 && effects.length >= 2, JSON.stringify(started));
  assert.ok(started.every(({ kind }) => kind !== "ogg"));
  assert.deepEqual([...phone.errors, ...phone.crashes], []);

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
  const phone = await openPhone(t, () => {}, own.address().port, installed);
  t.after(() => rmSync(profile, { recursive: true, force: true }));
  const cdp = await phone.page.context().newCDPSession(phone.page);
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);

  await createCharacter(phone);
  await until("the sounds kept", () =>
    phone.page.evaluate(async () => {
      const kept = await (await caches.open((await caches.keys())[0])).keys();
      return kept.filter(({ url }) => url.endsWith(".ogg")).length > 90;
    }),
  );
  own.closeAllConnections();
  own.close();
  await phone.page.reload();
  await until("CONTINUE", () => phone.shows("CONTINUE"));
  await phone.press(200, 448);
  assert.ok(await phone.shows("Day.1"));
  assert.deepEqual(phone.crashes, []);
});

// Runs in the page: the page's copies of pictures, once made, make none.
function neverCopy() {
  Object.defineProperty(window, "copies", {
    set: (made) => (window.neverCopied = Object.assign(made, { get: () => null })),
    get: () => window.neverCopied,
  });
}

// Runs in the page: the canvas's pixels, as base64.
async function canvasPixels() {
  const canvas = document.querySelector("canvas");
  const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
  const read = new FileReader();
  const url = await new Promise((done) => {
    read.onload = () => done(read.result);
    read.readAsDataURL(new Blob([data]));
  });
  return url.slice(url.indexOf(",") + 1);
}

// Runs in the page: every frame is painted whole and without copies, as the kept picture must look.
function paintWhole() {
  Object.defineProperty(window, "page", {
    set: (made) => (window.wholePage = Object.defineProperty(made, "stale", { get: () => true, set: () => {} })),
    get: () => window.wholePage,
  });
}

// Runs in the page: a browser whose canvas memory is spent, so that a canvas made outside the document gets no context.
function refuseContexts() {
  const { getContext } = HTMLCanvasElement.prototype;
  HTMLCanvasElement.prototype.getContext = function (...kind) {
    return this.isConnected ? getContext.apply(this, kind) : null;
  };
}

// Runs in the page: the game's frames come only when `runFrames` asks for them, each a sixtieth of a second after the
// last, so that pages that loaded at different speeds, or that draw at different speeds, show the same frames.
function framesOnRequest() {
  let [waiting, frames] = [null, 0];
  window.requestAnimationFrame = (callback) => void (waiting = callback);
  window.runFrames = (count) => {
    for (let frame = 0; frame < count; frame++) {
      const callback = waiting;
      waiting = null;
      callback?.(((frames++ + 0.5) * 1000) / 60);
    }
  };
}

// The ready-made character at the Bunker's card, frame by frame.
async function cardFrameByFrame(t, ...scripts) {
  const page = await browser.newPage(phoneSize);
  t.after(() => page.context().close());
  const phone = { page, errors: [], crashes: [] };
  page.on("console", (message) => message.type() === "error" && phone.errors.push(message.text()));
  page.on("pageerror", (error) => phone.crashes.push(error.message));
  for (const script of [watchCanvases, framesOnRequest, ...scripts]) await page.addInitScript(script);
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?platform=test&seed=1`);
  // Every frame counts from the first: the title's flicker rolls the dice that later choose the card's picture.
  await until("the game's start", () => page.evaluate(() => Boolean(window.page?.context)));
  // A few frames at a time, with pauses for the pictures and fonts to come.
  const run = async (frames) => {
    for (let frame = 0; frame < frames; frame += 6) {
      await page.evaluate(() => window.runFrames(6));
      await sleep(20);
    }
  };
  await run(240);
  await page.keyboard.press("e");
  await run(180);
  await page.waitForLoadState("networkidle");
  await until("the pictures", () =>
    page.evaluate(() => [...gallery.entries.values()].every((entry) => entry.image || entry.failedAt < Infinity)),
  );
  await run(30);
  phone.pixels = async () => Buffer.from(await page.evaluate(canvasPixels), "base64");
  // The canvases made besides the page's own that still hold pixels, and how many pixels they hold.
  phone.kept = () => page.evaluate(keptCanvases);
  return phone;
}

// Moves the pages on by one frame, together.
const nextFrame = (...phones) => Promise.all(phones.map(({ page }) => page.evaluate(() => window.runFrames(1))));

// How many channels of two pictures differ, and by how much at most.
function differences(picture, other) {
  assert.equal(picture.length, other.length);
  let [count, most] = [0, 0];
  for (let i = 0; i < picture.length; i++) {
    const by = Math.abs(picture[i] - other[i]);
    count += by > 0;
    most = Math.max(most, by);
  }
  return { count, most };
}

test("a card drawn from copies of its large pictures looks as one drawn from the picture files", async (t) => {
  // The same frames in two pages; one is made to draw every picture anew.
  const [copied, drawn] = await Promise.all([cardFrameByFrame(t), cardFrameByFrame(t, neverCopy)]);
  assert.ok((await copied.kept()).canvases >= 3, JSON.stringify(await copied.kept()));
  assert.equal((await drawn.kept()).canvases, 0);
  for (let frame = 0; frame < 4; frame++) {
    // Blending a copy rounds once more than blending the picture: a little, everywhere, but never a place or a look.
    const { most } = differences(await copied.pixels(), await drawn.pixels());
    assert.ok(most <= 6, `frame ${frame}: a channel differs by ${most}`);
    await nextFrame(copied, drawn);
  }
});

test("a browser that has spent its canvas memory goes on playing, and shows what a whole repaint shows", async (t) => {
  const [short, whole] = await Promise.all([cardFrameByFrame(t, refuseContexts), cardFrameByFrame(t, neverCopy, paintWhole)]);
  assert.deepEqual([...short.crashes, ...short.errors], []);
  for (let frame = 0; frame < 4; frame++) {
    assert.deepEqual(differences(await short.pixels(), await whole.pixels()), { count: 0, most: 0 }, `frame ${frame}`);
    await nextFrame(short, whole);
  }
});

// Runs in the page: the next picture drawn fails, once.
function failOnce() {
  const { drawImage } = CanvasRenderingContext2D.prototype;
  CanvasRenderingContext2D.prototype.drawImage = function () {
    CanvasRenderingContext2D.prototype.drawImage = drawImage;
    window.failed = true;
    throw new Error("no memory for this picture");
  };
}

// Runs in the page: what a phone does to a canvas that it discards, or gives back: its pixels and state are gone.
function clearCanvases() {
  for (const canvas of [document.querySelector("canvas"), ...madeCanvases.map((made) => made.deref())]) {
    if (canvas) canvas.width = canvas.width;
  }
}

// Runs in the page: the page hidden, or shown again.
function setHidden(hidden) {
  Object.defineProperty(document, "hidden", { get: () => hidden, configurable: true });
  Object.defineProperty(document, "visibilityState", { get: () => (hidden ? "hidden" : "visible"), configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
}

test("after a failed frame, a lost canvas or a hidden page, the next frame shows what a whole repaint shows", async (t) => {
  const [kept, whole] = await Promise.all([cardFrameByFrame(t), cardFrameByFrame(t, neverCopy, paintWhole)]);
  const lose = {
    "a frame that fails": async () => {
      await kept.page.evaluate(failOnce);
      for (let frame = 0; frame < 20 && !(await kept.page.evaluate(() => window.failed)); frame++) await nextFrame(kept, whole);
      assert.ok(await kept.page.evaluate(() => window.failed));
    },
    "a canvas lost and restored": async () => {
      await kept.page.evaluate(clearCanvases);
      await kept.page.evaluate(() => {
        const canvas = document.querySelector("canvas");
        canvas.dispatchEvent(new Event("contextlost"));
        canvas.dispatchEvent(new Event("contextrestored"));
      });
    },
    "a page hidden and shown again": async () => {
      await kept.page.evaluate(setHidden, true);
      assert.deepEqual(await kept.kept(), { canvases: 0, pixels: 0 }, "copies kept while hidden");
      await kept.page.evaluate(clearCanvases);
      await kept.page.evaluate(setHidden, false);
    },
  };
  for (const [what, happens] of Object.entries(lose)) {
    // Long enough for the copies to be made again.
    for (let frame = 0; frame < 30; frame++) await nextFrame(kept, whole);
    assert.ok((await kept.kept()).canvases > 0, `${what}: no copies to lose`);
    await happens();
    await nextFrame(kept, whole);
    assert.deepEqual(differences(await kept.pixels(), await whole.pixels()), { count: 0, most: 0 }, what);
  }
  assert.deepEqual(kept.crashes, []);
  assert.equal(kept.errors.length, 1, kept.errors.join("\n"));
});

test("the copies and the tinted pictures share one budget", async (t) => {
  const phone = await cardFrameByFrame(t);
  const budget = await phone.page.evaluate(() => {
    const { width, height } = document.querySelector("canvas");
    return kept.screens * width * height;
  });
  // Twice the budget in tints of the largest picture that has come.
  await phone.page.evaluate((budget) => {
    const [file, { image }] = [...gallery.entries]
      .filter(([, entry]) => entry.image)
      .sort(([, a], [, b]) => b.image.width * b.image.height - a.image.width * a.image.height)[0];
    for (let tint = 1; tint * image.width * image.height < 2 * budget; tint++) gallery.get(file, tint);
  }, budget);
  for (let frame = 0; frame < 2; frame++) {
    const { pixels } = await phone.kept();
    assert.ok(pixels <= budget, `frame ${frame}: ${pixels} pixels kept, for a budget of ${budget}`);
    await nextFrame(phone);
  }
});

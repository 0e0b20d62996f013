// The browser version in headless Chromium, as a phone shows it.
import assert from "node:assert/strict";
import { setTimeout as sleep } from "node:timers/promises";
import { test } from "node:test";
import { rebuilt } from "../support/builds.mjs";
import { browser, createCharacter, openPhone, phoneSize, server, site } from "../support/phone.mjs";
import { keptCanvases, watchCanvases } from "../support/canvases.mjs";
import { continueGame, playable, recordTexts } from "../support/playing.mjs";
import { until } from "../support/waiting.mjs";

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
  await continueGame(phone);
  assert.deepEqual(await phone.texts(), card);
  assert.deepEqual([...phone.errors, ...phone.crashes], []);
});

test("without storage, pictures, fonts or sounds the game still plays", async (t) => {
  const phone = await openPhone(t, async (page) => {
    // The table of loops fails at once, and every sound a little later, as on a slow machine.
    await page.route("**/assets/**", async (route) => {
      if (!route.request().url().endsWith("loops.json")) await sleep(300);
      await route.abort();
    });
    await page.addInitScript(() =>
      Object.defineProperty(window, "localStorage", {
        get() {
          throw new DOMException("blocked", "SecurityError");
        },
      }),
    );
  });
  await createCharacter(phone);
  assert.deepEqual(phone.crashes, []);
  // A sound that failed, or the table of loops that all MP3 sounds share, is asked for again after five seconds, not
  // at every press or frame, nor by each sound that needs it.
  const tries = Object.entries(phone.asked).filter(([path]) => path.includes("/sounds/"));
  assert.ok(tries.length > 0);
  for (const [path, times] of tries)
    for (let i = 1; i < times.length; i++)
      assert.ok(times[i] - times[i - 1] > 4500, `${path} asked for again after ${times[i] - times[i - 1]} ms`);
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
  window.framesGoOn = () => waiting !== null;
  window.runFrames = (count) => {
    for (let frame = 0; frame < count; frame++) {
      const callback = waiting;
      waiting = null;
      callback?.(((frames++ + 0.5) * 1000) / 60);
    }
  };
}

// The ready-made character at the Bunker's card, frame by frame.
const cardFrameByFrame = (t, ...scripts) => cardFrameByFrameAt(t, "", ...scripts);

// The same, with more parameters in the page's address.
async function cardFrameByFrameAt(t, parameters, ...scripts) {
  const page = await browser.newPage(phoneSize);
  t.after(() => page.context().close());
  const phone = { page, errors: [], crashes: [] };
  page.on("console", (message) => message.type() === "error" && phone.errors.push(message.text()));
  page.on("pageerror", (error) => phone.crashes.push(error.message));
  for (const script of [watchCanvases, framesOnRequest, ...scripts]) await page.addInitScript(script);
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?platform=test&seed=1${parameters}`);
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
  phone.run = run;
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

// Runs in the page: from now on every picture drawn fails, in one of two ways in turn.
function failPainting() {
  let turn = 0;
  CanvasRenderingContext2D.prototype.drawImage = function () {
    throw new Error(turn++ % 2 ? "a picture too large to draw" : "no memory for this picture");
  };
}

// Runs in the page: counts what is written to local storage.
function countWrites() {
  const { setItem } = Storage.prototype;
  window.writes = 0;
  Storage.prototype.setItem = function (...entry) {
    window.writes++;
    return setItem.apply(this, entry);
  };
}

test("a frame that fails for good stops the game with a message, and saves nothing after it", async (t) => {
  // The game's step fails after its 480th frame, some way into the card.
  const cases = {
    "painting fails for four seconds": {
      fail: (phone) => phone.page.evaluate(failPainting),
      said: ["no memory for this picture", "a picture too large to draw"],
    },
    "a C++ exception in the game's step": { parameters: "&fail=throw&fail_at=480", said: ["the test asked this frame to fail"] },
    "an abort in the game's step": { parameters: "&fail=abort&fail_at=480", said: ["Aborted"] },
    "a trap in the game's step": { parameters: "&fail=trap&fail_at=480", said: ["unreachable"] },
  };
  for (const [what, { parameters = "", fail = () => {}, said }] of Object.entries(cases)) {
    await t.test(what, async (t) => {
      const phone = await cardFrameByFrameAt(t, parameters, countWrites);
      await fail(phone);
      await phone.run(240);
      const tap = async (x, y) => {
        const box = await phone.page.locator("canvas").boundingBox();
        await phone.page.touchscreen.tap(box.x + (x * box.width) / 400, box.y + (y * box.height) / 600);
        await phone.run(30);
      };
      const writes = await phone.page.evaluate(() => window.writes);
      // Talk, travel and the first destination: the next day is saved, if the game goes on.
      for (const [x, y] of [[200, 470], [326, 550], [200, 375]]) await tap(x, y);
      assert.equal(await phone.page.evaluate(() => window.writes), writes, `${what}: written after the failure`);
      const written = await phone.page.evaluate(() => _browser_write_file(page.toHeap("late.ini"), page.toHeap("late"), 4));
      assert.equal(written, false, `${what}: a write is taken after the failure`);
      assert.equal(await phone.page.evaluate(() => window.framesGoOn()), false, `${what}: the frames go on`);
      const shown = await phone.page.evaluate(() => document.body.innerText);
      assert.match(shown, /reload/i, `${what}: no message`);
      for (const message of said) assert.ok(phone.errors.some((line) => line.includes(message)), `${what}: ${phone.errors}`);
      assert.deepEqual(phone.crashes, [], what);
    });
  }
});

test("every start ends on the title or on the message, and one that fails changes no save", async (t) => {
  const { program, wasm, to } = rebuilt(site);
  const answer = (body, contentType) => (route) => route.fulfill({ body, contentType });
  const cases = {
    "the program not fetched": { routes: { "orvane.js": (route) => route.fulfill({ status: 404 }) }, said: /orvane\.js/ },
    "the wasm not fetched, without a network": {
      routes: { "orvane.wasm": (route) => route.abort("internetdisconnected") },
      said: /Failed to fetch/,
    },
    "a wasm that does not compile": { routes: { "orvane.wasm": answer("no program", "application/wasm") }, said: /CompileError/ },
    "the wasm of another build": { routes: { "orvane.wasm": answer(wasm, "application/wasm") }, said: new RegExp(`LinkError.*"${to}"`) },
    "an abort before the first frame": { parameters: "&platform=test&fail=abort&fail_at=0", said: /Aborted/ },
    "the program and the wasm of another build": {
      routes: { "orvane.js": answer(program, "text/javascript"), "orvane.wasm": answer(wasm, "application/wasm") },
    },
    // A message shown while the wasm is on its way would be wrong, whatever the network's speed.
    "a wasm that is slow to come": { routes: { "orvane.wasm": (route) => sleep(5000).then(() => route.continue()) } },
  };
  const save = { "orvane/save_character_new_system.ini": "a save that no start may change" };
  for (const [what, { routes = {}, parameters = "", said }] of Object.entries(cases)) {
    await t.test(what, async (t) => {
      const page = await browser.newPage(phoneSize);
      t.after(() => page.context().close());
      const origin = `http://127.0.0.1:${server.address().port}`;
      await page.goto(`${origin}/CREDITS.md`);
      await page.evaluate((save) => Object.assign(localStorage, save), save);
      const phone = playable({ page, errors: [], crashes: [] });
      page.on("console", (message) => message.type() === "error" && phone.errors.push(message.text()));
      page.on("pageerror", (error) => phone.crashes.push(error.message));
      for (const script of [recordTexts, countWrites]) await page.addInitScript(script);
      for (const [file, route] of Object.entries(routes)) await page.route(`**/${file}`, route);
      await page.goto(`${origin}/index.html?seed=1${parameters}`);
      const message = page.locator("#stopped");
      await until("the title or the message", async () => (await phone.shows("NEW")) || (await message.isVisible()));
      const failures = phone.errors.filter((line) => line.startsWith("The game failed"));
      if (!said) {
        assert.ok(await message.isHidden(), `${what}: the message over the title`);
        assert.deepEqual([...failures, ...phone.crashes], [], what);
        return;
      }
      assert.ok(await page.locator("canvas").isVisible(), `${what}: the canvas gone`);
      assert.equal(failures.length, 1, `${what}: ${phone.errors.join("\n")}`);
      assert.match(failures[0], said, what);
      assert.deepEqual(phone.crashes, [], what);
      // Whatever the failure left to come has had its moment.
      await sleep(1000);
      assert.equal(await page.evaluate(() => window.writes), 0, `${what}: written to local storage`);
      assert.deepEqual(await page.evaluate(() => ({ ...localStorage })), save, what);
    });
  }
});

test("the idle title stops making copies of pictures after its first changes, at three pixels a point", async (t) => {
  const open = () => browser.newPage({ ...phoneSize, deviceScaleFactor: 3 });
  const phone = await openPhone(t, (page) => page.addInitScript(watchCanvases), undefined, open);
  const made = () => phone.page.evaluate(() => window.madeCanvases.length);
  // The title changes every one to three seconds, as its flicker turns another way.
  await sleep(6000);
  const first = await made();
  assert.ok(first > 0, "no copies made");
  await sleep(10000);
  assert.equal(await made(), first, "copies made again");
});

// Runs in the page: a browser whose sound starts `startsAfter` ms after it was asked to, or never (null), as with no
// device to play on. Counts the effects started.
function slowDevice(startsAfter) {
  const Context = window.AudioContext;
  window.effectsStarted = 0;
  window.AudioContext = class extends Context {
    constructor(...options) {
      super(...options);
      super.suspend();
      if (startsAfter !== null) setTimeout(() => super.resume(), startsAfter);
    }
    resume() {
      return Promise.resolve();
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...when) {
    if (!this.loop) window.effectsStarted++;
    return start.apply(this, when);
  };
}

test("effects asked for while sound cannot start do not pile up, and one asked for as it starts is heard", async (t) => {
  for (const [device, startsAfter] of [["never starts", null], ["starts after 300 ms", 300]]) {
    await t.test(device, async (t) => {
      const phone = await openPhone(t, (page) => page.addInitScript(slowDevice, startsAfter));
      // The first press opens the sound, and asks at once for an effect.
      await phone.tap(10, 10);
      const [first, voices] = await phone.page.evaluate(async () => {
        const play = () => {
          const name = page.toHeap("sounds/s_select.ogg");
          _browser_play_sound(name, 1, false, true);
          _free(name);
        };
        const wait = (time) => new Promise((done) => setTimeout(done, time));
        play();
        await wait(200);
        const first = window.effectsStarted;
        for (let effect = 0; effect < 50; effect++) play(), await wait(20);
        await wait(1500);
        return [first, speakers.voices.filter((voice) => !voice.looping).length];
      });
      assert.ok(first > 0, "the first effect was dropped");
      assert.equal(voices, 0, "effects kept");
    });
  }
});

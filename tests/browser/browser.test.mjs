// The browser version in headless Chromium, as a phone shows it.
import assert from "node:assert/strict";
import { setTimeout as sleep } from "node:timers/promises";
import { test } from "node:test";
import { browser, createCharacter, openPhone, phoneSize, server } from "../support/phone.mjs";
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

test("a card drawn from copies of its large pictures looks as one drawn from the picture files", async (t) => {
  // The same frames in two pages, on a clock that moves only when told; one page is made to draw every picture anew.
  const frames = async (fromFiles) => {
    const page = await browser.newPage(phoneSize);
    t.after(() => page.context().close());
    if (fromFiles) await page.addInitScript(neverCopy);
    await page.clock.install({ time: 0 });
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html?platform=test&seed=1`);
    await page.clock.pauseAt(1000);
    const run = async (milliseconds) => {
      for (let step = 0; step < milliseconds; step += 100) {
        await page.clock.runFor(100);
        await sleep(20);
      }
    };
    await run(4000);
    await page.keyboard.press("e");
    await run(3000);
    await page.waitForLoadState("networkidle");
    await run(500);
    const pictures = [];
    for (let frame = 0; frame < 4; frame++) {
      pictures.push(Buffer.from(await page.evaluate(canvasPixels), "base64"));
      await page.clock.runFor(17);
    }
    return { pictures, copies: await page.evaluate(() => copies.kept.size) };
  };
  const [copied, drawn] = await Promise.all([frames(false), frames(true)]);
  assert.ok(copied.copies >= 3, `${copied.copies} copies`);
  assert.equal(drawn.copies, 0);
  for (const [frame, picture] of copied.pictures.entries()) {
    const other = drawn.pictures[frame];
    assert.equal(picture.length, other.length);
    // Blending a copy rounds once more than blending the picture: a little, everywhere, but never a place or a look.
    let most = 0;
    for (let i = 0; i < picture.length; i++) most = Math.max(most, Math.abs(picture[i] - other[i]));
    assert.ok(most <= 6, `frame ${frame}: a channel differs by ${most}`);
  }
});

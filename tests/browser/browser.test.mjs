// The browser version in headless Chromium, as a phone shows it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { statSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { chromium } from "playwright-core";
import { serve } from "../../tools/serve.mjs";
import { build, until } from "../support/waiting.mjs";

const site = join(build, "web");
let server;
let browser;

before(async () => {
  server = await serve(site, 0);
  const executablePath = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  browser = await chromium.launch({ executablePath });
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

async function openPhone(t, prepare = () => {}) {
  const page = await browser.newPage({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  t.after(() => page.close());
  const phone = { page, errors: [], crashes: [], bytes: 0 };
  page.on("console", (message) => message.type() === "error" && phone.errors.push(message.text()));
  page.on("pageerror", (error) => phone.crashes.push(error.message));
  page.on("request", (request) => {
    phone.bytes += statSync(join(site, new URL(request.url()).pathname), { throwIfNoEntry: false })?.size ?? 0;
  });
  await page.addInitScript(recordTexts);
  await prepare(page);
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?seed=1`);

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
  await createCharacter(phone);
  assert.deepEqual(phone.crashes, []);
});

// The browser version in headless Chromium, as a phone shows it: the site served on localhost, and pages that open
// on its title. A test file that imports this gets `browser` and `server` for all of its tests.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { statSync } from "node:fs";
import { join } from "node:path";
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { serve } from "../../tools/serve.mjs";
import { build, until } from "./waiting.mjs";

export const site = join(build, "web");
export const chromiumPath =
  process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
export let server;
export let browser;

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

export const phoneSize = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// A page that is opened by `open(context)`, in a new context: by default one that keeps nothing, like a private window.
// It shows the game in `folder` of the site on `port`.
export async function openPhone(
  t,
  prepare = () => {},
  port = server.address().port,
  open = () => browser.newPage(phoneSize),
  folder = "/",
) {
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
  await page.goto(`http://127.0.0.1:${port}${folder}index.html?seed=1`);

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

export async function createCharacter(phone) {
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

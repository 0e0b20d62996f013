// What a page of the browser version offers a test in any engine: the texts on its canvas, touches at the game's own
// coordinates, and a first game.
import assert from "node:assert/strict";
import { setTimeout as sleep } from "node:timers/promises";
import { until } from "./waiting.mjs";

// Runs in the page: keeps the texts that the canvas shows. The canvas keeps its picture and is painted anew in areas,
// each cut out with a rectangle in pixels, so a text stays until an area is painted where it stood.
export function recordTexts() {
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

// Runs in the page: counts the sounds that start.
export function recordSounds() {
  const { start } = AudioBufferSourceNode.prototype;
  window.soundsStarted = 0;
  AudioBufferSourceNode.prototype.start = function (...when) {
    window.soundsStarted++;
    start.apply(this, when);
  };
}

/** Gives `phone`, which holds a Playwright or Puppeteer `page` whose canvas shows the game, the means to play it. */
export function playable(phone) {
  const { page } = phone;
  phone.texts = () => page.evaluate(() => window.drawn());
  phone.shows = async (start) => (await phone.texts()).some((text) => text.startsWith(start));
  phone.tap = async (x, y) => {
    const box = await page.evaluate(() => document.querySelector("canvas").getBoundingClientRect().toJSON());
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
  return phone;
}

// The first character of a seed is named Al; `named` null takes whichever name the rolls give.
export async function createCharacter(phone, named = " *  Al  * ") {
  await phone.press(200, 388);
  await phone.press(340, 580);
  await phone.press(340, 580);
  await phone.press(47, 410);
  await phone.press(158, 460);
  if (named) assert.ok(await phone.shows(named), (await phone.texts()).join("|"));
  await phone.press(340, 580);
  await phone.press(200, 528);
  assert.ok(await phone.shows("Day.1"));
}

// Whether the page of `phone` is served by a service worker, and a wait until it is.
export const controlled = (phone) => phone.page.evaluate(() => Boolean(navigator.serviceWorker.controller));
export const servedByWorker = (phone) => until("the page served by its worker", () => controlled(phone));
// Counts, in the page of `phone`, the workers that take it over from now on, as `takeovers(phone)` says: a page whose
// worker is taken from it, as a clearing of the site's data does, is left without a controller, which is no takeover.
export const countTakeovers = (phone) =>
  phone.page.evaluate(() => {
    window.takeovers = 0;
    navigator.serviceWorker.addEventListener("controllerchange", () => navigator.serviceWorker.controller && window.takeovers++);
  });
export const takeovers = (phone) => phone.page.evaluate(() => window.takeovers);

// From the title of a page that holds a game, on to the game.
export async function continueGame(phone) {
  await until("CONTINUE", () => phone.shows("CONTINUE"));
  await phone.press(200, 448);
}

// How many sounds of each kind the caches hold, and how many files in all.
const keptCounts = (phone) =>
  phone.page.evaluate(async () => {
    const kept = { ogg: 0, mp3: 0, files: 0 };
    for (const key of await caches.keys()) {
      for (const { url } of await (await caches.open(key)).keys()) {
        const kind = /\/sounds\/[^?]*\.(ogg|mp3)(\?|$)/.exec(url)?.[1];
        if (kind) kept[kind]++;
        kept.files++;
      }
    }
    return kept;
  });
// How many sounds of each kind the caches hold.
export const keptSounds = async (phone) => {
  const { ogg, mp3 } = await keptCounts(phone);
  return { ogg, mp3 };
};
/**
 * Waits until `done(kept)` holds, `kept` being what the caches hold as keptCounts says. A worker keeps the sounds after
 * the rest of the build, which on a slow or busy machine may take longer than any fixed wait: this gives up only once
 * no file at all has been kept for a minute, which is the worker having stopped keeping.
 */
export async function untilKept(phone, what, done) {
  let files = -1;
  let since = Date.now();
  for (;;) {
    const kept = await keptCounts(phone);
    if (await done(kept)) return;
    if (kept.files !== files) [files, since] = [kept.files, Date.now()];
    assert.ok(Date.now() - since < 60000, `gave up waiting for ${what}: ${JSON.stringify(kept)}, none more for 60 s`);
    await sleep(400);
  }
}
// Waits until the caches hold all `count` Ogg sounds of the build.
export const untilSoundsKept = (phone, count, what = "the sounds kept") =>
  untilKept(phone, what, ({ ogg }) => ogg === count);

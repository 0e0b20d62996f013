// The browser version in headless Chromium at a phone's size, left alone on the title and on a card:
//   node bench/browser.mjs BUILD_DIR
// Prints the main thread's busy share, the animation frames a second, and what the canvases that the page makes
// for itself (copies of pictures, tinted pictures) hold at the end; the pictures land in BUILD_DIR.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { chromium } from "playwright-core";
import { keptCanvases, watchCanvases } from "../tests/support/canvases.mjs";
import { serve } from "../tools/serve.mjs";

const build = process.argv[2] ?? "build";
const seconds = 5;
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Runs in the page: counts animation frames, the callbacks in which the game paints.
function countFrames() {
  window.animationFrames = 0;
  const tick = () => {
    window.animationFrames++;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  window.plainFillText = CanvasRenderingContext2D.prototype.fillText;
}

/** Waits until the page writes a text that begins with `start`; the texts are watched only meanwhile. */
async function waitForText(page, start) {
  await page.evaluate(() => {
    const fillText = window.plainFillText;
    window.written = new Set();
    CanvasRenderingContext2D.prototype.fillText = function (text, ...place) {
      window.written.add(text);
      fillText.call(this, text, ...place);
    };
  });
  const deadline = Date.now() + 60_000;
  while (!(await page.evaluate((start) => [...window.written].some((text) => text.startsWith(start)), start))) {
    assert.ok(Date.now() < deadline, `the page never wrote "${start}"`);
    await sleep(200);
  }
  await page.evaluate(() => (CanvasRenderingContext2D.prototype.fillText = window.plainFillText));
}

/** The main thread's busy share and the animation frames a second over the next few seconds, and the canvases kept. */
async function measure(page, cdp) {
  const metrics = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const frames = () => page.evaluate(() => window.animationFrames);
  const [before, framesBefore] = [await metrics(), await frames()];
  await sleep(1000 * seconds);
  const [after, framesAfter] = [await metrics(), await frames()];
  const wall = after.Timestamp - before.Timestamp;
  const { canvases, pixels } = await page.evaluate(keptCanvases);
  return { busy: (after.TaskDuration - before.TaskDuration) / wall, rate: (framesAfter - framesBefore) / wall, canvases, bytes: 4 * pixels };
}

const server = await serve(join(build, "web"), 0);
const executablePath = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const browser = await chromium.launch({ executablePath });
const page = await browser.newPage(phone);
const cdp = await page.context().newCDPSession(page);
await cdp.send("Performance.enable");
await page.addInitScript(countFrames);
await page.addInitScript(watchCanvases);
// "test" starts a ready-made character on E, here on the card of the Bunker.
await page.goto(`http://127.0.0.1:${server.address().port}/index.html?platform=test&seed=1`);

const results = [];
await waitForText(page, "NEW");
await sleep(1000);
results.push(["title", await measure(page, cdp)]);
await page.screenshot({ path: join(build, "bench-browser-title.png") });
await page.keyboard.press("e");
await waitForText(page, "Day.1");
await sleep(1000);
results.push(["card", await measure(page, cdp)]);
await page.screenshot({ path: join(build, "bench-browser-card.png") });

console.log(`over ${seconds} s, left alone, at 390 x 844 and 3 pixels a point`);
console.log(`${"".padEnd(8)} main thread busy   animation frames a second   canvases kept, MB`);
for (const [name, { busy, rate, canvases, bytes }] of results) {
  const kept = `${canvases}, ${(bytes / 1e6).toFixed(1)}`;
  console.log(`${name.padEnd(8)} ${busy.toFixed(2).padStart(17)}   ${rate.toFixed(0).padStart(25)}   ${kept.padStart(17)}`);
}
await browser.close();
server.close();

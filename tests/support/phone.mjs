// The browser version in headless Chromium, as a phone shows it: the site served on localhost, and pages that open
// on its title. A test file that imports this gets `browser` and `server` for all of its tests.
import { execFileSync } from "node:child_process";
import { statSync } from "node:fs";
import { join } from "node:path";
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { serve } from "../../tools/serve.mjs";
import { playable, recordTexts } from "./playing.mjs";
import { build, until } from "./waiting.mjs";

export { createCharacter } from "./playing.mjs";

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
    (phone.asked[path] ??= []).push(Date.now());
    phone.bytes += statSync(join(site, new URL(request.url()).pathname), { throwIfNoEntry: false })?.size ?? 0;
  });
  await page.addInitScript(recordTexts);
  await prepare(page);
  await page.goto(`http://127.0.0.1:${port}${folder}index.html?seed=1`);

  playable(phone);
  await until("the title", () => phone.shows("NEW"));
  return phone;
}

// The browser version in headless Firefox ESR at a phone's size, played by touch: the counterpart of phone.mjs. A test
// file that imports this gets `firefox` for all of its tests; where Firefox ESR is not installed, `withoutFirefox`
// says so, for the tests to skip.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";
import { playable, recordTexts } from "./playing.mjs";
import { build, closeBrowser, until } from "./waiting.mjs";

export const site = join(build, "web");
const firefoxPath =
  process.env.FIREFOX ?? execFileSync("sh", ["-c", "command -v firefox-esr || true"], { encoding: "utf8" }).trim();
export const withoutFirefox = firefoxPath ? false : "firefox-esr is not installed: scripts/test installs it on Debian";
export let firefox;

/** A Firefox ESR of its own, with `prefs` set, in a new profile or the one in `profile`: the test closes it. */
export async function launchFirefox(t, prefs = {}, profile = undefined) {
  const options = { browser: "firefox", executablePath: firefoxPath, headless: true, extraPrefsFirefox: prefs, userDataDir: profile };
  const browser = await puppeteer.launch(options);
  t?.after(() => closeBrowser(browser));
  return browser;
}

/**
 * Quits `browser` as a player's closing its last window does, and waits for it to exit by itself: Puppeteer's own close
 * kills the process as soon as Firefox has been told to quit, before it has written down what it must.
 */
export async function quitFirefox(browser) {
  const process = browser.process();
  let gone = process.exitCode !== null || process.signalCode !== null;
  process.once("exit", () => (gone = true));
  await browser.connection.send("browser.close", {}).catch(() => {});
  await until("Firefox to quit", () => gone);
  await closeBrowser(browser);
}

// The storage that Firefox gives all sites together, in KiB, as on a small phone: one site then has 12 MiB.
export const smallStorage = { "dom.quotaManager.temporaryStorage.fixedLimit": 61440 };

before(async () => {
  if (firefoxPath) firefox = await launchFirefox();
});
after(() => firefox?.close());

const phoneView = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

/**
 * A page at `address` on localhost's `port`, in `context` (by default a new one that the test closes), after
 * `prepare(page)`. It shows the title unless `title` is false.
 */
export async function openFox(t, port, { address = "/index.html?seed=1", prepare = () => {}, context, title = true } = {}) {
  if (!context) {
    context = await firefox.createBrowserContext();
    t.after(() => context.close());
  }
  const page = await context.newPage();
  await page.setViewport(phoneView);
  const fox = { page, errors: [], warnings: [], crashes: [] };
  page.on("console", (message) => {
    if (message.type() === "error") fox.errors.push(message.text());
    if (message.type() === "warn") fox.warnings.push(message.text());
  });
  page.on("pageerror", (error) => fox.crashes.push(error.message));
  await page.evaluateOnNewDocument(recordTexts);
  await prepare(page);
  await page.goto(`http://localhost:${port}${address}`);
  playable(fox);
  if (title) await until("the title", () => fox.shows("NEW"));
  return fox;
}

// For the tests that run the real program in real time, on a machine of any speed.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

export const build = process.env.ORVANE_BUILD;
assert.ok(build, "ORVANE_BUILD must name the build folder");

/**
 * Waits until `done()` holds, for `seconds` at most. `nudge` runs between looks: a press that came while input was
 * locked is simply lost.
 */
export async function until(what, done, nudge = () => {}, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  while (!(await done())) {
    assert.ok(Date.now() < deadline, `gave up waiting for ${what}`);
    await nudge();
    await sleep(400);
  }
}

// Whether any process of `browser`'s own is still running. The browser was started in a process group of its own,
// which its other processes share.
function running(browser) {
  const child = browser.process();
  const main = child.exitCode === null && child.signalCode === null;
  try {
    return process.kill(-child.pid, 0) || main;
  } catch {
    return main;
  }
}

/**
 * Kills `browser` as a power cut, a crash or a phone ending an app does: SIGKILL to the browser and every process of
 * its own, with no word to it first, and waits for them to be gone.
 */
export async function killBrowser(browser) {
  if (running(browser)) process.kill(-browser.process().pid, "SIGKILL");
  await until("the browser and its processes gone", () => !running(browser));
  await browser.close().catch(() => {});
}

/**
 * Closes `browser` and waits until every process of its own is gone: a browser's close answers once its first process
 * has ended, and Firefox's others go on writing in the profile a while after. One still there after 10 s is killed.
 */
export async function closeBrowser(browser) {
  await browser.close().catch(() => {});
  const deadline = Date.now() + 10_000;
  while (running(browser) && Date.now() < deadline) await sleep(100);
  if (running(browser)) await killBrowser(browser);
}

/** A folder that is removed when the test `t` ends, once `before` has ended (a browser that writes in it closed). */
export function scratchFolder(t, before = () => {}) {
  const folder = mkdtempSync(join(tmpdir(), "orvane-"));
  t.after(async () => {
    await before();
    rmSync(folder, { recursive: true, force: true });
  });
  return folder;
}

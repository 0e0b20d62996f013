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

/** A folder that is removed when the test `t` ends. */
export function scratchFolder(t) {
  const folder = mkdtempSync(join(tmpdir(), "orvane-"));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// Start-up time and peak memory of the game against a bare SDL window, under Xvfb:  node bench/window.mjs BUILD_DIR
import { spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { openDisplay } from "../tests/support/display.mjs";

const build = process.argv[2] ?? "build";
const folder = mkdtempSync(join(tmpdir(), "orvane-"));
// On this display the game's window is as large as the bare one, 600 x 900.
const display = await openDisplay(folder, 600, 1059);
const lit = () => display.pixels().subarray(4 * 600 * 380, 4 * 600 * 381).some((value, at) => at % 4 === 2 && value > 20);

async function measure(program, options, seconds) {
  while (lit()) await sleep(10);
  const start = performance.now();
  const running = spawn(join(build, program), options, { env: display.env, stdio: "inherit" });
  while (!lit()) await sleep(1);
  const appeared = performance.now() - start;
  await sleep(1000 * seconds);
  const peak = readFileSync(`/proc/${running.pid}/status`, "utf8").match(/VmHWM:\s*(\d+)/)[1] / 1024;
  running.kill("SIGKILL");
  await once(running, "exit");
  return { appeared, peak };
}

for (const [program, options, seconds] of [["bench-bare-window", [], 5], ["orvane", ["--save-dir", folder], 120]]) {
  const times = [];
  for (let run = 0; run < 9; run++) times.push((await measure(program, options, 0)).appeared);
  const { peak } = await measure(program, [...options, "--platform", "autotest"], seconds);
  console.log(`${program}: appears after ${times.sort((a, b) => a - b)[4].toFixed(0)} ms (median of 9), peaks at ${peak.toFixed(0)} MiB`);
}
spawnSync(join(build, "bench-long-game"), { env: display.env, stdio: "inherit" });
display.close();
rmSync(folder, { recursive: true });

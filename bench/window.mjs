// The game in a real window under Xvfb, against a bare SDL window:  node bench/window.mjs BUILD_DIR [start] [cpu] [x]
//   start: start-up time and peak memory, then an hour of frames painted as fast as they come
//   cpu:   the share of a core that each screen takes while nobody touches it; its pictures land in BUILD_DIR
//   x:     the title's requests to the X server, and its frames, through a display that delays them as remote X does
// Without a part, start and cpu.
import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import sharp from "sharp";
import { openDisplay } from "../tests/support/display.mjs";
import { delayingDisplay } from "./x_proxy.mjs";

const build = process.argv[2] ?? "build";
const parts = process.argv.length > 3 ? process.argv.slice(3) : ["start", "cpu"];
const folder = mkdtempSync(join(tmpdir(), "orvane-"));
// On this display the game's window is as large as the bare one, 600 x 900, and stands 79 rows down.
const [width, height, top] = [600, 1059, 79];
const display = await openDisplay(folder, width, height);
const lit = () => display.pixels().subarray(4 * 600 * 380, 4 * 600 * 381).some((value, at) => at % 4 === 2 && value > 20);
const xdotool = (...words) => execFileSync("xdotool", words.map(String), { env: display.env });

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

async function startAndMemory() {
  for (const [program, options, seconds] of [["bench-bare-window", [], 5], ["orvane", ["--save-dir", folder], 120]]) {
    const times = [];
    for (let run = 0; run < 9; run++) times.push((await measure(program, options, 0)).appeared);
    const { peak } = await measure(program, [...options, "--platform", "autotest"], seconds);
    console.log(`${program}: appears after ${times.sort((a, b) => a - b)[4].toFixed(0)} ms (median of 9), peaks at ${peak.toFixed(0)} MiB`);
  }
  spawnSync(join(build, "bench-long-game"), { env: display.env, stdio: "inherit" });
}

// The screens left alone, each reached from the title by keys; "test" starts a ready-made character on E.
const tester = ["--platform", "test"];
const screens = [
  { name: "title", options: [], keys: [] },
  { name: "card", options: [...tester, "--seed", "1"], keys: ["e"] },
  { name: "fight", options: [...tester, "--seed", "1"], keys: ["e", "r", "w"] },
  { name: "merchant", options: [...tester, "--seed", "2"], keys: ["e", "w"] },
];
const seconds = 5;
const ticks = Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }));

/** Seconds of a core that process `pid` and its threads have used so far. */
function cpuTime(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
  return (Number(fields[11]) + Number(fields[12])) / ticks; // utime and stime
}

/** The share of a core that each of `pids` takes over the next few seconds. */
async function shares(pids) {
  const start = [performance.now(), ...pids.map(cpuTime)];
  await sleep(1000 * seconds);
  const end = [performance.now(), ...pids.map(cpuTime)];
  const wall = (end[0] - start[0]) / 1000;
  return pids.map((pid, i) => (end[i + 1] - start[i + 1]) / wall);
}

// The display server shows the pictures: its share says whether work has only moved there.
const server = readdirSync("/proc")
  .filter((name) => /^\d+$/.test(name))
  .find((pid) => {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
      return stat.startsWith(`${pid} (Xvfb) `) && Number(stat.split(") ")[1].split(" ")[1]) === process.pid;
    } catch {
      return false; // gone meanwhile
    }
  });

/** The window's green channel, 600 x 900. */
function windowGreen() {
  const pixels = display.pixels();
  return Uint8Array.from({ length: 600 * 900 }, (_, at) => pixels[4 * (at + 600 * top) + 1]);
}

/** What orvane-drive shows after the same options and keys, as a test of whether the window shows it. */
async function drivenLooks(options, keys) {
  const file = join(folder, "expected.png");
  const commands = keys.map((key) => `frames 80\nkey ${key}\n`).join("");
  execFileSync(join(build, "orvane-drive"), options, { input: `${commands}frames 80\nshot ${file}\n` });
  const expected = await sharp(file).resize(600, 900).extractChannel("green").raw().toBuffer();
  return () => {
    const seen = windowGreen();
    let bright = 0;
    let shared = 0;
    for (let at = 0; at < expected.length; at++) {
      if (Math.max(expected[at], seen[at]) > 130) bright++;
      if (Math.max(expected[at], seen[at]) > 130 && Math.min(expected[at], seen[at]) > 60) shared++;
    }
    return bright > 1000 && shared > 0.8 * bright;
  };
}

async function waitFor(what, shows) {
  const deadline = Date.now() + 30_000;
  while (!shows()) {
    assert.ok(Date.now() < deadline, `the window never showed ${what}`);
    await sleep(200);
  }
}

async function savePicture(name) {
  const raw = { width, height, channels: 4 };
  const rgb = [[0, 0, 1], [0, 1, 0], [1, 0, 0]]; // Xvfb keeps blue first
  await sharp(Buffer.from(display.pixels()), { raw }).recomb(rgb).removeAlpha().png().toFile(join(build, `bench-window-${name}.png`));
}

/** Opens the game, presses the screen's keys one by one as each screen comes, and measures it left alone. */
async function visit({ name, options, keys }) {
  const gameOptions = ["--save-dir", mkdtempSync(join(folder, "saves-")), ...options];
  const game = spawn(join(build, "orvane"), gameOptions, { env: display.env, stdio: "inherit" });
  xdotool("mousemove", 300, top + 450); // without a window manager, keys go to the window under the pointer
  for (let step = 0; step <= keys.length; step++) {
    const showsStep = await drivenLooks(options, keys.slice(0, step));
    await waitFor(step === keys.length ? name : `the screen before ${keys[step]}`, showsStep);
    if (step === keys.length) break;
    await sleep(1500); // a screen ignores keys at first, and the title's E wakes after a second
    xdotool("key", keys[step]);
  }
  xdotool("mousemove", 0, height - 1); // off the window, where it lights no button
  await sleep(1000);
  const [share, serverShare] = await shares([game.pid, server]);
  await savePicture(name);
  assert.ok((await drivenLooks(options, keys))(), `${name} did not stay on the screen`);
  game.kill("SIGKILL");
  await once(game, "exit");
  return { share, serverShare };
}

async function bareShare() {
  const bare = spawn(join(build, "bench-bare-window"), { env: display.env, stdio: "inherit" });
  while (!lit()) await sleep(10);
  await sleep(1000);
  const [share, serverShare] = await shares([bare.pid, server]);
  bare.kill("SIGKILL");
  await once(bare, "exit");
  return { share, serverShare };
}

async function busyScreens() {
  const before = await bareShare();
  const visited = [];
  for (const screen of screens) visited.push({ name: screen.name, ...(await visit(screen)) });
  const after = await bareShare();
  const bare = (before.share + after.share) / 2;
  const line = (name, share, serverShare, ratio) =>
    console.log(`${name.padEnd(12)} ${share.toFixed(2).padStart(5)} ${serverShare.toFixed(2).padStart(7)}   ${ratio}`);
  console.log(`share of a core over ${seconds} s, left alone; "Xvfb" is the display server's share meanwhile`);
  console.log(`${"".padEnd(12)} ${"share".padStart(5)} ${"Xvfb".padStart(7)}   times the bare window`);
  line("bare, first", before.share, before.serverShare, "");
  for (const { name, share, serverShare } of visited) line(name, share, serverShare, (share / bare).toFixed(1));
  line("bare, last", after.share, after.serverShare, "");
}

/** The title left alone, through a display that delays every request by `delay` ms: requests and frames a second. */
async function titleOverSlowX(delay) {
  const slow = await delayingDisplay(display.env.DISPLAY, delay);
  const counter = join(folder, "frames");
  writeFileSync(counter, Buffer.alloc(8));
  const env = { ...display.env, DISPLAY: slow.display, LD_PRELOAD: join(build, "bench-frame-counter.so"), ORVANE_FRAME_COUNT: counter };
  const game = spawn(join(build, "orvane"), ["--save-dir", mkdtempSync(join(folder, "saves-"))], { env, stdio: "inherit" });
  xdotool("mousemove", 0, height - 1);
  await waitFor("the title", await drivenLooks([], []));
  await sleep(2000);
  const look = () => [slow.stats.requests, Number(readFileSync(counter).readBigUInt64LE(0)), performance.now()];
  const start = look();
  await sleep(1000 * seconds);
  const end = look();
  game.kill("SIGKILL");
  await once(game, "exit");
  slow.close();
  const wall = (end[2] - start[2]) / 1000;
  return { requests: (end[0] - start[0]) / wall, frames: (end[1] - start[1]) / wall };
}

async function overSlowX() {
  console.log(`the title left alone for ${seconds} s, through a display that delays every request to the X server`);
  console.log("delay   requests a second   frames a second");
  for (const delay of [0, 10, 20]) {
    const { requests, frames } = await titleOverSlowX(delay);
    console.log(`${String(delay).padStart(2)} ms   ${requests.toFixed(0).padStart(17)}   ${frames.toFixed(1).padStart(15)}`);
  }
}

if (parts.includes("start")) await startAndMemory();
if (parts.includes("cpu")) await busyScreens();
if (parts.includes("x")) await overSlowX();
display.close();
rmSync(folder, { recursive: true });

// The real program in a real window, under Xvfb, and as an installed package.
import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { copyFileSync, existsSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import sharp from "sharp";
import { setTimeout as sleep } from "node:timers/promises";
import { openDisplay } from "../support/display.mjs";
import { build, scratchFolder, until } from "../support/waiting.mjs";

const orvane = join(build, "orvane");

// Whether rows `top` to `bottom` of the window are those that orvane-drive draws after the given commands.
async function likeDriven(display, folder, commands, top, bottom) {
  const file = join(folder, "expected.png");
  execFileSync(join(build, "orvane-drive"), { input: `${commands}\nframes 20\nshot ${file}\n` });
  const expected = await sharp(file).resize(400, 600).extractChannel("green").raw().toBuffer();
  return () => {
    const pixels = display.pixels();
    let bright = 0;
    let shared = 0;
    for (let at = 400 * top; at < 400 * bottom; at++) {
      const [wanted, seen] = [expected[at], pixels[4 * at + 1]];
      if (Math.max(wanted, seen) > 130) bright++;
      if (Math.max(wanted, seen) > 130 && Math.min(wanted, seen) > 60) shared++;
    }
    return bright > 100 && shared > 0.7 * bright;
  };
}

async function visitCreditsAndExit(t, program) {
  const folder = scratchFolder(t);
  const display = await openDisplay(folder, 400, 600); // the window opens at one pixel a unit
  t.after(display.close);
  const showsTitle = await likeDriven(display, folder, "", 120, 400);
  const showsCredits = await likeDriven(display, folder, "open credits", 50, 130);

  const game = spawn(program, ["--save-dir", folder], { env: display.env, cwd: "/", stdio: "inherit" });
  t.after(() => game.kill("SIGKILL"));
  await until("the title", showsTitle);
  assert.ok(!showsCredits());
  await until("the credits", showsCredits, () => display.click(70, 585));
  await until("the title again", showsTitle, () => display.click(40, 585));
  await until("EXIT", () => game.exitCode !== null, () => display.click(200, 508));
  assert.equal(game.exitCode, 0);
}

test("the title, the credits and EXIT answer to clicks", (t) => visitCreditsAndExit(t, orvane));

// On a display larger than the window and without a window manager, SDL reports a fullscreen window that X never
// gives it, so that every frame is painted for another size than SDL's.
test("the fullscreen button, clicked again and again, leaves the game playing", async (t) => {
  const folder = scratchFolder(t);
  const display = await openDisplay(folder, 700, 1000);
  t.after(display.close);
  const game = spawn(orvane, ["--save-dir", folder], { env: display.env, cwd: "/", stdio: "inherit" });
  t.after(() => game.kill("SIGKILL"));
  let place;
  await until("the window", () => {
    const found = spawnSync("xdotool", ["search", "--name", "Orvane", "getwindowgeometry", "--shell"], { env: display.env, encoding: "utf8" });
    place = Object.fromEntries([...found.stdout.matchAll(/^(\w+)=(\d+)$/gm)].map(([, key, value]) => [key, Number(value)]));
    return place.WIDTH > 0;
  });
  const click = (x, y) => display.click(place.X + Math.round((x * place.WIDTH) / 400), place.Y + Math.round((y * place.HEIGHT) / 600));
  await sleep(3000); // the title takes presses after a moment
  for (let time = 0; time < 6; time++) {
    click(365, 35);
    await sleep(time % 2 ? 50 : 600);
    assert.equal(game.exitCode, null, `ended after ${time + 1} clicks`);
  }
  await until("EXIT", () => game.exitCode !== null, () => click(200, 508));
  assert.equal(game.exitCode, 0);
});

test("the package holds a game that runs by itself", async (t) => {
  const folder = scratchFolder(t);
  execFileSync("cpack", ["--config", join(build, "CPackConfig.cmake"), "-B", folder]);
  const deb = readdirSync(folder).find((name) => name.endsWith(".deb"));
  execFileSync("dpkg-deb", ["--extract", join(folder, deb), folder]);
  for (const file of ["applications/orvane.desktop", "icons/hicolor/256x256/apps/orvane.png", "doc/orvane/CREDITS.md"]) {
    assert.ok(existsSync(join(folder, "usr/share", file)), file);
  }
  await visitCreditsAndExit(t, join(folder, "usr/bin/orvane"));
});

test("bad surroundings end the program with a clear word", (t) => {
  const folder = scratchFolder(t);
  const alone = join(folder, "orvane");
  copyFileSync(orvane, alone);
  const cases = [
    [orvane, [], /^orvane: there is no display.*\n$/],
    [alone, [], /^orvane: the game's assets are missing.*\n$/],
    [orvane, ["--platform", "toaster"], /Usage/],
    [orvane, ["--cheat"], /Usage/],
  ];
  for (const [program, options, message] of cases) {
    const run = spawnSync(program, options, { env: { HOME: folder, XDG_RUNTIME_DIR: folder }, encoding: "utf8", timeout: 20_000 });
    assert.match(run.stderr, message);
    assert.ok(run.status > 0);
  }
});

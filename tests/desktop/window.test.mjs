// The real program in a real window, under Xvfb, and as an installed package.
import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { copyFileSync, existsSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import sharp from "sharp";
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

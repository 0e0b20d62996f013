// The real program in a real window, under Xvfb, and as an installed package.
import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { chmodSync, copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import sharp from "sharp";
import { setTimeout as sleep } from "node:timers/promises";
import { openDisplay } from "../support/display.mjs";
import { build, scratchFolder, until } from "../support/waiting.mjs";

const orvane = join(build, "orvane");

// Whether rows `top` to `bottom` of the window are those that orvane-drive draws after the given commands. The
// window fills `area` of the screen, at one pixel a unit at the top left unless told.
async function likeDriven(display, folder, commands, top, bottom, area = { X: 0, Y: 0, WIDTH: 400, HEIGHT: 600 }) {
  const file = join(folder, "expected.png");
  const { X, Y, WIDTH, HEIGHT } = area;
  execFileSync(join(build, "orvane-drive"), { input: `${commands}\nframes 20\nshot ${file}\n` });
  const expected = await sharp(file).resize(WIDTH, HEIGHT).extractChannel("green").raw().toBuffer();
  return () => {
    const pixels = display.pixels();
    let bright = 0;
    let shared = 0;
    for (let at = WIDTH * Math.round((top * HEIGHT) / 600); at < WIDTH * Math.round((bottom * HEIGHT) / 600); at++) {
      const onScreen = (Y + Math.floor(at / WIDTH)) * display.width + X + (at % WIDTH);
      const [wanted, seen] = [expected[at], pixels[4 * onScreen + 1]];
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

/** The game's window on `display`, found once it is open, measured anew at every question. */
async function gameWindow(display) {
  const xdotool = (...words) => spawnSync("xdotool", words.map(String), { env: display.env, encoding: "utf8" }).stdout;
  const shell = (text) => Object.fromEntries([...text.matchAll(/^(\w+)=(\d+)$/gm)].map(([, key, value]) => [key, Number(value)]));
  // The game's window may be made twice as it starts, its renderer making it anew, and the first goes within a tenth of
  // a second or, on a busy machine, later: looked for as soon as it opens, the window found may be that first one, of
  // which nothing can be asked once it has gone. So a window gone is looked for again at each question.
  let id;
  const exists = (window) => spawnSync("xwininfo", ["-id", window], { env: display.env }).status === 0;
  const current = () => {
    if (id && exists(id)) return id;
    return (id = xdotool("search", "--name", "^Orvane$").split("\n").filter(Boolean).at(-1) ?? id);
  };
  for (const deadline = Date.now() + 60_000; !current(); await sleep(5)) {
    assert.ok(Date.now() < deadline, "gave up waiting for the window");
  }
  // Under a window manager xdotool counts the frame in, xwininfo does not.
  // On a busy machine xwininfo may find no window for a moment while the window manager changes its fullscreen: it is
  // asked again for up to two seconds.
  const geometry = () => {
    const patterns = [/upper-left X: +(-?\d+)/, /upper-left Y: +(-?\d+)/, /Width: (\d+)/, /Height: (\d+)/];
    for (let tries = 0; ; tries++) {
      const info = spawnSync("xwininfo", ["-id", current()], { env: display.env, encoding: "utf8" }).stdout;
      const found = patterns.map((pattern) => info.match(pattern));
      if (found.every(Boolean)) {
        const [X, Y, WIDTH, HEIGHT] = found.map((match) => Number(match[1]));
        return { X, Y, WIDTH, HEIGHT };
      }
      if (tries === 20) throw new Error(`xwininfo found no window ${id}`);
      spawnSync("sleep", ["0.1"]);
    }
  };
  // Where a point of the game's 400 x 600 units lies on the screen, and back: the picture is letterboxed.
  const layout = () => {
    const { X, Y, WIDTH, HEIGHT } = geometry();
    const scale = Math.min(WIDTH / 400, HEIGHT / 600);
    return { scale, left: X + (WIDTH - 400 * scale) / 2, top: Y + (HEIGHT - 600 * scale) / 2 };
  };
  return {
    get id() {
      return current();
    },
    geometry,
    click(x, y) {
      const { scale, left, top } = layout();
      display.click(Math.round(left + x * scale), Math.round(top + y * scale));
    },
    /** The real pointer, in the game's units. */
    pointer() {
      const { X, Y } = shell(xdotool("getmouselocation", "--shell"));
      const { scale, left, top } = layout();
      return [(X - left) / scale, (Y - top) / scale];
    },
    /** Whether the game draws its pointer with the tip at a point in its units: the arrow, down and right of its
     * tip, is lighter than the sky and the buttons there. */
    drawsPointerAt(x, y) {
      const { scale, left, top } = layout();
      const pixels = display.pixels();
      let light = 0;
      let all = 0;
      for (let row = Math.round(top + y * scale); row < top + (y + 10) * scale; row++) {
        for (let column = Math.round(left + x * scale); column < left + (x + 6) * scale; column++) {
          light += pixels[4 * (row * display.width + column) + 1] > 160 ? 1 : 0;
          all++;
        }
      }
      return light > 0.2 * all;
    },
    /** What the window manager says of the window, if its size agrees. */
    state() {
      const states = spawnSync("xprop", ["-id", current(), "_NET_WM_STATE"], { env: display.env, encoding: "utf8" }).stdout;
      const { WIDTH, HEIGHT } = geometry();
      const full = WIDTH === display.width && HEIGHT === display.height;
      if (/_NET_WM_STATE_HIDDEN/.test(states)) return "minimised";
      if (/_NET_WM_STATE_FULLSCREEN/.test(states)) return full ? "fullscreen" : `fullscreen at ${WIDTH} x ${HEIGHT}`;
      return full ? "windowed at the screen's size" : "windowed";
    },
  };
}

// On a display larger than the window and without a window manager, SDL reports a fullscreen window that X never
// gives it, so that every frame is painted for another size than SDL's.
test("the fullscreen button, clicked again and again, leaves the game playing", async (t) => {
  const folder = scratchFolder(t);
  const display = await openDisplay(folder, 700, 1000);
  t.after(display.close);
  const game = spawn(orvane, ["--save-dir", folder], { env: display.env, cwd: "/", stdio: "inherit" });
  t.after(() => game.kill("SIGKILL"));
  const window = await gameWindow(display);
  await sleep(3000); // the title takes presses after a moment
  for (let time = 0; time < 6; time++) {
    window.click(365, 35);
    await sleep(time % 2 ? 50 : 600);
    assert.equal(game.exitCode, null, `ended after ${time + 1} clicks`);
  }
  // The window goes as the game ends, perhaps before the game's end is heard of: a click then finds no window.
  const clickExit = () => {
    try {
      window.click(200, 508);
    } catch (gone) {
      if (!/found no window/.test(gone.message)) throw gone;
    }
  };
  await until("EXIT", () => game.exitCode !== null, clickExit);
  assert.equal(game.exitCode, 0);
});

// The fullscreen button must toggle what the window really is, whatever the window manager did meanwhile, and the
// real pointer must stay where the game draws its own. So must it from the start, before the mouse first moves.
test("the fullscreen button agrees with the window manager", async (t) => {
  const steps = {
    "the button": (window) => window.click(365, 35),
    "the button unmoved": (window) => spawnSync("xdotool", ["click", "1"], { env: window.env }),
    "the manager's on": (window) => spawnSync("wmctrl", ["-i", "-r", window.id, "-b", "add,fullscreen"], { env: window.env }),
    "the manager's off": (window) => spawnSync("wmctrl", ["-i", "-r", window.id, "-b", "remove,fullscreen"], { env: window.env }),
    minimise: (window) => spawnSync("xdotool", ["windowminimize", window.id], { env: window.env }),
    restore: (window) => spawnSync("wmctrl", ["-i", "-a", window.id], { env: window.env }),
  };
  // On a screen of 700 x 1000 under a window manager, unless the row says otherwise.
  const cases = [
    { steps: [["the manager's on", "fullscreen"], ["the button", "windowed"]] },
    { steps: [["the button", "fullscreen"], ["the manager's off", "windowed"], ["the button", "fullscreen"]] },
    { steps: [["the button", "fullscreen"], ["the manager's off", "windowed"], ["minimise", "minimised"], ["restore", "windowed"]] },
    {
      steps: [["the manager's on", "fullscreen"], ["the button", "windowed"], ["the manager's off", "windowed"], ["minimise", "minimised"], ["restore", "windowed"]],
    },
    { steps: [["the button", "fullscreen"], ["the button unmoved", "windowed"]] },
    // The window opens far smaller than the screen, where nobody places it, under the pointer.
    { screen: [1920, 1080], manager: false, steps: [] },
  ];
  for (const { screen: [width, height] = [700, 1000], manager = true, steps: sequence } of cases) {
    const setting = manager ? [] : [`${width} x ${height} without a window manager`];
    const named = sequence.length > 0 ? sequence.map(([step]) => step) : ["the pointer unmoved"];
    await t.test([...setting, ...named].join(", "), async (t) => {
      const folder = scratchFolder(t);
      const display = await openDisplay(folder, width, height);
      t.after(display.close);
      if (manager) await display.manageWindows();
      spawnSync("xdotool", ["mousemove", width / 2, height / 2].map(String), { env: display.env });
      const game = spawn(orvane, ["--save-dir", folder], { env: display.env, cwd: "/", stdio: "inherit" });
      t.after(() => game.kill("SIGKILL"));
      const window = Object.assign(await gameWindow(display), { env: display.env });
      await sleep(3000); // the title takes presses after a moment
      const done = [];
      for (const [step, expected] of sequence) {
        let sentTo = window.id;
        steps[step](window);
        done.push(step);
        await sleep(1500); // for the window manager and the game to settle
        // On a busy machine the manager may take longer: the state is looked at again for a while before it counts. A
        // step that the manager was asked for on the game's first window, which its renderer then made anew, went to a
        // window that has gone: it is asked again of the window that is there.
        for (const deadline = Date.now() + 10000; window.state() !== expected && Date.now() < deadline; ) {
          if (!step.startsWith("the button") && window.id !== sentTo) {
            sentTo = window.id;
            steps[step](window);
          }
          await sleep(250);
        }
        assert.equal(window.state(), expected, `after ${done.join(", ")}`);
      }
      // Where the test last put the real pointer, on the button or before the game started, the game draws its own.
      const last = done.at(-1) ?? "the start";
      const [x, y] = window.pointer();
      if (last.startsWith("the button")) {
        assert.ok(Math.hypot(x - 365, y - 35) < 5, `the pointer ends at ${x.toFixed(0)}, ${y.toFixed(0)}`);
      }
      if (last.startsWith("the button") || last === "the start") {
        assert.ok(window.drawsPointerAt(x, y), `the game does not draw its pointer at ${x.toFixed(0)}, ${y.toFixed(0)}`);
      }
      assert.equal(game.exitCode, null);
    });
  }
});

// The first window, frame and all, fits the part of a small screen that the window manager leaves to windows (icewm
// keeps a task bar), at the game's shape.
test("the first window fits a small screen", async (t) => {
  for (const manager of ["openbox", "fluxbox", "icewm"]) {
    await t.test(`${manager} at 800 x 600`, async (t) => {
      const folder = scratchFolder(t);
      const display = await openDisplay(folder, 800, 600);
      t.after(display.close);
      await display.manageWindows(manager);
      const game = spawn(orvane, ["--save-dir", folder], { env: display.env, cwd: "/", stdio: "inherit" });
      t.after(() => game.kill("SIGKILL"));
      const window = await gameWindow(display);
      await sleep(2000); // for the manager to have framed and placed it
      const numbers = (words) => (spawnSync("xprop", words, { env: display.env, encoding: "utf8" }).stdout.match(/-?\d+/g) ?? []).map(Number);
      const extents = () => numbers(["-id", window.id, "_NET_FRAME_EXTENTS"]).slice(-4);
      // On a busy machine the manager may say the frame's size later still.
      await until("the window's frame", () => extents().length === 4);
      const [areaX, areaY, areaWidth, areaHeight] = numbers(["-root", "_NET_WORKAREA"]);
      const [left, right, top, bottom] = extents();
      const { X, Y, WIDTH, HEIGHT } = window.geometry();
      const frame = { left: X - left, top: Y - top, right: X + WIDTH + right, bottom: Y + HEIGHT + bottom };
      const seen = `the frame from ${frame.left}, ${frame.top} to ${frame.right}, ${frame.bottom}, the window ${WIDTH} x ${HEIGHT}`;
      assert.ok(frame.left >= areaX && frame.top >= areaY, seen);
      assert.ok(frame.right <= areaX + areaWidth && frame.bottom <= areaY + areaHeight, `${seen}, past ${areaWidth} x ${areaHeight}`);
      assert.ok(Math.abs(WIDTH * 3 - HEIGHT * 2) <= 3, seen);
      // The title's last row, which the first window lost below the screen, and which a picture laid out for a
      // size that the window never kept still puts out of the window.
      await until("the title's last row", await likeDriven(display, folder, "", 540, 600, window.geometry()));
      assert.equal(game.exitCode, null);
    });
  }
});

// A window manager that keeps to the game's least size is asked for less all the same; without one, nothing stops a
// window of a single pixel. The X server refuses to show a picture larger than the window, and its refusal must not
// end the game. Back at its size, the window shows the title whole.
test("any size that a window is given leaves the game playing", async (t) => {
  for (const manager of [null, "openbox"]) {
    await t.test(manager ?? "without a window manager", async (t) => {
      const folder = scratchFolder(t);
      const display = await openDisplay(folder, 400, 600);
      t.after(display.close);
      if (manager) await display.manageWindows(manager);
      const game = spawn(orvane, ["--save-dir", folder], { env: display.env, cwd: "/", stdio: "inherit" });
      t.after(() => game.kill("SIGKILL"));
      const window = await gameWindow(display);
      const showsTitle = await likeDriven(display, folder, "", 120, 400);
      await sleep(3000);
      const resize = (width, height) => spawnSync("xdotool", ["windowsize", window.id, width, height].map(String), { env: display.env });
      for (const [width, height] of [[1, 1], [400, 1], [1, 600], [5, 3], [10, 10], [40, 60], [1, 1]]) {
        resize(width, height);
        await sleep(700);
        assert.equal(game.exitCode, null, `ended at ${width} x ${height}`);
      }
      // Under a manager the frame takes some of the screen, so only the bare window is compared with the title.
      resize(400, 600);
      if (!manager) await until("the title again", showsTitle);
    });
  }
});

// The game puts the pointer back only after its own fullscreen button. A window manager's fullscreen, made or undone
// by its own key or wmctrl, leaves the player's pointer where it is on the screen, even while the game still waits
// for the button's change to settle.
test("the window manager's fullscreen leaves the pointer where it is", async (t) => {
  for (const manager of ["openbox", "fluxbox", "icewm"]) {
    await t.test(manager, async (t) => {
      const folder = scratchFolder(t);
      const display = await openDisplay(folder, 1366, 768);
      t.after(display.close);
      await display.manageWindows(manager);
      const xdotool = (...words) => spawnSync("xdotool", words.map(String), { env: display.env, encoding: "utf8" }).stdout;
      const pointer = () => xdotool("getmouselocation").match(/x:\d+ y:\d+/)[0];
      const game = spawn(orvane, ["--save-dir", folder], { env: display.env, cwd: "/", stdio: "inherit" });
      t.after(() => game.kill("SIGKILL"));
      const window = await gameWindow(display);
      await sleep(3000); // the title takes presses after a moment
      // Over the window, where the game has seen it move.
      xdotool("mousemove", 600, 300);
      await sleep(200);
      xdotool("mousemove", 684, 404);
      await sleep(500);
      for (const change of ["add", "remove", "add", "remove"]) {
        spawnSync("wmctrl", ["-i", "-r", window.id, "-b", `${change},fullscreen`], { env: display.env });
        await sleep(1500); // for the window manager and the game to settle
        assert.equal(pointer(), "x:684 y:404", `after ${change}`);
      }
      for (const delay of [300, 500, 800]) {
        window.click(365, 35);
        await sleep(delay);
        const before = pointer();
        spawnSync("wmctrl", ["-i", "-r", window.id, "-b", "remove,fullscreen"], { env: display.env });
        await sleep(1500);
        assert.equal(window.state(), "windowed", `off ${delay} ms after the button`);
        assert.equal(pointer(), before, `off ${delay} ms after the button`);
      }
      assert.equal(game.exitCode, null);
    });
  }
});

// Under a Wayland compositor, with a tablet or over a remote desktop, the server may not move the pointer where the
// game asks. A library loaded before X's own stands in for such a server: it leaves the pointer where it is. After
// the fullscreen button the game then draws its pointer where the real one is, not where it asked for it.
test("a pointer that the server does not move stays where the game draws it", async (t) => {
  const folder = scratchFolder(t);
  const unmoved = join(folder, "unmoved.so");
  writeFileSync(
    join(folder, "unmoved.cpp"),
    `extern "C" int XWarpPointer(void*, unsigned long, unsigned long, int, int, unsigned, unsigned, int, int) { return 1; }
     extern "C" int XIWarpPointer(void*, int, unsigned long, unsigned long, double, double, unsigned, unsigned, double, double) { return 0; }\n`,
  );
  execFileSync("g++", ["-shared", "-fPIC", "-o", unmoved, join(folder, "unmoved.cpp")]);
  const display = await openDisplay(folder, 700, 1000);
  t.after(display.close);
  await display.manageWindows();
  const game = spawn(orvane, ["--save-dir", folder], { env: { ...display.env, LD_PRELOAD: unmoved }, cwd: "/", stdio: "inherit" });
  t.after(() => game.kill("SIGKILL"));
  const window = await gameWindow(display);
  await sleep(3000); // the title takes presses after a moment
  window.click(365, 35);
  await sleep(1500); // for the window manager and the game to settle
  assert.equal(window.state(), "fullscreen");
  const [x, y] = window.pointer();
  assert.ok(Math.hypot(x - 365, y - 35) > 20, `the pointer was moved to ${x.toFixed(0)}, ${y.toFixed(0)}`);
  assert.ok(window.drawsPointerAt(x, y), `the game does not draw its pointer at ${x.toFixed(0)}, ${y.toFixed(0)}`);
  assert.equal(game.exitCode, null);
});

// A stand-in for the desktop's link opener tells what it was given.
test("a link opens in a program that holds none of the game's files", async (t) => {
  const folder = scratchFolder(t);
  mkdirSync(join(folder, "bin"));
  const opener = join(folder, "bin", "xdg-open");
  writeFileSync(opener, `#!/bin/sh\nexec ls -l /proc/self/fd/ > "${folder}/opener-files"\n`);
  chmodSync(opener, 0o755);
  const display = await openDisplay(folder, 400, 600);
  t.after(display.close);
  const env = { ...display.env, PATH: `${join(folder, "bin")}:${process.env.PATH}` };
  const game = spawn(orvane, ["--save-dir", folder], { env, cwd: "/", stdio: "inherit" });
  t.after(() => game.kill("SIGKILL"));
  await sleep(3000);
  await until("the link opener", () => existsSync(join(folder, "opener-files")), () => display.click(35, 388));
  await sleep(500);
  // Standard input, output and error, and the listing's own look at the folder.
  const held = [...readFileSync(join(folder, "opener-files"), "utf8").matchAll(/ (\d+) -> (.*)$/gm)]
    .filter(([, number, file]) => Number(number) > 2 && !/^\/proc\/\d+\/fd$/.test(file))
    .map(([, number, file]) => `${number} -> ${file}`);
  assert.deepEqual(held, []);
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

// A virtual X display whose picture can be read.
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

// The window managers that the tests play under, and how each is started without a session.
const managers = { openbox: ["--sm-disable"], fluxbox: [], icewm: [] };

/** Xvfb keeps its picture in `folder`. `pixels()` gives it as blue, green, red and a spare byte for each pixel. */
export async function openDisplay(folder, width, height) {
  const options = ["-displayfd", "1", "-noreset", "-screen", "0", `${width}x${height}x24`, "-fbdir", folder];
  const server = spawn("Xvfb", options, { stdio: ["ignore", "pipe", "ignore"] });
  const [number] = await once(server.stdout, "data");
  const env = { ...process.env, DISPLAY: `:${String(number).trim()}`, SDL_AUDIODRIVER: "dummy" };
  const others = [];
  return {
    env,
    width,
    height,
    click: (x, y) => execFileSync("xdotool", ["mousemove", `${x}`, `${y}`, "click", "1"], { env }),
    pixels: () => readFileSync(join(folder, "Xvfb_screen0")).subarray(-4 * width * height),
    /** Starts a window manager, as most players have, and waits until it manages the screen. */
    async manageWindows(name = "openbox") {
      const manager = spawn(name, managers[name], { env: { ...env, HOME: folder }, stdio: "ignore" });
      others.push(manager);
      while (spawnSync("wmctrl", ["-m"], { env }).status !== 0) await sleep(50);
    },
    close: () => {
      for (const other of others) other.kill();
      server.kill();
    },
  };
}

// A virtual X display whose picture can be read.
import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import { join } from "node:path";

/** Xvfb keeps its picture in `folder`. `pixels()` gives it as blue, green, red and a spare byte for each pixel. */
export async function openDisplay(folder, width, height) {
  const options = ["-displayfd", "1", "-noreset", "-screen", "0", `${width}x${height}x24`, "-fbdir", folder];
  const server = spawn("Xvfb", options, { stdio: ["ignore", "pipe", "ignore"] });
  const [number] = await once(server.stdout, "data");
  const env = { ...process.env, DISPLAY: `:${String(number).trim()}`, SDL_AUDIODRIVER: "dummy" };
  return {
    env,
    click: (x, y) => execFileSync("xdotool", ["mousemove", `${x}`, `${y}`, "click", "1"], { env }),
    pixels: () => readFileSync(join(folder, "Xvfb_screen0")).subarray(-4 * width * height),
    close: () => server.kill(),
  };
}

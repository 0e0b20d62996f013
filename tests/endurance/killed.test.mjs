// The real process, killed in the middle of saving, leaves files that are whole.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, readdirSync, readFileSync, watch } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { build, scratchFolder } from "../support/waiting.mjs";

const keyCounts = { "save_character_new_system.ini": 210, "saved_score.ini": 25, "save_dead.ini": 1 };
const workers = 4;
const killsEach = 25;

async function killWhileSaving(folder, seed) {
  const env = { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "none" };
  const game = spawn(join(build, "orvane"), ["--platform", "autotest", "--seed", `${seed}`, "--save-dir", folder], { env });
  let changesToPass = seed % 11; // so that the blow falls on every step of a save in turn
  const watcher = watch(folder, () => changesToPass-- === 0 && game.kill("SIGKILL"));
  const [, signal] = await once(game, "exit");
  watcher.close();
  assert.equal(signal, "SIGKILL", `seed ${seed}`);
}

test("a hundred kills leave no file cut off", async (t) => {
  const scratch = scratchFolder(t);
  async function work(worker) {
    const folder = join(scratch, `${worker}`);
    mkdirSync(folder);
    for (let seed = worker * killsEach; seed < (worker + 1) * killsEach; seed++) {
      await killWhileSaving(folder, seed);
      for (const name of readdirSync(folder).filter((file) => file in keyCounts)) {
        const whole = readFileSync(join(folder, name), "utf8").match(/^global\..*=".*"$/gm);
        assert.equal(whole?.length, keyCounts[name], `${name} after seed ${seed}`);
      }
    }
    assert.ok(Object.keys(keyCounts).every((name) => readdirSync(folder).includes(name)));
  }
  await Promise.all(Array.from({ length: workers }, (_, worker) => work(worker)));
});

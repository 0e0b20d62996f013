// The code that makes a sound is part of its recipe: changing it bakes the sound again.
import { readFileSync } from "node:fs";
import { soundBank } from "./score.mjs";

export function versionOf(jobUrl) {
  const shared = ["samples.mjs", "score.mjs", "sox.mjs"].map((name) => new URL(name, import.meta.url));
  return soundBank + [new URL(jobUrl), ...shared].map((url) => readFileSync(url, "utf8")).join("");
}

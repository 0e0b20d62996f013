// Where the browser plays each looping MP3, in seconds: see audio/mp3.mjs.
import { writeFile } from "node:fs/promises";
import { loopWindow } from "../audio/mp3.mjs";
import { browserFolder } from "../browser_folder.mjs";
import * as music from "./music.mjs";
import * as sounds from "./sounds.mjs";

export function jobs() {
  const loops = [...music.loops(), ...sounds.loops()];
  const content = JSON.stringify(Object.fromEntries(loops.map(({ name, frames }) => [`sounds/${name}.mp3`, loopWindow(frames)])));
  return [{ file: `${browserFolder}sounds/loops.json`, recipe: content, make: (path) => writeFile(path, content) }];
}

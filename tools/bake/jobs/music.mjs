// The music: each score in assets/music/ becomes a stereo loop.
//
// A score may set `%%reverb` (0 to 100), `%%loudness` (dB) and `%%quality` (Vorbis, -1 to 10).
import { readdirSync, readFileSync } from "node:fs";
import { basename } from "node:path";
import { amplify, clicksAtJoin, foldIntoLoop, framesIn, loudnessOf, normalize, rotate } from "../audio/samples.mjs";
import { bothEncodings } from "../audio/mp3.mjs";
import { perform, secondsOf } from "../audio/score.mjs";
import { decode, encode, filter } from "../audio/sox.mjs";
import { versionOf } from "../audio/version.mjs";

const folder = new URL("../../../assets/music/", import.meta.url);
const channels = 2;
const defaults = { reverb: 60, loudness: -20, quality: 3 };
const reverbTail = 6;
const mp3Quality = 6;
// Vorbis rounds the two ends of a file independently, which can leave a tick.
// The join is tried at these distances before the first beat until it comes out clean.
const leadIns = Array.from({ length: 20 }, (_, i) => 0.003 * i);
const loudnessWindow = framesIn(10) * channels;

const settingOf = (score, name) => Number(score.match(new RegExp(`^%%${name} (\\S+)`, "m"))?.[1] ?? defaults[name]);

async function renderTrack(score) {
  const setting = (name) => settingOf(score, name);
  const dry = normalize(await perform(score), 0.25);
  const wet = await filter(dry, channels, `pad 0 ${reverbTail} highpass 35 reverb ${setting("reverb")} 60 100 100 20 -3`);
  const loop = foldIntoLoop(wet, framesIn(secondsOf(score)) * channels);
  const levelled = amplify(loop, setting("loudness") - loudnessOf(loop, loudnessWindow));
  if (clicksAtJoin(levelled, channels)) throw new Error(`"${score.match(/^T:(.*)/m)[1]}" is cut off at its end`);
  return levelled;
}

async function encodeTrack(levelled, quality, path) {
  for (const leadIn of leadIns) {
    await encode(rotate(levelled, framesIn(leadIn) * channels), channels, quality, path);
    if (!clicksAtJoin(await decode(path, channels), channels)) return;
  }
  throw new Error(`${path} does not loop without a click`);
}

export const loops = () => scores().map(({ name, score }) => ({ name, frames: framesIn(secondsOf(score)) }));

function scores() {
  const names = readdirSync(folder).filter((name) => name.endsWith(".abc"));
  return names.map((name) => ({ name: basename(name, ".abc"), score: readFileSync(new URL(name, folder), "utf8") }));
}

export function jobs() {
  const version = versionOf(import.meta.url);
  return scores().flatMap(({ name, score }) =>
    bothEncodings({
      name,
      recipe: version + score,
      channels,
      quality: mp3Quality,
      loops: true,
      render: () => renderTrack(score),
      encodeOgg: (levelled, path) => encodeTrack(levelled, settingOf(score, "quality"), path),
    }),
  );
}

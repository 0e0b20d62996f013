// Plays a score in ABC notation on the sound bank.
import { execFile } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { sampleRate, samplesOf } from "./sox.mjs";

const run = promisify(execFile);

export const soundBank = process.env.ORVANE_SOUND_BANK ?? "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

function barsOf(voice) {
  const notes = voice.replace(/^[VK]:.*|%.*|!\w+!/gm, "").replace(/\|:([^]*?):\|/g, "|$1|$1|");
  const bars = notes.split("|").filter((bar) => bar.trim());
  return bars.reduce((count, bar) => count + Number(bar.match(/Z(\d+)/)?.[1] ?? 1), 0);
}

// For a score with one metre, one tempo and each voice in one block, repeated only by plain |: :| marks.
export function secondsOf(score) {
  const bars = score
    .split(/^(?=V:)/m)
    .slice(1)
    .map(barsOf);
  if (new Set(bars).size !== 1) throw new Error(`the voices of "${score.match(/^T:(.*)/m)[1]}" have ${bars.join(", ")} bars`);
  const [, beats, beat] = score.match(/^M:(\d+)\/(\d+)/m);
  const [, pulses, pulse, perMinute] = score.match(/^Q:(\d+)\/(\d+)=(\d+)/m);
  return ((bars[0] * (beats / beat)) / (pulses / pulse)) * (60 / perMinute);
}

async function writeMidi(scorePath, midiPath) {
  // abc2midi reports success even for a bar of the wrong length.
  const { stdout } = await run("abc2midi", [scorePath, "-o", midiPath]);
  if (/^(Error|Warning)/m.test(stdout)) throw new Error(`${stdout}in the score\n${await readFile(scorePath, "utf8")}`);
}

// Gives dry stereo samples that include the release of the last notes.
export async function perform(score) {
  const folder = await mkdtemp(join(tmpdir(), "orvane-score-"));
  const [scorePath, midiPath, rawPath] = ["score.abc", "score.mid", "score.raw"].map((name) => join(folder, name));
  try {
    await writeFile(scorePath, score);
    await writeMidi(scorePath, midiPath);
    await run("fluidsynth", [
      ...["--no-shell", "--no-midi-in", "--quiet", "--reverb=0", "--chorus=0", `--sample-rate=${sampleRate}`],
      ...["-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0"],
      ...["--audio-file-type=raw", "--audio-file-format=float", `--fast-render=${rawPath}`, soundBank, midiPath],
    ]);
    return samplesOf(await readFile(rawPath));
  } finally {
    await rm(folder, { recursive: true });
  }
}

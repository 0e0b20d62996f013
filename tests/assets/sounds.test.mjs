// Checks the baked sounds in the folder that ORVANE_ASSETS names against the game's table of sounds,
// and the browser's MP3 files beside it against them.
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { clicksAtJoin, foldIntoLoop, framesIn, loudnessOf, peakOf } from "../../tools/bake/audio/samples.mjs";
import { decodeMp3 } from "../../tools/bake/audio/mp3.mjs";
import { decode, sampleRate } from "../../tools/bake/audio/sox.mjs";

assert.ok(process.env.ORVANE_ASSETS, "ORVANE_ASSETS must name the folder of baked assets");
const folder = join(process.env.ORVANE_ASSETS, "sounds");
const mp3Folder = join(dirname(process.env.ORVANE_ASSETS), "browser-assets", "sounds");

const table = readFileSync(new URL("../../src/core/sounds.h", import.meta.url), "utf8");
const sounds = [...table.matchAll(/Sound \w+\{\s*"(\w+)"(, true)?\}/g)].map(([, id, music]) => ({ id, music: Boolean(music) }));

function checkTrack(stereo) {
  const seconds = stereo.length / 2 / sampleRate;
  assert.ok(seconds >= 60 && seconds <= 80, `${seconds} s long`);
  const edge = 2 * framesIn(0.1);
  for (const end of [stereo.subarray(0, edge), stereo.subarray(-edge)]) assert.ok(loudnessOf(end, edge) > -45, "a gap at the join");
}

test("a tone clicks when it is cut in mid-cycle, and not when its tail is folded onto its start", () => {
  const length = framesIn(1.0025);
  const wave = (i) => 0.1 * Math.sin((2 * Math.PI * 100 * i) / sampleRate) * Math.sin((Math.PI * i) / (2 * length));
  const tone = Float32Array.from({ length: 2 * length }, (_, i) => wave(i));
  assert.ok(clicksAtJoin(tone.subarray(0, length), 1));
  assert.ok(!clicksAtJoin(foldIntoLoop(tone, length), 1));
});

test("the table and the baked folder hold the same sounds", () => {
  assert.deepEqual(readdirSync(folder).sort(), sounds.map(({ id }) => `${id}.ogg`).sort());
});

test("the browser has an MP3 of every sound, and where each loop lies in it", () => {
  const names = sounds.map(({ id }) => `${id}.mp3`);
  assert.deepEqual(readdirSync(mp3Folder).sort(), [...names, "loops.json"].sort());
  const loops = Object.keys(JSON.parse(readFileSync(join(mp3Folder, "loops.json"), "utf8")));
  assert.deepEqual(loops.sort(), ["s_heart_beat", ...sounds.filter(({ music }) => music).map(({ id }) => id)].map((id) => `sounds/${id}.mp3`).sort());
});

test("the title's track is small enough to arrive with the first screen", () => {
  assert.ok(statSync(join(folder, "m_setelment.ogg")).size < 500_000);
});

for (const { id, music } of sounds) {
  test(`sound ${id}`, async () => {
    const channels = music ? 2 : 1;
    const samples = await decode(join(folder, `${id}.ogg`), channels);
    assert.ok(peakOf(samples) < 0.99, "clips");
    assert.ok(loudnessOf(samples, channels * framesIn(0.1)) > -24, "too quiet");
    if (music || id === "s_heart_beat") assert.ok(!clicksAtJoin(samples, channels), "clicks at the join");
    if (music) checkTrack(samples);
    await checkMp3(id, music, samples);
  });
}

// The browser cuts each loop out of its MP3 stream (tests/browser checks the join it makes there). Its decoder may
// keep the encoder's delay, which LAME's own cuts off.
const keptDelay = 1105;
const loopWindows = JSON.parse(readFileSync(join(mp3Folder, "loops.json"), "utf8"));

async function checkMp3(id, music, ogg) {
  const channels = music ? 2 : 1;
  const loudness = (samples) => loudnessOf(samples, channels * framesIn(music ? 10 : 0.1));
  const stream = await decodeMp3(join(mp3Folder, `${id}.mp3`));
  const window = loopWindows[`sounds/${id}.mp3`];
  const [start, end] = window ? window.map((seconds) => framesIn(seconds) * channels) : [0, stream.length];
  const loop = stream.subarray(start, end);
  const louder = loudness(loop) - loudness(ogg);
  assert.ok(Math.abs(louder) < 1, `the MP3 is ${louder.toFixed(1)} dB louder than the Ogg file`);
  if (!window) return;
  assert.equal(loop.length, ogg.length, "the MP3's loop is not as long as the Ogg file");
  assert.ok(stream.length >= end + keptDelay * channels, "the MP3's stream ends too soon after its loop");
}

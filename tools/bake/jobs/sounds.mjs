// The sound effects: each row of assets/sounds/effects.mjs is mixed from its layers into a mono file.
import { effects } from "../../../assets/sounds/effects.mjs";
import { amplify, foldIntoLoop, framesIn, loudnessOf, mix, normalize, trimTail } from "../audio/samples.mjs";
import { perform } from "../audio/score.mjs";
import { encode, filter, synthesize } from "../audio/sox.mjs";
import { versionOf } from "../audio/version.mjs";

const quality = 5;
const loudnessWindow = framesIn(0.1);
const reverbTail = 2;

async function performInMono(score) {
  const stereo = await perform(score);
  return Float32Array.from({ length: stereo.length / 2 }, (_, i) => stereo[2 * i] + stereo[2 * i + 1]);
}

async function render(layers) {
  const chains = [...new Set(layers.flatMap((layer) => layer.sox ?? []))];
  const synthesized = await synthesize(chains);
  const samplesFor = ({ sox, score }) => (sox ? synthesized[chains.indexOf(sox)] : performInMono(score));
  return mix(await Promise.all(layers.map(async (layer) => ({ ...layer, samples: await samplesFor(layer) }))));
}

async function makeEffect({ layers, space, loudness, loop }, path) {
  const wet = await filter(normalize(await render(layers), 0.5), 1, `pad 0 ${reverbTail} ${space} highpass 30`);
  const shaped = loop ? foldIntoLoop(wet, framesIn(loop)) : trimTail(wet);
  await encode(amplify(shaped, loudness - loudnessOf(shaped, loudnessWindow)), 1, quality, path);
}

export function jobs() {
  const version = versionOf(import.meta.url);
  return Object.entries(effects).map(([id, effect]) => ({
    file: `sounds/${id}.ogg`,
    recipe: version + JSON.stringify(effect),
    make: (path) => makeEffect(effect, path),
  }));
}

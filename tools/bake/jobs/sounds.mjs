// The sound effects: each row of assets/sounds/effects.mjs is mixed from its layers into a mono file.
import { effects } from "../../../assets/sounds/effects.mjs";
import { amplify, foldIntoLoop, framesIn, loudnessOf, mix, normalize, trimTail } from "../audio/samples.mjs";
import { bothEncodings } from "../audio/mp3.mjs";
import { perform } from "../audio/score.mjs";
import { encode, filter, synthesize } from "../audio/sox.mjs";
import { versionOf } from "../audio/version.mjs";

const quality = 5;
const mp3Quality = 5;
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

async function renderEffect({ layers, space, loudness, loop }) {
  const wet = await filter(normalize(await render(layers), 0.5), 1, `pad 0 ${reverbTail} ${space} highpass 30`);
  const shaped = loop ? foldIntoLoop(wet, framesIn(loop)) : trimTail(wet);
  return amplify(shaped, loudness - loudnessOf(shaped, loudnessWindow));
}

export const loops = () =>
  Object.entries(effects)
    .filter(([, effect]) => effect.loop)
    .map(([name, effect]) => ({ name, frames: framesIn(effect.loop) }));

export function jobs() {
  const version = versionOf(import.meta.url);
  return Object.entries(effects).flatMap(([name, effect]) =>
    bothEncodings({
      name,
      recipe: version + JSON.stringify(effect),
      channels: 1,
      quality: mp3Quality,
      loops: Boolean(effect.loop),
      render: () => renderEffect(effect),
      encodeOgg: (samples, path) => encode(samples, 1, quality, path),
    }),
  );
}

// SoX as a set of functions on samples: Float32Arrays at 44.1 kHz, channels interleaved.
import { execFile } from "node:child_process";
import { promisify } from "node:util";

export const sampleRate = 44100;

const rawFormat = (channels) => ["-t", "f32", "-r", `${sampleRate}`, "-c", `${channels}`];
const words = (effects) => effects.split(" ").filter(Boolean);

export const samplesOf = (bytes) => new Float32Array(bytes.buffer, bytes.byteOffset, bytes.length / Float32Array.BYTES_PER_ELEMENT);

// -R seeds the noise, so that a recipe always gives the same file.
async function sox(args, input) {
  const running = promisify(execFile)("sox", ["-R", "-V1", ...args], { encoding: "buffer", maxBuffer: Infinity });
  running.child.stdin.on("error", () => {}); // When SoX stops reading early, its exit status says why.
  running.child.stdin.end(input && Buffer.from(input.buffer, input.byteOffset, input.byteLength));
  return samplesOf((await running).stdout);
}

// Gives mono samples for each chain of effects, padded to one length.
// They come from one call, as its channels: starting a process from Node costs more than a chain does.
export async function synthesize(chains) {
  if (chains.length === 0) return [];
  const inputs = chains.map((chain) => `|sox -R -V1 -r ${sampleRate} -n -p ${chain}`);
  const merged = await sox([...(chains.length > 1 ? ["--combine", "merge"] : []), ...inputs, ...rawFormat(chains.length), "-"]);
  const frames = merged.length / chains.length;
  return chains.map((_, channel) => new Float32Array(frames).map((_, i) => merged[i * chains.length + channel]));
}

export const filter = (samples, channels, effects) =>
  sox([...rawFormat(channels), "-", ...rawFormat(channels), "-", ...words(effects)], samples);

// `quality` is the Vorbis scale, -1 to 10.
export const encode = (samples, channels, quality, path) =>
  sox([...rawFormat(channels), "-", "-C", `${quality}`, "--comment", "", path], samples);

export const decode = (path, channels) => sox([path, ...rawFormat(channels), "-"]);

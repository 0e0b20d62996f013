// The browser's second encoding, MP3 through LAME, for the browsers that decode no Vorbis.
//
// MP3 pads both ends of a stream, and a decoder may or may not cut the padding off. So a loop is written with a
// stretch of its own end before it and of its own start after it, and the browser plays it between the points that
// `loopWindow` gives: a loop's length of that stream is the whole loop, seamless, wherever the decoder begins.
import { execFile } from "node:child_process";
import { readFileSync } from "node:fs";
import { promisify } from "node:util";
import { browserFolder } from "../browser_folder.mjs";
import { framesIn } from "./samples.mjs";
import { sampleRate } from "./sox.mjs";

// Far more than the padding of any decoder, which is under 1,200 frames.
export const lead = framesIn(0.1);
export const version = readFileSync(new URL(import.meta.url), "utf8");

export const loopWindow = (frames) => [lead / sampleRate, (lead + frames) / sampleRate];

function wrapped(loop, channels) {
  const edge = lead * channels;
  const stream = new Float32Array(loop.length + 2 * edge);
  stream.set(loop.subarray(loop.length - edge));
  stream.set(loop, edge);
  stream.set(loop.subarray(0, edge), edge + loop.length);
  return stream;
}

// LAME reads a WAV of 32-bit floats, so nothing is rounded on the way in.
function wavOf(samples, channels) {
  const header = Buffer.alloc(44);
  header.write("RIFF", 0);
  header.writeUInt32LE(36 + samples.byteLength, 4);
  header.write("WAVEfmt ", 8);
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(3, 20); // IEEE float
  header.writeUInt16LE(channels, 22);
  header.writeUInt32LE(sampleRate, 24);
  header.writeUInt32LE(sampleRate * channels * 4, 28);
  header.writeUInt16LE(channels * 4, 32);
  header.writeUInt16LE(32, 34);
  header.write("data", 36);
  header.writeUInt32LE(samples.byteLength, 40);
  return Buffer.concat([header, Buffer.from(samples.buffer, samples.byteOffset, samples.byteLength)]);
}

async function lame(args, input) {
  const running = promisify(execFile)("lame", ["--silent", ...args], { encoding: "buffer", maxBuffer: Infinity });
  running.child.stdin.on("error", () => {}); // When LAME stops reading early, its exit status says why.
  running.child.stdin.end(input);
  return (await running).stdout;
}

// `quality` is LAME's variable bit rate scale, 0 (best) to 9. `loops` says whether the stream is wrapped as above.
export const encodeMp3 = (samples, channels, quality, loops, path) =>
  lame(["-V", `${quality}`, "-", path], wavOf(loops ? wrapped(samples, channels) : samples, channels));

// LAME's own decoder cuts off the padding; the browser's may not.
export async function decodeMp3(path) {
  const wav = await lame(["--decode", path, "-"]);
  const data = wav.indexOf("data") + 8;
  const pcm = new Int16Array(wav.buffer.slice(wav.byteOffset + data, wav.byteOffset + wav.length - ((wav.length - data) % 2)));
  return Float32Array.from(pcm, (value) => value / 32768);
}

// The Ogg file and the MP3 of one sound, from one rendering of it when both are due.
// `render()` gives the finished samples, which neither encoder changes; `encodeOgg(samples, path)` writes the Ogg file.
export function bothEncodings({ name, recipe, channels, quality, loops, render, encodeOgg }) {
  let rendering = null;
  const rendered = () => (rendering ??= render());
  return [
    { file: `sounds/${name}.ogg`, recipe, make: async (path) => encodeOgg(await rendered(), path) },
    {
      file: `${browserFolder}sounds/${name}.mp3`,
      recipe: recipe + version + quality,
      // The MP3 comes second in the queue, so once it has the samples the Ogg file has them too, if it is due.
      make: async (path) => {
        const samples = await rendered();
        rendering = null;
        await encodeMp3(samples, channels, quality, loops, path);
      },
    },
  ];
}

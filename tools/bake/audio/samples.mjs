// Mixing, looping and levelling of samples.
import { sampleRate } from "./sox.mjs";

// Vorbis overshoots sharp peaks, so they stay well under full scale.
const ceiling = 0.75;
const knee = 0.45;

export const framesIn = (seconds) => Math.round(seconds * sampleRate);
const amplitude = (decibels) => 10 ** (decibels / 20);

export function peakOf(samples) {
  let peak = 0;
  for (let i = 0; i < samples.length; i++) peak = Math.max(peak, Math.abs(samples[i]));
  return peak;
}

// The RMS, in dB, of the loudest stretch of `window` samples.
export function loudnessOf(samples, window) {
  let energy = 0;
  let most = 0;
  for (let i = 0; i < samples.length; i++) {
    energy += samples[i] ** 2 - (i >= window ? samples[i - window] ** 2 : 0);
    most = Math.max(most, energy);
  }
  return 10 * Math.log10(most / window);
}

// Sums mono parts { samples, start, gain }; `start` is in seconds and `gain` is the height of the part's peak.
export function mix(parts) {
  const sum = new Float32Array(Math.max(...parts.map(({ samples, start }) => framesIn(start) + samples.length)));
  for (const { samples, start, gain } of parts) {
    const offset = framesIn(start);
    const scale = gain / peakOf(samples);
    for (let i = 0; i < samples.length; i++) sum[offset + i] += samples[i] * scale;
  }
  return sum;
}

// What rings on past `length` is laid over the start, where it would be heard the next time round.
export function foldIntoLoop(samples, length) {
  const loop = new Float32Array(length);
  for (let i = 0; i < samples.length; i++) loop[i % length] += samples[i];
  return loop;
}

// Moves the last `count` samples of a loop to its front.
export function rotate(loop, count) {
  const rotated = new Float32Array(loop.length);
  rotated.set(loop.subarray(loop.length - count));
  rotated.set(loop.subarray(0, loop.length - count), count);
  return rotated;
}

// A click is a kink: the wave bends far more sharply at the join than it does just before and after.
export function clicksAtJoin(loop, channels) {
  const bend = (i) => Math.abs(loop.at(i - channels) - 2 * loop.at(i) + loop.at(i + channels));
  const sharpest = (start, frames) => Math.max(...Array.from({ length: frames * channels }, (_, i) => bend(start * channels + i)));
  const reach = framesIn(0.02);
  return sharpest(-1, 2) > Math.max(2 * sharpest(-1 - reach, reach), 2 * sharpest(1, reach), amplitude(-48));
}

export function trimTail(samples) {
  const audible = peakOf(samples) * amplitude(-56);
  return samples.subarray(0, samples.findLastIndex((sample) => Math.abs(sample) > audible) + 1);
}

// This and `amplify` work in place, since a track is some 25 MB of samples.
export function normalize(samples, peak) {
  const scale = peak / peakOf(samples);
  for (let i = 0; i < samples.length; i++) samples[i] *= scale;
  return samples;
}

// Changes the level by `decibels`, rounding off the peaks that would pass the ceiling.
export function amplify(samples, decibels) {
  const scale = amplitude(decibels);
  const room = ceiling - knee;
  for (let i = 0; i < samples.length; i++) {
    const height = Math.abs(samples[i]) * scale;
    samples[i] = Math.sign(samples[i]) * (height <= knee ? height : knee + room * Math.tanh((height - knee) / room));
  }
  return samples;
}

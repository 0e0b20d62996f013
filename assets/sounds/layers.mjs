// What effects are made of. Each function gives a list of layers { sox or score, start, gain }:
// a SoX chain or a score for the sound bank, when it starts, and how high its peak stands in the mix.
// Pitches are in hertz and times in seconds.

const layer = (sox) => [{ sox, start: 0, gain: 1 }];
const fixed = (number) => Number(number.toFixed(4));

// Moves parts later and scales them.
export const at = (start, gain, ...parts) =>
  parts.flat().map((part) => ({ ...part, start: fixed(part.start + start), gain: fixed(part.gain * gain) }));

// `count` grains in `seconds`, unevenly spaced and dying away; `grain(chance)` makes one from a number in 0..1.
export function scatter(count, seconds, grain) {
  const chance = (i, stride) => ((i + count) ** 2 * stride) % 1;
  const place = (i) => at(((i + chance(i, Math.SQRT2)) / count) * seconds, 1 - (0.75 * i) / count, grain(chance(i, Math.PI)));
  return Array.from({ length: count }, (_, i) => at(0, 0.5 + chance(i, Math.E) / 2, place(i))).flat();
}

export const repeat = (count, interval, ...parts) => Array.from({ length: count }, (_, i) => at(i * interval, 1, ...parts)).flat();

// Envelopes. SoX's logarithmic fade falls by 100 dB, so a struck sound is heard for about half its length.
const struck = (seconds) => `fade t 0.0005 fade l 0 ${fixed(seconds)} ${fixed(seconds)}`;
const swelling = (seconds, rise) => `fade h ${fixed(seconds * rise)} ${fixed(seconds)} ${fixed(seconds * (0.99 - rise))}`;
const held = (seconds) => `fade h 0.004 ${fixed(seconds)} ${fixed(seconds * 0.3)}`;

const synth = (seconds, wave) => `synth ${fixed(seconds)} ${wave}`;
// SoX's smooth sweep works only for a sine whose pitch changes; the other waves step from cycle to cycle.
const sweep = (wave, from, to) =>
  from === to ? `${wave} ${fixed(from)}` : `${wave} ${fixed(from)}${wave.startsWith("sine") ? "/" : "-"}${fixed(to)}`;
const band = (low, high) => `vol 0.4 highpass ${fixed(low)} lowpass ${fixed(high)}`;
// Multiplying by slow noise makes a steady sound rough and uneven.
const rough = (seconds, rate) => `${synth(seconds, "brownnoise fmod")} tremolo ${rate} 60`;

// Noise

export const burst = (low, high, seconds) => layer(`${synth(seconds, "whitenoise")} ${band(low, high)} ${struck(seconds)}`);
export const hiss = (low, high, seconds, rise = 0.2) =>
  layer(`${synth(seconds, "whitenoise")} ${band(low, high)} ${swelling(seconds, rise)}`);
export const rumble = (high, seconds) =>
  layer(`${synth(seconds, "pinknoise")} ${band(40, high)} gain -n -1 overdrive 12 0 lowpass ${high * 2} ${struck(seconds)}`);

export const scrape = (low, high, seconds, rate = 31) =>
  layer(`${synth(seconds, "pinknoise")} ${rough(seconds, rate)} ${band(low, high)} ${swelling(seconds, 0.35)}`);

// A band of noise that glides from one pitch to another.
export const glide = (from, to, width, seconds, rise = 0.45) =>
  layer(
    `${synth(seconds, "whitenoise")} lowpass ${fixed(width)} ${synth(seconds, sweep("sine fmod", from, to))} ${swelling(seconds, rise)}`,
  );

// Tones

export const thump = (from, to, seconds) => layer(`${synth(seconds, sweep("sine", from, to))} ${struck(seconds)}`);
export const tone = (wave, from, to, seconds, effects = "") =>
  layer(`${synth(seconds, sweep(wave, from, to))} vol 0.4 ${effects} ${held(seconds)}`);
export const beep = (pitch, seconds) => tone("square", pitch, pitch, seconds, "lowpass 4000");
export const beam = (wave, from, to, seconds) =>
  layer(`${synth(seconds, sweep(wave, from, to))} vol 0.4 lowpass 7000 ${swelling(seconds, 0.02)}`);

// A struck body whose overtones stand at `ratios` to its pitch, each half as loud as the one before.
function ring(pitch, ratios, seconds) {
  const partials = [...ratios].reverse().map((ratio, i) => synth(seconds, `sine ${i ? "mix " : ""}${fixed(pitch * ratio)}`));
  return layer(`${partials.join(" ")} ${struck(seconds)}`);
}

// A slow train of catches and slips that sets a hinge ringing at `pitch`.
export function creak(from, to, pitch, seconds) {
  const resonances = [1, 1.62, 2.7].map((ratio) => `equalizer ${fixed(pitch * ratio)} 14q 24`).join(" ");
  return layer(
    `${synth(seconds, sweep("sawtooth", from, to))} vol 0.03 highpass ${pitch / 2} ${resonances} lowpass 5000 tremolo 7 45 ${swelling(seconds, 0.3)}`,
  );
}

// One or more notes from the sound bank; `notes` is ABC in sixteenths at 120 beats a minute.
export const instrument = (program, notes) => [
  { score: `X:1\nM:none\nL:1/16\nQ:1/4=120\nK:C\n%%MIDI program ${program}\n!ff!${notes}\n`, start: 0, gain: 1 },
];

// Materials

export const click = (pitch) => [...burst(pitch, 9000, 0.05), ...at(0, 0.6, ring(pitch, [1, 1.47, 2.09], 0.09))];
export const clack = (pitch) => [
  ...click(pitch * 2),
  ...at(0, 0.8, burst(pitch / 2, pitch * 3, 0.14)),
  ...at(0, 0.5, ring(pitch, [1, 1.58, 2.33, 3.4], 0.22)),
  ...at(0, 0.5, thump(pitch / 3, pitch / 6, 0.13)),
];
export const clink = (pitch, seconds = 0.35) => [...ring(pitch, [1, 1.51, 2.32], seconds), ...at(0, 0.4, burst(3000, 10000, 0.03))];
export const knock = (pitch) => [...ring(pitch, [1, 1.72, 2.61, 4.1], 0.24), ...at(0, 0.7, burst(pitch, pitch * 9, 0.11))];
export const clang = (pitch, seconds) => [
  ...ring(pitch, [1, 1.34, 1.93, 2.47], seconds),
  ...at(0, 0.8, ring(pitch * 3.13, [1, 1.21, 1.66, 2.18], seconds * 0.7)),
  ...at(0, 0.9, burst(pitch, 6000, seconds / 4)),
];
export const thud = (pitch, seconds = 0.35) => [...thump(pitch, pitch / 4, seconds), ...at(0, 0.8, burst(80, pitch * 5, seconds * 0.7))];
export const bubble = (pitch) => thump(pitch, pitch * 4, 0.2);

export const cloth = (seconds, pitch = 900) => [...scrape(pitch, pitch * 5, seconds, 17), ...at(0, 0.5, hiss(200, pitch, seconds, 0.4))];
export const slide = (from, to, seconds) => [...glide(from, to, 500, seconds, 0.7), ...at(0, 0.6, scrape(1500, 7000, seconds, 70))];
export const grit = (count, seconds, pitch) =>
  scatter(count, seconds, (chance) => burst(pitch * (0.5 + Math.round(chance * 4) / 4), pitch * 3.5, 0.06));
export const rattle = (count, seconds, pitch, material) =>
  scatter(count, seconds, (chance) => material(pitch * (0.7 + Math.round(chance * 6) / 8)));
export const squelch = (seconds) => [
  ...glide(1500, 450, 350, seconds, 0.15),
  ...at(
    0,
    0.6,
    scatter(6, seconds, (chance) => thump(500 + chance * 900, 2600, 0.05)),
  ),
];

export const arc = (pitch, seconds) => [
  ...layer(
    `${synth(seconds, sweep("sawtooth", pitch, pitch * 0.8))} ${rough(seconds, 23)} gain -n -1 overdrive 24 0 ${band(250, 7000)} ${held(seconds)}`,
  ),
  ...at(0, 0.9, grit(14, seconds, 3000)),
];

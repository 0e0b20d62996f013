// The recipe of every sound effect, under its id in src/core/sounds.h.
import { at, repeat, scatter } from "./layers.mjs";
import { beam, beep, burst, creak, glide, hiss, instrument, rumble, scrape, thump, tone } from "./layers.mjs";
import { arc, bubble, clack, clang, click, clink, cloth, grit, knock, rattle, slide, squelch, thud } from "./layers.mjs";

// Where a sound is heard (a SoX chain) and how loud its loudest tenth of a second is, in dB.
const heard =
  (space, loudness) =>
  (...parts) => ({ space, loudness, layers: parts.flat() });
const quiet = heard("reverb 10 70 20 0 0 -10", -20);
const near = heard("reverb 25 60 35 0 0 -8", -17);
const hall = heard("reverb 60 60 90 0 15 -5", -15);
const hard = heard("overdrive 9 0 vol 0.6 reverb 20 70 40 0 0 -10", -15);
const outdoors = "overdrive 12 0 vol 0.5 reverb 40 75 100 0 35 -10";
const loud = heard(outdoors, -14);

const bank = { timpani: 47, taiko: 116, gunshot: 127 };

// Heel, then toe, on gravel.
const step = (pitch) =>
  at(0, 1, at(0, 0.5, thud(130, 0.2)), at(0, 0.7, grit(7, 0.1, pitch)), at(0.04, 0.55, scrape(pitch / 2, pitch * 3, 0.15, 47)));
const steps = (interval, ...pitches) => quiet(...pitches.map((pitch, i) => at(i * interval, i % 2 ? 0.8 : 1, step(pitch))));
const run = (interval, ...pitches) =>
  near(...pitches.map((pitch, i) => at(i * interval, 0.87 ** i, step(pitch), at(0, 0.5, thud(160, 0.2)))), at(0.05, 0.15, cloth(0.9)));

const swing = (pitch, seconds) =>
  near(
    glide(pitch / 2, pitch * 1.5, pitch / 3, seconds * 0.6, 0.7),
    at(seconds * 0.3, 0.9, glide(pitch * 1.4, pitch / 3, pitch / 4, seconds * 0.7, 0.25)),
  );
const punch = (pitch, ...more) => hard(thud(pitch, 0.65), at(0, 0.9, burst(pitch * 4, pitch * 20, 0.24)), ...more);

// The muzzle's crack, the blast down to `body`, and its roll across open ground.
function shot(crack, body, seconds, ...action) {
  const fired = heard(`fade h 0 ${seconds} ${seconds * 0.8} ${outdoors}`, -14);
  const blast = [...burst(body, crack * 1.6, seconds * 0.5), ...at(0, 0.9, thump(body, body / 5, seconds * 0.4))];
  return fired(burst(crack, 11000, 0.09), blast, at(0.005, 0.3, rumble(body * 5, seconds * 1.6)), ...action);
}
const report = (note) => at(0, 0.4, instrument(bank.gunshot, `${note}8`));
const casing = (start, pitch) => at(start, 0.035, clink(pitch), at(0.09, 0.6, clink(pitch * 1.04)));

const ricochet = (from, to, seconds) =>
  near(
    burst(900, 8000, 0.1),
    at(0, 0.4, grit(5, 0.12, 1800)),
    at(0.015, 0.55, glide(from, to, 45, seconds, 0.06)),
    at(0.015, 0.2, beam("sine", from, to, seconds)),
  );
const explosion = (pitch, seconds, debris) =>
  loud(
    burst(200, 6000, 0.5),
    thump(pitch, 18, 1.4),
    rumble(pitch * 9, seconds),
    at(0.08, 0.6, rumble(pitch * 2, seconds * 1.3)),
    at(0.3, 0.1, debris),
  );

const gulp = at(0, 1, thump(110, 520, 0.3), at(0.06, 0.5, bubble(260)), at(0, 0.2, hiss(200, 900, 0.12)));
const beeps = (interval, ...pitches) => pitches.flatMap((pitch, i) => at(i * interval, 1, beep(pitch, interval * 0.8)));
const relief = (...pitches) => pitches.flatMap((pitch, i) => at(i * 0.11, 0.25, thump(pitch, pitch, 1.5)));
const heartbeat = (pitch) =>
  at(0, 1, thump(pitch, pitch / 3, 0.5), at(0, 0.45, thump(pitch * 2.1, pitch / 2, 0.3)), at(0, 0.25, burst(90, 380, 0.3)));

export const effects = {
  // Interface
  s_select: quiet(knock(620), at(0, 0.5, click(2100))),
  s_inventory: quiet(
    at(0, 0.6, click(1400)),
    scrape(1500, 8000, 0.14, 55),
    at(0.1, 0.8, glide(2600, 900, 900, 0.17)),
    at(0.24, 0.6, thud(240, 0.15)),
  ),
  s_drum1: hall(instrument(bank.taiko, "C8"), at(0, 0.6, instrument(bank.timpani, "D,8"))),
  s_drum2: hall(instrument(bank.taiko, "G,G,C2G,2C8"), at(0, 0.7, instrument(bank.timpani, "A,,A,,D,2A,,2D,8"))),
  s_heart_beat: { ...heard("overdrive 8 0 lowpass 500", -15)(at(0.04, 1, heartbeat(95)), at(0.32, 0.7, heartbeat(112))), loop: 0.9 },

  // Gear and medicine
  s_equip: near(cloth(0.25), at(0.12, 0.7, cloth(0.2, 600)), at(0.2, 0.4, click(1900)), at(0.27, 0.8, clack(760))),
  s_equip_pickup: near(at(0, 0.6, knock(260)), slide(2200, 5200, 0.24), at(0.2, 0.5, clink(2900, 1.1), clink(4150, 0.8))),
  s_tools: near(
    at(0, 0.7, rattle(6, 0.3, 2300, clink)),
    at(0.3, 0.7, repeat(6, 0.035, click(2400))),
    at(0.6, 0.8, repeat(4, 0.04, click(2000))),
    at(0.8, 1, clack(950)),
  ),
  s_armor_weapon_break: hard(
    burst(1500, 10000, 0.12),
    clang(830, 0.6),
    at(0.02, 0.4, thump(1300, 500, 0.5)),
    at(0.16, 0.35, rattle(7, 0.5, 2000, clink)),
  ),
  s_first_aid: near(
    click(1500),
    at(0.06, 0.6, tone("sawtooth", 70, 190, 0.3, "highpass 1400")),
    at(0.06, 0.7, scrape(1800, 8000, 0.34, 90)),
    at(0.42, 0.5, cloth(0.22), at(0.2, 0.8, cloth(0.25, 700))),
  ),
  s_rad_pill: near(repeat(3, 0.12, at(0, 0.6, rattle(5, 0.07, 2600, click))), at(0.42, 0.8, thump(420, 1400, 0.1)), at(0.66, 0.7, gulp)),
  s_antidote: near(
    at(0, 0.5, clink(3100), at(0.11, 1, clink(3100))),
    at(0.26, 0.7, click(1700)),
    at(0.29, 0.6, glide(3200, 6200, 700, 0.4, 0.15)),
    at(0.45, 0.25, rattle(4, 0.25, 900, bubble)),
  ),
  39: near(cloth(0.3, 1600), at(0.15, 0.8, repeat(2, 0.22, scrape(300, 2400, 0.2, 43))), at(0.6, 1, relief(294, 440, 587))), // s_heal_herbs
  41: near(thump(300, 1100, 0.12), at(0.14, 0.5, rattle(7, 0.35, 420, bubble)), at(0.5, 0.8, gulp), at(0.7, 1, relief(349, 523, 698))), // s_heal_tonic
  40: near(clack(1200), at(0.04, 0.7, hiss(2800, 9000, 0.42, 0.08)), at(0.45, 1, relief(440, 659, 880))), // s_heal_injection

  // Containers and doors
  s_open_bag: near(
    at(0, 0.5, tone("sawtooth", 110, 330, 0.26, "highpass 1500 lowpass 6000 tremolo 13 40")),
    at(0, 0.4, scrape(2000, 7000, 0.28, 80)),
    at(0.22, 1, cloth(0.3, 700)),
    at(0.42, 0.6, cloth(0.25)),
  ),
  s_open_door: near(clack(620), at(0.08, 0.7, clack(820)), at(0.14, 0.7, creak(34, 120, 520, 0.75)), at(0.84, 0.5, knock(110))),
  s_open_drawer: near(
    at(0, 0.5, knock(260)),
    scrape(160, 1500, 0.42, 38),
    at(0.03, 0.3, creak(55, 85, 310, 0.36)),
    at(0.38, 1, knock(165)),
    at(0.41, 0.2, rattle(4, 0.16, 1500, click)),
  ),
  s_open_metal: near(clack(1150), at(0.09, 0.35, creak(260, 430, 1750, 0.26)), at(0.33, 0.7, clang(470, 0.7))),
  s_open_metal2: near(clack(480), at(0.06, 0.5, creak(170, 95, 930, 0.45)), at(0.45, 0.9, clang(148, 1.4), at(0.09, 0.4, clang(205, 0.8)))),
  s_open_wooden: near(knock(300), at(0.05, 0.7, creak(28, 75, 400, 0.42)), at(0.44, 1, knock(190)), at(0.51, 0.35, knock(215))),
  s_move_rock: near(
    scrape(70, 650, 1.05, 19),
    at(0.05, 0.4, scrape(500, 2600, 0.95, 27)),
    at(0.1, 0.25, grit(18, 0.9, 1100)),
    at(0.92, 0.9, thud(105, 0.7)),
  ),
  s_break_clay: hard(
    burst(900, 8000, 0.2),
    at(0, 0.7, knock(520)),
    at(
      0.02,
      0.6,
      rattle(16, 0.6, 1900, (pitch) => clink(pitch, 0.13)),
    ),
  ),
  s_break_metal: hard(
    thud(150),
    clang(215, 1.3),
    at(0.1, 0.4, creak(210, 70, 1100, 0.3)),
    at(0.36, 0.7, clang(340, 1)),
    at(0.5, 0.2, rattle(5, 0.35, 1700, clink)),
  ),
  s_break_rock: hard(
    thud(120, 0.7),
    burst(500, 5000, 0.25),
    at(0.04, 0.5, grit(26, 0.9, 900)),
    at(0.03, 0.4, rumble(500, 1.8)),
    at(0.2, 0.35, rattle(5, 0.6, 210, thud)),
  ),
  s_break_wood: hard(
    knock(135),
    thud(140),
    at(0.01, 0.9, grit(12, 0.17, 1500)),
    at(0.14, 0.8, burst(700, 6000, 0.18)),
    at(0.2, 0.35, rattle(7, 0.5, 360, knock)),
  ),
  s_hit2: hard(at(0, 0.4, glide(4500, 1800, 900, 0.1)), at(0.06, 1, thud(150), at(0, 0.8, squelch(0.32)))),

  // Devices
  s_hack: quiet(
    at(0, 0.6, click(1600)),
    at(0.05, 0.4, beeps(0.09, 1209, 941, 1477, 1336)),
    at(0.42, 0.35, tone("square", 700, 2600, 0.2, "tremolo 45 100 lowpass 4000")),
  ),
  s_computer_hack: quiet(
    rattle(9, 0.6, 900, clack),
    at(
      0.25,
      0.22,
      scatter(13, 0.6, (chance) => beep(900 + Math.round(chance * 8) * 220, 0.035)),
    ),
  ),
  s_computer_startup: quiet(
    clack(520),
    at(0.05, 0.35, tone("sawtooth", 45, 240, 1.2, "lowpass 900 fade h 0.4")),
    at(0.05, 0.3, glide(500, 3200, 90, 1.2, 0.7)),
    at(0.45, 0.25, rattle(8, 0.5, 1500, click)),
    at(1, 0.3, beep(988, 0.16)),
  ),
  s_success_computer: quiet(beeps(0.085, 523, 659, 784), at(0.255, 1, beep(1047, 0.3), at(0, 0.4, beep(1568, 0.3)))),
  s_zap1: near(burst(1500, 10000, 0.1), arc(100, 0.38)),
  s_zap2: near(arc(125, 0.13), at(0.19, 1, arc(112, 0.27)), at(0.43, 1, burst(600, 9000, 0.16))),

  // Footsteps
  s_outdoor_walk2: steps(0.42, 1500, 1200, 1400),
  s_outdoor_walk3: steps(0.47, 900, 1100, 800),
  s_outdoor_walk4: steps(0.38, 2000, 1600, 1900),
  s_outdoor_walk5: steps(0.44, 1100, 1700, 1300),
  s_outdoor_walk6: steps(0.36, 700, 950, 1250, 800),
  87: run(0.19, 1500, 1200, 1400, 1100, 1300, 900), // s_run1
  11: run(0.22, 900, 1100, 800, 1250, 950), // s_run2
  74: run(0.17, 2000, 1600, 1900, 1500, 1700, 1300, 1400), // s_run3

  // Reloading
  s_reload_small: near(
    at(0, 0.6, click(2300)),
    at(0.1, 0.3, slide(1500, 2600, 0.12)),
    at(0.22, 1, clack(900)),
    at(0.42, 0.35, slide(2400, 3800, 0.08)),
    at(0.52, 1, clack(1300)),
  ),
  s_reload_rifle: near(
    at(0, 0.7, clack(1050)),
    at(0.07, 0.4, slide(1400, 2800, 0.15)),
    at(0.22, 0.8, clack(800)),
    at(0.36, 0.4, slide(2600, 1300, 0.14)),
    at(0.5, 1, clack(680)),
    at(0.61, 0.7, clack(1000)),
  ),
  s_reload_shotgun: near(
    repeat(2, 0.24, at(0, 0.3, slide(900, 1500, 0.08)), at(0.08, 0.6, knock(480), click(1700))),
    at(0.55, 0.9, clack(560)),
    at(0.7, 1, clack(720)),
  ),
  s_reload_big: near(
    clack(420),
    at(0.12, 0.35, rattle(10, 0.36, 2100, clink)),
    at(0.52, 1, clack(340), thud(140)),
    at(0.68, 0.4, slide(900, 1900, 0.16)),
    at(0.86, 1, clack(520), at(0, 0.3, clang(310, 0.5))),
  ),
  s_reload_explosive: near(
    clack(640),
    at(0.14, 0.5, glide(320, 620, 70, 0.28, 0.7)),
    at(0.4, 0.9, thump(240, 130, 0.45)),
    at(0.64, 1, clack(430)),
  ),
  s_reload_fuel: near(
    at(0, 0.6, clang(390, 0.4)),
    at(0.1, 0.7, rattle(8, 0.45, 240, bubble)),
    at(0.58, 0.5, repeat(3, 0.05, click(1500))),
    at(0.72, 0.45, hiss(2500, 8000, 0.35, 0.1)),
  ),
  s_reload_cocking: near(
    at(0, 0.6, click(1900)),
    at(0.02, 0.35, slide(1700, 3000, 0.1)),
    at(0.11, 0.8, clack(1150)),
    at(0.2, 0.3, slide(2800, 1600, 0.08)),
    at(0.28, 1, clack(840)),
  ),
  s_reload_electronic: near(
    clack(1000),
    at(0.08, 0.22, tone("triangle", 260, 3400, 0.55, "tremolo 32 50")),
    at(0.08, 0.12, tone("sawtooth", 65, 260, 0.55, "lowpass 1200")),
    at(0.62, 0.16, beeps(0.07, 2093, 2093)),
  ),
  s_shotgun_pump: near(
    at(0, 0.5, slide(900, 2000, 0.09)),
    at(0.08, 0.9, clack(560)),
    at(0.14, 0.45, slide(1900, 1000, 0.09)),
    at(0.23, 1, clack(720)),
  ),
  s_ping: near(at(0, 0.5, click(1800)), clink(2640, 1.7), at(0, 0.4, clink(2657, 1.4)), at(0.5, 0.15, clink(2640, 0.5))),

  // Attacks
  69: swing(900, 0.26),
  70: swing(620, 0.33),
  71: swing(1300, 0.22),
  72: swing(450, 0.38),
  58: hard(
    tone("sawtooth", 48, 150, 0.3, "highpass 220 equalizer 1100 2q 8"),
    at(0.2, 1, tone("sawtooth", 146, 172, 0.62, "highpass 260 equalizer 1900 2q 9 tremolo 29 45")),
    at(0.2, 0.5, scrape(2000, 7000, 0.7, 160)),
    at(0.68, 0.8, tone("sawtooth", 165, 38, 0.55, "highpass 200 equalizer 900 2q 8")),
  ), // s_chainsaw
  57: hard(
    at(0, 0.4, click(1500)),
    at(0.02, 0.8, thump(130, 40, 0.6)),
    hiss(60, 600, 1.15, 0.15),
    at(0, 0.7, scrape(250, 2200, 1.1, 13)),
    at(0, 0.2, hiss(2500, 8000, 0.9, 0.1)),
    at(0.2, 0.3, grit(16, 0.9, 2400)),
  ), // s_flamethrower
  19: shot(2600, 260, 0.5, report("g"), casing(0.3, 4200)), // s_shot_pistol
  73: shot(1700, 190, 0.85, report("c")), // s_shot_revolver
  78: shot(2300, 200, 0.8, report("d"), at(0.06, 0.15, clack(1000)), casing(0.36, 3300)), // s_shot_semi_rifle
  9: shot(1000, 140, 1.1, report("F"), at(0.008, 0.7, burst(300, 5000, 0.55))), // s_shot_shotgun
  21: shot(2000, 215, 0.95, report("A"), at(0.24, 0.14, burst(300, 1800, 0.6))), // s_shot_lever_rifle
  18: shot(3000, 165, 1.2, report("G"), at(0.31, 0.16, burst(200, 1500, 0.9))), // s_shot_bolt_rifle
  10: shot(1500, 230, 0.36, at(0.035, 0.3, clack(900))), // s_shot_submachine_gun
  67: shot(2900, 210, 0.5, report("e"), at(0.04, 0.2, clack(1200))), // s_shot_assault_rifle
  81: shot(2100, 170, 0.6, report("B"), at(0.045, 0.25, clack(700))), // s_shot_machine_rifle
  75: shot(1400, 135, 0.75, report("E"), at(0.05, 0.3, clack(480))), // s_shot_machine_gun
  88: shot(1900, 105, 1.5, report("C"), at(0, 0.2, clang(260, 0.7))), // s_shot_antitank
  56: hard(
    thump(330, 70, 0.4),
    at(0, 0.6, burst(200, 1800, 0.18)),
    at(0, 0.5, glide(420, 240, 40, 0.22, 0.05)),
    at(0.06, 0.08, glide(1800, 800, 250, 0.45, 0.2)),
  ), // s_shot_grenade
  14: loud(
    thud(150, 0.5),
    burst(500, 7000, 0.25),
    at(0.02, 0.7, glide(2600, 500, 900, 0.95, 0.1)),
    at(0.02, 0.5, scrape(100, 900, 0.9, 37)),
  ), // s_shot_rocket
  3: near(beam("sawtooth", 3200, 170, 0.24), at(0, 0.7, beam("sine", 2300, 110, 0.32)), at(0, 0.5, burst(3000, 9000, 0.06))), // s_shot_laser

  // Hits and misses
  50: punch(170),
  51: punch(135, at(0.015, 0.5, squelch(0.16))),
  52: punch(210, at(0.01, 0.7, grit(5, 0.07, 1700))),
  54: punch(110, at(0.02, 0.3, cloth(0.16, 600))),
  55: punch(185, at(0, 0.6, knock(330)), at(0.03, 0.35, squelch(0.22))),
  46: explosion(95, 3, grit(22, 1.1, 1200)),
  47: explosion(72, 3.8, rattle(12, 1.3, 520, knock)),
  48: hard(thud(180), at(0, 0.8, arc(150, 0.3)), at(0, 0.35, beam("square", 1800, 200, 0.14))), // s_shock1
  49: hard(burst(1200, 10000, 0.18), at(0, 0.7, thud(140)), at(0.02, 0.8, arc(78, 0.42))), // s_shock2
  59: ricochet(3600, 1300, 0.5),
  60: ricochet(2700, 750, 0.65),
  61: ricochet(4600, 2300, 0.33),
  62: ricochet(1900, 3100, 0.28),
  63: ricochet(3100, 1700, 0.75),
  23: quiet(glide(1700, 380, 450, 0.34, 0.25), at(0.1, 0.25, cloth(0.2))), // s_whiff
};

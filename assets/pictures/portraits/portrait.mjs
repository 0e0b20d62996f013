// Puts a person together from parts, lights them from the right and stands them before a sky.
import { times } from "../../../tools/bake/art/marks.mjs";
import { gradient, moods, nearBlack } from "../../../tools/bake/art/palette.mjs";
import { seededRandom } from "../../../tools/bake/art/render.mjs";
import { shoulders } from "./clothes.mjs";
import { eyes, jaws, mouths, nose, skins } from "./faces.mjs";
import { at, both, brass, dot, ink, line, patch, shape } from "./pen.mjs";
import { classes, factions } from "./people.mjs";

// A faction's sign, printed on the sky around the disc.
const emblems = {
  hatch: (c) => line("M50-2a44 44 0 1 0 .1 0", c, 5) + times(12, (i) => at(50, 42, i * 30, patch("M-3-54h6v8h-6Z", c))),
  cells: (c) =>
    times(36, (i) => at((i % 6) * 18 + (Math.floor(i / 6) % 2) * 9, Math.floor(i / 6) * 15.6, 0, line("M-9 5.2v-10.4L0-10.4l9 5.2", c, 1))),
  mast: (c) =>
    line("M6 90 13 20l7 70M9 62l9 10H8l8-22h-6M13 20v-8M7 7q-4 5 0 10M19 7q4 5 0 10", c, 1.3) + patch("M0 76q30-8 100 2v22H0Z", c),
  canyon: (c) => both(patch("M0 12h9l2 16 4 3 1 22 5 5 3 42H0Z", c)),
  roofs: (c) => both(patch("M0 56l8-7 9 7v8l7-5 8 6v35H0ZM10 44h3v10h-3Z", c)),
  dunes: (c) => patch("M0 62q14-12 40 8q36-22 60-14v44H0Z", c) + both(dot(9, 12, 1, "#fff") + dot(19, 6, 0.7, "#fff")),
  gate: (c) => both(patch("M51 9Q20 10 3 4l3 8 7 1v6H6v4h7v77h6V23h32v-4H19v-5h32Z", c)),
  cog: (c) => line("M50 2a40 40 0 1 0 .1 0", c, 8) + times(10, (i) => at(50, 42, i * 36, patch("M-5-53H5l2 11H-7Z", c))),
  rays: (c) => times(16, (i) => at(50, 42, i * 22.5, patch("M-6-38 0-62 6-38Z", c))),
  star: (c) => at(50, 50, 0, patch("M0-70 20-27l47 5-35 32 9 47L0 34l-41 23 9-47-35-32 47-5Z", c)),
  eclipse: (c) => times(24, (i) => at(50, 42, i * 15, line(`M0-39v-${i % 2 ? 6 : 18}`, c, 1.6))),
  stakes: (c) => both(times(3, (i) => at(3 + i * 9, 100, i * 5 - 8, patch(`M-3 0v-${56 - i * 8}l3-12 3 12V0Z`, c)))),
  derrick: (c) => both(line("M2 90 9 24h5l7 66M4 74l14-14H6l10-18H8l6-16", c, 1.4) + patch("M11 22q-6-7 1-16q-1 7 3 9q1 5-4 7Z", c)),
};

const mesas = (c) => patch("M0 70l6-1 3-9h9l4 12 50 2 6-8h8l3 5 11 1v28H0Z", c);

function sky([top, glow, disc], emblem) {
  return `${gradient("sky", [
    [0, top],
    [0.75, glow],
  ])}<rect width="100" height="100" fill="url(#sky)"/>
    <g opacity=".55">${emblem(emblem === emblems.eclipse ? disc : top)}</g>${dot(50, 42, 35, `${disc}d0`)}`;
}

function figure([name, face, ...parts]) {
  const [skin, jaw, eye, mouth] = face.split(" ");
  const tone = skins[skin];
  const layer = (key) => parts.map((part) => part[key] ?? "").join("");
  const tilt = Math.round(seededRandom(name + face)() * 10 - 5);
  const head = (svg) => `<g transform="rotate(${tilt} 50 68)">${svg}</g>`;
  const neck = jaw === "slim" ? 7 : 9.5;
  const shade = "M-20-20H47L44 30l4 14-2 11 2 3-2 6 4 8 9-1-2 7-13 5-7 40H-20Z";
  return `<g id="figure" stroke="${ink}" stroke-width=".9" stroke-linejoin="round" stroke-linecap="round">
      ${layer("behind")}${head(layer("back"))}
      ${shape(shoulders, tone)}${patch(`M${50 - neck} 60h${2 * neck}v24h-${2 * neck}Z`, tone)}${both(line(`M${50 - neck} 62v13`))}
      ${layer("body")}${layer("collar")}
      ${head(both(shape("M35 44q-5-3-4 3t5 7Z", tone)) + shape(jaws[jaw], tone) + layer("marks") + eyes[eye] + nose + mouths[mouth])}
      ${head(layer("beard") + layer("mask") + layer("hair") + layer("hat"))}${layer("front")}</g>
    <filter id="white"><feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0"/></filter>
    <mask id="lit"><use href="#figure" filter="url(#white)"/></mask>
    <g mask="url(#lit)">${head(patch(shade, "#1d0c10", 0.36))}</g>`;
}

function portrait(person, backdrop, size) {
  return `<clipPath id="edge"><rect width="100" height="100" rx="3"/></clipPath>
    ${gradient("foot", [
      [0.72, nearBlack, 0],
      [1, nearBlack, 0.6],
    ])}
    <g transform="scale(${size / 100})"><g clip-path="url(#edge)">${backdrop}${figure(person)}
      <rect width="100" height="100" fill="#c98a2c" opacity=".07"/><rect width="100" height="100" fill="url(#foot)"/></g>
      <rect x=".6" y=".6" width="98.8" height="98.8" rx="2.6" fill="none" stroke="${brass}" stroke-opacity=".35" stroke-width="1.2"/></g>`;
}

const classSkies = ["dusk", "day", "dawn", "toxic", "blood", "day", "steel"].map((name) => moods[name]);

const classSheet = {
  grain: 0.09,
  caption: (frame) => classes[frame][0],
  draw({ frame, width }) {
    const { top, sky: glow, light } = classSkies[frame % classSkies.length];
    return portrait(classes[frame], sky([top, glow, light], mesas), width);
  },
};

const members = factions.flatMap((faction) => faction.people.map((person) => ({ faction, person })));

export const portraits = {
  class: classSheet,
  class_small: classSheet,
  faction: {
    grain: 0.09,
    caption: (frame) => `${members[frame].faction.name} ${members[frame].person[0]}`,
    draw({ frame, width }) {
      const { faction, person } = members[frame];
      return portrait(person, sky(faction.sky, emblems[faction.emblem]), width);
    },
  },
  faction_mount: { draw: ({ width }) => `<rect width="${width}" height="${width}" rx="6" fill="${nearBlack}"/>` },
};

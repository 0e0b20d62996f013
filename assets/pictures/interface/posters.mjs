// The menu's posters: seven women of the waste, each against her own sun.
import { gradient, moods } from "../../../tools/bake/art/palette.mjs";
import { figure, wardrobe as w } from "./figure.mjs";
import { cream, disc, moved, path, rays, soot, stroke } from "../../../tools/bake/art/marks.mjs";

const onHip = [-32, -117, -14, -103];
const wide = [
  [-15, -50, -24, 0],
  [16, -50, 25, 0],
];
const atEase = [
  [-6, -50, -7, 0],
  [17, -52, 22, 0],
];
const stride = [
  [-12, -50, -30, -2],
  [20, -54, 22, 0],
];

const heroines = [
  {
    mood: "dusk",
    arms: [onHip, [34, -124, 40, -150]],
    legs: wide,
    wears: [w.hat, w.longHair, w.duster, "M36-146l1-14 2-22h4v18l2 2v8l7 2-1 6Z"],
  },
  {
    mood: "day",
    arms: [
      [-36, -126, -40, -148],
      [37, -128, 40, -152],
    ],
    legs: atEase,
    wears: [w.cap, w.jacket, w.ponytail, w.holster, "M-64-152l22 2 86-5 32-2v-3h3v6l-35 4-86 5-21 7ZM18-150l2 14h7l-2-15Z"],
  },
  {
    mood: "steel",
    arms: [onHip, [30, -118, 44, -104]],
    legs: [
      [-9, -50, -14, 0],
      [11, -50, -1, 0],
    ],
    wears: [w.bun, w.jacket, w.scarf, "M41-108h7v80q13 6 9 28h-7v-14H39V0h-7q-4-22 9-28Z"],
  },
  {
    mood: "blood",
    arms: [
      [-26, -116, -20, -96],
      [30, -118, 42, -100],
    ],
    legs: stride,
    wears: [w.ponytail, w.cape, "M34-110l3-2 9 11 4-3 2 2-4 3q20 28 32 62q-20-30-36-60l-3 2-2-2 4-3Z"],
  },
  {
    mood: "dawn",
    arms: [onHip, [32, -134, 26, -160]],
    legs: [
      [-10, -50, -14, 0],
      [38, -82, 36, -36],
    ],
    wears: [w.bob, w.jacket, w.scarf, "M6-164l20-1 22-3v12l-22-2-20-1Z", "M22 0v-11h-2v-3h2v-9h-2v-3h2v-10h32v10h2v3h-2v9h2v3h-2V0Z"],
  },
  {
    mood: "toxic",
    arms: [
      [-22, -114, -26, -90],
      [32, -122, 36, -142],
    ],
    legs: wide,
    wears: [w.longHair, w.jacket, w.holster, "M36 0h3l-1-196h-3ZM36-194q-18-6-34 0t-36-2l9 7-12 4 14 5-7 5q16 3 32-2t34 2Z"],
  },
  {
    mood: "occult",
    arms: [
      [-23, -114, -28, -90],
      [28, -118, 22, -136],
    ],
    legs: atEase,
    wears: [
      w.bob,
      w.skirt,
      "M22-130h2l-12-54h-2ZM-28-170q4-24 37-28q33-8 46 14q-9-3-14 3l-6-7-2 8q-10-5-18 3q-10-4-20 4q-12-4-23 3Z",
      "M-42-86h7v-5h14v5h7v32h-28Z",
    ],
  },
];

// Lapels, buttons and a belt, in the poster's second ink.
const stitching = (colour) => stroke("M-9-143 0-128l9-15M0-122v1M0-116v1M-10-108h7m6 0h7M-3-110.5h6v5h-6Z", colour, 1.3);

export const poster = {
  grain: 0.1,
  draw({ frame }) {
    const { sky, light } = moods[heroines[frame].mood];
    const sheet = 'x="14" y="3" width="172" height="214" rx="4"';
    return `${gradient("sky", [
      [0, sky],
      [1, light],
    ])}<clipPath id="sheet"><rect ${sheet}/></clipPath>
      <g clip-path="url(#sheet)"><rect ${sheet} fill="url(#sky)"/>${rays(100, 88, 14, 190, cream, 0.22)}${disc(100, 88, 62, "#ffdd92")}
        ${path("M0 182l26-2 5-16h18l6 19 80 3 8-10h16l5 7 36 1v40H0Z", sky)}${path("M0 206q100-9 200 0v20H0Z", soot)}
        <g fill="${soot}">${moved("translate(100 204) scale(.98)", figure(heroines[frame]) + stitching(sky))}</g></g>
      <rect ${sheet} fill="none" stroke="${light}" stroke-width="2.5"/>${stroke("M70 211h60", light, 1.2)}`;
  },
};

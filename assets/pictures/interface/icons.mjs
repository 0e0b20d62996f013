// Controls, link pictograms, badges and the gambler's cards.
import { brass, gradient } from "../../../tools/bake/art/palette.mjs";
import { cream, disc, icon, moved, path, rays, soot, stroke, times } from "../../../tools/bake/art/marks.mjs";

const white = "#fff8e0";
const paleGreen = "#a9d0ad";
const red = "#a3301a";
const gilt = gradient(
  "brass",
  brass.map((colour, i) => [i * 0.6, colour]),
);

const drawn = (...frames) => ({ draw: ({ frame }) => frames[frame] });

/** A sheet of shapes from the icon set, one a frame, that fill `share` of the picture. */
const silhouettes = (fill, names, share = 0.94) => ({
  draw: async ({ frame, width, height }) =>
    gilt + (await icon(names[frame], fill, { x: width / 2, y: height / 2, width: width * share, height: height * share })),
});

const link = (markup) => drawn(`<circle cx="20" cy="20" r="18.5" fill="${soot}" stroke="${white}" stroke-width="1.6"/>${markup}`);
const outline = (d) => stroke(d, white, 1.9);

const screen = stroke("M5 9h26v20H5ZM13 3l5 6 5-6M12 33h12", white, 2.2);

const medal = `${gilt}${path("M14 1h13l7 24-10 4Z", red)}${path("M46 1H33l-7 24 10 4Z", "#d1512a")}${disc(30, 39, 20, soot)}
  ${disc(30, 39, 18, "url(#brass)")}<circle cx="30" cy="39" r="14.5" fill="none" stroke="#57391a"/>
  ${stroke("M22 39l8-7 8 7M22 47l8-7 8 7", "#3d2410", 3.6)}`;

const grenade = `${gilt}<ellipse cx="23" cy="31" rx="13" ry="16" fill="url(#brass)" stroke="${soot}" stroke-width="1.2"/>
  ${stroke("M11 23q12 3 24 0M10 31q13 3 26 0M12 39q11 3 22 0M20 15q-6 16 0 32M26 15q6 16 0 32", soot, 1.4)}
  ${path("M18 5h11v10H18Z", cream)}${stroke("M19 4h10q11 6 11 27", cream, 2.8)}<circle cx="13" cy="9" r="4.5" fill="none" stroke="${cream}" stroke-width="1.8"/>`;

// All that a poor wanderer owns: a knotted cloth on a stick.
const bindle = `${gilt}${stroke("M10 118 104 12", brass[2], 5)}
  ${path("M88 32Q56 56 60 84q4 22 30 22t32-22q3-28-28-52l14-10-14 1-4-12-5 13-13-3Z", "url(#brass)")}
  ${stroke("M84 33h13M86 42q-12 16-13 34M96 42q8 12 11 26", soot, 2)}${stroke("M88 76l18-2 2 17-18 2ZM86 82h6M97 72v6M104 84h6M99 89v6", soot, 1.4)}`;

async function runaway({ frame }) {
  if (frame === 1) return icon("run", paleGreen, { x: 19, y: 19, width: 35 });
  return stroke("M20 6V2H3v34h10", paleGreen, 2.4) + (await icon("run", paleGreen, { x: 22.5, y: 22, width: 29 }));
}

const questFrame =
  `<rect x="5" y="5" width="406" height="266" fill="none" stroke="${white}" stroke-width="4"/>` +
  stroke("M5 45V5h40M371 5h40v40M411 231v40h-40M45 271H5v-40", white, 10);

async function gambleCard({ frame }) {
  const card = (fill) => `<rect x="1" y="1" width="88" height="128" rx="7" fill="${fill}"/>`;
  const border = (colour) => `<rect x="6" y="6" width="78" height="118" rx="4" fill="none" stroke="${colour}" stroke-width="1.5"/>`;
  const corners = (markup) => markup + moved("rotate(180 45 65)", markup);
  if (frame === 0) {
    return `${card("#8c3a1e")}<clipPath id="inside"><rect x="6" y="6" width="78" height="118" rx="4"/></clipPath>
      <g clip-path="url(#inside)">${rays(45, 65, 16, 90, "#f0a552", 0.45)}</g>${border(cream)}${disc(45, 65, 27, cream)}
      ${await icon("scorpion", "#3d1d12", { x: 45, y: 65, width: 38 })}`;
  }
  if (frame === 1) {
    return `${card("#b3a582")}${border("#57503c")}${corners(stroke("M12 15q4-6 8 0q0 3-8 10h9", soot, 2.2))}
      ${await icon("animal-skull", soot, { x: 45, y: 65, width: 50 })}`;
  }
  return `${card("#ffedb3")}${border(red)}${corners(stroke("M11 25l5-13 5 13M13 21h6", red, 2.2))}${rays(45, 65, 12, 36, "#e8a33c", 0.7)}
    ${await icon("crown", red, { x: 45, y: 65, width: 50 })}`;
}

export const icons = {
  menu_glyph: drawn(stroke("M2 4h16M2 10h16M2 16h16", white, 2.4)),
  close_mark: drawn(stroke("M2 2l12 12M14 2 2 14", white, 2.4)),
  exit_mark: drawn(stroke("M19 10V4H4v24h15v-6M12 16h17M24 11l5 5-5 5", white, 2.4)),
  fullscreen: drawn(stroke("M4 12V4h8M20 4h8v8M28 20v8h-8M12 28H4v-8", white, 2.8)),
  flicker_toggle: drawn(screen + stroke("M11 24l14-10", white, 2.2), screen + times(4, (i) => stroke(`M9 ${13.5 + i * 3.7}h18`, white, 2))),
  cursor: drawn(`<path d="M1 1v16l4.5-4 3 6 3-1.5-3-5.5h6Z" fill="${white}" stroke="${soot}" stroke-width="1.2" stroke-linejoin="round"/>`),
  video: drawn(stroke("M2 5h24v18H2Z", white, 2) + path("M11 9l8 5-8 5Z", white)),
  extra_life: silhouettes(white, ["heart-plus"]),

  link_phone: link(outline("M14.5 9.5h11v21h-11ZM19 27h2")),
  link_tablet: link(outline("M9.5 13h21v14h-21ZM27 19.5v1")),
  link_shop: link(outline("M12 16h16l1 13H11ZM16 19v-5a4 4 0 0 1 8 0v5")),
  link_chat: link(
    path("M12 11h16q3 0 3 3v9q0 3-3 3h-9l-6 5v-5h-1q-3 0-3-3v-9q0-3 3-3Z", white) + times(3, (i) => disc(15 + i * 5, 18.5, 1.5, soot)),
  ),
  link_forum: link(outline("M10 11h20v13H10ZM14 15.5h12M14 19.5h8M15 24v7M25 24v7")),
  link_social: link(
    disc(16, 15, 4, white) + disc(25.5, 16.5, 3.2, white) + path("M8.5 28q0-8 7.5-8t7.5 8ZM25 28q0-4-2-6.5q8.5-2 8.5 6.5Z", white),
  ),
  link_handbook: link(outline("M20 14q-5-3-10-1v14q5-2 10 1q5-3 10-1V13q-5-2-10 1v14")),

  medal: drawn(medal),
  backpack: silhouettes("url(#brass)", ["backpack"]),
  empty_backpack: drawn(bindle),
  medicine: silhouettes(cream, ["first-aid-kit", "medicine-pills", "syringe"]),
  travel: silhouettes(paleGreen, ["walking-boot"]),
  destination: silhouettes(paleGreen, ["direction-signs"]),
  runaway: { draw: runaway },
  quest_frame: drawn(questFrame),
  gamble_card: { draw: gambleCard, grain: 0.08 },
  punch: silhouettes("url(#brass)", ["fist"], 0.76),
  kick: silhouettes("url(#brass)", ["high-kick"], 0.8),
  grenade: drawn(grenade),
};

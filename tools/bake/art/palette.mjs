// The colours that every picture is printed in.

export const nearBlack = "#0b0904";

/** From the highlight down to the shadow. */
export const brass = ["#f6e3a6", "#d9b062", "#96692a"];

/** A mood is one light: the sky from its top down to the light itself, then the land from far to near. */
export const moods = {
  day: { top: "#2b2412", sky: "#b9822f", light: "#f4d27a", far: "#8a5f24", near: "#57391a", ground: "#24180c" },
  dusk: { top: "#170d10", sky: "#8c3a1e", light: "#f0a552", far: "#66301a", near: "#3d1d12", ground: "#1a0d08" },
  toxic: { top: "#0e160c", sky: "#56702a", light: "#d3e27a", far: "#43561f", near: "#283414", ground: "#11170a" },
  dawn: { top: "#14262a", sky: "#8f8a5c", light: "#f8dc9c", far: "#77683f", near: "#463d27", ground: "#1d190f" },
  night: { top: "#080d16", sky: "#2f4d62", light: "#bcd8d2", far: "#2a4150", near: "#192833", ground: "#0c1318" },
  blood: { top: "#160608", sky: "#86201a", light: "#f58a4a", far: "#5c1a14", near: "#37100d", ground: "#170706" },
  steel: { top: "#0a1212", sky: "#3c6560", light: "#bfe6cf", far: "#33504b", near: "#1e302e", ground: "#0d1514" },
  occult: { top: "#100a18", sky: "#5e3558", light: "#eab0a0", far: "#472a46", near: "#2b192c", ground: "#130b14" },
};

const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));

/** The colour that lies `share` (0 to 1) of the way from one "#rrggbb" to another. */
export function mix(from, to, share) {
  const target = channels(to);
  const mixed = channels(from).map((value, index) => Math.round(value + (target[index] - value) * share));
  return `#${mixed.map((value) => value.toString(16).padStart(2, "0")).join("")}`;
}

/** A top-to-bottom gradient; a stop is [offset, colour, opacity?]. */
export function gradient(id, stops, direction = 'x2="0" y2="1"') {
  return `<linearGradient id="${id}" ${direction}>${gradientStops(stops)}</linearGradient>`;
}

/** A gradient from the centre outwards. */
export function halo(id, stops) {
  return `<radialGradient id="${id}">${gradientStops(stops)}</radialGradient>`;
}

function gradientStops(stops) {
  return stops.map(([at, colour, opacity = 1]) => `<stop offset="${at}" stop-color="${colour}" stop-opacity="${opacity}"/>`).join("");
}

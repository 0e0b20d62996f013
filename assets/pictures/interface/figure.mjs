// A standing silhouette, 172 units tall with its feet on the origin, posed by its joints.

/** A limb through [x, y, radius] joints. */
function limb(...joints) {
  const bones = joints.slice(1).map(([x, y, r], i) => {
    const [fromX, fromY, fromR] = joints[i];
    const length = Math.hypot(x - fromX, y - fromY);
    const [acrossX, acrossY] = [(fromY - y) / length, (x - fromX) / length];
    const edge = (px, py, radius) => `${px + acrossX * radius} ${py + acrossY * radius}`;
    return `<path d="M${edge(fromX, fromY, fromR)}L${edge(x, y, r)}L${edge(x, y, -r)}L${edge(fromX, fromY, -fromR)}Z"/>`;
  });
  return bones.join("") + joints.map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}"/>`).join("");
}

const arm = (side, [elbowX, elbowY, handX, handY]) =>
  limb([side * 14, -137, 6], [elbowX, elbowY, 4.8], [handX, handY, 2.9]) + limb([handX, handY, 3.8]);

function leg(side, [kneeX, kneeY, footX, footY]) {
  const bootTop = [kneeX + (footX - kneeX) * 0.3, kneeY + (footY - kneeY) * 0.3];
  return (
    limb([side * 7, -92, 9.5], [kneeX, kneeY, 7], [...bootTop, 7.6]) +
    limb([...bootTop, 5.4], [footX, footY - 7, 4]) +
    `<path d="M${footX - side * 4.5} ${footY}v-10h${side * 8}l${side * 2} 4q${side * 7} 1 ${side * 7} 6Z"/>`
  );
}

const trunk = `<ellipse cy="-160" rx="8.5" ry="10.5"/><path d="M-3.5-152h7l1 7 11 3-1 16-5 15 6 19h-31l6-19-5-15-1-16 11-3Z"/>`;

export const wardrobe = {
  hat: "M-9-166l2-12 7 2 7-2 2 12q10 0 14-5q-2 10-23 10t-23-10q4 5 14 5Z",
  cap: "M-9-163q0-11 10-10q8 0 8 7l10 3Z",
  longHair: "M7-168q-8-8-16 0q-4 9-14 11q-8 2-15-1q3 7 11 7q-5 4-12 4q14 6 26-2l10-2Z",
  ponytail: "M-5-169q-8-9-16-1q-5 8-17 7q10 8 20 1q5-4 11-2Z",
  bob: "M-11-150q-4-23 11-23t11 23Z",
  bun: "M-9-162q0-9 6-10a5.5 5.5 0 1 1 6 0q6 1 6 10Z",
  scarf: "M7-151v7H-7q-10 6-22 1t-24 3l3-6-6-3q14-6 26-1t23-1Z",
  duster: "M-13-130h26q1 22 8 44l3 44-9-5-8-30h-14l-12 33-9-5-8 6-6-8-12 1q30-24 39-60Z",
  skirt: "M-10-112h20q10 26 12 52q-14 6-26 0t-34-4q22-18 28-48Z",
  cape: "M10-146h-20q-20 14-30 36t-26 34l14 2-4 9 16-4 2 9 14-9 8 4 14-30Z",
  jacket: "M-9-154l6 7h6l6-7 2 9 11 3 2 8-9 6 1 16 8 22-17 3-7-8-7 8-17-3 8-22 1-16-9-6 2-8 11-3Z",
  holster: "M12-100h10l-1 26h-6ZM16-100l2-8h6l-2 8Z",
  pack: "M-24-146h46q5 0 5 5t-5 5v30h-44v-30q-7 0-7-5t5-5Z",
};

/** `arms` and `legs` are the left and the right one, each [middle joint's x, y, end's x, y]; `wears` are paths. */
export function figure({ arms, legs, wears }) {
  const limbs = [-1, 1].map((side, i) => arm(side, arms[i]) + leg(side, legs[i]));
  return trunk + limbs.join("") + wears.map((d) => `<path d="${d}"/>`).join("");
}

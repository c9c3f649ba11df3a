// Boards and their fittings. Each fills the box {x, y, w, h} and stays inside it.
import { lettering } from './lettering.js';
import { clamp, random, times } from './motion.js';
import { alpha, mix, ramp } from './palette.js';
import {
  across,
  at,
  circle,
  clip,
  diagonal,
  ellipse,
  join,
  line,
  linear,
  mirrored,
  path,
  place,
  radial,
  rect,
  smooth,
  stroke,
} from './svg.js';
import { gem } from './treasure.js';

function planks({ w, h }, { light, base, dark, deep }, next) {
  const count = Math.max(1, Math.round(h / 115));
  const height = h / count;
  const grain = (top) => {
    const [y, start] = [top + next(0.1, 0.9) * height, next(-0.3, 0.7) * w];
    const points = times(6, (i) => [start + i * next(0.11, 0.125) * w, y + next(-3.5, 3.5)]);
    return path(smooth(points), stroke(alpha(next() < 0.65 ? deep : light, next(0.1, 0.26)), next(1, 3.2)));
  };
  const knot = (x, y) =>
    times(3, (i) => ellipse(x, y, 9 + i * 13, 3 + i * 4.5, stroke(alpha(deep, 0.26 - i * 0.07), 2)));
  return times(count, (i) => {
    const tone = mix(base, next() < 0.5 ? light : dark, next(0, 0.3));
    return [
      rect(0, i * height, w, height + 1, linear([mix(tone, light, 0.25), tone, mix(tone, dark, 0.45)])),
      times(Math.ceil(height / 9), () => grain(i * height)),
      next() < 0.6 && knot(next(0, w), (i + next(0.3, 0.7)) * height),
      i > 0 && [rect(0, i * height - 2, w, 3.5, alpha(deep, 0.7)), rect(0, i * height + 1.5, w, 2, alpha(light, 0.45))],
    ];
  });
}

function masonry({ w, h }, { shine, light, base, dark, deep }, next) {
  const rows = Math.max(1, Math.round(h / 105));
  const height = h / rows;
  const block = (x, y, width) => {
    const tone = mix(base, next() < 0.4 ? light : dark, next(0, 0.45));
    return [
      rect(
        x + 2,
        y + 2,
        width - 4,
        height - 4,
        linear([
          [0, mix(tone, shine, 0.4)],
          [0.07, tone],
          [0.88, mix(tone, dark, 0.35)],
          [1, mix(tone, deep, 0.5)],
        ]),
        9,
      ),
      times(7, () =>
        ellipse(
          x + next(0.1, 0.9) * width,
          y + next(0.15, 0.85) * height,
          next(2, 9),
          next(1.5, 4),
          alpha(next() < 0.6 ? deep : shine, 0.11),
        ),
      ),
      next() < 0.22 &&
        path(
          `M${x + next(0.2, 0.8) * width} ${y + 3}l${next(-12, 12)} 16l${next(-14, 14)} 10l${next(-8, 8)} 15`,
          stroke(alpha(deep, 0.45), 2),
        ),
    ];
  };
  const course = (row) => {
    const blocks = [];
    for (let x = -next(0, 120), width; x < w; x += width) blocks.push(block(x, row * height, (width = next(150, 250))));
    return blocks;
  };
  return [rect(0, 0, w, h, mix(dark, deep, 0.6)), times(rows, course)];
}

function paper({ w, h }, { shine, light, base, dark }, next) {
  const stain = radial([alpha(dark, 0.13), alpha(dark, 0)]);
  return [
    rect(
      0,
      0,
      w,
      h,
      radial(
        [
          [0, shine],
          [0.55, light],
          [1, base],
        ],
        { r: 0.72 },
      ),
    ),
    times(16, () => ellipse(next(0, w), next(0, h), next(0.05, 0.2) * w, next(0.05, 0.2) * h, stain)),
    times(Math.ceil((w * h) / 6000), () => circle(next(0, w), next(0, h), next(0.7, 2), alpha(dark, 0.2))),
  ];
}

function glass({ w, h }, { light, base, dark, deep }) {
  return [
    rect(0, 0, w, h, radial([mix(base, light, 0.15), dark, mix(dark, deep, 0.7)], { y: 0.3, r: 0.85 })),
    path(`M0 0H${w}V${h * 0.16}Q${w * 0.45} ${h * 0.2} 0 ${h * 0.42}Z`, linear(['#ffffff22', '#ffffff05'])),
  ];
}

function velvet({ w, h }, { light, base, dark, deep }) {
  const step = 84;
  const seams = times(
    Math.ceil((w + h) / step),
    (i) => `M${i * step} 0l${-h} ${h}M${i * step - Math.ceil(h / step) * step} 0l${h} ${h}`,
  ).join('');
  return [
    rect(0, 0, w, h, radial([base, dark, mix(dark, deep, 0.75)], { y: 0.4, r: 0.78 })),
    path(seams, stroke(alpha(deep, 0.2), 3)),
    at(0, 3, path(seams, stroke(alpha(light, 0.09), 2))),
  ];
}

const MATERIALS = {
  wood: [planks, 'wood'],
  stone: [masonry, 'stone'],
  parchment: [paper, 'sand'],
  glass: [glass, 'night'],
  velvet: [velvet, 'purple'],
};

/** A bare stretch of 'wood', 'stone', 'parchment', 'glass' or 'velvet', in its own colour or another. */
export function surface({ x = 0, y = 0, w, h, material = 'wood', colour, radius = 0, seed = 1 }) {
  if (!MATERIALS[material]) throw new Error(`there is no material "${material}"`);
  const [draw, natural] = MATERIALS[material];
  return at(x, y, clip(rect(0, 0, w, h, '#000', radius), draw({ w, h }, ramp(colour ?? natural), random(seed))));
}

/** The paint of polished metal. */
export function metal(colour = 'gold') {
  const { shine, light, base, dark } = ramp(colour);
  return diagonal([
    [0, shine],
    [0.14, light],
    [0.36, base],
    [0.5, light],
    [0.68, base],
    [0.86, mix(base, dark, 0.7)],
    [1, base],
  ]);
}

/** A rounded metal moulding along any path, `width` wide. */
export function moulding(d, { width = 14, colour = 'gold' } = {}) {
  const { shine, dark, deep } = ramp(colour);
  return join(
    path(d, stroke(deep, width)),
    path(d, stroke(dark, width * 0.8)),
    at(0, -width * 0.08, path(d, stroke(metal(colour), width * 0.6))),
    at(-width * 0.08, -width * 0.22, path(d, stroke(alpha(shine, 0.75), width * 0.13))),
  );
}

function roundedBox(x, y, w, h, radius) {
  const r = clamp(radius, 0, Math.min(w, h) / 2);
  const corner = (dx, dy) => `a${r} ${r} 0 0 1 ${dx * r} ${dy * r}`;
  return (
    `M${x + r} ${y}H${x + w - r}${corner(1, 1)}V${y + h - r}${corner(-1, 1)}` +
    `H${x + r}${corner(-1, -1)}V${y + r}${corner(1, -1)}Z`
  );
}

/** A metal frame with nothing in it. */
export function trim({ x = 0, y = 0, w, h, radius = 24, width = 14, colour = 'gold' }) {
  return moulding(roundedBox(x + width / 2, y + width / 2, w - width, h - width, radius - width / 2), {
    width,
    colour,
  });
}

export function rivet({ x = 0, y = 0, r = 8, colour = 'gold' }) {
  const { shine, light, dark, deep } = ramp(colour);
  return join(
    circle(x, y + r * 0.2, r * 1.18, alpha(deep, 0.75)),
    circle(x, y, r, radial([shine, light, dark], { x: 0.36, y: 0.3, r: 0.7 })),
  );
}

/** A jewelled scroll for the upper left corner at (x, y); `rotate` turns it to the others. */
export function ornament({ x = 0, y = 0, size = 100, rotate = 0, colour = 'gold', jewel = 'red' }) {
  const { deep, shine } = ramp(colour);
  const cast = { fill: metal(colour), ...stroke(deep, 2.6) };
  const arm = [
    path('M30 8C52-2 74 8 100 10C86 15 80 19 74 27C66 38 50 35 51 25C52 19 60 19 61 24C68 17 56 12 40 26Z', cast),
    path('M40 9C56 4 70 9 84 11', stroke(alpha(shine, 0.8), 1.8)),
  ];
  const leaf = path('M28 28C46 28 56 40 60 60C40 56 28 46 28 28Z', cast);
  return place(
    { x, y, rotate, scale: size / 100 },
    leaf,
    arm,
    place({ rotate: 90, scaleY: -1 }, arm),
    circle(23, 23, 21, cast),
    place({ x: 23, y: 23, rotate: -rotate }, gem({ size: 29, colour: jewel, cut: 'round' })),
  );
}

/** Shade along the inside of a rounded box, as cast by its frame. */
function innerShade({ x, y, w, h, radius }, reach, colour) {
  return times(7, (i) => {
    const width = (reach * (i + 1)) / 7;
    return rect(x + width / 2, y + width / 2, w - width, h - width, stroke(colour, width), radius - width / 2);
  });
}

/** A framed board. `border` is the frame's width; large boards get `ornaments` set with a `jewel`. */
export function panel({
  x = 0,
  y = 0,
  w,
  h,
  material = 'wood',
  colour,
  trim: trimColour = 'gold',
  jewel,
  seed,
  ...options
}) {
  const side = Math.min(w, h);
  const { border = clamp(side * 0.045, 9, 26), radius = clamp(side * 0.1, 16, 52), ornaments = side >= 300 } = options;
  const face = { x: x + border / 2, y: y + border / 2, w: w - border, h: h - border, radius: radius - border / 2 };
  const corners = [
    [x, y],
    [x + w, y],
    [x + w, y + h],
    [x, y + h],
  ];
  return join(
    surface({ ...face, material, colour, seed }),
    innerShade(face, border * 2.6, material === 'parchment' ? '#6b3a1014' : '#0000001c'),
    ornaments &&
      rect(
        x + border * 1.6,
        y + border * 1.6,
        w - border * 3.2,
        h - border * 3.2,
        stroke(alpha(ramp(trimColour).base, 0.5), 2.5),
        radius - border,
      ),
    trim({ x, y, w, h, radius, width: border, colour: trimColour }),
    ornaments &&
      corners.map(([left, top], i) =>
        ornament({ x: left, y: top, size: border * 5.6, rotate: i * 90, colour: trimColour, jewel }),
      ),
  );
}

/** A dark sunken field for a number or a list row; `trim: false` leaves its frame off. */
export function well({
  x = 0,
  y = 0,
  w,
  h,
  radius = h / 2,
  colour = '#1d0f0a',
  trim: trimColour = 'gold',
  border = clamp(h * 0.11, 4, 13),
}) {
  const { base, light, deep } = ramp(colour);
  const inset = trimColour ? border / 2 : 1;
  const face = linear([
    [0, deep],
    [0.35, base],
    [1, mix(base, light, 0.3)],
  ]);
  return join(
    rect(
      x + inset,
      y + inset,
      w - 2 * inset,
      h - 2 * inset,
      { fill: face, ...stroke(linear(['#0008', '#fff3']), 2) },
      radius - inset,
    ),
    trimColour && trim({ x, y, w, h, radius, width: border, colour: trimColour }),
  );
}

/** An arched banner with folded tails, and optionally its `text`. */
export function ribbon({
  x = 0,
  y = 0,
  w,
  h,
  colour = 'red',
  text,
  textColour = 'gold',
  size = h * 0.46,
  arch = 0.12,
}) {
  const { light, base, dark, deep } = ramp(colour);
  const [tail, rise] = [Math.min(h * 0.62, w * 0.14), h * arch];
  const [band, edge, half] = [h * 0.8 - rise, h * 0.025, w / 2 - tail];
  const top = rise + edge;
  const curve = (level) => `M${-half} ${level}Q0 ${level - 2 * rise} ${half} ${level}`;
  const cloth = `${curve(top)}v${band}Q0 ${top + band - 2 * rise} ${-half} ${top + band}Z`;
  const [tip, fold, low] = [w / 2 - edge, half - tail * 0.55, h - edge];
  const piping = across(['#c26f0a', '#ffe168', '#fffbd6', '#ffe168', '#c26f0a'].map((shade, i) => [i / 4, shade]));
  return at(
    x + w / 2,
    y,
    mirrored(
      0,
      path(`M${fold} ${low - band}H${tip}l${-tail * 0.42} ${band / 2}L${tip} ${low}H${fold}Z`, {
        fill: across([mix(dark, deep, 0.5), dark, base]),
        ...stroke(deep, edge * 1.6),
      }),
      path(`M${fold} ${low}L${half} ${top + band}H${fold}v-${band / 2}Z`, deep),
    ),
    path(cloth, { fill: linear([light, base, base, dark]), ...stroke(deep, edge * 1.6) }),
    path(cloth, across([alpha(deep, 0.5), [0.14, alpha(deep, 0)], [0.86, alpha(deep, 0)], alpha(deep, 0.5)])),
    [0.09, 0.91].map((level) =>
      path(curve(top + band * level), stroke(rise > 0 ? piping : '#ffe168', edge * 1.2, { strokeLinecap: 'butt' })),
    ),
    text &&
      lettering(text, {
        y: edge + band * 0.48,
        size,
        colour: textColour,
        outline: deep,
        maxWidth: half * 1.8,
        arc: rise > 0 && half ** 2 / (2 * rise),
      }),
  );
}

/** A thin rule with a diamond in its middle, centred on (x, y). */
export function divider({ x = 0, y = 0, w, colour = 'gold' }) {
  const { light, deep } = ramp(colour);
  const paint = linear([alpha(light, 0), light, alpha(light, 0)], { from: [-w / 2, 0], to: [w / 2, 0], pixels: true });
  return at(
    x,
    y,
    line(-w / 2, 0, w / 2, 0, paint, 3),
    path('M0-9L14 0L0 9L-14 0Z', { fill: metal(colour), ...stroke(deep, 2) }),
  );
}

/** A round metal-rimmed plate `size` across, centred on (x, y), to set an icon or a number on. */
export function medallion({ x = 0, y = 0, size, colour = 'blue', trim: trimColour = 'gold', studs = 0 }) {
  const { light, base, dark, deep } = ramp(colour);
  const [r, width] = [size / 2, size * 0.1];
  return at(
    x,
    y,
    circle(
      0,
      0,
      r - width / 2,
      radial(
        [
          [0, light],
          [0.45, base],
          [0.8, dark],
          [1, deep],
        ],
        { y: 0.45, r: 0.55 },
      ),
    ),
    trim({ x: -r, y: -r, w: size, h: size, radius: r, width, colour: trimColour }),
    times(studs, (i) =>
      place({ rotate: (360 * i) / studs }, rivet({ y: width / 2 - r, r: width * 0.3, colour: trimColour })),
    ),
  );
}

// Filters over content, and light. Filters follow the picture's axes: turn content first and filter it afterwards, or
// flatten it.
import { pulse, random, times } from './motion.js';
import { alpha, channels, ramp } from './palette.js';
import {
  across,
  at,
  circle,
  define,
  element,
  ellipse,
  EVERYWHERE,
  fade,
  group,
  join,
  mask,
  path,
  place,
  polar,
  polygon,
  radial,
  rect,
} from './svg.js';

/** Content under any chain of SVG filter primitives. */
export function filtered(primitives, ...content) {
  const id = define(
    'filter',
    { filterUnits: 'userSpaceOnUse', ...EVERYWHERE, 'color-interpolation-filters': 'sRGB' },
    primitives,
  );
  return group({ filter: `url(${id})` }, content);
}

const blurred = (stdDeviation, source) => element('feGaussianBlur', { in: source, stdDeviation });
const matrix = (values, more) => element('feColorMatrix', { values: values.flat().join(' '), ...more });
const beneathSource = element('feComposite', { in: 'SourceGraphic', operator: 'over' });

/** Paints everything one colour, with its alpha multiplied by `gain` and moved by `bias`. */
function inked(colour, gain = 1, bias = 0, more = {}) {
  const [red, green, blue, opacity] = channels(colour);
  return matrix(
    [
      [0, 0, 0, 0, red],
      [0, 0, 0, 0, green],
      [0, 0, 0, 0, blue],
      [0, 0, 0, gain * opacity, bias * opacity],
    ],
    more,
  );
}

/** `amount` is one radius, or [across, down]. */
export const blur = (amount, ...content) => filtered(blurred([amount].flat().join(' ')), content);
export const silhouette = (colour, ...content) => filtered(inked(colour), content);
export const saturate = (amount, ...content) =>
  filtered(element('feColorMatrix', { type: 'saturate', values: amount }), content);
export const hueShift = (degrees, ...content) =>
  filtered(element('feColorMatrix', { type: 'hueRotate', values: degrees }), content);

export const shadow = ({ dx = 0, dy = 6, blur: radius = 6, colour = '#0009' }, ...content) =>
  filtered([blurred(radius, 'SourceAlpha'), element('feOffset', { dx, dy }), inked(colour), beneathSource], content);

export const glow = ({ colour = '#ffe168', blur: radius = 12, strength = 1.6 }, ...content) =>
  filtered([blurred(radius, 'SourceAlpha'), inked(colour, strength), beneathSource], content);

/** A rounded contour around whatever the content covers: its blurred alpha, cut off near the foot. */
export function outline({ colour = '#261006', width = 4 }, ...content) {
  const gain = Math.min(Math.max(width * 3.2, 6), 28);
  return filtered(
    [blurred(width / 1.45, 'SourceAlpha'), inked(colour, gain, Math.min(0.5 - gain * 0.075, -0.1)), beneathSource],
    content,
  );
}

/** Recasts the content in one material, keeping its light and shade: tint('gold', …) makes a golden statue of it. */
export function tint(colour, ...content) {
  const { deep, dark, base, light, shine } = ramp(colour);
  const steps = [deep, deep, dark, base, light, shine].map(channels);
  const tables = ['R', 'G', 'B'].map((name, i) =>
    element(`feFunc${name}`, { type: 'table', tableValues: steps.map((step) => step[i]).join(' ') }),
  );
  return filtered(
    [element('feColorMatrix', { type: 'saturate', values: 0 }), element('feComponentTransfer', {}, tables)],
    content,
  );
}

/** A soft pool of light. It is a plain gradient, so it costs next to nothing. */
export function halo({ x = 0, y = 0, r, ry = r, colour = '#ffe168', opacity = 1 }) {
  const falloff = [1, 0.86, 0.58, 0.31, 0.13, 0.04, 0].map((level) =>
    alpha(colour, level * opacity * channels(colour)[3]),
  );
  return ellipse(x, y, r, ry, radial(falloff));
}

/** A sunburst that fades outwards. */
export function rays({ x = 0, y = 0, r, count = 14, colour = '#fff3b0', opacity = 0.8, rotate = 0, width = 0.5 }) {
  const paint = radial(
    [
      [0, alpha(colour, opacity)],
      [0.45, alpha(colour, opacity * 0.5)],
      [1, alpha(colour, 0)],
    ],
    { x: 0, y: 0, r, pixels: true },
  );
  const wedges = times(count, (i) => {
    const [angle, half] = [rotate + (360 * i) / count, (180 / count) * width * (i % 2 ? 0.65 : 1.2)];
    return polygon([[0, 0], polar(angle - half, r * 1.1), polar(angle + half, r * 1.1)], paint);
  });
  return at(x, y, wedges);
}

/** A four-pointed glint, `size` from tip to tip. */
export function sparkle({ x = 0, y = 0, size, colour = '#ffe9a0', rotate = 0, opacity = 1 }) {
  const points = path('M0-50Q4-4 50 0Q4 4 0 50Q-4 4-50 0Q-4-4 0-50Z', '#fff');
  return place(
    { x, y, rotate, scale: size / 100, opacity },
    halo({ r: 42, colour }),
    place({ rotate: 45, scale: 0.45 }, points),
    points,
  );
}

/** Glints strewn over a box. Given the time `t` of a loop, they twinkle in turn. */
export function sparkles({ x = 0, y = 0, w, h, count = 8, size = 40, colour, seed = 1, t }) {
  const next = random(seed);
  return join(
    times(count, () => {
      const [left, top, full, start] = [next(x, x + w), next(y, y + h), size * next(0.4, 1), next()];
      return sparkle({ x: left, y: top, colour, size: t === undefined ? full : full * pulse(((t + start) % 1) * 1.6) });
    }),
  );
}

/** The content with a slanted band of light that crosses the box as t goes from 0 to 1. */
export function shine({ x = 0, y = 0, w, h, t, opacity = 0.8 }, ...content) {
  const width = Math.min(w, h) * 0.5;
  const reach = width + h * 0.25;
  const band = place(
    { x: x - reach + (w + 2 * reach) * t, y: y + h / 2, rotate: 22 },
    rect(-width / 2, -h, width, 2 * h, across(['#fff0', '#fff', '#fff0'])),
  );
  return join(content, t > 0 && t < 1 && fade(opacity, mask(silhouette('#fff', content), band)));
}

/** A ring of light, such as a shock wave. */
export function lightRing({ x = 0, y = 0, r, width = r * 0.25, colour = '#ffe168', opacity = 1 }) {
  const inner = Math.max(1 - (2 * width) / (r + width), 0);
  const levels = [
    alpha(colour, 0),
    alpha(colour, opacity * 0.45),
    alpha('#fff', opacity),
    alpha(colour, opacity * 0.45),
    alpha(colour, 0),
  ];
  return circle(
    x,
    y,
    r + width,
    radial([0, 0.34, 0.5, 0.66, 1].map((step, i) => [inner + (1 - inner) * step, levels[i]])),
  );
}

/** Darkens a picture towards its corners. */
export const vignette = ({ w, h, colour = '#000', opacity = 0.55 }) =>
  rect(
    0,
    0,
    w,
    h,
    radial(
      [
        [0.55, alpha(colour, 0)],
        [1, alpha(colour, opacity)],
      ],
      { r: 0.75 },
    ),
  );

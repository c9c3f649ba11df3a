// Skies, and the light and weather in them.
import { filtered, halo, sparkle } from '../effects.js';
import { lerp, random, times } from '../motion.js';
import { alpha, channels, mix } from '../palette.js';
import {
  at,
  circle,
  clip,
  element,
  ellipse,
  fade,
  join,
  linear,
  path,
  place,
  polar,
  polygon,
  radial,
  rect,
  stroke,
} from '../svg.js';

/** `colours` run from the top down to the horizon. */
export const sky = ({ x = 0, y = 0, w, h, colours }) => rect(x, y, w, h, linear(colours));

export function sun({ x, y, r = 80, colour = '#ffe9a0' }) {
  return join(
    halo({ x, y, r: r * 8, colour, opacity: 0.6 }),
    halo({ x, y, r: r * 2.8, colour: '#fffbe6' }),
    circle(x, y, r, linear(['#fffef6', mix(colour, '#fff', 0.55)])),
  );
}

export function moon({ x, y, r = 80, colour = '#bfe2ff' }) {
  const craters = [
    [-0.35, -0.3, 0.2],
    [0.3, 0.1, 0.27],
    [-0.2, 0.48, 0.15],
    [0.25, -0.55, 0.11],
    [-0.62, 0.15, 0.09],
  ];
  return at(
    x,
    y,
    halo({ r: r * 7, colour, opacity: 0.45 }),
    halo({ r: r * 2.2, colour, opacity: 0.9 }),
    circle(0, 0, r, radial(['#fff', '#f4f9ff', mix(colour, '#fff', 0.3)], { x: 0.4, y: 0.35, r: 0.7 })),
    craters.map(([left, top, size]) => circle(left * r, top * r, size * r, alpha(mix(colour, '#345', 0.3), 0.22))),
  );
}

export function starField({ x = 0, y = 0, w, h, count = 160, seed = 1 }) {
  const next = random(seed);
  return at(
    x,
    y,
    times(count, () => circle(next(0, w), next() ** 1.4 * h, next(0.8, 2.4), alpha('#fff', next(0.25, 0.95)))),
    times(Math.round(count / 16), () =>
      sparkle({ x: next(0, w), y: next(0, h * 0.7), size: next(14, 34), colour: '#bcd8ff' }),
    ),
  );
}

/** A heap cloud `w` wide whose flat foot is centred on (x, y). */
export function cloud({
  x = 0,
  y = 0,
  w = 400,
  h = w * 0.32,
  light = '#fff',
  shade = '#b9d6f2',
  opacity = 1,
  seed = 1,
}) {
  const next = random(seed);
  const puffs = (count, rise) =>
    times(count, (_, along) => {
      const bulk = 0.42 + 0.58 * Math.sin(Math.PI * along) ** 1.4;
      const r = h * bulk * next(0.3, 0.46);
      return [(along - 0.5) * w * 0.78, -(h * bulk * rise - r) * next(0.55, 0.85), r];
    });
  const lit = (strength) =>
    radial(
      [
        [0, mix(shade, light, strength)],
        [0.55, mix(shade, light, strength * 0.8)],
        [1, shade],
      ],
      { x: 0.4, y: 0.15, r: 0.85 },
    );
  const heap = [
    ellipse(0, 0, w * 0.54, h * 0.1, shade),
    puffs(9, 1).map((puff) => circle(...puff, lit(1))),
    puffs(12, 0.45).map(([left, top, r]) => circle(left * 1.1, top, r * 0.85, lit(0.7))),
  ];
  return place({ x, y, opacity }, clip(rect(-w, -2 * h, 2 * w, 2.12 * h, '#000', h), heap));
}

/** Long thin clouds, or banks of mist, over a box. */
export function mist({ x = 0, y = 0, w, h, colour = '#fff', opacity = 0.4, count = 9, thickness = h * 0.5, seed = 1 }) {
  const next = random(seed);
  return join(
    times(count, (_, along) =>
      halo({
        x: x + w * (along + next(-0.08, 0.08)),
        y: y + next(0, h),
        r: w * next(0.14, 0.3),
        ry: thickness * next(0.5, 1),
        colour,
        opacity,
      }),
    ),
  );
}

/** Shafts of light from (x, y), fanned between two angles (clockwise from straight up). */
export function lightShafts({
  x,
  y,
  length,
  from = 150,
  to = 210,
  count = 7,
  colour = '#fffbd0',
  opacity = 0.3,
  seed = 1,
}) {
  const next = random(seed);
  const paint = radial([alpha(colour, opacity / 3), alpha(colour, opacity / 5), alpha(colour, 0)], {
    x: 0,
    y: 0,
    r: length,
    pixels: true,
  });
  const shaft = (angle, half) =>
    [1, 0.72, 0.4].map((part) =>
      polygon([[0, 0], polar(angle - half * part, length), polar(angle + half * part, length)], paint),
    );
  return at(
    x,
    y,
    times(count, (_, along) => shaft(lerp(from, to, along) + next(-2, 2), (next(0.15, 0.45) * (to - from)) / count)),
  );
}

/** Specks of light adrift in a box: pollen, embers, fireflies. */
export function motes({ x = 0, y = 0, w, h, count = 50, size = 14, colour = '#fff3a0', seed = 1 }) {
  const next = random(seed);
  const mote = (left, top, r) => [
    halo({ x: left, y: top, r, colour, opacity: next(0.4, 0.9) }),
    circle(left, top, r * 0.16, '#ffffffd0'),
  ];
  return join(times(count, () => mote(next(x, x + w), next(y, y + h), size * next(0.4, 1.5))));
}

export function birds({ x, y, w = 260, count = 5, size = 22, colour = '#1c2c44', seed = 1 }) {
  const next = random(seed);
  const bird = path('M-10-2Q-5-6 0 1Q5-7 11-4Q5-3 0 3Q-5-2-10-2Z', colour);
  return join(
    times(count, () =>
      place(
        { x: x + next(0, w), y: y + next(0, w * 0.4), scale: (size / 10) * next(0.5, 1), rotate: next(-18, 18) },
        bird,
      ),
    ),
  );
}

export function rainbow({ x, y, r, width = r * 0.14, opacity = 0.4 }) {
  const bands = ['#ff5a5a', '#ffa63c', '#fff060', '#62e06a', '#4cb4ff', '#a070ff'];
  return fade(
    opacity,
    bands.map((colour, i) => circle(x, y, r - (i * width) / bands.length, stroke(colour, width / bands.length + 1))),
  );
}

/**
 * Shows daylit content in another light: every colour is multiplied by `colour`, and the shadows are lifted to
 * `shadows`.
 */
export function litBy({ colour, shadows = '#000' }, ...content) {
  const [gain, lift] = [channels(colour), channels(shadows)];
  const row = (i) => [...[0.3, 0.55, 0.15].map((grey, j) => gain[i] * (0.3 * grey + (i === j ? 0.7 : 0))), 0, lift[i]];
  return filtered(
    element('feColorMatrix', { values: [row(0), row(1), row(2), [0, 0, 0, 1, 0]].flat().join(' ') }),
    content,
  );
}

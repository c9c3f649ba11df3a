// The sea from above and from within.
import { halo } from '../effects.js';
import { lerp, random, times } from '../motion.js';
import { alpha, mix, ramp } from '../palette.js';
import {
  across,
  at,
  circle,
  clip,
  ellipse,
  join,
  linear,
  path,
  place,
  polar,
  polygon,
  radial,
  rect,
  smooth,
  stroke,
} from '../svg.js';
import { ground } from './land.js';

const ripple = (x, y, length, paint) =>
  path(
    `M${x - length} ${y}q${length} ${-length * 0.11} ${2 * length} 0q${-length} ${length * 0.035} ${-2 * length} 0Z`,
    paint,
  );

/** Open water from the horizon at y down; `glitter` is the x under a sun or moon. */
export function sea({
  x = 0,
  y,
  w,
  h,
  colours = ['#1478c8', '#1cb8d8', '#6ff0dc'],
  light = '#fff',
  glitter,
  seed = 1,
}) {
  const next = random(seed);
  const scatter = (count, draw) => times(count, () => draw(next() ** 1.6));
  return join(
    rect(x, y, w, h, linear(colours)),
    scatter(Math.round(w / 9), (depth) =>
      ripple(
        next(x, x + w),
        y + 4 + depth * h,
        next(14, 70) * (0.35 + depth * 1.4),
        alpha(next() < 0.5 ? light : colours[0], next(0.14, 0.42)),
      ),
    ),
    glitter !== undefined && [
      clip(rect(x, y, w, h, '#000'), halo({ x: glitter, y, r: 260, ry: h * 1.1, colour: light, opacity: 0.55 })),
      scatter(130, (depth) =>
        ripple(
          glitter + next(-1, 1) * next() * (90 + depth * 260),
          y + 3 + depth * h,
          next(12, 52) * (0.5 + depth),
          alpha(light, next(0.5, 1)),
        ),
      ),
    ],
    rect(x, y - 1, w, 3, alpha(light, 0.4)),
  );
}

/** Sand from y down, with the surf along its upper edge. */
export function beach({
  x = 0,
  y,
  w,
  h,
  colours = ['#e2b877', '#fbe5ac', '#f0cd8c', '#d6a562'],
  foam = '#fff',
  seed = 1,
}) {
  const next = random(seed);
  const edge = (level, sway) =>
    times(22, (i, along) => [
      x + along * w,
      y + level + Math.sin(along * 7 + seed) * 14 + (i % 2 ? 1 : -1) * next(0, sway),
    ]);
  const surf = (level, depth, opacity) =>
    path(`${smooth(edge(level, 5))}L${smooth(edge(level + depth, 9).reverse()).slice(1)}Z`, alpha(foam, opacity));
  return join(ground({ x, y, w, h, roll: 4, colours, seed }), surf(6, 44, 0.2), surf(-22, 42, 0.92), surf(-58, 9, 0.5));
}

/** A fall from (x, y), the middle of its lip, with spray at its foot. Its streaks run once as `t` goes from 0 to 1. */
export function waterfall({ x = 0, y = 0, w = 260, h = 600, colour = '#4cc4f5', t = 0, seed = 1 }) {
  const [next, { shine, light, base, dark }] = [random(seed), ramp(colour)];
  const sheet = path(
    `M${-w * 0.42} 0Q0-14 ${w * 0.42} 0Q${w * 0.5} ${h * 0.06} ${w * 0.54} ${h}` +
      `H${-w * 0.54}Q${-w * 0.5} ${h * 0.06} ${-w * 0.42} 0Z`,
    across([dark, base, light, base, light, base, dark]),
  );
  const streak = (i) => {
    const [left, top, thick, length] = [next(-0.52, 0.52) * w, (next() + t) % 1, next(1.5, 6), h * next(0.08, 0.24)];
    return [-1, 0, 1].map((lap) => ellipse(left, (top + lap) * h, thick, length, alpha(i % 4 ? shine : dark, 0.42)));
  };
  return at(
    x,
    y,
    halo({ y: h * 0.6, r: w * 1.5, ry: h * 0.8, colour: light, opacity: 0.35 }),
    sheet,
    clip(
      sheet,
      times(Math.round(w / 3.5), streak),
      rect(
        -w,
        -14,
        2 * w,
        h + 14,
        linear([
          [0, '#fffc'],
          [0.07, '#fff0'],
          [0.65, '#fff0'],
          [1, '#fffd'],
        ]),
      ),
    ),
    times(34, () =>
      circle(
        next(-0.68, 0.68) * w,
        h - next(-0.02, 0.07) * w,
        w * next(0.04, 0.11),
        radial(
          [
            [0, '#fff'],
            [0.7, alpha(shine, 0.9)],
            [1, alpha(light, 0.2)],
          ],
          { y: 0.35 },
        ),
      ),
    ),
    halo({ y: h - w * 0.06, r: w * 1.3, ry: w * 0.45, colour: '#fff', opacity: 0.7 }),
  );
}

/** Branching coral that stands on (x, y). */
export function coral({ x = 0, y = 0, size = 240, colour = 'pink', seed = 1 }) {
  const [next, { shine, light, base, dark }] = [random(seed), ramp(colour)];
  const levels = times(5, () => []);
  const grow = (from, angle, level) => {
    const step = (turn, part) =>
      polar(turn, size * 0.29 * 0.84 ** level * part).map((value, axis) => value + from[axis]);
    const to = step(angle * 0.8, next(0.8, 1.15));
    levels[level].push(`M${from}Q${step(angle * 1.35, 0.55)} ${to}`);
    if (level < 4)
      [-1, 1].forEach((side) => (level < 2 || next() < 0.8) && grow(to, angle * 0.8 + side * next(18, 40), level + 1));
  };
  [-32, 30].forEach((angle) => grow([0, 0], angle, 0));
  const pass = (part, paint) =>
    levels.map((branches, level) =>
      path(branches.join(''), stroke(paint(level / 4), size * 0.085 * 0.82 ** level * part)),
    );
  return at(
    x,
    y,
    pass(1.25, () => dark),
    pass(0.9, (up) => mix(base, light, up)),
    at(
      -size * 0.008,
      -size * 0.006,
      pass(0.25, (up) => alpha(shine, 0.2 + up * 0.4)),
    ),
  );
}

/** A clump of tube sponges that stands on (x, y). */
export function sponges({ x = 0, y = 0, size = 200, colour = 'purple', seed = 1 }) {
  const [next, { shine, light, base, dark, deep }] = [random(seed), ramp(colour)];
  const tube = [
    path('M-6 0C-8-40-16-70-14-100H14C16-70 8-40 6 0Z', across([base, light, base, dark])),
    ellipse(0, -100, 14.5, 6, mix(light, shine, 0.4)),
    ellipse(0, -100, 10, 3.6, deep),
    times(9, () => circle(next(-7, 7), next(-88, -30), next(0.8, 2), alpha(deep, 0.25))),
  ];
  return at(
    x,
    y,
    [
      [-4, 1],
      [16, 0.86],
      [-24, 0.74],
      [34, 0.58],
      [2, 0.52],
    ].map(([rotate, part]) => place({ x: rotate * size * 0.004, rotate, scale: (size * part) / 100 }, tube)),
  );
}

/** A dome of brain coral that stands on (x, y). */
export function brainCoral({ x = 0, y = 0, size = 160, colour = 'orange' }) {
  const { shine, light, base, dark } = ramp(colour);
  const dome = path('M-50 0C-56-74 56-74 50 0Q0 10-50 0Z', radial([light, base, dark], { x: 0.38, y: 0.2, r: 0.85 }));
  const folds = times(5, (ring) =>
    smooth(times(9 + ring * 5, (i, along) => polar(lerp(-100, 100, along), 9 + ring * 10.5 + (i % 2 ? 2.6 : -2.6)))),
  ).join('');
  return place(
    { x, y, scale: size / 100 },
    dome,
    clip(dome, path(folds, stroke(alpha(dark, 0.65), 2.4)), at(0, -2, path(folds, stroke(alpha(shine, 0.35), 1.2)))),
  );
}

/** Ribbons of weed rooted at (x, y). They sway once as `t` goes from 0 to 1. */
export function seaweed({ x = 0, y = 0, h = 400, count = 4, colour = '#2fbf71', t = 0, seed = 1 }) {
  const [next, { light, base, dark }] = [random(seed), ramp(colour)];
  return at(
    x,
    y,
    times(count, (_, along) => {
      const [tall, shift] = [h * next(0.6, 1), next(0, 6)];
      const edge = (side) =>
        times(12, (__, up) => [
          (along - 0.5) * h * (0.1 + up * 0.2) +
            Math.sin(up * 9 + shift - t * 2 * Math.PI) * h * 0.045 * up ** 0.5 +
            side * h * 0.032 * Math.sin(Math.PI * (0.12 + up * 0.88)),
          -tall * up,
        ]);
      return [
        path(smooth([...edge(-1), ...edge(1).reverse()], true), linear([light, base, dark])),
        path(smooth(edge(0)), stroke(alpha(dark, 0.45), h / 160)),
      ];
    }),
  );
}

/** Small fish in silhouette, strewn over a box. */
export function shoal({ x = 0, y = 0, w, h, count = 20, size = 40, colour = '#0b5c9c', flip = false, seed = 1 }) {
  const next = random(seed);
  const fish = [
    path('M-30 0Q10-32 50 0Q10 28-30 0Z', colour),
    polygon(
      [
        [-24, 0],
        [-50, -17],
        [-43, 0],
        [-50, 17],
      ],
      colour,
    ),
  ];
  return join(
    times(count, (_, along) =>
      place(
        {
          x: x + along * w,
          y: y + h * (0.5 + next(-0.5, 0.5) * Math.sin(Math.PI * along) - along * 0.3),
          scale: (size / 100) * next(0.6, 1.1),
          rotate: next(-14, 4),
          flip,
        },
        fish,
      ),
    ),
  );
}

export function bubble({ x = 0, y = 0, r = 20 }) {
  return place(
    { x, y, scale: r / 44 },
    circle(0, 0, 44, {
      fill: radial([
        [0.6, '#bff4ff10'],
        [1, '#d8faff90'],
      ]),
      ...stroke('#ffffffa0', 2.5),
    }),
    path('M-31-10A33 33 0 0 1-8-32', stroke('#fff', 6)),
  );
}

export function bubbles({ x = 0, y = 0, w, h, count = 14, size = 16, seed = 1 }) {
  const next = random(seed);
  return join(times(count, () => bubble({ x: next(x, x + w), y: next(y, y + h), r: size * next(0.3, 1.2) })));
}

/** The net of light that waves throw on a sea bed, or on the surface seen from below. */
export function caustics({ x = 0, y = 0, w, h, colour = '#fff', opacity = 0.2, seed = 1 }) {
  const next = random(seed);
  const thread = (_, down) =>
    path(
      smooth(
        times(24, (i, along) => [x + along * w + next(-20, 20), y + down * h + (i % 2 ? 1 : -1) * next(0, h / 10)]),
      ),
      stroke(alpha(colour, opacity * next(0.4, 1)), next(2, 6)),
    );
  return join(times(11, thread));
}

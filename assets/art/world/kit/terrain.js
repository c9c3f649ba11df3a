// What every island of the map is made of, seen from a little above. Each piece is centred on (x, y).
import * as k from '../../../kit/index.js';
import * as s from '../../../kit/scenery/index.js';

export const SAND = ['#fff3cc', '#f6dc9c', '#e0b470'];
export const TURF = ['#b4e858', '#5cb834', '#2c8430'];
export const LIMESTONE = { shine: '#ffe9c0', light: '#dcb482', base: '#ac7c54', dark: '#70483a', deep: '#34201e' };

/** An ellipse whose radius wanders by `wobble`. Shores of one seed run side by side. */
export function shore({ x = 0, y = 0, rx, ry, wobble = 0.06, points = 18, seed = 1 }) {
  const next = k.random(seed);
  const point = (i) => {
    const [across, down] = k.polar((i * 360) / points, 1 + next(-wobble, wobble));
    return [x + across * rx, y + down * ry];
  };
  return k.smooth(k.times(points, point), true);
}

/** A beach in its ring of surf and shallow water. */
export function sandbank({ x = 0, y = 0, rx, ry = rx * 0.3, colours = SAND, shallows = '#8ffce8', seed = 1 }) {
  const ring = (grow, drop) => shore({ y: drop, rx: rx * grow, ry: ry * (grow * 1.9 - 0.9), wobble: 0.04, seed });
  return k.at(
    x,
    y,
    k.ellipse(
      0,
      ry * 0.3,
      rx * 1.2,
      ry * 1.75,
      k.radial([
        [0.7, k.alpha(shallows, 0.85)],
        [1, k.alpha(shallows, 0)],
      ]),
    ),
    k.path(ring(1.15, ry * 0.2), k.stroke('#ffffffa0', 2.2, { strokeDasharray: '46 12 14 10 70 18' })),
    k.path(ring(1.08, ry * 0.16), { fill: '#ffffff58', ...k.stroke('#fff', 3.5, { strokeDasharray: '90 7 30 9' }) }),
    k.path(ring(1.01, ry * 0.13), { fill: k.darken(colours.at(-1), 0.12), ...k.stroke('#fff', 4) }),
    k.path(ring(0.97, 0), k.linear(colours)),
  );
}

/** A table of rock `depth` high. Its `top`, centred on (x, y), hangs over the edge. */
export function terrace({ x = 0, y = 0, rx, ry = rx * 0.26, depth, rock = LIMESTONE, top = TURF, seed = 1 }) {
  const [next, { light, base, dark, deep }] = [k.random(seed), k.ramp(rock)];
  const rim = (t) => [-Math.cos(Math.PI * t) * rx, Math.sin(Math.PI * t) * ry];
  const count = Math.round(rx / 11);
  const joints = k.times(count + 1, (_, t) => {
    const [left, down] = rim(t + (t % 1 ? next(-0.3, 0.3) / count : 0));
    return [
      [left, down],
      [left * next(0.96, 1.04), down + depth * next(0.35, 0.65)],
      [left * 1.05, down + depth * next(0.94, 1.08)],
    ];
  });
  const facet = (i, t) => {
    const tone = k.mix(k.mix(light, dark, t), i % 2 ? light : dark, 0.24);
    const [[left, ledge], [right, farLedge]] = [joints[i][1], joints[i + 1][1]];
    return [
      k.polygon([...joints[i], ...[...joints[i + 1]].reverse()], {
        fill: k.linear([k.mix(tone, deep, 0.3), tone, tone, k.mix(tone, base, 0.5)]),
        ...k.stroke(k.alpha(deep, 0.45), 1.2),
      }),
      k.line(left, ledge, right, farLedge, k.alpha(i % 2 ? deep : light, 0.4), 1.6),
    ];
  };
  const fringe = k.times(Math.round(rx / 4), (_, t) => [...rim(t), next(5, 9), next(5, 13)]);
  return k.at(
    x,
    y,
    k.halo({ x: rx * 0.06, y: depth + ry * 0.3, r: rx * 1.2, ry: ry * 1.5, colour: deep, opacity: 0.8 }),
    k.times(count, facet),
    fringe.map(([left, down, across, tall]) => k.ellipse(left, down + 2, across + 1, tall, k.darken(top.at(-1), 0.35))),
    fringe.map(([left, down, across, tall]) => k.ellipse(left, down - 1, across, tall, top.at(-1))),
    k.path(shore({ rx: rx + 3, ry, wobble: 0.025, seed }), k.radial(top, { x: 0.4, y: 0.45, r: 0.68 })),
  );
}

/** Still water inside an island. */
export const pool = ({ x = 0, y = 0, rx, ry = rx * 0.28, colours, seed = 1 }) =>
  k.at(
    x,
    y,
    k.path(shore({ rx, ry, seed }), { fill: k.linear(colours), ...k.stroke('#ffffffc0', 2.5) }),
    [0.45, 0.72].map((part) =>
      k.ellipse(0, -ry * 0.1, rx * part, ry * part, k.stroke('#ffffff70', 1.6, { strokeDasharray: '34 12' })),
    ),
  );

/** Boulders, each given as [x, y, width]. */
export const boulders = (list, style) => list.map(([x, y, w]) => s.rock({ x, y, w, seed: x, ...style }));
/** Bushes, each given as [x, y, width]. */
export const shrubs = (list, colour) =>
  list.map(([x, y, w]) => s.bush({ x, y, w, h: w * 0.66, leaf: Math.min(w * 0.2, 19), colour, seed: x }));
/** Palms, each given as [x, y, height, lean]. */
export const palms = (list, style) =>
  list.map(([x, y, h, lean]) => s.palm({ x, y, h, lean, crown: Math.min(h * 0.48, 88), seed: x, ...style }));
/** Blooms, each given as [x, y, colour]. */
export const blooms = (list) => list.map(([x, y, colour]) => s.flower({ x, y, size: 25, colour, rotate: x }));

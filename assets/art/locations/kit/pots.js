// The money pots. Each is a function of how far it has opened (0 to 1), and fills about 130 by 116 around the origin.
import * as k from '../../../kit/index.js';
import * as s from '../../../kit/scenery/index.js';
import { plump } from './figures.js';

const { at, circle, clip, ellipse, linear, path, place, stroke, times } = k;
const INK = stroke('#261006', 3);
const hoard = (y, w, open) => place({ y, scaleY: open }, k.coinPile({ w, h: w * 0.56, coinSize: 30, gems: 2 }));

/** A round-bellied jar whose lid flies off. */
export const jar = (colour, band) => (open) => {
  const belly = 'M-30-22C-66-8-60 46-26 56H26C60 46 66-8 30-22Z';
  const trim = k.ramp(band);
  return [
    k.mirrored(0, circle(-52, 4, 12, stroke('#261006', 11)), circle(-52, 4, 12, stroke(k.metal(), 6))),
    path(belly, { fill: plump(colour), ...INK }),
    clip(
      path(belly, '#000'),
      path('M-60 6Q0 22 60 6V28Q0 44-60 28Z', {
        fill: k.across([trim.base, trim.light, trim.base, trim.dark]),
        ...stroke('#ffe168', 2.5),
      }),
      path(
        k.smooth(times(11, (i, t) => [t * 110 - 55, 18 + Math.sin(Math.PI * t) * 7 + (i % 2 ? 5 : -5)])),
        stroke(trim.deep, 2.5),
      ),
    ),
    path('M-30-11Q-42-4-44 3', stroke('#ffffff90', 5)),
    hoard(-14, 80, open),
    k.rect(-40, -28, 80, 14, { fill: k.metal(), ...INK }, 7),
    place(
      { x: open * 46, y: -28 - k.pulse(open * 0.85) * 14, rotate: open * 52, scale: 1 - open * 0.2 },
      path('M-33 0C-30-26 30-26 33 0Z', { fill: plump(colour), ...INK }),
      circle(0, -23, 7, { fill: plump('gold'), ...INK }),
    ),
  ];
};

export const casket = (colour, bands) => (open) =>
  k.chest({ y: 2 + open * 8, size: 140 - open * 18, open, colour, bands });

/** Something round that cracks across, its top swinging aside. */
const cracking = (outline, paint, markings, lining) => (open) => {
  const crack = times(11, (i, t) => [t * 130 - 65, 2 + (i % 2 ? 7 : -5)]);
  const shell = [
    path(outline, { fill: paint, ...INK }),
    clip(path(outline, '#000'), markings),
    open > 0 && clip(path(outline, '#000'), path(`M${crack.join('L')}`, stroke(lining, 9))),
  ];
  const half = (edge) => clip(k.polygon([...crack, [65, edge], [-65, edge]], '#000'), shell);
  if (open === 0) return shell;
  return [
    place({ x: -open * 34, y: -open * 16, rotate: -open * 42, scale: 1 - open * 0.2 }, half(-80)),
    hoard(16, 92, open),
    half(80),
  ];
};

const scales = times(7, (row) =>
  times(7, (i) => path(`M${i * 20 - 70 + (row % 2) * 10} ${row * 16 - 50}q10 20 20 0`, stroke('#ffc040c0', 2.5))),
);
export const dragonEgg = cracking(
  'M0-58C30-58 48-10 48 16C48 72-48 72-48 16C-48-10-30-58 0-58Z',
  plump('#b030d0'),
  [scales, place({ x: -17, y: -30, rotate: 28 }, ellipse(0, 0, 7, 15, '#ffffff80'))],
  '#ffe168',
);

const husk = times(11, (i) => path(`M0-58Q${(i - 5) * 22} 0 0 60`, stroke(i % 2 ? '#e0a56670' : '#3a1a0870', 2.2)));
export const coconut = (open) => [
  k.mirrored(
    0,
    [-58, -84].map((angle) => s.broadLeaf({ x: -14, y: 42, length: 70, angle, colour: s.greens.bright })),
  ),
  cracking(
    'M0-54C72-50 72 54 0 56C-72 54-72-50 0-54Z',
    plump('#9a5c2c'),
    [
      husk,
      [
        [-20, -26],
        [0, -32],
        [-6, -14],
      ].map((spot) => ellipse(...spot, 6, 7, '#2e1406')),
    ],
    '#fffdf4',
  )(open),
];

export function lotus(open) {
  const petal = (shut, wide, length, colours) =>
    place(
      { y: 44, rotate: k.lerp(shut, wide, open), scaleY: length * (1 - open * 0.16) },
      path('M0 0C-40-20-28-70 0-98C28-70 40-20 0 0Z', { fill: linear(colours), ...stroke('#7a0c4c', 2.2) }),
      path('M0-10V-70', stroke('#ffffff60', 2)),
    );
  const [outer, inner] = [
    ['#ff9ad2', '#d0207e'],
    ['#fff0f8', '#ff6fb8'],
  ];
  return [
    ellipse(0, 46, 66, 14, { fill: plump('green'), ...INK }),
    petal(0, 0, 1.04, outer),
    k.mirrored(0, petal(26, 40, 0.92, outer)),
    open > 0 && [k.halo({ y: -4, r: 50 * open }), k.coin({ y: 20 - open * 30, size: 56 * open })],
    k.mirrored(0, petal(44, 80, 0.72, outer), petal(11, 58, 0.86 - open * 0.14, inner)),
    petal(0, 0, 0.8 - open * 0.42, inner),
  ];
}

export function oyster(open) {
  const rim = times(9, (_, t) => k.polar(k.lerp(-80, 80, t), 66));
  const fan = `M-16 12L${rim[0]}${rim
    .slice(1)
    .map((point) => `A13 13 0 0 1 ${point}`)
    .join('')}L16 12Z`;
  const valve = (paint) => [
    path(fan, { fill: paint, ...INK }),
    rim.slice(1, -1).map(([x, y]) => k.line(x * 0.15, 6, x, y, '#4a148c70', 2.2)),
  ];
  const tilt = k.lerp(-0.72, 0.92, open);
  return at(
    0,
    k.lerp(-18, 10, open),
    place({ y: 8, scaleY: k.lerp(-0.92, -0.6, open) }, valve(plump('#c070e8'))),
    tilt > 0 && place({ y: 2, scaleY: tilt }, valve(k.radial(['#fff', '#ffd0f0', '#c884ff'], { y: 0.9, r: 0.9 }))),
    open > 0.2 && [
      ellipse(0, 20, 48, 15, plump('#ff8fcb')),
      k.halo({ y: 2, r: 52 * open, colour: '#fff' }),
      circle(0, 4, 22 * Math.min(1, open + 0.3), { fill: plump('#f0f4ff'), ...stroke('#8a6cc0', 1.5) }),
      k.sparkle({ x: -8, y: -5, size: 34 * open }),
    ],
    tilt <= 0 &&
      place(
        { y: k.lerp(-8, 2, open * 2), scaleY: tilt * 1.3 },
        valve(k.radial(['#fbe8ff', '#d898ff', '#9a48e0'], { y: 0.7, r: 0.8 })),
      ),
  );
}

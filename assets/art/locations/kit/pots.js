// The money pots. Each is a function of how far it has opened (0 to 1), and fills about 130 by 116 around the origin.
import * as k from '../../../kit/index.js';
import * as s from '../../../kit/scenery/index.js';
import { bee, plump } from './figures.js';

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

/** A straw hive whose cap lifts on a hoard, and whose bees come out to see. */
export function beehive(open) {
  const bell = 'M-54 54C-66 10-50-34-34-40H34C50-34 66 10 54 54Z';
  const straw = k.ramp('#e8a436');
  const coils = (top, bottom, width) =>
    times(Math.round((bottom - top) / 15), (i) => {
      const y = top + 8 + i * 15;
      return path(`M${-width} ${y}Q0 ${y + 9} ${width} ${y}`, stroke(straw.dark, 3.4));
    });
  const cap = [
    path('M-36-38C-34-72 34-72 36-38Z', { fill: plump('#e8a436'), ...INK }),
    clip(path('M-36-38C-34-72 34-72 36-38Z', '#000'), coils(-68, -38, 40)),
    path('M-20-58Q-8-66 6-66', stroke('#fff6c090', 4)),
  ];
  return place(
    { y: 6, scale: 0.9 },
    path(bell, { fill: plump('#e8a436'), ...INK }),
    clip(path(bell, '#000'), coils(-40, 54, 70)),
    path('M-40-24Q-52 4-48 30', stroke('#fff6c090', 5)),
    path('M-17 54V40Q-17 26 0 26Q17 26 17 40V54Z', { fill: '#3a1a08', ...INK }),
    path('M-30-36Q-42-22-38-12Q-30-22-22-36Z', { fill: plump('#ffc21c'), ...stroke('#a85a08', 2) }),
    hoard(-34, 78, open),
    place({ x: -open * 58, y: open * 14 - k.pulse(open * 0.85) * 8, rotate: -open * 58, scale: 1 - open * 0.25 }, cap),
    open > 0 &&
      [
        [44, -40, 0.26],
        [-52, -8, 0.22],
      ].map(([x, y, scale]) =>
        place({ x: x * open, y: y * open - 10, scale: scale * open, rotate: -10 }, k.outline({ width: 6 }, bee())),
      ),
  );
}

/** A cask bound in gold whose head springs off a hoard. */
export function cask(open) {
  const timber = k.ramp('wood');
  const hoop = (top) =>
    path(`M-54 ${top}Q0 ${top + 14} 54 ${top}V${top + 11}Q0 ${top + 25}-54 ${top + 11}Z`, {
      fill: linear(['#ffe9a0', '#f9b21d', '#b86a0c']),
      ...stroke('#5a2c04', 2.2),
    });
  const head = [
    ellipse(0, 0, 46, 12, { fill: linear([timber.light, timber.dark]), ...INK }),
    path('M-24-9V9M0-12V12M24-9V9', stroke(k.alpha(timber.deep, 0.6), 2)),
  ];
  return [
    path('M-46-42Q-70 6-46 54Q0 66 46 54Q70 6 46-42Z', { fill: plump('#a0602c'), ...INK }),
    k.mirrored(0, path('M-28-40Q-42 6-28 56M-10-42Q-14 6-10 58', stroke(k.alpha(timber.deep, 0.55), 2.2))),
    path('M-38-26Q-50 4-40 34', stroke('#ffffff60', 5)),
    hoop(-30),
    hoop(28),
    open > 0 && [ellipse(0, -42, 46, 12, '#2e1406'), k.halo({ y: -50, r: 60 * open, ry: 40 * open })],
    hoard(-34, 80, open),
    open === 0 && place({ y: -42 }, head),
    open > 0 &&
      place(
        { x: open * 60, y: -42 + open * 20 - k.pulse(open * 0.85) * 8, rotate: open * 80, scale: 1 - open * 0.22 },
        head,
      ),
  ];
}

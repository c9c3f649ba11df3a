// What each location's machine is built of, and the colour of the `bed` behind its reels.
// `post` dresses the left post, whose middle runs from the origin down by `h`. It may overhang 36 outwards and 16
// inwards.
import * as k from '../../../kit/index.js';
import * as s from '../../../kit/scenery/index.js';

/** Spreads `count` things down the part of a post that the corner ornaments leave free. */
const along = (h, count, draw) => k.times(count, (i, t) => k.at(0, k.lerp(96, h - 96, t), draw(i)));
const raised = (...content) => k.shadow({ dy: 2, blur: 1.5 }, content);
const winding = (h, turns) => k.times(turns * 2 + 1, (i, t) => [i % 2 ? 5 : -9, k.lerp(70, h - 70, t)]);

const creeper = (h, colour, bloom) => [
  raised(s.vine({ points: winding(h, 4), leaf: 26, colour })),
  along(h, 4, (i) => k.at(i % 2 ? -2 : -7, 0, raised(bloom(i)))),
];

const jungle = (h) =>
  creeper(h, s.greens.bright, (i) => s.flower({ size: 38, colour: i % 2 ? 'yellow' : 'red', rotate: i * 40 }));

const temple = (h) => [
  k.place({ x: 11, y: 72, rotate: 90 }, s.fret({ w: h - 144, h: 26 })),
  along(h, 3, () => [
    k.medallion({ x: -2, size: 36, colour: 'teal' }),
    k.gem({ x: -2, size: 18, colour: 'red', cut: 'round' }),
  ]),
];

const falls = (h) =>
  creeper(h, k.ramp('#22b8a0'), (i) => [
    k.halo({ r: 26, colour: '#c8f4ff' }),
    s.flower({ size: 32, colour: i % 2 ? 'white' : 'purple', rotate: i * 40 }),
  ]);

const crater = (h) => [
  k.path(
    `M${k.times(27, (i, t) => [(i % 2 ? 3.5 : -3.5) * (1 + (i % 3) * 0.3), k.lerp(70, h - 70, t)]).join('L')}`,
    k.stroke('#ff7a1c', 3.5),
  ),
  along(h, 5, () => [
    k.path('M-12-15L-34 0L-12 15Z', { fill: k.linear(['#8a5a64', '#2c1624']), ...k.stroke('#12060f', 2) }),
    k.medallion({ x: -1, size: 26, colour: 'orange' }),
  ]),
];

const pearl = (r) =>
  k.circle(0, 0, r, {
    fill: k.radial(['#fff', '#f4e4f4', '#a890c0'], { x: 0.35, y: 0.3, r: 0.8 }),
    ...k.stroke('#3a2a5c', 1),
  });
const reef = (h) => [
  along(h, 25, () => pearl(7)),
  along(h, 3, (i) => k.emoji(i % 2 ? 'spiral-shell' : 'oyster', { x: -5, size: 84, scale: 0.5, outline: true })),
];

function lagoon(h) {
  const cane = k.across(['#7c5a14', '#f4dc7c', '#d0a83c', '#6a480c']);
  return [
    k.rect(-14, 66, 26, h - 132, { fill: cane, ...k.stroke('#3c2404', 1.5) }, 8),
    along(h, 7, () => k.rect(-16, -3.5, 30, 7, { fill: cane, ...k.stroke('#3c2404', 1.5) }, 3.5)),
    along(h, 3, (i) =>
      raised(
        [-50, -125].map((angle) => s.broadLeaf({ length: 38, angle, colour: s.greens.bright })),
        s.flower({ x: -3, size: 38, colour: i % 2 ? 'yellow' : 'pink' }),
      ),
    ),
  ];
}

const shore = (h) => [
  along(h, 17, (i) => k.path('M-8-9H8L0 9Z', { fill: i % 2 ? '#1cb8b0' : '#f0602c', ...k.stroke('#3c2410', 1.5) })),
  along(h, 3, () => raised(k.outline({ width: 1.5 }, s.idol({ x: -4, y: 34, h: 68 })))),
];

const cove = (h) => [
  along(h, 44, () =>
    k.place(
      { rotate: -32 },
      k.ellipse(0, 0, 10, 5, { fill: k.linear(['#f0d49c', '#a87838']), ...k.stroke('#3c2410', 1.3) }),
    ),
  ),
  along(h, 3, (i) =>
    raised(i % 2 ? k.outline({ width: 1.5 }, s.skull({ x: -4, size: 48 })) : k.coin({ x: -2, size: 32 })),
  ),
];

export const CABINETS = [
  { material: 'wood', colour: '#6e3516', bed: '#14483c', studs: 'green', jewel: 'red', post: jungle },
  { material: 'stone', colour: s.sandstone, bed: '#44261c', studs: 'teal', jewel: 'teal', post: temple },
  { material: 'stone', colour: '#4a5c94', bed: '#1a2c64', studs: 'blue', jewel: 'blue', post: falls },
  { material: 'stone', colour: '#40222c', bed: '#4a1820', studs: 'orange', jewel: 'red', post: crater },
  { material: 'velvet', colour: '#18a8b0', bed: '#0a4470', studs: 'pink', jewel: 'pink', post: reef },
  { material: 'wood', colour: '#b08028', bed: '#48205c', studs: 'pink', jewel: 'green', post: lagoon },
  { material: 'stone', colour: '#c8b088', bed: '#164c60', studs: 'orange', jewel: 'teal', post: shore },
  { material: 'wood', colour: '#3c241c', bed: '#2a2458', studs: 'red', jewel: 'purple', post: cove },
];

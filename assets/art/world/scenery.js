// The sea of the map, what frames it, and what lies along the strip besides the locations.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { figure } from '../locations/kit/casts.js';
import { starfish } from '../locations/kit/figures.js';
import { blooms, palms, sandbank, shrubs, terrace } from './kit/terrain.js';

// The map scales its bar by this picture's size, so it cannot change.
const BACKGROUND = { w: 1280, h: 721 };
const HORIZON = 310;
const SHORE = 640;
/** Where the idol and the boat meet the water, in their pictures. */
const WATERLINE = 410;
const STRIP = { scale: 1.45 };

function farIsle([x, w, h]) {
  const air = '#9cdcf0';
  return [
    s.mountain({ x: x + w * 0.2, y: HORIZON + 2, w: w * 0.6, h: h * 0.6, colour: '#6cb4d8', haze: air, seed: x + 1 }),
    s.mountain({ x, y: HORIZON + 2, w, h, colour: '#58a8cc', haze: air, seed: x }),
    k.times(9, (i, t) =>
      s.bush({
        x: x + (t - 0.5) * w * 0.84,
        y: HORIZON - 1,
        w: w / 7,
        h: 12,
        colour: s.hazy(s.greens.lush, air, 0.6),
        seed: i,
      }),
    ),
    k.ellipse(x, HORIZON + 4, w * 0.52, 2, '#fff4d8'),
  ];
}

/** Reefs, fish and the net of sunlight that show through the clear water near the shore. */
const seaBed = (w) => [
  [
    [380, 560, 130],
    [900, 548, 150],
    [90, 470, 120],
    [1210, 440, 110],
    [640, 400, 160],
  ].map(([x, y, r]) => k.halo({ x, y, r, ry: r * 0.17, colour: '#0a70b4', opacity: 0.5 })),
  k.place({ y: 545, scaleX: 0.5, scaleY: 0.5 }, s.caustics({ x: -40, w: w * 2 + 80, h: 190, opacity: 0.3 })),
  [
    s.shoal({ x: 340, y: 566, w: 120, h: 34, count: 11, size: 15, colour: '#0a649c70' }),
    s.shoal({ x: 850, y: 580, w: 110, h: 26, count: 9, size: 14, colour: '#0a649c70', flip: true, seed: 3 }),
  ],
];

const flotsam = () => [
  [
    [330, 694, 34, starfish],
    [420, 706, 26, 'spiral-shell'],
    [900, 696, 44, 'crab'],
    [985, 708, 22, starfish],
  ].map(([x, y, size, who]) => figure(who, { x, y, size })),
  [
    [462, 690, 20],
    [478, 696, 12],
    [826, 704, 18],
  ].map(([x, y, w]) => s.rock({ x, y, w, seed: x })),
];

const archipelago = (w, h) => [
  s.sky({ w, h: HORIZON, colours: ['#1266d0', '#3ca8f0', '#9ce4f8', '#fff8dc'] }),
  s.sun({ x: 905, y: 170, r: 26 }),
  s.lightShafts({ x: 905, y: 170, length: 620, from: 100, to: 262, count: 9, opacity: 0.3 }),
  [
    [110, 400],
    [430, 300],
    [760, 240],
    [1170, 440],
  ].map(([x, width]) =>
    s.cloud({ x, y: HORIZON - 4, w: width, h: width * 0.27, shade: '#c4e4f8', opacity: 0.9, seed: x }),
  ),
  s.sea({
    y: HORIZON,
    w,
    h: SHORE + 20 - HORIZON,
    colours: ['#1878cc', '#0e9cdc', '#14c0dc', '#48e4d8', '#b0fce0'],
    glitter: 905,
  }),
  [
    [400, 230, 62],
    [1030, 150, 36],
    [40, 190, 44],
  ].map(farIsle),
  seaBed(w),
  k.place({ scale: 2 / 3 }, s.beach({ y: SHORE * 1.5, w: 1920, h: 130 })),
  flotsam(),
  [
    [-170, 130],
    [-128, 170],
    [-100, 250],
  ].map(([angle, length]) => s.frond({ x: w + 14, y: -14, angle, length, droop: 0.2 })),
  k.vignette({ w, h, colour: '#04244a', opacity: 0.36 }),
];

/**
 * A serpent with a head at either end, each carrying a bowl for a fire. The map lights those at (73, 308) and opposite.
 */
function serpent(w, h) {
  const body = 'M34 66C-14 70-56 96-44 138S60 190 200 176';
  const ink = k.stroke('#04303b', 4);
  return k.mirrored(
    w / 2,
    k.at(
      73,
      h - 308,
      k.path(body, k.stroke('#04303b', 52)),
      k.path(body, k.stroke('#13bba9', 44)),
      k.path(body, k.stroke('#5cf0d2', 22)),
      k.path(body, k.stroke('#ffe168', 12, { strokeDasharray: '1 24' })),
      k.path('M-54 58l-12 6m12-6l-15-4m15 4h12', k.stroke('#e8262d', 4)),
      k.path('M40 34Q6 10-40 34Q-58 46-48 62Q-10 84 30 76Q52 58 40 34Z', {
        fill: k.linear(['#8ffce0', '#13bba9', '#0a7680']),
        ...ink,
      }),
      k.path('M-48 58Q-20 68 6 60', ink),
      [
        k.ellipse(-12, 44, 10, 9, { fill: '#ffe168', ...k.stroke('#04303b', 3) }),
        k.ellipse(-13, 44, 2.6, 6, '#04303b'),
      ],
      k.path('M-40-2Q-32 28 0 28Q32 28 40-2Z', { fill: k.metal('bronze'), ...k.stroke('#3a1706', 3) }),
      k.rect(-46, -8, 92, 15, { fill: k.metal(), ...k.stroke('#4f2304', 3) }, 7),
    ),
  );
}

const dailyIdol = (w) =>
  k.at(
    w / 2,
    WATERLINE,
    sandbank({ rx: 90, seed: 9 }),
    k.rays({ y: -218, r: w / 2, opacity: 0.8 }),
    palms([[-48, -30, 110, -6]], { crown: 44 }),
    shrubs(
      [
        [-44, -44, 60],
        [46, -44, 60],
      ],
      s.greens.lush,
    ),
    terrace({ y: -28, rx: 70, depth: 22, seed: 9 }),
    s.tiki({ y: -26, h: 136, colour: '#b0642c', paint: 'red' }),
    s.tiki({ y: -140, h: 146, colour: 'gold' }),
    blooms([
      [-50, -28, 'red'],
      [48, -26, 'pink'],
    ]),
    k.ribbon({
      x: 4 - w / 2,
      y: -4,
      w: w - 8,
      h: 52,
      colour: 'orange',
      text: 'DAILY BONUS',
      textColour: 'white',
      size: 26,
    }),
  );

const boat = (w) =>
  k.at(
    w / 2,
    WATERLINE,
    k.ellipse(-8, 6, w * 0.46, 26, k.stroke('#ffffff90', 2.5, { strokeDasharray: '60 14 20 12' })),
    k.ellipse(-8, 2, w * 0.4, 17, { fill: '#0a5c9c70', ...k.stroke('#fff', 5) }),
    k.outline({ width: 1.6 }, s.ship({ x: 18, w: 345, flip: true, sails: '#fffaf0' })),
  );

/** The dotted course from one island to the next, past a buoy. */
const course = (w, h) => [
  k.path(
    `M8 ${h - 34}C${w * 0.3} ${h + 6} ${w * 0.62} ${h - 60} ${w - 8} ${h - 30}`,
    k.stroke('#fff', 6, { strokeDasharray: '9 15' }),
  ),
  k.place(
    { x: w * 0.46, y: 46, rotate: 7 },
    k.ellipse(0, 0, 22, 5, k.stroke('#ffffffd0', 2)),
    k.line(0, -8, 0, -42, '#552b13', 2.4),
    k.path('M1-42Q12-42 23-34Q12-32 1-26Z', { fill: '#ffd21f', ...k.stroke('#553203', 1.2) }),
    k.path('M-14 0C-16-22 16-22 14 0Q0 5-14 0Z', {
      fill: k.across([
        [0.34, '#e8262d'],
        [0.34, '#fff'],
        [0.66, '#fff'],
        [0.66, '#c81e28'],
      ]),
      ...k.stroke('#450512', 1.4),
    }),
  ),
];

const canopy = (w) => [
  [
    [50, 300],
    [196, 240],
  ].map(([x, length]) => s.hangingVine({ x, length, leaf: 32, seed: x })),
  [
    [176, 280],
    [146, 380],
    [116, 450],
    [94, 560],
  ].map(([angle, length]) => s.frond({ x: w * 0.02, y: -24, angle, length, droop: 0.14, breadth: 0.2 })),
];

/** Seen from ahead, with its wings from lowered (-1) to raised (1). */
const gull = (beat) =>
  k.at(
    32,
    30,
    k.mirrored(
      0,
      k.path(`M0 3Q10 ${-2 - beat * 9} 30 ${-beat * 17}Q13 ${-12 - beat * 11} 0-3Z`, {
        fill: k.across(['#fff', '#fff', '#7c94b4']),
        ...k.stroke('#5c80b080', 1),
      }),
    ),
    k.ellipse(0, 1, 4, 5, '#fff'),
    k.circle(0, 3, 1.6, '#ffb020'),
  );

const foliage = (w, h) =>
  s.thicket({ x: w - 80, y: h + 10, size: 290, angle: -30, colour: s.greens.bright, blooms: ['red', 'yellow'] });
const cloud = (w, i) =>
  k.picture(`sky_cloud_${i + 1}.png`, w * 1.14, w * 0.4, (wide, h) =>
    s.cloud({ x: wide / 2, y: h * 0.86, w, shade: '#bcdcf8', seed: w }),
  );

export default [
  k.picture('background.jpg', BACKGROUND.w, BACKGROUND.h, archipelago, { scale: 1.5 }),
  k.picture('boat.png', 400, 600, boat, STRIP),
  k.picture('idol_02.png', 740, 400, canopy, { scale: 0.85 }),
  k.sheet(
    'new_map',
    [
      k.picture('panel.png', 520, 400, foliage),
      k.picture('snake.png', 531, 640, serpent),
      k.picture('idol_01.png', 220, 600, dailyIdol, STRIP),
      k.picture('sea_course.png', 220, 96, course, STRIP),
      [300, 210, 250].map(cloud),
      k.sequence('gull_%d.png', 8, 64, 56, (t) => gull(k.wave(t)), { loop: true }),
    ],
    { scale: 0.85 },
  ),
];

// Location 6: three palms that are shaken over their baskets.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import {
  centred,
  centredSequence,
  folderOf,
  frog,
  H,
  inked,
  instruction,
  questionMark,
  unstretched,
  W,
} from './shared.js';

const folder = folderOf(6);
const FRUITS = ['coconut', 'mango', 'pineapple'];
/** A palm's picture is also its tap area, so it may be little wider than the palms stand apart. */
const PALM = { w: 300, h: 520 };
/** Where each palm's fruit lands, and how far its crown leans over that way. */
const BASKETS = [
  { x: 239, y: 663, lean: -24 },
  { x: 540, y: 647, lean: 6 },
  { x: 842, y: 649, lean: 4 },
];
const WICKER = k.ramp('#d0923c');

const palm = ({ lean }, seed) => [
  s.palm({ x: PALM.w / 2, y: PALM.h - 4, h: 385, lean, crown: 138, bark: '#b87c48', seed: seed + 2 }),
  FRUITS.map((fruit, i) =>
    k.emoji(i ? fruit : 'mango', {
      x: PALM.w / 2 + lean + [-27, 28, 0][i],
      y: [158, 160, 176][i],
      size: 46,
      rotate: i * 25,
      outline: true,
    }),
  ),
];

const basketBack = () => [
  k.halo({ y: 64, r: 150, ry: 26, colour: '#2c0c3d', opacity: 0.8 }),
  k.ellipse(0, -6, 108, 20, inked(k.linear([WICKER.deep, WICKER.dark]), 12, WICKER.deep)),
  k.ellipse(0, -6, 108, 20, k.stroke(WICKER.base, 7)),
];

function basketFront() {
  const body = 'M-110-4Q0 24 110-4Q106 54 72 66Q0 76-72 66Q-106 54-110-4Z';
  const rim = 'M-109-5Q0 24 109-5';
  const strand = (row, i) =>
    k.rect(
      -124 + i * 28 + (row % 2) * 14,
      row * 13 - 4 + 12 * k.pulse((i + 0.5) / 9),
      26,
      12,
      k.linear([WICKER.light, WICKER.base, WICKER.dark]),
      6,
    );
  return [
    k.clip(
      k.path(body, '#000'),
      k.rect(-120, -10, 240, 90, WICKER.deep),
      k.times(6, (row) => k.times(9, (i) => strand(row, i))),
      k.rect(-112, -10, 224, 90, k.across(['#2c0c3d70', '#2c0c3d00', '#2c0c3d10', '#2c0c3d90'])),
    ),
    k.path(body, k.stroke(WICKER.deep, 3.5)),
    [
      k.path(rim, k.stroke(WICKER.deep, 16)),
      k.path(rim, k.stroke(WICKER.light, 10)),
      k.path(rim, k.stroke(WICKER.dark, 10, { strokeDasharray: '3 11', strokeLinecap: 'butt' })),
    ],
  ];
}

/** A strip of the window, of which `left` and `top` are the corner, with a part of each basket in its place. */
const baskets = (left, top, draw) =>
  k.at(
    -left,
    -top,
    BASKETS.map(({ x, y }) => unstretched(x, y, draw())),
  );

const background = () => [
  s.sky({ w: W, h: 440, colours: ['#3c1c80', '#c03c96', '#ff7a5c', '#ffd870'] }),
  unstretched(400, 396, s.sun({ x: 0, y: 0, r: 78, colour: '#ffc850' })),
  [
    [110, 230, 330],
    [1010, 180, 380],
    [700, 320, 200],
  ].map(([x, y, w]) => s.cloud({ x, y, w, seed: x, light: '#ffc0a0', shade: '#b0408c', opacity: 0.85 })),
  s.birds({ x: 900, y: 270, w: 160, size: 14, colour: '#4a1450' }),
  [
    [60, 480, 140],
    [1060, 520, 120],
  ].map(([x, w, h]) => s.mountain({ x, y: 441, w, h, colour: '#6a2878', haze: '#c8507c', seed: x })),
  k.place(
    { scale: 0.6 },
    s.sea({ y: 733, w: W / 0.6, h: 260, colours: ['#f08060', '#a83c8c', '#4c68b8'], light: '#ffe9a8', glitter: 667 }),
    s.litBy(
      { colour: '#ffc8b0', shadows: '#1c0420' },
      s.hut({ x: 1700, y: 830, w: 250 }),
      s.hut({ x: 1160, y: 785, w: 130 }),
      s.beach({ y: 950, w: W / 0.6, h: 340 }),
    ),
  ),
  k.mirrored(
    W / 2,
    s.litBy({ colour: '#ffb8a8' }, s.thicket({ x: 0, y: H, size: 190, angle: 16, blooms: ['pink', 'yellow'] })),
    unstretched(52, 500, s.torch({ size: 50, pole: 140 })),
  ),
  k.vignette({ w: W, h: H, colour: '#0a0418', opacity: 0.4 }),
  unstretched(W / 2, 128, instruction('TAP A PALM TO SHAKE IT!', { w: 560, h: 52 })),
];

export default [
  folder.background('bgame5_back.jpg', background),
  folder.sheet('bgame5', [
    BASKETS.map((basket, i) => k.picture(`bgame5_palm${i + 1}`, PALM.w, PALM.h, () => palm(basket, i))),
    FRUITS.map((fruit, i) =>
      centred(`bgame5_fruit${i + 1}`, 150, 150, () => k.emoji(fruit, { size: 140, outline: true })),
    ),
    centredSequence('bgame5_frog%d', 3, 160, 140, (croak) => frog({ croak })),
    centred('bgame5_question', 100, 110, () => [k.halo({ r: 50, colour: '#fff' }), questionMark(100)]),
    k.picture('bgame5_beforepalms', 960, 260, () => baskets(581 - 480, 631 - 130, basketBack)),
    k.picture('bgame5_nakladka', W, 150, () => baskets(0, H - 150, basketFront)),
  ]),
  // The game sets it a fifth of its width to the left of the frog.
  folder.loose('bgame5_frog_shadow.png', 220, 70, () =>
    k.halo({ x: 44, r: 66, ry: 16, colour: '#1c0420', opacity: 0.8 }),
  ),
  folder.particles('bgame5_waves', k.presets.sparkle, {
    count: 10,
    area: [420, 70],
    size: [22, 10],
    life: [1.6, 0.5],
    colour: '#ffd8b0',
  }),
  folder.particles('bgame5_palm_tap', k.presets.leaves, {
    count: 7,
    duration: 0.4,
    life: [1.8, 0.4],
    angle: [270, 80],
    speed: [110, 50],
    gravity: [0, -110],
    area: [90, 30],
  }),
  folder.particles('bgame5_korzina_fruitfall', k.presets.stars, {
    count: 10,
    angle: [90, 70],
    speed: [280, 80],
    area: [70, 4],
    size: [24, 8],
  }),
];

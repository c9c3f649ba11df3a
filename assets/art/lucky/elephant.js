// The gamble of location 1: an elephant, and two heaps of leaves of which one hides a pit.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import {
  centred,
  centredSequence,
  eye,
  folderOf,
  groundShadow,
  H,
  inked,
  paintedHint,
  questionFrame,
  unstretched,
  W,
} from './kit/stage.js';

const folder = folderOf(1);
const SIDE = 260;
const COVER = { w: 340, h: 150 };
const HIDE = { light: '#cfd4f0', base: '#9aa0cc', dark: '#626898' };

function clearing() {
  const air = '#c4f2dc';
  const stone = s.hazy('stone', '#7ab0a8', 0.35);
  return [
    s.sky({ w: W, h: 400, colours: ['#1f9be8', '#7fdcf5', '#f2ffd0'] }),
    [s.cloud({ x: 240, y: 170, w: 260 }), s.cloud({ x: 900, y: 160, w: 300, seed: 3 })],
    s.forest({ y: 170, w: W, crown: 110, colour: s.hazy(s.greens.lush, air, 0.4) }),
    s.cliff({ x: 250, y: 170, w: 640, h: 220, boulder: 120, colour: stone, moss: 'green' }),
    s.sea({ y: 372, w: W, h: 80, colours: ['#1c9cd0', '#6ff0dc'] }),
    [
      [430, 90],
      [660, 70],
    ].map(([x, w]) => [
      s.waterfall({ x, y: 190, w, h: 186, seed: x }),
      s.bush({ x, y: 176, w: 130, h: 56, leaf: 20, colour: s.greens.bright }),
    ]),
    k.mirrored(
      W / 2,
      s.bush({ x: 190, y: 340, w: 260, h: 190, colour: s.greens.bright }),
      s.bush({ x: 30, y: 370, w: 240 }),
    ),
    s.ground({ y: 424, w: W, h: H - 424, roll: 8, colours: ['#d8d070', '#c8a858', '#8c7838'] }),
    k.times(13, (i, t) => s.grass({ x: t * W, y: 436 + (i % 3) * 6, size: 36, seed: i })),
    k.mirrored(W / 2, unstretched(70, 560, s.palm({ h: 400, lean: 50, crown: 210 }), s.fern({ size: 120 }))),
    s.lightShafts({ x: 260, y: -40, length: 900, from: 125, to: 190 }),
    k.vignette({ w: W, h: H, colour: '#06281c', opacity: 0.45 }),
    paintedHint('WHICH LEAVES HIDE THE PRIZE?'),
  ];
}

const undergrowth = (w, h) => [
  k.times(9, (i, t) => s.bush({ x: t * w, y: h + 14, w: 220, h: 130, colour: s.greens.lush, seed: i })),
  k.mirrored(w / 2, s.thicket({ x: 60, y: h + 10, size: 170, angle: 12, blooms: ['red', 'yellow'] })),
];

/**
 * Seen from the front. `step` (-1 to 1) lifts one foot or the other, `trunk` (0 to 1) raises the trunk, `fright` widens
 * the eyes.
 */
function elephant({ step = 0, ears = 0, trunk = 0, fright = 0 }) {
  const skin = inked(k.radial([HIDE.light, HIDE.base, HIDE.dark], { x: 0.4, y: 0.25, r: 0.9 }), 3.5);
  const leg = (side) =>
    k.at(
      side * 33,
      -Math.max(0, side * step) * 18,
      k.path('M-24 46V108Q0 120 24 108V46C24 14-24 14-24 46Z', skin),
      [-13, 0, 13].map((x) => k.path(`M${x - 6} 112a6 7 0 0 1 12 0Z`, inked('#fff6e0', 1.5))),
    );
  const ear = k.place(
    { x: 44, y: -44, rotate: -ears * 12, scaleX: 1 - ears * 0.14 },
    k.path('M0-26C50-76 96-36 74 18C62 62 16 56 0 24Z', skin),
    k.path('M14-14C46-46 76-26 61 12C52 42 24 38 14 16Z', '#f5b0c4'),
  );
  const nose =
    `M0-24C0 20 ${k.lerp(-6, 34, trunk)} ${k.lerp(64, 44, trunk)} ` +
    `${k.lerp(22, 46, trunk)} ${k.lerp(58, -22, trunk)}`;
  return [
    k.mirrored(0, k.path('M42 40V98Q58 106 72 96V30', inked(HIDE.dark, 3.5))),
    k.place(
      { y: -Math.abs(step) * 4, rotate: step * 2.5 },
      k.ellipse(0, 26, 78, 66, skin),
      k.path('M-77 14Q-60-40 0-40Q60-40 77 14L62 48L0 20L-62 48Z', { fill: '#d82838', ...k.stroke('#ffd21f', 5) }),
    ),
    [-1, 1].map(leg),
    k.place(
      { y: -Math.abs(step) * 6, rotate: -step * 4 },
      k.mirrored(0, ear),
      k.ellipse(0, -38, 60, 58, skin),
      k.mirrored(
        0,
        k.path('M20-2Q26 30 50 26Q38 16 36-8Z', inked('#fffaf0', 2.5)),
        k.ellipse(40, -22, 10, 6, '#f5a0b8a0'),
      ),
      [
        k.path(nose, k.stroke('#261006', 35)),
        k.path(nose, k.stroke(HIDE.base, 28)),
        k.circle(0, -28, 22, HIDE.base),
        k.path('M-8-12h16M-8-2h16', k.stroke(HIDE.dark, 2)),
      ],
      [-1, 1].map((side) =>
        eye({ x: side * 26, y: -46, r: 12 + fright * 4, look: [-side * 0.15, 0.15 + fright * 0.2] }),
      ),
      k.path('M-34-86Q0-104 34-86L0-62Z', { fill: '#d82838', ...k.stroke('#ffd21f', 4) }),
      k.gem({ y: -81, size: 17, colour: 'teal', cut: 'round' }),
    ),
  ];
}

const standing = (pose) => [groundShadow(0, 110, 110), elephant(pose)];

// He flaps for a moment, then drops out of sight behind the near edge of the pit.
function falling(t) {
  const drop = k.easeIn(k.phase(t, 0.35, 0.95)) * SIDE;
  const pose = { step: k.wave(t, 4), ears: k.wave(t, 5) * 0.6 + 0.4, trunk: k.phase(t, 0, 0.2), fright: 1 };
  return k.clip(k.path('M-130-130H130V98Q0 158-130 98Z', '#000'), k.at(0, drop, elephant(pose)));
}

const pit = () => [
  k.ellipse(0, 0, 132, 48, inked('#7a5428')),
  k.ellipse(0, 6, 120, 38, k.linear(['#4a2c12', '#0c0602'])),
];

function leafCover() {
  const next = k.random(5);
  const ring = (count, length, colour) =>
    k.times(count, (i) =>
      s.broadLeaf({
        angle: (360 * i) / count + next(-10, 10),
        length: length * next(0.92, 1.04),
        breadth: 0.3,
        colour,
      }),
    );
  return k.place(
    { scaleY: 0.43 },
    k.circle(0, 0, 138, s.greens.shaded.dark),
    ring(15, 160, s.greens.lush),
    ring(9, 112, s.greens.bright),
  );
}

const mist = { ...k.presets.smoke, count: 6, speed: [16, 8], size: [30, 10], endSize: [80, 20], colour: '#ffffff80' };
const droplets = {
  texture: 'streak',
  count: 8,
  life: [0.6, 0.1],
  angle: 270,
  speed: [130, 30],
  area: [22, 10],
  size: [40, 10],
  colour: '#ffffff90',
};

export default [
  folder.picture('lucky4_back.jpg', W, H, clearing),
  folder.sheet('Lucky4', [
    centredSequence(
      'lucky4_slon_stand_%d',
      6,
      SIDE,
      SIDE,
      (t) => standing({ ears: k.pulse(t), trunk: k.pulse(t) * 0.6 }),
      { loop: true },
    ),
    centredSequence(
      'lucky4_slon_go_%d',
      10,
      SIDE,
      SIDE,
      (t) => standing({ step: k.wave(t, 2), ears: k.wave(t, 2) * 0.4 + 0.4, trunk: 0.25 * k.pulse(t) }),
      { loop: true },
    ),
    centredSequence('lucky4_slon_falling_%d', 17, SIDE, SIDE, falling),
    k.picture('lucky4_nakladka', W, 210, undergrowth),
    ['l', 'r'].map((side) => centred(`lucky4_hole_${side}`, 280, 110, pit)),
    centred('lucky4_leaves_l', COVER.w, COVER.h, leafCover),
    questionFrame('lucky4_question'),
  ]),
  ['L', 'R'].map((side) => [
    folder.particles(`lucky4_waterfall_${side}`, droplets),
    folder.particles(`lucky4_smoke_${side}`, mist),
  ]),
  folder.particles('lucky4_waves', k.presets.fireflies, { count: 10, area: [260, 80], colour: '#fff8c0' }),
  folder.particles('lucky4_tap_trap', k.presets.leaves, {
    duration: 0.15,
    life: [1, 0.3],
    angle: [90, 50],
    speed: [220, 80],
    gravity: [0, -420],
    area: [100, 20],
  }),
  folder.particles('lucky2_stop_dirt', k.presets.dust, { area: [90, 10] }),
];

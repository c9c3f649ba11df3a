// Location 1: the toucan that is fed from sixteen circles.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import {
  centred,
  endPicture,
  eye,
  folderOf,
  H,
  inked,
  instruction,
  questionMark,
  scenery,
  unstretched,
  W,
} from './shared.js';

const folder = folderOf(1);
const FRUITS = ['banana', 'mango', 'grapes', 'watermelon', 'pineapple'];
const PLUMAGE = ['#565a8c', '#25254a', '#100e24'];
const NIGHT = '#0a0716';

const branch = () => [
  k.path(
    'M-10 436Q150 428 300 440Q350 440 392 418L398 432Q356 464 300 468Q150 466-10 490Z',
    inked(k.linear(['#b0703a', '#7a431f', '#3f1f0d']), 4),
  ),
  k.path('M10 452Q70 446 110 450M250 452Q300 456 340 448M30 468Q80 460 130 461', k.stroke('#26100660', 3)),
  [
    [386, 428, 30, 84],
    [386, 428, 96, 86],
    [330, 460, 140, 78],
    [30, 478, 160, 74],
  ].map(([x, y, angle, length]) => s.broadLeaf({ x, y, angle, length, colour: s.greens.bright })),
  s.flower({ x: 356, y: 446, size: 58, colour: 'pink' }),
];

/** About its hinge, pointing right. */
function beak(gape) {
  const upper = 'M-6-52Q110-76 180-24Q208 0 206 36Q150 2-4 10Z';
  const lower = 'M-4 8Q130 0 194 28Q120 58-8 48Z';
  const painted = (shape, colours, ...marks) => [
    k.clip(
      k.path(shape, '#000'),
      k.rect(-10, -80, 220, 150, k.across(colours)),
      marks,
      k.rect(-10, -80, 22, 150, NIGHT),
    ),
    k.path(shape, k.stroke(NIGHT, 4)),
  ];
  return [
    gape > 0.05 && k.path(`M-4 0L${k.polar(90 - gape * 20, 62)}Q30 8 ${k.polar(98 + gape * 20, 66)}L-4 26Z`, '#7a0f2a'),
    k.place(
      { rotate: gape * 20 },
      gape > 0.05 && k.path('M0 12Q60-16 112 6Z', inked('#ff6f8c', 2.5)),
      painted(lower, ['#ffb020', '#fb6a12', '#d81e28'], k.rect(0, 34, 200, 30, '#8c1a0840')),
    ),
    k.place(
      { rotate: -gape * 20 },
      painted(
        upper,
        ['#fff04a', '#ffc21f', '#fb7d12', '#e8262d'],
        k.ellipse(198, 6, 42, 52, '#3a0c30'),
        k.path('M20 9Q40-14 56 6Q74-16 90 6Q108-14 122 10Z', '#3fb81c90'),
        k.path('M26-44Q96-54 146-28', k.stroke('#ffffffb0', 8)),
      ),
    ),
  ];
}

/** The bird on its branch in a box of 480 by 560; food goes in at (360, 140). */
function toucan({ nod = 0, gape = 0, blink = 0, wing = 0, tail = 0, puff = 0 }) {
  const feathers = inked(k.radial(PLUMAGE, { x: 0.35, y: 0.25, r: 0.85 }), 4, NIGHT);
  const foot = (x) => [
    k.line(x, 400, x + 4, 436, NIGHT, 15),
    k.line(x, 400, x + 4, 436, '#4aa8f0', 9),
    [-13, 0, 13].map((dx) => k.rect(x + dx - 2, 430, 13, 30, inked('#5fc0ff', 3, NIGHT), 7)),
  ];
  return [
    k.place(
      { x: 130, y: 380, rotate: 16 + tail * 9 },
      [-13, 13, 0].map((rotate) =>
        k.place({ rotate }, k.rect(-21, 0, 42, 168, feathers, 21), k.line(0, 60, 0, 150, '#6a70b060', 3)),
      ),
      k.ellipse(14, 36, 36, 32, inked('#e8262d', 3, NIGHT)),
    ),
    branch(),
    [foot(160), foot(212)],
    k.place(
      { x: 180, y: 420, scaleX: 1 + puff * 0.05, scaleY: 1 + puff * 0.02 },
      k.path('M-48-240C-112-170-118-50-62-10C10 22 96-40 90-150Q86-210 60-240Z', feathers),
    ),
    k.place(
      { x: 190, y: 215, rotate: nod },
      k.path('M-70 10C-96-70-52-132 14-130C70-128 92-70 80 10', feathers),
      k.path(
        `M56-112C0-126-34-80-22-30C-16 20-2 ${84 + puff * 10} 40 ${88 + puff * 10}` +
          `C${90 + puff * 22} 70 ${88 + puff * 16} 0 74-40Z`,
        inked(k.linear(['#fffef0', '#fff36b', '#ffc21f']), 5, '#e8262d'),
      ),
      k.at(56, -60, beak(gape)),
      k.circle(18, -76, 29, k.radial(['#9fe8ff', '#1c8cf0'])),
      eye({ x: 19, y: -76, r: 20, look: [0.25, 0], shut: blink, skin: '#3aa8f8' }),
    ),
    k.place(
      { x: 150, y: 240, rotate: wing * 26 },
      [
        [-44, 16],
        [-20, 8],
        [4, 2],
      ].map(([x, rotate]) =>
        k.place(
          { x, y: 50, rotate },
          k.ellipse(0, 56, 21, 68, inked(k.linear(['#25254a', '#1c58b8', '#13bba9']), 3.5, NIGHT)),
        ),
      ),
      k.path('M0-8C-56-10-76 50-68 104Q-52 122-40 102Q-26 128-8 104Q12 122 26 96C48 50 44-4 0-8Z', feathers),
      k.path('M-14 10Q-44 20-50 62', k.stroke('#9aa0e070', 6)),
    ),
  ];
}

const sitting = (t) =>
  toucan({
    nod: k.wave(t) * 5,
    tail: k.wave(t, 2),
    puff: k.pulse(t),
    wing: k.pulse(t) * 0.14,
    blink: Math.abs(t - 0.6) < 0.05 ? 1 : 0,
  });

/** The fruit arrives three fifths of the way through. */
const eating = (t) =>
  toucan({
    gape: k.keyframes(t, [
      [0, 0],
      [0.25, 1],
      [0.6, 1],
      [0.7, 0],
    ]),
    nod: k.keyframes(t, [
      [0, 0],
      [0.25, -9],
      [0.6, -9],
      [0.68, -2],
      [0.8, -20],
      [1, 0],
    ]),
    wing: k.keyframes(t, [
      [0, 0],
      [0.25, 0.8],
      [0.6, 0.8],
      [0.7, 0.2],
      [0.82, 0.7],
      [1, 0],
    ]),
    puff: k.keyframes(t, [
      [0.7, 0],
      [0.85, 1.3],
      [1, 0],
    ]),
    blink: t > 0.68 && t < 0.92 ? 1 : 0,
  });

const birdFrames = (pattern, count, draw, options) =>
  k.sequence(pattern, count, 456, 532, (t) => k.place({ scale: 0.95 }, draw(t)), options);

const circle = () => [
  k.times(14, (i) =>
    k.path(
      s.blade(k.polar(i * (360 / 14), 54), i * (360 / 14) + 62, 27, 14),
      inked(i % 2 ? '#98e83c' : '#3fb81c', 1.6, '#08330e'),
    ),
  ),
  k.medallion({ size: 118, colour: '#7a3c16' }),
];

const background = () => [
  scenery(0),
  k.rect(
    0,
    0,
    W,
    H,
    k.across([
      [0.25, '#06281c10'],
      [0.5, '#06281c88'],
      [1, '#06281c88'],
    ]),
  ),
  unstretched(750, 146, instruction('PICK A CIRCLE TO FEED THE TOUCAN!', { w: 720, h: 58 })),
];

export default [
  folder.background('bgame4_bg.jpg', background),
  folder.sheet('bgame4', [
    centred('bgame4_circle', 140, 140, circle),
    centred('bgame4_question', 90, 100, () => questionMark(88)),
    FRUITS.map((fruit, i) =>
      centred(`bgame4_fruit${i + 1}`, 130, 130, () => k.emoji(fruit, { size: 116, outline: true })),
    ),
    endPicture('bgame4_endofchapter'),
  ]),
  folder.sheet('bgame4_sit', birdFrames('bgame4_tukan_sitting_%d', 10, sitting, { loop: true }), 1.15),
  folder.sheet('bgame4_eat', birdFrames('bgame4_tukan_eating_%d', 21, eating), 1.15),
  folder.particles('bgame4_circle_appear', k.presets.burst, {
    count: 10,
    speed: [110, 50],
    gravity: [0, 0],
    life: [0.5, 0.1],
    size: [40, 12],
  }),
  folder.particles('bgame4_field_middle', k.presets.sparkle, { area: [270, 200], count: 16, colour: '#f4ff9e' }),
  folder.particles('bgame4_tap_question', k.presets.leaves, {
    count: 22,
    duration: 0.1,
    life: [0.9, 0.2],
    angle: [90, 180],
    speed: [230, 90],
    gravity: [0, -300],
    area: [30, 30],
  }),
];

// Location 4: the fire idol on its steps, with a disc in each hand.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { callToAction, centred, folderOf, H, inked, questionMark, scenery, steps, unstretched, W } from './shared.js';

const folder = folderOf(4);
const BASALT = { shine: '#f0b48c', light: '#9a6a64', base: '#64424c', dark: '#3c2432', deep: '#160812' };
/** The question marks are spaced by the size of a disc. */
const DISC = 170;

/** In a box of 520 by 480, whose discs lie at (±229, 110) from the centre. */
function statue() {
  const { shine, light, base, dark, deep } = {
    shine: '#ffe0b0',
    light: '#d09a6a',
    base: '#9a6248',
    dark: '#5c3434',
    deep: '#200c12',
  };
  const carved = inked(k.across([base, light, light, base, dark]), 4, deep);
  const gold = inked(k.metal(), 3.5, deep);
  const plume = (angle, i) =>
    k.place(
      { y: -84, rotate: angle },
      k.path(
        'M-22-50Q-30-110 0-152Q30-110 22-50Z',
        inked(k.linear(i % 2 ? ['#ffe168', '#fb7d12'] : ['#ff6f5c', '#a30f22']), 3.5, deep),
      ),
      k.line(0, -60, 0, -126, '#fff6', 3),
    );
  const arm = 'M84 50Q150 70 150 150Q170 196 222 190';
  return [
    [-80, -60, 80, 60, -40, 40, -20, 20, 0].map((angle) => plume(angle, Math.abs(angle) / 20)),
    k.mirrored(
      0,
      k.path(arm, k.stroke(deep, 50)),
      k.path(arm, k.stroke(base, 42)),
      k.at(-4, -6, k.path(arm, k.stroke(light, 16))),
      k.place({ x: 134, y: 92, rotate: -28 }, k.rect(-29, -11, 58, 22, gold, 7)),
    ),
    k.path('M-92 30H92L104 204H-104Z', carved),
    k.mirrored(0, k.rect(14, 150, 104, 60, carved, 26), k.path('M44 190v18M66 190v18M88 190v18', k.stroke(deep, 3))),
    k.path('M-34 130H34L26 206H-26Z', gold),
    [k.rect(-138, 204, 276, 33, carved, 6), s.fret({ x: -130, y: 210, w: 260, h: 22, colour: 'gold' })],
    k.path('M-88 40Q0 170 88 40Z', gold),
    k.gem({ y: 100, size: 56, cut: 'hexagon' }),
    k.mirrored(
      0,
      k.rect(92, -92, 36, 84, carved, 14),
      k.circle(114, 6, 22, gold),
      k.gem({ x: 114, y: 6, size: 24, cut: 'round', colour: 'teal' }),
    ),
    k.path('M-100-130H100L106 10Q100 64 0 66Q-100 64-106 10Z', carved),
    [
      k.rect(-112, -156, 224, 44, gold, 10),
      s.fret({ x: -102, y: -148, w: 204, h: 28, colour: 'gold' }),
      k.gem({ y: -138, size: 58, cut: 'rhombus' }),
    ],
    k.mirrored(
      0,
      k.path('M14-62Q30-100 86-90Q88-46 48-46Q24-46 14-62Z', inked(deep, 4, deep)),
      k.halo({ x: 52, y: -68, r: 56, colour: '#ff7a1c' }),
      k.ellipse(52, -68, 22, 15, k.radial(['#fff', '#ffe168', '#fb7d12'])),
      k.path('M6-78Q30-116 96-104L94-88Q36-98 14-62Z', inked(k.linear([shine, light]), 3.5, deep)),
      k.path('M92-30l-26 8M94-16l-18 6', k.stroke('#13bba9', 6)),
    ),
    k.path('M-12-74H12L32-24Q0-8-32-24Z', carved),
    k.path(
      'M-68-6Q0 10 68-6Q72 50 0 52Q-72 50-68-6Z',
      inked(k.radial(['#fff2a0', '#fb7d12', '#6e0c10'], { y: 0.8, r: 0.7 }), 7, deep),
    ),
    k.times(6, (i) =>
      k.rect(-54 + i * 18, 3 - Math.abs(i - 2.5) * 2, 18, i % 5 ? 16 : 26, inked('#fff4d6', 2.5, deep), 5),
    ),
  ];
}

const disc = (colour) => [
  k.polygon(k.starPoints(16, 83, 70), inked(k.metal(), 3)),
  k.medallion({ size: 144, colour, studs: 12 }),
  questionMark(84),
];
const multiplier = (text, colour) => [
  k.medallion({ size: 146, colour }),
  k.title(text, { size: 78, colour: 'white', y: -3 }),
];

const mark = () => [
  k.halo({ r: 65, colour: '#ff9a3c' }),
  k.polygon(
    k.times(6, (i) => k.polar(i * 60, 57)),
    inked(k.metal(), 3),
  ),
  k.polygon(
    k.times(6, (i) => k.polar(i * 60, 47)),
    inked(k.radial(['#ff6f3c', '#a30f22', '#450512'], { y: 0.4, r: 0.7 }), 2),
  ),
  questionMark(76, 'yellow'),
];

const background = () => [
  scenery(3),
  k.rect(0, 0, W, H, '#1f060938'),
  k.at(
    W * 0.02,
    0,
    steps([[272, 82]], { colour: BASALT, tread: 16, foot: 400, carve: (box) => s.fret({ ...box, colour: 'orange' }) }),
  ),
  steps(
    [
      [412, 200],
      [530, 285],
      [676, 380],
    ],
    { colour: BASALT, tread: 34, foot: H, carve: (box) => s.fret({ ...box, colour: BASALT }) },
  ),
  k.mirrored(
    W / 2,
    [
      [392, 340, 46],
      [308, 448, 54],
      [218, 584, 62],
    ].map(([x, y, size]) => unstretched(x, y, s.torch({ size, pole: size * 1.3 }))),
  ),
];

const ash = (angle) => ({
  ...k.presets.embers,
  count: 22,
  life: [5, 1.5],
  angle: [angle, 40],
  speed: [50, 30],
  gravity: [0, -16],
  area: [160, 160],
});

export default [
  folder.background('bgame8_back.jpg', background),
  folder.sheet('bgame8', [
    centred('bgame8_statue', 520, 480, statue),
    centred('bgame8_discL', DISC, DISC, () => disc('teal')),
    centred('bgame8_discR', DISC, DISC, () => disc('purple')),
    centred('bgame8_x2', 150, 150, () => multiplier('x2', 'green')),
    centred('bgame8_x4', 150, 150, () => multiplier('x4', 'red')),
    centred('bgame8_question', 130, 130, mark),
    callToAction('bgame8_hint', 'PICK A RUNE ON EACH STEP!', 560, 52),
    callToAction('bgame8_cta', 'PICK A DISC TO MULTIPLY YOUR WIN!', 660, 58),
  ]),
  folder.particles('bgame8_bottom_fire', k.presets.embers, {
    count: 70,
    area: [680, 6],
    life: [1.8, 0.8],
    size: [22, 12],
  }),
  folder.particles('bgame8_pepel_L', ash(320)),
  folder.particles('bgame8_pepel_R', ash(220)),
  folder.particles('bgame8_take_item', k.presets.burst, {
    count: 40,
    speed: [230, 120],
    colour: '#ffc060',
    endColour: '#ff300000',
  }),
  folder.particles('bgame8_take_disc', k.presets.sparkle, {
    count: 50,
    duration: 1.7,
    speed: [170, 60],
    area: [30, 30],
  }),
];

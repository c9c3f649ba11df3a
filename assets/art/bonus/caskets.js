// Location 2: twelve caskets on the steps of an altar.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { callToAction, centred, folderOf, H, inked, steps, unstretched, W } from './shared.js';

const folder = folderOf(2);
/** By row from the top. The rows lie so close that a wider casket would cover the one behind it. */
const WIDTHS = [98, 114, 134, 172];
const ASPECT = 0.76;
const LACQUERS = ['teal', 'red', 'blue', 'purple', 'green', 'pink'];
/** The game sets this casket's lid a little lower and further right, by these fractions of its size. */
const SHIFTED_LID = { number: 8, x: 0.02, y: 0.05 };

// A casket is drawn 100 wide and 76 high about its centre.
function box(colour, jewel) {
  const { light, base, dark } = k.ramp(colour);
  return [
    k.ellipse(0, 33, 49, 5, '#1a0a0490'),
    k.mirrored(0, k.path('M28 28H42L45 36H26Z', inked(k.metal(), 1.8))),
    k.path('M-44-6L-37-16H37L44-6Z', inked(k.linear(['#fff6b0', '#f9b21d']), 1.8)),
    k.path('M-44-6H44L41 30H-41Z', inked(k.linear([light, base, dark]), 2)),
    k.mirrored(
      0,
      k.path('M15 21V5H31V16H22V11', k.stroke('#ffe168', 2.2)),
      k.path('M36-6H44L41 30H34Z', inked(k.metal(), 1.5)),
    ),
    k.rect(-43, 25, 86, 6, inked(k.metal(), 1.5), 2),
    k.path('M-10-5H10V12L0 21L-10 12Z', inked(k.metal(), 1.5)),
    k.gem({ y: 7, size: 13, cut: 'rhombus', colour: jewel }),
  ];
}

function lid(colour, jewel) {
  const { shine, light, base, dark } = k.ramp(colour);
  return [
    k.path('M-45-7Q-44-29-26-29H26Q44-29 45-7Z', inked(k.linear([light, base, dark]), 2)),
    k.path('M-18-24H18', k.stroke(k.alpha(shine, 0.7), 3)),
    k.mirrored(0, k.path('M25-7Q25-22 20-30H28Q34-22 34-7Z', inked(k.metal(), 1.5))),
    k.rect(-47, -10, 94, 8, inked(k.metal(), 1.8), 3),
    k.circle(0, -27, 9, inked(k.metal(), 1.5)),
    k.gem({ y: -27, size: 13, cut: 'round', colour: jewel }),
  ];
}

function casket(index) {
  const [number, w] = [index + 1, WIDTHS[Math.floor(index / 3)]];
  const paints = [LACQUERS[(index + Math.floor(index / 6)) % 6], LACQUERS[(index + 3) % 6]];
  const shift = number === SHIFTED_LID.number ? SHIFTED_LID : { x: 0, y: 0 };
  const h = Math.round(w * ASPECT);
  return [
    centred(`bgame2_box${number}_1`, w, h, () => k.place({ scale: w / 100 }, box(...paints))),
    centred(`bgame2_box${number}_2`, w + 12, h + 16, () =>
      k.place({ x: -shift.x * w, y: -shift.y * h, scale: w / 100 }, lid(...paints)),
    ),
  ];
}

/** Its mouth, where the fire burns, is at the origin. */
const vase = () => [
  k.halo({ y: -30, r: 260, colour: '#ffa838', opacity: 0.55 }),
  s.pillar({ y: 440, w: 120, h: 320, seed: 4 }),
  k.mirrored(
    0,
    k.path('M44 22Q92 14 80 52Q72 74 48 74', k.stroke('#3a1706', 13)),
    k.path('M44 22Q92 14 80 52Q72 74 48 74', k.stroke('#f9b21d', 7)),
  ),
  k.path(
    'M-46 4Q-26 18-44 32C-80 66-44 98-20 106L-36 122H36L20 106C44 98 80 66 44 32Q26 18 46 4Z',
    inked(k.across(['#8c4218', '#ffe168', '#f9b21d', '#8c4218'])),
  ),
  s.fret({ x: -54, y: 50, w: 108, h: 22, colour: 'teal' }),
  k.rect(-54, -4, 108, 14, inked(k.metal()), 7),
];

function background() {
  const wall = s.hazy(s.sandstone, '#3a1a10', 0.5);
  return [
    k.surface({ w: W, h: 620, material: 'stone', colour: wall, seed: 5 }),
    s.fret({ y: 70, w: W, h: 46, colour: wall }),
    k.rect(0, 0, W, 620, k.linear(['#12060ad0', '#12060a30', '#12060a90'])),
    k.rect(0, 600, W, H - 600, k.linear(['#3a2010', '#7a4e28'])),
    k.mirrored(W / 2, s.pillar({ x: 282, y: 620, w: 74, h: 640, colour: wall })),
    unstretched(
      W / 2,
      226,
      k.rays({ r: 330, count: 22, opacity: 0.5, colour: '#ffc35c' }),
      k.medallion({ size: 150, colour: '#4a1c10', trim: 'bronze', studs: 16 }),
      s.tiki({ y: 54, h: 110, colour: s.sandstone }),
    ),
    steps(
      [
        [386, 235],
        [456, 275],
        [538, 322],
        [668, 400],
      ],
      { colour: s.sandstone, tread: 30, foot: H, carve: s.fret },
    ),
    [
      [40, 300],
      [215, 210],
      [350, 150],
      [790, 170],
      [925, 230],
      [1100, 320],
    ].map(([x, length]) => s.hangingVine({ x, length, leaf: 28, colour: s.greens.lush, seed: x })),
    k.mirrored(
      W / 2,
      unstretched(144, 336, vase()),
      k.coinPile({ x: 170, y: 774, w: 250, coinSize: 40, gems: 3 }),
      s.fern({ x: 10, y: 780, size: 170, colour: s.greens.lush }),
    ),
    k.vignette({ w: W, h: H, colour: '#0a0418' }),
  ];
}

export default [
  folder.background('bgame2_bg.jpg', background),
  folder.sheet('bgame2', [k.times(12, casket), callToAction('bgame2_cta', 'OPEN A CASKET!', 440, 56, 20)]),
  folder.particles('bgame1_vasefire', k.presets.fire, { area: [24, 4], size: [84, 20], count: 26 }),
  folder.particles('bgame1_vasesmoke', k.presets.smoke, {
    count: 10,
    speed: [95, 20],
    size: [30, 10],
    endSize: [130, 30],
    colour: '#6a5a6030',
  }),
  folder.particles('bgame1_verticalmagic', k.presets.sparkle, {
    count: 260,
    area: [680, 22],
    life: [0.7, 0.25],
    size: [48, 26],
    colour: '#ffe9a0',
    endColour: '#c060ff00',
  }),
  folder.particles('bgame1_boxstars', k.presets.stars, {
    count: 16,
    angle: [90, 55],
    speed: [300, 110],
    size: [30, 10],
  }),
  folder.particles('bgame1_boxglow', k.presets.glow, {
    count: 4,
    duration: 0.15,
    life: [0.6, 0.1],
    size: [130, 20],
    endSize: 240,
  }),
];

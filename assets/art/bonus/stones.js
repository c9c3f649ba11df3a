// Location 7: stones on a grid in the sand, and the wave that washes over them.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { callToAction, centred, folderOf, H, inked, unstretched, W } from './shared.js';

const folder = folderOf(7);
const GRID = { w: 720, h: 310 };
const CELL = { w: 172, h: 150 };
/** Where the game sets the cells of the upper and the lower row, in cell widths from the first. */
const COLUMNS = [
  [0, 1.02, 2.06, 3.07],
  [0, 0.955, 1.995, 2.995],
];
const WAVE_HEIGHT = 640;
/** The wet sand is the lower part of the background. */
const WET_HEIGHT = 540;
const WATER = ['#8ff8e4', '#1cc4dc', '#1484d0', '#0e58b0'];
const STONES = [
  ['#e0604c', 'M0 0m-3 0a4 4 0 1 1 7 3a10 10 0 1 1 4-16a18 18 0 0 1 6 20'],
  ['#3c9ce0', 'M-22-8q7-10 15 0t15 0t14 0M-22 8q7-10 15 0t15 0t14 0'],
  ['#58b060', 'M0 18V-18M0 8L-15-4M0 8L15-4M0-4L-10-14M0-4L10-14'],
  ['#9a6ad8', 'M-22 0Q0-22 22 0Q0 22-22 0ZM0-3V3'],
  [
    '#7c8896',
    'M-8 0a8 8 0 1 0 16 0a8 8 0 1 0-16 0M0-20v4M0 20v-4M-21 0h5M21 0h-5M-14-14l3 3M14 14l-3-3M14-14l-3 3M-14 14l3-3',
  ],
];

function stone([colour, rune], seed) {
  const [next, { shine, light, base, dark, deep }] = [k.random(seed + 1), k.ramp(colour)];
  const shape = k.smooth(
    k.times(8, (i) => k.polar(i * 45, next(0.9, 1))).map(([x, y]) => [x * 49, y * 38 - 3]),
    true,
  );
  return [
    k.at(1, 7, k.path(shape, '#5e3b1760')),
    k.path(shape, inked(k.radial([light, base, dark], { x: 0.38, y: 0.25, r: 0.8 }), 3, deep)),
    k.path('M-34-14Q-26-30-8-32', k.stroke(k.alpha(shine, 0.7), 4.5)),
    [k.at(0, -1, k.path(rune, k.stroke(deep, 6))), k.at(0, -3, k.path(rune, k.stroke('#fff6d6', 4)))],
  ];
}

const HOLLOW = { rx: 68, ry: 57 };
const cellOutline = (paint) => k.ellipse(0, 0, HOLLOW.rx, HOLLOW.ry, paint);

/** A dip in the sand, ringed with pebbles. */
function hollow(seed) {
  const next = k.random(seed);
  const pebble = (i) => {
    const { light, dark, deep } = k.ramp(next.pick(['#fff4dc', '#b8c0cc', '#f0a888', '#8c98a8']));
    const [x, y] = k.polar(i * 18 + next(-3, 3), 1);
    return k.place(
      { x: x * HOLLOW.rx, y: y * HOLLOW.ry, rotate: i * 18 + next(-20, 20) },
      k.ellipse(0, 0, next(8.5, 11.5), next(6.5, 8), inked(k.linear([light, dark]), 1.5, deep)),
    );
  };
  return [
    k.at(0, 5, cellOutline(k.stroke('#7a542850', 18))),
    cellOutline(k.linear(['#a87638', '#d8ac68', '#f0d090'])),
    [
      [3, '#fff4d0'],
      [0, '#8a5a24'],
    ].map(([y, colour]) => k.at(0, y, k.path('M-17-14L17 14M17-14L-17 14', k.stroke(colour, 9)))),
    k.times(20, pebble),
  ];
}

function grid() {
  return COLUMNS.map((row, down) =>
    row.map((along) =>
      k.at(-0.368 * GRID.w + along * CELL.w, -0.236 * GRID.h + down * 0.97 * CELL.h, hollow(1 + down + along * 9)),
    ),
  );
}

const highlight = () => [
  cellOutline(inked(k.radial(['#d2fff4', '#2cd0c8']), 14, '#ffffffc0')),
  cellOutline(inked('none', 6, '#0a7680')),
];

/** A band of froth along the points. */
function foam(points, size, seed) {
  const next = k.random(seed);
  const puffs = points.flatMap(([x, y]) =>
    k.times(3, () => [x + next(-1, 1) * size, y + next(-0.4, 0.9) * size, size * next(0.45, 1)]),
  );
  return [
    puffs.map(([x, y, r]) => k.circle(x, y + size * 0.35, r, '#bff0f8')),
    puffs.map(([x, y, r]) => k.circle(x, y, r, '#fff')),
    points.map(([x, y]) =>
      k.circle(x + next(-1, 1) * size, y + size * next(1.8, 3.4), size * next(0.08, 0.26), '#ffffffb0'),
    ),
  ];
}

const crest = (y, seed) =>
  k.times(64, (_, along) => [
    k.lerp(-20, W + 20, along),
    y + 15 * k.wave(along, 2.5, seed * 0.3) + 6 * k.wave(along, 7, seed),
  ]);

const bigWave = () => [
  k.path(`${k.smooth(crest(46, 0))}V${WAVE_HEIGHT}H-20Z`, k.linear(WATER)),
  s.caustics({ x: -30, y: 120, w: W + 60, h: WAVE_HEIGHT - 140, opacity: 0.3 }),
  foam(crest(46, 0), 21, 1),
];

/** The water that laps at the lower left corner, in a box of 400 by 170. It sinks by a quarter of its height. */
function lappingWave(seed) {
  const edge = k.times(26, (_, along) => [
    k.lerp(-10, 375, along),
    26 + 150 * along ** 1.9 + 7 * k.wave(along, 3, seed * 0.4),
  ]);
  return [k.path(`${k.smooth(edge)}H-10Z`, k.linear(WATER.slice(0, 3))), foam(edge, 11, seed)];
}

const shore = () => [
  k.place(
    { scale: 0.6 },
    s.sky({ w: W / 0.6, h: 420, colours: ['#2a78d0', '#78c4f0', '#f4f6e0'] }),
    [
      [300, 330, 700],
      [1560, 320, 800],
      [950, 350, 520],
      [560, 130, 340],
      [1380, 110, 380],
    ].map(([x, y, w]) => s.cloud({ x, y, w, seed: x, shade: '#a4c4e8' })),
    [
      [620, 800, 150],
      [1300, 700, 120],
    ].map(([x, w, h]) => s.mountain({ x, y: 385, w, h, colour: '#4a9a8c', haze: '#8cc8b0', seed: x })),
    s.forest({ y: 320, w: W / 0.6, h: 100, crown: 90, colour: s.hazy(s.greens.bright, '#c4f2dc', 0.2) }),
    s.ground({ y: 392, w: W / 0.6, h: 900, roll: 10, colours: ['#e2b877', '#fbe5ac', '#f6d99c', '#e6bc7a'] }),
  ),
  k.mirrored(
    W / 2,
    s.palm({ x: 30, y: 300, h: 220, lean: 40, crown: 130 }),
    [
      [196, 262, 150],
      [84, 400, 270],
    ].map(([x, y, h]) =>
      unstretched(
        x,
        y,
        k.halo({ r: h * 0.5, ry: h * 0.09, colour: '#5e3b17', opacity: 0.7 }),
        s.idol({ h, colour: s.hazy('stone', '#b09468', 0.25) }),
        s.grass({ x: h * 0.28, y: 4, size: h * 0.2 }),
      ),
    ),
  ),
  k.vignette({ w: W, h: H, colour: '#7a4410', opacity: 0.3 }),
  [
    ['spiral-shell', 190, 560, 56],
    ['turtle', 90, 490, 104],
    ['crab', 1040, 500, 92],
  ].map(([name, x, y, size]) => unstretched(x, y, k.emoji(name, { size, shadow: true }))),
];

const wetSand = () => [
  k.at(0, WET_HEIGHT - H, shore()),
  k.rect(
    0,
    0,
    W,
    WET_HEIGHT,
    k.linear([
      [0, '#7a542800'],
      [0.12, '#7a542860'],
      [1, '#3c6a7070'],
    ]),
  ),
  k.sparkles({ y: 60, w: W, h: WET_HEIGHT - 60, count: 50, size: 22 }),
];

export default [
  folder.background('bg1_back.jpg', shore),
  folder.background('bg1_wet_sand.jpg', wetSand, WET_HEIGHT),
  STONES.map((kind, i) => folder.loose(`bg1_stone${i + 1}.png`, 104, 88, () => stone(kind, i))),
  folder.sheet('bg1', [
    centred('bg1_grid_big', GRID.w, GRID.h, grid),
    k.times(8, (i) => centred(`bg1_selection${i + 1}`, CELL.w, CELL.h, highlight)),
    centred('bg1_star', 100, 100, () => [
      k.star({ size: 84, colour: '#ff7a5c', rotate: 14 }),
      k.times(5, (i) => [12, 24].map((far) => k.at(0, 3, k.circle(...k.polar(14 + i * 72, far), 2.4, '#fff0d8')))),
    ]),
    callToAction('bg1_cta', 'DRAG THE 3 STONES INTO THE RINGS!', 640, 56, 20),
    k.picture('bg1_static_wave2', 400, 170, () => lappingWave(1)),
    k.picture('bg1_static_wave1', 400, 170, (w) => k.place({ x: w, flip: true }, lappingWave(2))),
    k.picture('bg1_bigwave', W, WAVE_HEIGHT, bigWave, { scale: 1 }),
    k.times(4, (i) =>
      k.picture(
        `bg1_bigwave_element${i + 1}`,
        W,
        110,
        () => k.fade(0.85 - i * 0.12, foam(crest(40, i + 1), 12 - i, i + 2)),
        { scale: 1 },
      ),
    ),
  ]),
  folder.particles('bgame1_beach_sparkle', k.presets.sparkle, {
    count: 14,
    area: [620, 200],
    size: [24, 10],
    speed: 0,
  }),
  folder.particles('bgame1_bottom_bubbles', k.presets.bubbles, {
    count: 16,
    area: [660, 4],
    life: [1.6, 0.5],
    speed: [36, 20],
    size: [12, 6],
    endSize: [24, 8],
  }),
  folder.particles('bgame1_win_appear1', k.presets.stars, { count: 14, speed: [260, 100], size: [32, 10] }),
  folder.particles('bgame1_frog_appear', k.presets.splash, { count: 30, colour: '#8fe060' }),
];

// Location 8: the pirate ship that shells eight targets on a cliff.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { centred, endPicture, folderOf, H, inked, instruction, questionMark, unstretched, W } from './shared.js';

const folder = folderOf(8);
const ROCK = s.hazy('stone', '#4a3880', 0.5);
/** A hit's pictures start 59 left of and 72 below the middle of their ring. */
const HIT = { w: 118, h: 144 };
const TARGET_COUNT = 8;

/** In a box of 350 by 320. The game fires from 0.17 of its width right of the centre and 0.23 of its height below. */
function ship(t) {
  const swell = (shift, y) =>
    k.smooth(
      k.times(12, (_, along) => [
        k.lerp(14, 326, along),
        y + 4 * k.wave(along, 4, shift) + 12 * (1 - k.pulse(along) ** 0.4),
      ]),
    );
  const cannon = [
    k.path('M-34-13L20-9V9L-34 13A13 13 0 0 1-34-13Z', inked(k.linear(['#9aa4bc', '#3a4058', '#181a28']), 2.5)),
    k.rect(14, -12, 9, 24, inked(k.metal(), 2), 3),
  ];
  return [
    k.place(
      { x: 160, y: 284 + k.wave(t, 1, 0.25) * 3, rotate: k.wave(t) * 2.2 },
      s.ship({ w: 300 }),
      k.place({ x: 56, y: -42, rotate: -28 }, cannon),
      k.circle(38, -26, 11, inked(k.metal('bronze'), 2.5)),
    ),
    k.path(`${swell(t, 281)}Q170 326 14 293Z`, k.linear(['#2c7cb8', '#1c4c9000'])),
    k.path(swell(t, 281), k.stroke('#e0f4ffd0', 4)),
    k.path(swell(-t, 296), k.stroke('#e0f4ff60', 2.5, { strokeDasharray: '26 18' })),
  ];
}

const target = () => [
  k.halo({ r: 58, colour: '#ffd97a' }),
  [
    [46, '#e8262d'],
    [35, '#fff4dc'],
    [25, '#c81428'],
  ].map(([r, fill]) => k.circle(0, 0, r, fill)),
  k.circle(0, 0, 46, k.linear(['#fff4', '#0000', '#0005'])),
  k.moulding('M-49 0A49 49 0 1 0 49 0A49 49 0 1 0-49 0Z', { width: 10 }),
];

const jagged = (seed, r) =>
  ((next) => k.times(14, (i) => k.polar((i * 360) / 14, r * (i % 2 ? next(0.76, 0.88) : next(0.92, 1)))))(
    k.random(seed),
  );
const cracks = (seed) => [
  k.halo({ r: 58, ry: 66, colour: '#0a0418' }),
  k.path(
    jagged(seed, 58)
      .map(([x, y], i) => `M0 0L${x * 0.5 + (i % 3) * 4} ${y * 0.6}L${x} ${y * 1.18}`)
      .join(''),
    k.stroke('#0a0418', 3),
  ),
];
const hole = (seed) => [
  k.polygon(jagged(seed, 55), inked(k.linear([ROCK.dark, ROCK.light]), 3, ROCK.deep)),
  k.polygon(jagged(seed, 46), k.radial(['#8a4a18', '#2a1018', '#0a0418'], { y: 0.7, r: 0.7 })),
];

/** The cliff, as rows of boulders from the top down: [y of their feet, x of the leftmost]. */
const LEDGES = [
  [110, 690],
  [170, 560],
  [230, 440],
  [300, 430],
  [370, 400],
  [440, 365],
  [510, 350],
  [575, 420],
  [635, 640],
  [690, 800],
];

function cliff() {
  const next = k.random(3);
  const row = ([y, left]) =>
    k.times(Math.ceil((W + 60 - left) / 105), (_, along) =>
      s.rock({
        x: k.lerp(left, W + 20, along),
        y: y + next(-12, 12),
        w: next(150, 190),
        h: next(125, 150),
        colour: ROCK,
        moss: next() < 0.2 && '#2c8c6c',
        seed: next(0, 99),
      }),
    );
  const surf = ([y, left]) => k.ellipse(left + 130, y + 4, 230, 16, '#d8f0ff70');
  const rocks = [
    k.polygon([...LEDGES.map(([y, left]) => [left, y - 30]), [W, 660], [W, 40]], ROCK.deep),
    LEDGES.map(row),
  ];
  const moonlight = k.rect(
    0,
    0,
    W,
    H,
    k.linear(
      [
        [0.25, '#ffc8b040'],
        [0.5, '#1c105010'],
        [1, '#0a0430b0'],
      ],
      { to: [1, 0.5] },
    ),
  );
  return [LEDGES.slice(-4).map(surf), rocks, k.mask(k.silhouette('#fff', rocks), moonlight)];
}

const background = () => [
  s.sky({ w: W, h: 480, colours: ['#100c40', '#3c3094', '#f08c78'] }),
  s.starField({ w: W, h: 380, count: 90 }),
  unstretched(150, 300, s.moon({ x: 0, y: 0, r: 58, colour: '#ffe6c0' })),
  s.cloud({ x: 240, y: 390, w: 300, light: '#c8a0d8', shade: '#3c2c80', opacity: 0.75 }),
  s.mountain({ x: 40, y: 481, w: 420, h: 90, colour: '#2c2060', haze: '#74488c' }),
  k.place(
    { scale: 0.6 },
    s.sea({ y: 800, w: W / 0.6, h: 480, colours: ['#6a4c9c', '#1c2c78', '#1c5c9c'], light: '#ffe6c0', glitter: 250 }),
  ),
  s.litBy(
    { colour: '#b8b0f0' },
    s.palm({ x: 520, y: 150, h: 100, lean: -24, crown: 70 }),
    s.palm({ x: 330, y: 370, h: 110, lean: -34, crown: 66 }),
  ),
  cliff(),
  [
    [830, 150],
    [1085, 230],
    [1120, 330],
  ].map(([x, length]) => s.hangingVine({ x, length, leaf: 26, colour: s.greens.lush, seed: x })),
  unstretched(
    990,
    350,
    k.halo({ r: 170, colour: '#0a0418', opacity: 0.8 }),
    s.skull({ size: 220, colour: '#d8cce0', holes: ROCK.deep }),
    k.mirrored(0, k.halo({ x: 27, y: -12, r: 26, colour: '#ff5a14' })),
  ),
  [
    [690, 500],
    [850, 250],
  ].map(([x, y]) =>
    unstretched(x, y, k.halo({ r: 190, colour: '#ff9a3c', opacity: 0.4 }), s.torch({ size: 44, pole: 56 })),
  ),
  unstretched(1050, 640, k.chest({ size: 120, open: 1 }), s.barrel({ x: -92, y: 50, h: 80 })),
  k.vignette({ w: W, h: H, colour: '#0a0418', opacity: 0.4 }),
  unstretched(200, 110, instruction('TAP A TARGET\nTO FIRE!', { w: 400, h: 116, size: 44 })),
];

// Whole, rim and all: the scene stands it a little above the bottom edge.
const scorePanel = (w, h) => [
  k.panel({ y: 14, w, h: h - 20, radius: 30, border: 9 }),
  k.well({ x: 22, y: 32, w: w - 44, h: 62, radius: 22, border: 5 }),
  k.lettering('TOTAL WIN', { x: w / 2, y: 16, size: 26, colour: 'white', outlineWidth: 0.13, tracking: 0.1 }),
  k.mirrored(w / 2, s.skull({ x: 70, y: 110, size: 26 })),
];

export default [
  folder.background('bgame6_back.jpg', background),
  folder.sheet('bgame6', [
    k.picture('bgame6_score', 380, 140, scorePanel),
    k.sequence('bgame6_ship_%d', 8, 350, 320, ship, { loop: true }),
    centred('bgame6_ring', 116, 116, target),
    centred('bgame6_question', 70, 80, () => questionMark(66)),
    centred('bgame6_cannonball', 90, 90, () => [
      k.halo({ r: 45, colour: '#ffb347' }),
      k.circle(0, 0, 18, inked(k.radial(['#c0c8dc', '#3a4058', '#10101c'], { x: 0.35, y: 0.3, r: 0.7 }), 2)),
    ]),
    endPicture('bgame6_endofchapter'),
  ]),
  k.times(TARGET_COUNT, (i) => [
    folder.loose(`bgame6_e${i + 1}_1.png`, HIT.w, HIT.h, () => cracks(i + 1)),
    folder.loose(`bgame6_e${i + 1}_11.png`, HIT.w, HIT.h, () => hole(i + 1)),
  ]),
  folder.particles('bgame6_ship_smoke', k.presets.dust, {
    count: 14,
    angle: [40, 35],
    area: [6, 6],
    life: [1.3, 0.3],
    colour: '#e0dcf0c0',
  }),
  folder.particles('bgame6_ship_boom', k.presets.fire, {
    count: 24,
    duration: 0.08,
    life: [0.35, 0.1],
    angle: [35, 22],
    speed: [340, 160],
    size: [80, 20],
  }),
  folder.particles('bgame6_explosion_smoke', k.presets.dust, {
    angle: [90, 180],
    area: [20, 20],
    speed: [80, 40],
    colour: '#9a90b0c0',
  }),
  folder.particles('bgame6_explosion2', k.presets.debris, { colour: '#a89cc8' }),
  folder.particles('bgame6_explosion', k.presets.fire, {
    count: 22,
    duration: 0.1,
    life: [0.5, 0.15],
    angle: [90, 180],
    speed: [150, 110],
    size: [100, 30],
    rotation: [0, 180],
  }),
];

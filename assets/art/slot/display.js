// The slot scene's heads-up display: the console along the bottom edge and the beam along the top.
import * as k from '../../kit/index.js';
import { flower, frond, greens, monstera, tiki } from '../../kit/scenery/index.js';
import {
  betButton,
  consoleBar,
  FIGURE_Y,
  figureWell,
  namePlate,
  PANEL_HEIGHT,
  plateWidth,
  rail,
  SPIN_SIZE,
  spinSlab,
} from './fittings.js';

const LEVEL_BAR = { w: 206, h: 26 };

/** The right end of the console: a small idol in a bed of leaves. */
const sideFrame = (w, h) => [
  [-78, -52, -24].map((angle, i) =>
    monstera({ x: w - 30, y: h + 6, length: 128 + i * 16, angle, colour: i % 2 ? greens.bright : greens.lush }),
  ),
  k.shadow({ dx: -3, dy: 3, blur: 4 }, tiki({ x: w - 40, y: h + 4, h: 164 })),
  flower({ x: w - 96, y: h - 26, size: 54, colour: 'red', rotate: 20 }),
];

const topBeam = (w, h) => [
  k.rect(0, h - 18, w, 18, k.linear(['#0009', '#0000'])),
  k.surface({ w, h: h - 22, colour: '#6e3516', seed: 3 }),
  k.rect(0, 0, w, h - 22, k.linear(['#0009', '#0000'])),
  rail(h - 26, w, 12),
];

const topCorner = (w) => [
  [
    [-100, 190],
    [-172, 130],
    [-135, 165],
  ].map(([angle, length]) => frond({ x: w + 4, y: 0, length, angle, droop: 0.12, leaflets: 15 })),
  flower({ x: w - 38, y: 36, size: 72, colour: 'pink' }),
  flower({ x: w - 96, y: 26, size: 48, colour: 'yellow', rotate: 30 }),
];

const levelPanel = (w) => [
  figureWell({ x: 50, w: w - 50, light: '#39c8ff' }),
  k.lettering('LEVEL', { x: 176, y: 71, size: 33, colour: 'white', tracking: 0.05 }),
  k.well({
    x: 222 - LEVEL_BAR.w / 2 - 3,
    y: 106 - LEVEL_BAR.h / 2 - 3,
    w: LEVEL_BAR.w + 6,
    h: LEVEL_BAR.h + 6,
    colour: '#0b1630',
    trim: false,
  }),
  k.circle(62, FIGURE_Y + 1, 62, '#0008'),
  k.medallion({ x: 62, y: FIGURE_Y - 4, size: 124, colour: 'night', studs: 12 }),
];

const levelBar = (w, h) => [
  k.gloss({ w, h, colour: 'blue' }),
  k.clip(
    k.rect(0, 0, w, h, '#000', h / 2),
    k.times(9, (i) => k.path(`M${i * 26} ${h}l16 ${-h}h10l-16 ${h}Z`, '#ffffff24')),
  ),
];

const creditsPanel = (w) => [
  figureWell({ x: 22, w: w - 44 }),
  namePlate('CREDITS', w / 2),
  k.shadow({ dy: 4, blur: 3 }, k.coin({ x: 42, y: FIGURE_Y - 2, size: 82, rotate: -12 })),
  k.sparkle({ x: 22, y: 56, size: 42 }),
  // Lettered as an icon, which the button does not pad, so that the word stands as tall as the plates' words.
  k.button({
    x: w - 96,
    y: FIGURE_Y - 42,
    w: 96,
    h: 88,
    radius: 28,
    colour: 'orange',
    icon: k.lettering('BUY', { size: 34, colour: 'white', outline: k.ramps.orange.deep }),
  }),
];

const linesPanel = (w) => [
  k.button({ y: 36, w, h: 102, radius: 36, border: 11, colour: 'blue' }),
  namePlate('LINES', w / 2),
];

const lamp = (name, lit) =>
  k.picture(name, 30, 30, () => [
    lit && k.halo({ x: 15, y: 15, r: 15, colour: '#fff3a0' }),
    k.circle(15, 15, 8.5, {
      fill: k.radial(lit ? ['#fff', '#ffe14a', '#f79a10'] : ['#123a86', '#0a1f57'], { y: 0.35 }),
      ...k.stroke('#0a1f57', 2),
    }),
  ]);

const spinFace = (word, hint, { deep }) => [
  k.lettering(word, { y: -20, size: 82, colour: 'white', outline: deep, tracking: 0.04, maxWidth: 240 }),
  k.lettering(hint, { y: 39, size: 34, fill: '#fffbd6', outline: deep, outlineWidth: 0.11, depth: 0, tracking: 0.02 }),
];
const spinButton = (name, state) =>
  k.picture(name, ...SPIN_SIZE, () =>
    spinSlab({ colour: 'green', state, face: spinFace('SPIN', 'HOLD FOR AUTO', k.ramps.green) }),
  );

/** A round button that hangs from the beam on two chains. */
function pendant(name, word, options) {
  return k.picture(name, 140, 170, (w) => [
    k.mirrored(w / 2, k.moulding(`M${w / 2 - 26} -6V40`, { width: 10 })),
    k.roundButton({ x: w / 2, y: 78, size: 116, ...options }),
    k.lettering(word, {
      x: w / 2,
      y: 148,
      size: 34,
      colour: 'white',
      outline: k.ramps.wood.deep,
      outlineWidth: 0.14,
      maxWidth: w,
    }),
  ]);
}

function friendsIcon() {
  const person = (x, y, scale) =>
    k.place(
      { x, y, scale },
      ['#0a1f57', '#fff'].map((colour, face) => {
        const style = { fill: colour, ...k.stroke(colour, face ? 0 : 11) };
        return [k.circle(0, -16, 14, style), k.path('M-23 26C-23-4 23-4 23 26Z', style)];
      }),
    );
  return [person(15, -5, 0.82), person(-10, 0, 1)];
}

const doubleUp = (w, h) => [
  k.circle(
    w / 2,
    h / 2,
    w / 2,
    k.radial([
      [0.75, '#1c0630e0'],
      [1, '#1c063000'],
    ]),
  ),
  k.rays({ x: w / 2, y: h * 0.44, r: w / 2, count: 16, opacity: 1 }),
  k.roundButton({ x: w / 2, y: 40, size: 70, colour: 'red', icon: k.title('x2', { y: -3, size: 34 }) }),
  k.ribbon({ x: 1, y: 62, w: w - 2, h: 28, colour: 'purple', arch: 0 }),
  k.lettering('DOUBLE', { x: w / 2, y: 75, size: 19, colour: 'white', outline: k.ramps.purple.deep }),
];

const stopwatch = (w, h) => {
  const [x, y, r] = [w / 2, h * 0.56, w * 0.48];
  return [
    k.moulding(`M${x} -6V${y - r + 6}`, { width: 18 }),
    k.mirrored(x, k.moulding(`M${x + 42} ${y - 56}l12 -15`, { width: 18 })),
    k.medallion({ x, y, size: 2 * r, colour: 'red' }),
    k.times(12, (i) =>
      k.place({ x, y, rotate: i * 30 }, k.line(0, -r * 0.76, 0, -r * (i % 3 ? 0.7 : 0.64), '#ffe9c8', 3)),
    ),
  ];
};

export default [
  k.sheet('Interface', [
    consoleBar('console.png', { colour: '#7a3d1a' }),
    k.picture('object_02.png', 190, 190, sideFrame),
    k.picture('top_beam.png', 2100, 74, topBeam),
    k.picture('top_corner.png', 210, 160, topCorner),
    k.picture('levels_01.png', 350, PANEL_HEIGHT, levelPanel),
    k.picture('levels_02.png', LEVEL_BAR.w, LEVEL_BAR.h, levelBar),
    k.picture('Credits_01.png', 430, PANEL_HEIGHT, creditsPanel),
    k.picture('linest_01.png', 180, PANEL_HEIGHT, linesPanel),
    lamp('linest_02.png', false),
    lamp('linest_03.png', true),
    k.picture('bet_01.png', 280, PANEL_HEIGHT, (w) => [figureWell({ w }), namePlate('TOTAL BET', w / 2)]),
    // Laid over the bet panel's plate, which it must hide.
    k.picture('potolok', 260, 52, (w, h) =>
      namePlate('MAX BET!', w / 2, { colour: 'red', y: h / 2, width: plateWidth('TOTAL BET') }),
    ),
    betButton('bet_button_01.png', 'minus', { colour: 'red' }),
    betButton('bet_button_02.png', 'plus', { colour: 'green' }),
    spinButton('spin_01.png', 'normal'),
    spinButton('spin_button_01.png', 'pressed'),
    ['normal', 'pressed'].map((state, i) => [
      pendant(`menu_${i + 1}.png`, 'MENU', { state, colour: 'orange', sign: 'menu' }),
      pendant(`fb_btn${i + 1}.png`, 'INVITE', { state, colour: 'blue', icon: friendsIcon() }),
    ]),
    k.picture('yourwin_doublegame', 92, 92, doubleUp, { scale: 2 }),
  ]),
  k.picture('auto_spin.png', ...SPIN_SIZE, () =>
    spinSlab({ colour: 'orange', face: spinFace('AUTO', 'TAP TO STOP', k.ramps.orange) }),
  ),
  k.picture('timer_01.png', 150, 170, stopwatch),
];

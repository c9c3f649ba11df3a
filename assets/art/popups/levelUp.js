// The level-up window, which is shown at half its size, and the button on the next location's figure.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { box, centred, centredSequence } from './kit/parts.js';

const WINDOW = { w: 820, h: 950 };
/** From the game's heights, which count up from the window's foot. */
const up = (y) => WINDOW.h - y;

const window = (w, h) => [
  k.mirrored(
    w / 2,
    [
      [-54, 300],
      [-70, 370],
    ].map(([angle, length]) => s.frond({ x: 400, y: 150, length, angle, droop: 0.2 })),
  ),
  k.panel({ x: 20, y: 130, w: w - 40, h: h - 130, material: 'velvet', border: 22 }),
  k.lettering('YOUR REWARD', { x: w / 2, y: up(590), size: 40, colour: 'white' }),
  k.divider({ x: w / 2, y: up(548), w: 560 }),
  k.lettering('MAXIMUM BET', { x: w / 2, y: up(382), size: 40, colour: 'white' }),
  k.well({ x: 324, y: up(80) - 28, w: 56, h: 56, radius: 14 }),
  k.lettering('SHARE', { x: 398, y: up(80), size: 44, colour: 'white', align: 'left' }),
];

const crest = () => [k.medallion({ y: -32, size: 164, colour: 'red', studs: 12 }), k.star({ y: -34, size: 124 })];

/** A label stuck beside the maximum bet; the game writes the level at (662, 230), counted from the lower left. */
const tape = (w, h) =>
  k.place(
    { x: 662, y: h - 230, rotate: -18 },
    k.shadow(
      { dy: 5, blur: 4 },
      k.path(`M-104-104H104${'l-8 14l8 14'.repeat(5)}H-104${'l8-14l-8-14'.repeat(5)}Z`, {
        fill: k.linear(['#fff36b', '#ffc21f']),
        ...k.stroke('#553203', 3),
      }),
    ),
    k.caption('RISES AT\nLEVEL', { y: -58, size: 34, lineHeight: 0.92, colour: '#553203' }),
  );

const collect = (number, state) =>
  k.picture(`LevelUp_button_0${number}.png`, 460, 140, (w, h) => k.button({ w, h, text: 'COLLECT', state }));

// The game shows these two glows four times enlarged.
const collectGlow = (t) =>
  k.blur(3.5, box(121 + 5 * k.wave(t), 41 + 5 * k.wave(t), k.alpha('#d8ff8a', 0.7 + 0.25 * k.wave(t)), 18));
const checkFlash = (t) => [
  k.halo({ r: 50, ry: 26, opacity: (1 - t) ** 2 }),
  k.lightRing({ r: k.lerp(10, 50, k.easeOut(t)), width: 8, opacity: 1 - t }),
];

export default [
  k.sheet('levelup', [
    k.picture('LevelUp_window_01.png', WINDOW.w, WINDOW.h, window),
    centred('LevelUp_glow_01.png', 1300, 1300, () => k.halo({ r: 650, colour: '#ffd45c' }), { scale: 0.12 }),
    centred('LevelUp_coin_01.png', 180, 240, crest),
    centred('LevelUp_object_01.png', 80, 80, () => k.sign('check', { x: 6, y: -6, size: 64, colour: 'green' })),
    k.picture('LevelUp_object_02.png', 440, 112, (w, h) => k.well({ w, h })),
    k.picture('LevelUp_object_03.png', 280, 84, (w, h) => k.button({ w, h, colour: 'blue' }), { scale: 1.4 }),
    k.picture('LevelUp_tape_01.png', 790, 400, tape),
    collect(1, 'normal'),
    collect(2, 'pressed'),
  ]),
  k.sheet('levelup_collect_check_button_effect', [
    centredSequence('levelup_button_glow%d.png', 20, 150, 70, collectGlow, { loop: true }),
    centredSequence('levelup_check_glow%d.png', 17, 120, 120, checkFlash, { scale: 1.5 }),
  ]),
];

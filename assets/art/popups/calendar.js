// The daily-bonus calendar: the board, the days' mascots and cards, their animations, and what the guide says here.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { box, centred, centredSequence, figure, FINE, INK } from './kit/parts.js';

const CARD = { w: 170, h: 250 };
/** Each stands for two days. */
const MASCOTS = [
  'parrot',
  'turtle',
  'monkey',
  'tropical-fish',
  'frog',
  'crab',
  'flamingo',
  'octopus',
  'butterfly',
  'dolphin',
  'peacock',
  'elephant',
  'tiger-face',
  'spouting-whale',
  'crown',
];

const board = (w, h) => [
  k.panel({ y: 30, w, h: h - 30, border: 16, radius: 40, ornaments: false }),
  k.clip(
    k.rect(28, 122, w - 56, h - 150, '#000', 14),
    k.rect(0, 122, w, 200, k.linear(['#1c8cf0', '#8fe4ff', '#e8fbff'])),
    [
      [130, 200, 220],
      [560, 180, 170],
      [850, 215, 240],
    ].map(([x, y, width], seed) => s.cloud({ x, y, w: width, seed })),
    s.sea({ y: 250, w, h: 60 }),
    k.rect(0, 296, w, 30, k.linear(['#fbe5ac', '#d6a562'])),
    k.surface({ y: 318, w, h: h - 318, material: 'glass', colour: '#145a68' }),
  ),
  k.trim({ x: 21, y: 115, w: w - 42, h: h - 136, radius: 20, width: 8 }),
  k.mirrored(
    484,
    s.frond({ x: 250, y: 84, length: 210, angle: -80, droop: 0.15 }),
    s.flower({ x: 196, y: 78, size: 62, colour: 'pink' }),
  ),
  k.ribbon({ x: 194, y: 12, w: 580, h: 132, arch: 0.03 }),
  k.closeCross({ x: 936, y: 36, size: 68 }),
];

const mascot = (name, index) =>
  k.picture(`bonus_character${index + 1}.png`, 176, 190, (w) => [
    k.ellipse(w * 0.48, 160, 58, 10, '#5e3b1760'),
    figure(name, { x: w * 0.48, y: 92, size: 142 }),
  ]);

const dayPlate = () => [
  box(84, 28, { fill: k.metal(), ...k.stroke('#4f2304', 2.5) }, 14),
  k.caption('DAY', { size: 20, colour: '#4f2304' }),
];

const card = (number, colour, { trim, foot = false }) =>
  k.picture(`Daily bonus_die_0${number}.png`, CARD.w, CARD.h, (w, h) => [
    k.panel({ w, h, material: 'glass', colour, trim, border: 7, radius: 20, ornaments: false }),
    k.rect(20, 50, w - 40, 2, k.across(['#fff0', '#fff8', '#fff0'])),
    foot && k.well({ x: 16, y: h - 64, w: w - 32, h: 38, trim: false }),
  ]);

/** Fills the place before the first day. */
const welcome = (w, h) => [
  s.palm({ x: 90, y: 212, h: 140, lean: 24, crown: 84 }),
  k.chest({ x: 220, y: 164, size: 120, open: 1 }),
  k.panel({ y: 211, w, h: h - 211, material: 'parchment', border: 7, radius: 20 }),
  k.lettering('COME BACK DAILY!', { x: w / 2, y: 262, size: 36, maxWidth: w - 36, outlineWidth: 0.11 }),
  k.caption('A bonus waits every day,\nand grows with your level\nand your friends.\nMiss a day and it starts over.', {
    x: w / 2,
    y: 362,
    size: 24,
    maxWidth: w - 40,
    colour: INK,
  }),
];

const credits = (t = 0) => [
  k.coinPile({ y: 26, w: 108, h: 58, coinSize: 36, gems: 1 }),
  k.fade(k.pulse(t), k.sparkles({ x: -44, y: -28, w: 88, h: 48, count: 6, size: 40, t })),
];
const smallCoin = (t = 0) => k.coin({ size: 42, spin: k.easeInOut(t) });

/** The guide stands where the game centres his speech, so it is drawn at the top of a tall picture. */
const speech = (number, heading, text) =>
  k.picture(`Frame_Tutorial_${number}.png`, 350, 780, (w) => [
    k.panel({ y: 18, w, h: 132, material: 'parchment', border: 8, radius: 28 }),
    k.lettering(heading, { x: w / 2, y: 26, size: 38, maxWidth: w - 30, outlineWidth: 0.11 }),
    k.caption(text, { x: w / 2, y: 92, size: 27, maxWidth: w - 44, colour: INK }),
  ]);

export default [
  k.picture('bonus_pad.png', 972, 627, board, FINE),
  k.sheet(
    'bonus_character',
    [
      MASCOTS.map(mascot),
      k.picture('bonus_welcome.png', 350, 450, welcome),
      centred('bonus_day.png', 90, 32, dayPlate),
      card(1, '#2f7a46', { trim: 'bronze' }),
      card(2, 'purple', { trim: 'gold', foot: true }),
      card(3, 'night', { trim: 'silver' }),
      k.picture('Daily bonus_collect.png', 146, 50, (w, h) => k.button({ w, h })),
      centred('Daily bonus_icon_01.png', 130, 90, () => credits()),
      centred('Daily bonus_icon_02.png', 160, 160, () => k.orb({ size: 120 })),
      centred('Daily bonus_coins_01.png', 48, 48, () => smallCoin()),
    ],
    FINE,
  ),
  k.sheet('return_bonus_effects1', [
    centredSequence('return_bonus_credit%d.png', 24, 130, 90, credits, FINE),
    centredSequence('return_bonus_coin_%d.png', 24, 48, 48, smallCoin, FINE),
    centredSequence(
      'return_bonus_level%d.png',
      20,
      150,
      50,
      (t) => k.sparkles({ x: -62, y: -10, w: 124, h: 20, count: 4, size: 26, t }),
      { loop: true },
    ),
    centredSequence(
      'return_bonus_top_%d.png',
      20,
      640,
      60,
      (t) => k.sparkles({ x: -240, y: -14, w: 530, h: 24, count: 12, size: 36, t }),
      { loop: true, scale: 0.7 },
    ),
    centredSequence(
      'return_bonus_glow%d.png',
      20,
      240,
      420,
      (t) => k.blur(12, k.at(0, 50, box(184, 264, k.alpha('#ffe168', 0.75 + 0.25 * k.wave(t)), 24))),
      { loop: true, scale: 0.25 },
    ),
  ]),
  k.sheet(
    'tutor',
    [
      speech('02', 'YOUR DAILY BONUS', 'Tap COLLECT to take\nyour first coins!'),
      speech('03', 'WELL DONE!', 'Come back every day:\nthe prizes keep growing!'),
    ],
    FINE,
  ),
];

// The monkey who shows new players around, what he says on the map, and the hints of the two bonuses.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { band } from '../bonus/shared.js';
import { plump } from '../locations/kit/figures.js';
import { illustration } from './kit/controls.js';

const STORED = { scale: 1.6 };
const SPEECHES = {
  '01': ['WELCOME TO ZARNOVA!', 'Eight islands of treasure await you.\nFirst, collect your daily bonus!', 520],
  '04': ['COINS AND LEVELS', 'Your coins and your level are up here.\nEvery 20 levels open a new island!', 520],
  '04_1': ['FREE BONUS', 'Come back to the board below\nfor free coins every two hours!', 480],
  '05': ['BE THE BEST', 'Beat your rivals in tourneys\nand climb the leaderboard!', 390, [-300, -40]],
  '06': ["LET'S PLAY!", 'The jungle is waiting.\nTap CASUAL to spin!', 340, [0, -48]],
};

/** He usually stands half below the screen's edge, so all that matters is in his upper half. */
function monkey(w) {
  const [fur, skin, ink] = ['#8a5a48', '#f5b4a0', k.stroke('#261006', 4)];
  const limb = (d, width) => [k.path(d, k.stroke('#261006', width + 8)), k.path(d, k.stroke(fur, width))];
  const hand = (x, y, rotate) =>
    k.place(
      { x, y, rotate },
      [-48, -16, 16, 48].map((turn) => k.place({ rotate: turn }, k.rect(-7, -38, 14, 34, { fill: skin, ...ink }, 7))),
      k.circle(0, 0, 20, plump(skin)),
      k.path('M-20 0A20 20 0 0 0 20 0', ink),
    );
  return k.at(
    w / 2,
    0,
    limb('M40 470C150 500 150 390 112 400', 18),
    k.mirrored(0, limb('M-36 470L-46 590', 36), k.ellipse(-58, 606, 42, 20, { fill: plump(skin), ...ink })),
    limb('M-56 290Q-132 300-132 220', 30),
    hand(-132, 204, -4),
    limb('M56 290Q136 350 74 410', 30),
    k.path('M-70 430H70L78 520H10L0 490L-10 520H-78Z', { fill: plump('#d8b878'), ...ink }),
    k.path('M-56 256H56Q92 290 90 322L70 326L76 444Q0 462-76 444L-70 326L-90 322Q-92 290-56 256Z', {
      fill: plump('teal'),
      ...ink,
    }),
    [
      [-42, 372],
      [38, 402],
      [46, 346],
      [-22, 424],
    ].map(([x, y]) => s.flower({ x, y, size: 36, colour: 'white' })),
    k.times(7, (i, t) =>
      s.flower({
        x: (t - 0.5) * 128,
        y: 272 + 48 * Math.sin(Math.PI * t),
        size: 46,
        colour: ['pink', 'yellow', 'red'][i % 3],
      }),
    ),
    illustration('monkey-face', { y: 176, size: 440, scale: 0.5, outlineWidth: 0.018 }),
    k.place(
      { y: 104, rotate: 7 },
      k.ellipse(0, 4, 108, 22, { fill: plump('#e0c080'), ...ink }),
      k.path('M-72 0C-76-96 76-96 72 0Q0 18-72 0Z', { fill: plump('#f0d498'), ...ink }),
      k.path('M-72 0Q0 18 72 0L70-18Q0-2-70-18Z', { fill: '#c81e28', ...ink }),
      k.coin({ y: -30, size: 38 }),
    ),
  );
}

/**
 * The map centres each picture on a fixed point; empty margins move the words by `aside`, clear of what they speak of.
 */
function speech([number, [heading, text, w, aside = [0, 0]]]) {
  const h = 150;
  const [left, top] = aside.map((shift) => Math.abs(shift) + shift);
  return k.picture(`Frame_Tutorial_${number}.png`, w + 2 * Math.abs(aside[0]), h + 2 * Math.abs(aside[1]), () =>
    k.at(
      left,
      top,
      k.panel({ y: 18, w, h: h - 18, material: 'parchment', border: 8, radius: 28 }),
      k.lettering(heading, { x: w / 2, y: 26, size: 38, maxWidth: w - 30, outlineWidth: 0.11 }),
      k.caption(text, { x: w / 2, y: 92, size: 27, maxWidth: w - 44, colour: '#4a2410' }),
    ),
  );
}

const monthlyBonus = (w, h) => [
  k.panel({ y: 34, w, h: h - 34, material: 'velvet', ornaments: false }),
  k.ribbon({ x: 30, w: w - 60, h: 84, text: 'MONTHLY CARD' }),
  k.coinPile({ x: w / 2, y: 200, w: 240, coinSize: 50, gems: 3 }),
  k.title('+50 000$', { x: w / 2, y: 238, size: 62 }),
];

export default [
  k.picture('loading_pers_4.png', 350, 640, monkey, STORED),
  k.sheet(
    'tutor',
    [
      Object.entries(SPEECHES).map(speech),
      k.picture(
        'Tutorial_glow_01.png',
        300,
        640,
        (w, h) => k.halo({ y: h * 0.62, r: w, ry: h * 0.6, colour: '#ffd45c', opacity: 0.55 }),
        { scale: 0.25 },
      ),
      k.picture('month_bonus.png', 440, 300, monthlyBonus),
      // Behind the blinking "tap anywhere", which would be lost over a busy screen.
      k.picture('Tutorial_hint_band.png', 640, 60, (w, h) => k.at(w / 2, h / 2, band({ w, h }))),
    ],
    STORED,
  ),
  k.picture(
    'firstbonus_get.png',
    290,
    110,
    (w, h) => [
      k.panel({ w, h, material: 'parchment', border: 7 }),
      k.caption('for your free coins!', { x: w / 2, y: 74, size: 27, colour: '#4a2410' }),
    ],
    STORED,
  ),
  k.picture(
    'firstbonus_taphere.png',
    220,
    50,
    (w, h) => k.lettering('TAP BELOW', { x: w / 2, y: h / 2, size: 38, maxWidth: w, colour: 'green' }),
    STORED,
  ),
  k.picture(
    'firstbonus_arrow.png',
    56,
    56,
    () => k.path('M28 3L53 30H38V53H18V30H3Z', { fill: k.metal(), ...k.stroke('#4f2304', 4) }),
    STORED,
  ),
];

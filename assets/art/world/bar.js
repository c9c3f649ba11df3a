// The boards and buttons around the edge of the map, drawn for a window 2275 wide, and the burst of a collected bonus.
import * as k from '../../kit/index.js';
import { buttonPair, friends, illustration } from './kit/controls.js';

const STORED = { scale: 0.85 };
const BANK = { w: 190, h: 180 };

const levelBoard = (w, h) => [
  k.panel({ x: 190, y: 6, w: 290, h: 110, border: 8 }),
  k.lettering('LEVEL', { x: 282, y: h - 146, size: 40, colour: 'white' }),
  k.well({ x: 90, y: h - 76 - 36, w: 360, h: 72, border: 10 }),
  k.star({ x: 458, y: h - 74, size: 78 }),
  k.medallion({ x: 81, y: h - 84, size: 158, colour: 'night' }),
];

const coinBoard = (w, h) => [
  k.well({ x: 110, y: h - 110 - 58, w: w - 130, h: 116, border: 14 }),
  k.coinStack({ x: 70, y: 126, size: 104, count: 5 }),
  k.coin({ x: 138, y: 92, size: 138, rotate: -8 }),
  k.roundButton({ x: w - 60, y: h - 108, size: 118, colour: 'green', sign: 'plus' }),
];

const bonusBoard = (w, h) => [
  k.coinPile({ x: w / 2, y: 62, w: 210, h: 54, coinSize: 40, gems: 2 }),
  k.panel({ y: 44, w, h: h + 10, border: 12, radius: 40, ornaments: false }),
  k.lettering('FREE BONUS', { x: w / 2, y: 87, size: 46, colour: 'white' }),
  k.well({ x: 18, y: h * 0.7 - 42, w: w - 36, h: 84, radius: 24, trim: false }),
];

/** A round button with its caption across its foot, `size` a share of the height. */
const captioned =
  (text, colour, icon, size = 0.21) =>
  (state, w, h) => [
    k.roundButton({
      x: w / 2,
      y: h * 0.47,
      size: h * 0.86,
      colour,
      state,
      icon: illustration(icon, { y: -h * 0.04, size: h * 0.56 }),
    }),
    k.lettering(text, { x: w / 2, y: h * 0.84, size: h * size, maxWidth: w - 8, colour: 'white', outlineWidth: 0.12 }),
  ];
// The smallest of them, and shown smaller than the others, so that its word takes a larger share.
const bank = captioned('BANK', 'purple', 'lizard', 0.235);

const freeCoins = (state, w, h) =>
  k.button({
    x: 8,
    y: 22,
    w: w - 16,
    h: h - 44,
    colour: 'blue',
    state,
    icon: [
      k.at(-92, 0, friends(84)),
      k.lettering('FREE\nCOINS', { x: 44, y: -2, size: 46, lineHeight: 0.9, colour: 'white', outline: '#0a1f57' }),
    ],
  });

function explosion(t) {
  const spread = k.easeOut(t);
  const fading = 1 - k.phase(t, 0.55, 1);
  return k.at(
    220,
    220,
    k.halo({ r: 80 + 140 * spread, colour: '#fff3b0', opacity: 1 - t }),
    k.lightRing({ r: 30 + 155 * spread, width: 30, opacity: fading }),
    k.fade(
      fading,
      k.times(14, (i) =>
        k.place({ rotate: (i * 360) / 14 }, k.star({ y: -(i % 2 ? 190 : 135) * spread, size: 44, rotate: t * 200 })),
      ),
    ),
  );
}

export default [
  k.sheet(
    'new_map',
    [
      k.picture('photo_board.png', 180, 180, (w, h) =>
        k.panel({ x: 12, y: 6, w: w - 24, h: h - 24, material: 'glass', colour: 'blue', border: 15, radius: 30 }),
      ),
      k.picture('level_board.png', 500, 180, levelBoard),
      k.picture('level_bar.png', 260, 46, (w, h) => k.gloss({ w, h, radius: 12, colour: 'blue' })),
      k.picture('coin_board.png', 820, 200, coinBoard),
      k.picture('bonus_board.png', 350, 226, bonusBoard),
      buttonPair(['gift_01.png', 'gift_02.png'], 230, 230, captioned('GIFTS', 'pink', 'wrapped-gift')),
      buttonPair(['cup_01.png', 'cup_02.png'], 230, 230, captioned('LEADERS', 'blue', 'trophy')),
      buttonPair(['sales_01.png', 'sales_02.png'], BANK.w, BANK.h, bank),
      buttonPair(['fb_01.png', 'fb_02.png'], 340, 170, freeCoins),
      buttonPair(['menu_01.png', 'menu_02.png'], 170, 170, (state, w, h) =>
        k.roundButton({
          x: w / 2 - 6,
          y: h / 2,
          size: 136,
          colour: 'orange',
          state,
          icon: illustration('gear', { size: 92 }),
        }),
      ),
    ],
    STORED,
  ),
  k.sheet(
    'orb_lizard_effect',
    k.sequence('lizard_effect_%d.png', 21, BANK.w, BANK.h, (t) =>
      k.shine({ ...BANK, t: k.phase(t, 0, 0.6) }, bank('normal', BANK.w, BANK.h)),
    ),
    STORED,
  ),
  k.picture('guest.png', 126, 126, (w, h) => illustration('monkey-face', { x: w / 2, y: h / 2 - 6, size: 116 })),
  k.sheet('free_bonus_explosion', k.sequence('free_bonus_explosion_%d', 16, 440, 440, explosion), { scale: 0.6 }),
];

// The leaderboard and the friend zone. Both open over the map, so their frames lie in sheets that are always loaded.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { buttonPair, illustration, windowGlow } from '../world/kit/controls.js';

const STORED = { scale: 1.6 };
const BOARD = { w: 857, h: 580, listTop: 192, listBottom: 552 };
const TAB = { w: 244, h: 76, centres: [172.5, 428, 683], y: 70 };
const RANGE = { w: 250, h: 50, y: 160 };
const RANGES = [
  ['02b', 'WORLD', 158.25],
  ['02c', 'MY COUNTRY', 428.75],
  ['02', 'FRIENDS', 700.75],
];

const rangeCaption = (text, x, y, colour) => k.lettering(text, { x, y, size: 26, colour, outline: '#1c0c04' });

const board = (w, h) => [
  k.panel({ w, h, border: 14, radius: 34, ornaments: false }),
  k.well({ x: 60, y: TAB.y - TAB.h / 2 - 4, w: w - 120, h: TAB.h + 8, radius: 18, colour: '#2a150c', trim: false }),
  RANGES.map(([, text, x]) => [
    k.well({
      x: x - RANGE.w / 2,
      y: RANGE.y - RANGE.h / 2,
      w: RANGE.w,
      h: RANGE.h,
      radius: 18,
      colour: '#3a1e0e',
      trim: false,
    }),
    rangeCaption(text, x, RANGE.y, 'sand'),
  ]),
  k.well({
    x: 22,
    y: BOARD.listTop,
    w: w - 44,
    h: BOARD.listBottom - BOARD.listTop + 4,
    radius: 18,
    colour: '#2a150c',
    trim: false,
  }),
];

/** Opaque, which hides a list, but for a band between two heights measured from its middle. */
const listMask = (name, w, h, [top, bottom]) =>
  k.picture(name, w, h, () => [k.rect(0, 0, w, h / 2 + top, '#000'), k.rect(0, h / 2 + bottom, w, h, '#000')], {
    scale: 0.5,
  });

const strip = (name, w, h, colour) =>
  k.picture(name, w, h, () =>
    k.rect(2, 2, w - 4, h - 4, { fill: k.linear([k.lighten(colour, 0.16), colour]), ...k.stroke('#ffe16860', 2) }, 14),
  );
const photoPlate = (name) =>
  k.picture(name, 66, 66, (w, h) => k.rect(1, 1, w - 2, h - 2, { fill: k.metal(), ...k.stroke('#4f2304', 1.5) }, 10));
const scoreIcon = (name, text, colour) =>
  k.picture(
    name,
    76,
    70,
    (w, h) => [
      k.star({ x: w / 2, y: h / 2 - 2, size: 66, colour }),
      k.lettering(text, { x: w / 2, y: h / 2 + 2, size: 28, colour: 'white' }),
    ],
    { scale: 2 },
  );

/** As narrow as the trophy: the leaderboard shrinks the stand to the room beside its window. */
const trophyStand = (w, h) => [
  k.rays({ x: w / 2, y: h - 370, r: w / 2 }),
  s.pillar({ x: w / 2, y: h, w: 170, h: 270 }),
  illustration('trophy', { x: w / 2, y: h - 392, size: 280, outlineWidth: 0.015 }),
  // The illustration's own plate is small and bare; a wider one, engraved, covers it.
  k.rect(w / 2 - 62, h - 331, 124, 42, { fill: k.metal(), ...k.stroke('#4f2304', 3) }, 9),
  k.rect(w / 2 - 55, h - 325, 110, 30, k.stroke('#fff3b090', 2), 6),
  k.caption('No.1', { x: w / 2, y: h - 310, size: 30, colour: '#6a3208', tracking: 0.06 }),
  k.coinPile({ x: w / 2, y: h + 6, w, h: 120, coinSize: 60, gems: 3 }),
];

/** A kind of gift, as it is offered and when it is chosen. */
const giftKind = (stem, icon) =>
  buttonPair(
    [`FrendZone_${stem}_01.png`, `FrendZone_${stem}_02.png`],
    104,
    104,
    (state) => k.at(52, 52, k.medallion({ size: 102, colour: state === 'pressed' ? 'green' : 'night' }), icon()),
    { scale: 1.1 },
  );

export default [
  k.sheet(
    'popup',
    [
      k.picture('Leaderboards_window_01.png', BOARD.w, BOARD.h, board),
      windowGlow('Leaderboards_glow_01.png', 960, 680),
      TAB.centres.map((_, i) =>
        k.picture(`Leaderboards_buttont_0${i + 1}f.png`, TAB.w, TAB.h, (w, h) =>
          k.panel({ w, h, material: 'glass', colour: 'blue', border: 5, radius: 16 }),
        ),
      ),
      k.picture('Leaderboards_buttont_02d.png', 56, 56, () =>
        k.roundButton({ x: 28, y: 28, size: 56, colour: 'orange', sign: 'left' }),
      ),
      RANGES.map(([code, text]) =>
        k.picture(`Leaderboards_buttont_${code}.png`, RANGE.w, RANGE.h + 4, (w, h) => [
          k.button({ w, h, radius: 18 }),
          rangeCaption(text, w / 2, h / 2 - 1, 'white'),
        ]),
      ),
      buttonPair(['Leaderboards_back_01.png', 'Leaderboards_back_02.png'], 76, 76, (state) =>
        k.roundButton({ x: 38, y: 38, size: 76, colour: 'red', sign: 'left', state }),
      ),
      [
        strip('Leaderboards_object_01.png', 800, 76, '#1c7a2c'),
        strip('Leaderboards_object_02.png', 800, 76, '#5c3218'),
      ],
      [
        scoreIcon('Leaderboards_BigWins_01.png', 'BIG', 'orange'),
        scoreIcon('Leaderboards_MaxBet_01.png', 'MAX', 'purple'),
      ],
      k.picture('character_09_unlock.png', 290, 620, trophyStand, { scale: 1.2 }),
    ],
    STORED,
  ),
  k.picture('Leaderboards_coin_01.png', 112, 112, () => k.coin({ x: 56, y: 56, size: 110 })),
  // The first row stands at 0.562 of the mask's height, and the mask is shown at half the window's scale.
  listMask(
    'leaderboard_mask.png',
    1720,
    1800,
    [BOARD.listTop + 2, BOARD.listBottom].map((y) => 2 * (y - BOARD.h / 2)),
  ),

  k.sheet(
    'menu_0',
    [
      k.picture('GetFreeCoins_text_01.png', 260, 70, (w, h) =>
        k.title('FRIENDS', { x: w / 2, y: h / 2, size: 54, maxWidth: w }),
      ),
      [
        photoPlate('FrendZone_photo_01.png'),
        photoPlate('FrendZone_photo_02.png'),
        strip('FrendZone_button_01b.png', 650, 90, '#5a1430'),
      ],
      giftKind('coin', () => k.coin({ size: 66 })),
      giftKind('iap', () => illustration('lizard', { size: 76 })),
      giftKind('idol', () => s.tiki({ y: 36, h: 70, colour: 'gold' })),
      k.picture('FrendZone_coins_01.png', 80, 40, (w, h) => k.coinPile({ x: w / 2, y: h, w, h, coinSize: 26 })),
      buttonPair(['button_claim_01.png', 'button_claim_02.png'], 120, 46, (state, w, h) =>
        k.button({ w, h, state, text: 'CLAIM' }),
      ),
    ],
    STORED,
  ),
  buttonPair(['button_send_01.png', 'button_send_02.png'], 220, 88, (state, w, h) =>
    k.button({ w, h, state, text: 'SEND' }),
  ),
  // The list begins at 0.76 of the mask's height.
  listMask('friend_mask.png', 730, 646, [-168, 122]),
];

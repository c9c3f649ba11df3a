// What the slot scene lays over the machine: the menu board, the two bet offers and the tutorial's pieces.
import * as k from '../../kit/index.js';

/** Pictures that are shown at twice the display's scale are stored this much finer. */
const FINE = { scale: 1.75 };
const CARD = [140, 196];

// The board runs off the right edge of the window, so it has no frame on that side.
const menuBoard = (w, h) => [
  k.rect(26, 40, w, h - 44, '#0006', 44),
  k.panel({ x: 30, y: 28, w: w + 120, h: h - 44, radius: 44, border: 20, colour: '#6e3516', ornaments: false }),
  k.ornament({ x: 30, y: h - 16, size: 96, rotate: 270 }),
];

const countBadge = (w) => [
  k.circle(w / 2, w / 2, w / 2 - 1, k.ramps.red.deep),
  k.circle(w / 2, w / 2, w / 2 - 5, {
    fill: k.linear([k.ramps.red.light, k.ramps.red.base, k.ramps.red.dark]),
    ...k.stroke('#fff', 4),
  }),
];

/**
 * The game sets the banner's middle at nine tenths of its height above the bet panel and lays the higher-bet offer
 * over the middle of the window: a banner this low keeps its title below the offer's lower edge.
 */
const maxBetBanner = (w, h) => [
  k.path(`M${w / 2 - 18} ${h - 14}L${w / 2} ${h - 1}L${w / 2 + 18} ${h - 14}Z`, {
    fill: k.metal(),
    ...k.stroke(k.ramps.gold.deep, 2.5),
  }),
  k.panel({ x: 14, y: 16, w: w - 28, h: h - 28, material: 'velvet', radius: 16, border: 7 }),
  k.ribbon({ w, h: 42, text: 'NEW MAX BET', size: 20 }),
  k.lettering('TAP TO SET', { x: w / 2, y: h - 25, size: 17, colour: 'white', tracking: 0.06 }),
];

const offerBoard = (w, h) => [
  k.panel({ x: 10, y: 44, w: w - 20, h: h - 92, material: 'velvet', border: 13, radius: 30 }),
  k.clip(k.rect(23, 57, w - 46, h - 118, '#000', 20), k.rays({ x: w / 2, y: h * 0.55, r: w * 0.42, opacity: 0.25 })),
];

const offerPlate = (w, h) => k.well({ w, h, radius: 22, colour: '#1b0a3c', border: 6 });
const cardBack = (w, h) => [
  k.surface({ x: 3, y: 3, w: w - 6, h: h - 6, material: 'glass', radius: 18 }),
  k.rays({ x: w / 2, y: h * 0.34, r: 62, colour: '#9ff4ff' }),
];

const bonusToken = (w, h) => [
  k.chest({ x: w / 2, y: h * 0.54, size: 130, open: 0.6 }),
  k.title('BONUS', { x: w / 2, y: h - 36, size: 54 }),
];

const arrow = (w, h) => {
  const shape = `M${w / 2} 8L${w - 8} ${h * 0.48}H${w * 0.7}V${h - 10}H${w * 0.3}V${h * 0.48}H8Z`;
  return [
    k.path(shape, { fill: k.metal('yellow'), ...k.stroke(k.ramps.yellow.deep, 8) }),
    k.path(`M${w / 2 - 2} 24L26 ${h * 0.42}`, k.stroke('#fffe', 5)),
  ];
};

const greeting = (w, h) => [
  k.path(`M${w - 130} ${h - 50}L${w - 10} ${h - 6}L${w - 64} ${h - 80}Z`, {
    fill: k.ramps.sand.base,
    ...k.stroke(k.ramps.gold.dark, 5),
  }),
  k.panel({ y: 26, w: w - 30, h: h - 64, material: 'parchment', border: 10, radius: 28 }),
  k.ribbon({ x: 50, w: w - 130, h: 72, text: 'YOUR FIRST MACHINE' }),
  k.caption('Let me show you around\nbefore you spin!', { x: (w - 30) / 2, y: 122, size: 31, colour: '#4a2410' }),
  k.caption('TAP TO CONTINUE', { x: (w - 30) / 2, y: h - 70, size: 18, colour: '#a3520f', tracking: 0.08 }),
];

export default [
  k.sheet('menu', [
    k.picture('menu_board.png', 430, 920, menuBoard),
    k.picture('menu_btn.png', 330, 112, (w, h) => k.button({ w, h, radius: 34, colour: '#0e8f96' })),
    k.picture('menu_close.png', 84, 84, (w) => k.closeCross({ x: w / 2, y: w / 2, size: w })),
    k.picture('GetFreeCoins_object_01c.png', 64, 64, countBadge),
  ]),
  k.sheet(
    'bet',
    [
      k.picture('maxbet_main', 230, 104, maxBetBanner),
      k.picture('HigherBet_effect_01.png', 660, 440, offerBoard, { scale: 1.4 }),
      k.picture('HigherBet_text_01.png', 440, 96, (w, h) => k.ribbon({ w, h, text: 'HIGHER BET' })),
      k.picture('HigherBet_object_04.png', 240, 24, (w, h) => k.divider({ x: w / 2, y: h / 2 + 2, w })),
      k.picture('HigherBet_object_03.png', 216, 124, offerPlate),
      k.picture('HigherBet_object_02a.png', ...CARD, cardBack),
      k.picture('HigherBet_object_01a.png', ...CARD, (w, h) => k.trim({ w, h, radius: 20, width: 8 })),
      k.picture('HigherBet_orb_01.png', 120, 120, () => k.orb({ x: 60, y: 60, size: 78 })),
      k.picture('HigherBet_spin_01.png', 220, 104, (w, h) => k.button({ w, h, text: 'SPIN' }), { scale: 1 }),
      k.picture('HigherBet_bonus_01.png', 240, 250, bonusToken, { scale: 1 }),
    ],
    FINE,
  ),
  k.sheet('tutor', [
    k.picture('tutor_arrow.png', 110, 130, arrow),
    k.picture('Frame_Tutorial_07.png', 480, 260, greeting, FINE),
  ]),
];

// The coin shop: its board, the monthly card and the six coin packs.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { box, centred, FINE, money } from './kit/parts.js';
import { products } from './kit/products.js';

const ITEM = { w: 228, h: 200 };
const [card, ...packs] = products;

const board = (w, h) => [
  k.panel({ y: 44, w, h: h - 44, border: 14, ornaments: false }),
  k.mirrored(
    w / 2,
    s.frond({ x: 220, y: 78, length: 190, angle: -72, droop: 0.25 }),
    s.flower({ x: 178, y: 70, size: 64 }),
  ),
  k.ribbon({ x: 165, w: w - 330, h: 116, text: 'COIN SHOP' }),
  k.panel({
    x: 175,
    y: h - 32,
    w: w - 350,
    h: 32,
    material: 'velvet',
    colour: 'green',
    border: 4,
    radius: 16,
    ornaments: false,
  }),
  k.lettering('PLAY MONEY: NOTHING IS EVER CHARGED', {
    x: w / 2,
    y: h - 16,
    size: 20,
    maxWidth: w - 380,
    colour: 'white',
  }),
];

const tile = (colour) => k.panel({ ...ITEM, material: 'glass', colour, border: 7, radius: 22, ornaments: false });
const priceTag = ({ price }) =>
  k.button({ x: 26, y: 144, w: ITEM.w - 52, h: 48, text: `$${price.toFixed(2)}`, size: 29 });
const amount = ({ coins }) =>
  k.lettering(money(coins), { x: ITEM.w / 2, y: 119, size: 39, maxWidth: ITEM.w - 22, outlineWidth: 0.11 });

/** A picture that the game centres on `[x, y]` of an item (y up), drawn here in the item's own place. */
const onItem = (name, [x, y], content) => centred(name, 2 * ITEM.w, 2 * ITEM.h, () => k.at(-x, y - ITEM.h, content()));

// About the origin, from the largest pack to the smallest.
const TREASURES = [
  () => [
    k.coinPile({ y: 52, w: 160, h: 62, coinSize: 32, gems: 4 }),
    k.chest({ y: 12, size: 96, open: 1, colour: 'red' }),
    k.gem({ x: -50, y: 36, size: 36, colour: 'blue' }),
    k.gem({ x: 52, y: 38, size: 32 }),
  ],
  () => [k.chest({ y: 12, size: 96, open: 1 }), k.coinStack({ x: -52, y: 38, size: 36, count: 4 })],
  () => [
    k.emoji('money-bag', { y: 2, size: 88, outline: true }),
    k.coinPile({ y: 52, w: 136, h: 36, coinSize: 34, gems: 1 }),
  ],
  () => k.coinPile({ y: 48, w: 136, h: 84, coinSize: 40, gems: 2 }),
  () =>
    [
      [0, 16, 8],
      [-34, 28, 5],
      [34, 30, 4],
    ].map(([x, y, count]) => k.coinStack({ x, y, size: 48, count, seed: count })),
  () => [k.coinStack({ x: -14, y: 26, size: 54, count: 4 }), k.coin({ x: 26, y: 18, size: 52 })],
];

/** How many more coins a dollar buys than in the smallest pack, rounded down to five percent. */
function extraPercent({ coins, price }) {
  const smallest = packs.at(-1);
  return Math.floor((coins / price / (smallest.coins / smallest.price) - 1) * 20) * 5;
}

const extraBadge = (percent) =>
  k.place(
    { x: 184, y: 52, rotate: 10 },
    k.polygon(k.starPoints(14, 40, 34), { fill: k.linear(['#ff6f5c', '#c8142a']), ...k.stroke('#450512', 3) }),
    k.lettering(`+${percent}%`, { y: -8, size: 23, maxWidth: 66, colour: 'yellow' }),
    k.lettering('EXTRA', { y: 13, size: 18, colour: 'white', tracking: 0 }),
  );

function pack(product, place) {
  const extra = extraPercent(product);
  return [
    k.picture(`shop_item${product.tag}.png`, ITEM.w, ITEM.h, () => [
      tile(place < 2 ? 'teal' : 'blue'),
      priceTag(product),
    ]),
    onItem(`coin${product.tag}.png`, [61, 148.5], () => [
      k.at(extra > 0 ? 84 : 100, 52, TREASURES[place]()),
      extra > 0 && extraBadge(extra),
      amount(product),
    ]),
  ];
}

const monthlyCard = [
  k.picture(`shop_item${card.tag}.png`, ITEM.w, ITEM.h, () => tile('purple')),
  onItem(`coin${card.tag}.png`, [ITEM.w / 2, ITEM.h / 2], () => [
    k.place(
      { x: ITEM.w / 2, y: 44, rotate: -4 },
      box(188, 70, { fill: k.metal(), ...k.stroke('#4f2304', 3) }, 12),
      k.coin({ x: -60, size: 50 }),
      k.lettering('MONTHLY\nCARD', { x: 26, y: -2, size: 26, colour: 'white', outline: '#240a52' }),
    ),
    k.at(0, -18, amount(card)),
    k.lettering('EVERY DAY FOR 30 DAYS', { x: ITEM.w / 2, y: 131, size: 17, colour: 'white' }),
  ]),
  onItem('month_price.png', [162, 31], () => priceTag(card)),
  onItem('remain_text.png', [162, 31], () => [
    k.well({ x: 18, y: 144, w: ITEM.w - 36, h: 46 }),
    k.lettering('DAYS LEFT', { x: 80, y: 166, size: 19, colour: 'white' }),
  ]),
];

const thanks = (w, h) => [
  k.panel({ y: 40, w, h: h - 40, material: 'velvet', ornaments: false, border: 12 }),
  k.ribbon({ x: 70, w: w - 140, h: 96, text: 'THANK YOU!', colour: 'green' }),
];

export default k.sheet(
  'Shop',
  [
    k.picture('shop_back.png', 770, 560, board),
    centred('shop_close.png', 76, 76, () => k.closeCross({ size: 74 })),
    centred('shop_effect.png', 1000, 700, () => k.halo({ r: 500, ry: 350, colour: '#ffd45c' }), { scale: 0.2 }),
    k.picture('shop_thanks.png', 540, 220, thanks),
    monthlyCard,
    packs.map(pack),
  ],
  FINE,
);

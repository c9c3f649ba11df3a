// Each location's large pictures over the reels: the free-spin banner that fills a reel, and its host's words of
// praise.
import * as k from '../../kit/index.js';
import { CASTS, figure } from './kit/casts.js';

const BANNER = { w: 270, h: 750 };
// A bubble is shown over the last-win banner, whose amount must stay clear: hence the empty top.
const BUBBLE = { w: 800, h: 340, top: 130 };
const PRAISE = [
  'NICE ONE!',
  'SWEET!',
  'NOT BAD!',
  'KEEP IT UP!',
  'WELL DONE!',
  'FANTASTIC!',
  'WHAT A SPIN!',
  'ON FIRE!',
  'AMAZING!',
  'WHAT A HAUL!',
  'LEGENDARY!',
];
const praiseColour = (index) => (index < 5 ? 'green' : index < 10 ? 'orange' : 'pink');

function freeSpinBanner(cast, w, h) {
  const middle = { x: w / 2, y: h / 2 - 10 };
  const word = (text, y) =>
    k.lettering(text, {
      x: w / 2,
      y,
      size: 88,
      maxWidth: w - 36,
      colour: '#b4ff5a',
      outline: '#240a52',
      outlineWidth: 0.11,
    });
  return [
    k.panel({ w, h, material: 'velvet', border: 14, radius: 30 }),
    k.clip(
      k.rect(14, 14, w - 28, h - 28, '#000', 18),
      k.rays({ ...middle, r: 420, count: 20, colour: '#ffd8ff' }),
      k.halo({ ...middle, r: 190, colour: '#fff0c0' }),
      k.coinPile({ x: w / 2, y: h, w: 330, h: 130, coinSize: 58, gems: 3 }),
    ),
    k.place({ x: w / 2, y: middle.y + 50, scale: 1.4 }, k.mirrored(0, cast.garnish())),
    figure(cast.freeSpins, { ...middle, size: 216 }),
    [-1, 0, 1].map((side) =>
      k.star({ x: w / 2 + side * 70, y: 72 + Math.abs(side) * 14, size: side ? 52 : 76, rotate: side * 16 }),
    ),
    word('FREE', 180),
    word('SPINS', 556),
    k.sparkles({ x: 30, y: 220, w: w - 60, h: 300, count: 6, size: 50 }),
  ];
}

function talkBubble(cast, { accent }, index) {
  const balloon = 'M292 34H722Q780 34 780 92V116Q780 174 722 174H292Q246 174 236 138L196 126L234 96Q234 34 292 34Z';
  return k.at(
    0,
    BUBBLE.top,
    k.at(0, 7, k.path(balloon, k.stroke('#00000060', 14))),
    k.path(balloon, k.linear(['#fffdf4', '#fbe9b9'])),
    k.moulding(balloon, { width: 13 }),
    k.lettering(PRAISE[index], { x: 508, y: 101, size: 84, maxWidth: 480, colour: praiseColour(index) }),
    k.medallion({ x: 106, y: 104, size: 192, colour: accent, studs: 12 }),
    figure(cast.host, { x: 106, y: 100, size: 146, rotate: index % 2 ? 6 : -6 }),
  );
}

export default CASTS.map((cast, location) => [
  k.picture(`Location_${location + 1}/Normal_Objects_Freespins_Big.png`, BANNER.w, BANNER.h, (w, h) =>
    freeSpinBanner(cast, w, h),
  ),
  PRAISE.map((_, index) =>
    k.picture(
      `Location_${location + 1}/Talking/talk_${index + 1}.png`,
      BUBBLE.w,
      BUBBLE.h,
      () => talkBubble(cast, k.themes[location], index),
      { indexed: true },
    ),
  ),
]);

// Who plays which symbol in each location. A figure is the name of an illustration or a function that draws one.
// `lows` are symbols 0 to 3 and `highs` 4 to 8, each with the colour of its plaque; the money pot stands among the
// highs, and the low that sets it off suits it. The jackpot's treasure crowns its pile of coins. Their places are those of locationScatterPairs in
// Classes/core/Tables.h.
import * as k from '../../../kit/index.js';
import * as s from '../../../kit/scenery/index.js';
import * as figures from './figures.js';
import * as pots from './pots.js';

// What grows from behind the left side of a plaque.
const leaves = (colour) => () =>
  [-28, -62, -98].map((angle) => s.broadLeaf({ x: -30, y: 22, length: 62, angle, colour }));
const fronds = () =>
  [-24, -52, -82].map((angle) =>
    s.frond({ x: -30, y: 26, length: 58, angle, droop: 0.2, leaflets: 9, breadth: 0.34, colour: s.greens.bright }),
  );
const plumes = (colours) => () =>
  colours.map((colour, i) => s.broadLeaf({ x: -26, y: 10, length: 63, angle: -44 - i * 27, breadth: 0.17, colour }));
const flames = () => [-38, -76].map((rotate) => k.place({ x: -34, y: 24, rotate }, s.flame({ size: 58 })));
const corals = () => k.place({ x: -32, y: 24, rotate: -52 }, s.coral({ size: 50, colour: 'pink', seed: 3 }));
const doubloons = () => [
  k.coinStack({ x: -66, y: 44, size: 36, count: 5 }),
  k.coin({ x: -66, y: 0, size: 28, rotate: -20 }),
];

export const CASTS = [
  {
    lows: ['grapes', 'watermelon', 'banana', figures.bee],
    highs: [
      ['frog', 'orange'],
      ['monkey-face', 'green'],
      ['elephant', 'blue'],
      { pot: pots.beehive },
      ['tiger-face', 'purple'],
    ],
    wild: 'lion',
    freeSpins: 'hibiscus',
    bonus: figures.toucan,
    jackpot: 'crown',
    host: 'monkey-face',
    garnish: leaves(s.greens.bright),
  },
  {
    lows: [
      figures.recoloured('scroll', { tint: 'silver' }),
      'old-key',
      figures.jewel('red', 'emerald'),
      figures.recoloured('amphora', { tint: '#3ce8c8' }),
    ],
    highs: [
      ['beetle', 'pink'],
      ['snake', 'orange'],
      ['eagle', 'blue'],
      ['leopard', 'green'],
      { pot: pots.casket('purple', 'gold') },
    ],
    wild: figures.goldenMask,
    freeSpins: 'fire',
    bonus: figures.shrine,
    jackpot: 'trophy',
    host: figures.goldenMask,
    garnish: plumes(['teal', 'red', 'yellow', 'teal']),
  },
  {
    lows: ['four-leaf-clover', 'blueberries', 'mushroom', figures.crescent],
    highs: [['swan', 'teal'], { pot: pots.lotus }, ['owl', 'yellow'], ['wolf', 'blue'], ['peacock', 'purple']],
    wild: 'full-moon-face',
    freeSpins: 'butterfly',
    bonus: figures.fireflyJar,
    jackpot: 'crystal-ball',
    host: 'owl',
    garnish: leaves(k.ramp('#22b8a0')),
  },
  {
    lows: ['bone', 'hot-pepper', figures.jewel('green', 'drop'), figures.recoloured('pick', { tint: 'yellow' })],
    highs: [
      ['bat', 'yellow'],
      { pot: pots.dragonEgg },
      ['scorpion', 'teal'],
      ['t-rex', 'orange'],
      ['dragon-face', 'blue'],
    ],
    wild: 'phoenix-bird',
    freeSpins: 'volcano',
    bonus: figures.lavaDisc,
    jackpot: 'coin',
    host: 'dragon-face',
    garnish: flames,
  },
  {
    lows: ['spiral-shell', 'shrimp', figures.starfish, figures.kelp],
    highs: [
      ['tropical-fish', 'pink'],
      ['turtle', 'yellow'],
      { pot: pots.oyster },
      ['dolphin', 'purple'],
      ['woman-merpeople-medium', 'teal'],
    ],
    wild: 'trident-emblem',
    freeSpins: 'blowfish',
    bonus: figures.seahorse,
    jackpot: figures.jewel('silver'),
    host: 'dolphin',
    garnish: corals,
  },
  {
    lows: [figures.recoloured('hammer', { tint: 'silver' }), 'kiwi-fruit', 'cherries', 'pineapple'],
    highs: [
      { pot: pots.coconut },
      ['tropical-drink', 'blue'],
      ['guitar', 'yellow'],
      ['sailboat', 'purple'],
      ['flamingo', 'teal'],
    ],
    wild: 'sun-with-face',
    freeSpins: 'ring-buoy',
    bonus: 'palm-tree',
    jackpot: 'glowing-star',
    host: 'sun-with-face',
    garnish: fronds,
  },
  {
    lows: [figures.recoloured('thong-sandal', { hue: 100, rotate: 24 }), 'maracas', 'kite', 'mango'],
    highs: [
      { pot: pots.jar('teal', 'red') },
      ['long-drum', 'green'],
      ['crab', 'yellow'],
      ['seal', 'blue'],
      ['spouting-whale', 'pink'],
    ],
    wild: figures.greatIdol,
    freeSpins: 'rainbow',
    bonus: 'water-wave',
    jackpot: 'bell',
    host: 'seal',
    garnish: plumes(['white', 'orange', 'white', 'orange']),
  },
  {
    lows: [
      figures.recoloured('anchor', { tint: 'silver' }),
      figures.powderBomb,
      figures.jewel('green', 'hexagon'),
      'compass',
    ],
    highs: [
      ['world-map', 'orange'],
      ['crossed-swords', 'purple'],
      ['shark', 'blue'],
      ['parrot', 'green'],
      { pot: pots.cask },
    ],
    wild: figures.captain,
    freeSpins: figures.shipWheel,
    bonus: figures.galleon,
    jackpot: 'money-bag',
    host: 'parrot',
    garnish: doubloons,
  },
];

/** A cast member `size` across, outlined and centred on (x, y). */
export function figure(who, { size, ...placement }) {
  // Illustrations are asked for at twice their size, because sheets are stored finer than they are laid out.
  if (typeof who === 'string')
    return k.place(
      placement,
      k.emoji(who, { size: size * 2, scale: 0.5, outline: true, outlineWidth: 0.026, shadow: true }),
    );
  const drawn = k.shadow(
    { dy: size * 0.03, blur: size * 0.02 },
    k.outline({ width: size * 0.026 }, k.place({ scale: size / 106 }, who())),
  );
  return k.place(
    placement,
    k.flatten({ x: -size * 0.65, y: -size * 0.65, w: size * 1.3, h: size * 1.3, scale: 2 }, drawn),
  );
}

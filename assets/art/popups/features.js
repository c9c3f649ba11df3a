// Before and after a feature: the free-spins banner, and the results with their collect button.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { buttonLight, centred, FINE } from './kit/parts.js';

const FREE_SPINS = 10;

function banner(w, h) {
  // The game lights its fires on these bowls.
  const [x, y] = [0.132 * w, (1 - 0.385) * h];
  const brazier = [
    s.tiki({ x, y: h - 4, h: 140 }),
    k.path(`M${x - 46} ${y}H${x + 46}Q${x + 36} ${y + 32} ${x} ${y + 32}Q${x - 36} ${y + 32} ${x - 46} ${y}Z`, {
      fill: k.metal(),
      ...k.stroke('#4f2304', 3),
    }),
    k.halo({ x, y: y - 30, r: 80, colour: '#ffa838', opacity: 0.6 }),
  ];
  return [
    k.panel({ x: 160, y: 70, w: w - 320, h: h - 74, material: 'velvet', colour: 'blue', border: 14, ornaments: false }),
    k.mirrored(w / 2, brazier, s.flower({ x: 176, y: h - 36, size: 66, colour: 'pink' })),
    k.ribbon({ x: 90, y: 8, w: w - 180, h: 124, text: 'CONGRATULATIONS!' }),
    k.title('FREE SPINS', { x: w / 2, y: 178, size: 66, colour: 'yellow', maxWidth: w - 370 }),
  ];
}

const resultPanel = (w, h) => [
  k.panel({ w, h: h - 14, material: 'velvet', border: 14, ornaments: false }),
  k.mirrored(w / 2, k.coinPile({ x: 66, y: h - 12, w: 128, coinSize: 36, gems: 2 })),
  k.ribbon({ x: 160, y: h - 58, w: w - 320, h: 58, text: 'YOU WON', size: 30, arch: 0.02 }),
];

/**
 * The heading sits low, on the panel's edge, and its stars stand beside it: the host's talk bubble, which the reel
 * field shows over the middle of the upper half, passes above them.
 */
const logo = (name, heading, colour) =>
  k.picture(name, 700, 230, (w) => [
    k.mirrored(
      w / 2,
      [
        [-52, 190],
        [-78, 300],
      ].map(([angle, length]) => s.frond({ x: 340, y: 156, length, angle, droop: 0.2 })),
      k.star({ x: w / 2 - 214, y: 150, size: 54, rotate: -14 }),
    ),
    k.title(heading, { x: w / 2, y: 157, size: 58, colour, maxWidth: 360 }),
  ]);

const guard = (side, paint) =>
  k.picture(`collectfeature_indian${side}`, 200, 230, (w, h) => s.tiki({ x: w / 2, y: h - 30, h: 170, paint }));

export default [
  k.sheet(
    'congratsfree',
    [
      k.picture('congrats_freespins', 780, 400, banner),
      centred(`congrats_freespins_${FREE_SPINS}`, 260, 190, () => [
        k.halo({ r: 130, ry: 92, colour: '#8fe4ff', opacity: 0.7 }),
        k.title(String(FREE_SPINS), { y: -6, size: 150, colour: 'white' }),
      ]),
    ],
    FINE,
  ),
  k.sheet(
    'bfresults',
    [
      k.picture('freespins_results_02', 560, 170, resultPanel),
      logo('bonusgame_results_01', 'BONUS GAME', 'yellow'),
      logo('freespins_results_01', 'FREE SPINS', 'blue'),
    ],
    FINE,
  ),
  k.sheet(
    'collectfeature',
    [
      guard('L', 'teal'),
      guard('R', 'red'),
      { ...buttonLight('collectfeature_underbuttonlight', 230), scale: 1 },
      k.picture('collectfeature_button', 236, 84, (w, h) => k.button({ w, h, text: 'COLLECT' })),
    ],
    FINE,
  ),
];

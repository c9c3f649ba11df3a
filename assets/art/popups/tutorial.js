// The five pages that explain the slot scene's controls, from left to right.
import * as k from '../../kit/index.js';
import { centred, FINE, INK } from './kit/parts.js';

const PAGES = [
  ['YOUR LEVEL', 'Wins and orbs fill this gauge.\nEvery new level pays a reward\nand lets you bet higher.'],
  ['CREDITS', 'Your coins are counted here.\nTap BUY to visit the shop\nwhen you run low.'],
  ['LINES', 'Choose how many lines to play.\nYour bet is shared\nbetween all of them.'],
  ['TOTAL BET', 'Set your bet with - and +.\nHigher bets bring higher wins\nand more experience.'],
  ['SPIN', 'Tap to spin the reels,\nand again to stop them.\nHold it for auto spin.'],
];

const page = ([heading, text], index) => [
  k.picture(`tutorial_page${index + 1}`, 410, 210, (w, h) => [
    k.panel({ y: 34, w, h: h - 34, material: 'parchment', border: 8, radius: 28 }),
    k.caption(text, { x: w / 2, y: 136, size: 26, maxWidth: w - 40, colour: INK }),
  ]),
  k.picture(`tutorial_pagelogo${index + 1}`, 320, 80, (w, h) => k.ribbon({ w, h, text: heading })),
];

const header = (w, h) => [
  k.panel({ w, h, border: 9, ornaments: false }),
  k.lettering('HOW TO PLAY', { x: w / 2, y: 40, size: 44 }),
];

export default k.sheet(
  'tutorial',
  [
    PAGES.map(page),
    k.picture('tutorial_header_back', 640, 130, header),
    centred('tutorial_header_close', 66, 66, () => k.closeCross({ size: 64 })),
    centred('tutorial_header_point', 22, 22, () => k.rivet({ r: 9 })),
    k.picture('tutorial_arrow', 90, 90, () =>
      k.path('M45 86L5 42H28V5H62V42H85Z', { fill: k.metal(), ...k.stroke('#4f2304', 5) }),
    ),
    k.picture('tutorial_bgblack66', 64, 64, (w, h) => k.rect(0, 0, w, h, '#000000a8')),
  ],
  FINE,
);

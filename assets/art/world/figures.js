// The eight locations as they stand on the map, open and locked, and the buttons that come out of them.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { illustration } from './kit/controls.js';
import { ISLANDS } from './kit/islands.js';

// Any wider, and neighbours would touch in a 4:3 window.
const FIGURE = { w: 396, h: 600 };
const BEACH = [FIGURE.w / 2, 430];
const BUTTON = { w: 136, h: 148 };
const STORED = { scale: 1.45 };

/** Lets glows and smoke die away before the picture's edge cuts them. */
const softEdged = (content) => k.mask(k.blur(5, k.rect(8, 12, FIGURE.w - 16, FIGURE.h - 24, '#fff', 40)), content);

const island = (location) => softEdged(k.at(...BEACH, ISLANDS[location].draw()));
const nameplate = (location, colour, textColour) =>
  k.ribbon({ x: 62, y: 432, w: FIGURE.w - 124, h: 64, colour, text: ISLANDS[location].name, size: 33, textColour });

const unlocked = (location) => [island(location), nameplate(location, k.themes[location].accent, 'white')];

/** Still in its colours, to be longed for, but under a haze and in a bank of cloud. */
const locked = (location) => [
  s.litBy({ colour: '#d8dcec', shadows: '#0c1428' }, k.saturate(1.15, island(location))),
  [
    [96, 428, 170],
    [300, 430, 170],
    [198, 438, 230],
  ].map(([x, y, w]) => s.cloud({ x, y, w, opacity: 0.94, seed: x })),
  nameplate(location, '#5c6884', 'silver'),
  k.medallion({ x: BEACH[0], y: 292, size: 92, colour: 'night' }),
  illustration('locked', { x: BEACH[0], y: 288, size: 116, scale: 0.5 }),
];

const figures = (location) =>
  Object.entries({ unlock: unlocked, lock: locked }).map(([state, draw]) =>
    k.picture(`character_0${location + 1}_${state}.png`, FIGURE.w, FIGURE.h, () => draw(location)),
  );

// The level is written in the middle of this picture, which is as wide as a figure.
const levelPad = (w, h) => [
  k.well({ x: w / 2 - 92, y: h / 2 - 40, w: 184, h: 80, border: 9 }),
  k.lettering('LEVEL', { x: w / 2, y: 28, size: 36, colour: 'white' }),
];

function modeButton({ text, colour, icon }, state) {
  const disabled = state === 'disabled';
  const mark = icon();
  return [
    k.roundButton({ x: BUTTON.w / 2, y: 59, size: 116, colour, state, icon: disabled ? k.saturate(0, mark) : mark }),
    k.button({ y: 98, w: BUTTON.w, h: 48, colour, state, text, size: 28 }),
  ];
}

const CASUAL = {
  text: 'CASUAL',
  colour: 'green',
  icon: () => k.path('M-14-27L27-3L-14 21Z', { fill: '#fff', ...k.stroke('#08330e', 6) }),
};
const RIVALS = {
  text: 'RIVALS',
  colour: 'red',
  icon: () => illustration('crossed-swords', { y: -5, size: 138, scale: 0.5 }),
};
const still = (name, mode, state) => k.picture(name, BUTTON.w, BUTTON.h, () => modeButton(mode, state));
const gleaming = (pattern, mode) =>
  k.sequence(pattern, 20, BUTTON.w, BUTTON.h, (t) =>
    k.shine({ ...BUTTON, t: k.phase(t, 0, 0.6) }, modeButton(mode, 'normal')),
  );

export default [
  k.sheet('characters0', [0, 1, 2, 3].map(figures), STORED),
  k.sheet('characters1', [4, 5, 6, 7].map(figures), STORED),
  k.sheet('new_map', k.picture('level_pad.png', FIGURE.w, 138, levelPad), STORED),
  k.sheet(
    'casual_tourney_effect',
    [
      [
        still('casual_01.png', CASUAL, 'normal'),
        still('casual_02.png', CASUAL, 'pressed'),
        gleaming('casual_%d.png', CASUAL),
      ],
      [
        still('rivals_01.png', RIVALS, 'normal'),
        still('rivals_02.png', RIVALS, 'pressed'),
        still('rivals_03.png', RIVALS, 'disabled'),
        gleaming('tourney_effect_%d.png', RIVALS),
      ],
    ],
    STORED,
  ),
];

// What every gamble shows: the top panel, the strip of earlier prize sides, the medals and their glitter.
import * as k from '../../kit/index.js';
import { centred, W } from './kit/stage.js';

const PANEL_HEIGHT = 130;
const BAR_HEIGHT = 88;
const MEDAL_COLOURS = { 2: 'green', 3: 'blue', 4: 'purple', 5: 'red' };

// The collect button is an invisible area over the panel's upper left, so the panel paints it.
const topPanel = (w) => [
  k.rect(0, BAR_HEIGHT - 4, w, 16, k.linear(['#00000090', '#00000000'])),
  k.surface({ w, h: BAR_HEIGHT - 4 }),
  k.rect(0, 0, w, BAR_HEIGHT, k.linear(['#1a0a0470', '#1a0a0400', '#1a0a0450'])),
  k.trim({ x: -40, y: -40, w: w + 80, h: BAR_HEIGHT + 42, width: 10 }),
  k.button({ x: 10, y: 8, w: 198, h: 66, text: 'COLLECT' }),
  k.well({ x: 752, y: 11, w: 372, h: 66 }),
  k.coin({ x: 752, y: 43, size: 72 }),
];

const logo = () => [
  k.lettering('LUCKY', { x: 112, y: 25, size: 44, colour: 'green', outlineWidth: 0.1 }),
  k.lettering('CHALLENGE', { x: 112, y: 59, size: 34 }),
  k.well({ x: 246, y: 22, w: 132, h: 55, radius: 16, colour: '#8f0a14' }),
  k.lettering('/4', { x: 328, y: 53, size: 32 }),
  k.lettering('ROUND', { x: 312, y: 17, size: 22, colour: 'white' }),
];

const sideIcon = (name, side, colour) =>
  centred(name, 40, 40, () => k.roundButton({ size: 40, colour, sign: side, border: 4 }));

const medal = ([multiple, colour]) =>
  centred(`lucky_medal_x${multiple}`, 220, 220, () => [
    k.polygon(k.starPoints(16, 106, 86), { fill: k.metal(), ...k.stroke('#4f2304', 3) }),
    k.medallion({ size: 172, colour, studs: 12 }),
    k.lettering(`x${multiple}`, { y: -3, size: 92, outlineWidth: 0.1 }),
  ]);

const effect = (name, ...settings) => k.particles(`Particles/${name}.plist`, ...settings);

export default [
  k.sheet(
    'LuckyChallenge',
    [
      k.picture('lucky_top', W, PANEL_HEIGHT, topPanel),
      k.picture('lucky_logo', 400, 80, logo),
      k.picture('lucky_lastwon_label', 150, 36, (w, h) => [
        k.well({ w, h }),
        k.lettering('LAST WON', { x: w / 2, y: h / 2, size: 22, colour: 'white' }),
      ]),
      [sideIcon('lucky_lastwon_L', 'left', 'green'), sideIcon('lucky_lastwon_R', 'right', 'red')],
      Object.entries(MEDAL_COLOURS).map(medal),
    ],
    { scale: 1.6 },
  ),
  effect('lucky_win_center1', k.presets.burst, { count: 40, speed: [260, 120] }),
  effect('lucky_win_center2', k.presets.sparkle, { duration: 1.2, area: [90, 90] }),
  effect('lucky_win_raketa_za_monetoy', k.presets.trail, { duration: 0.9 }),
  effect('MoneyWinner', k.presets.sparkle, { duration: 1, count: 30, area: [260, 40], size: [70, 30] }),
  effect('PauseLeaveButtonPress', k.presets.burst, { count: 24, speed: [170, 80], area: [60, 12], size: [36, 14] }),
];

// The table at the end of a room's game, drawn for a window of 1920 by 1280.
import * as k from '../../kit/index.js';
import { illustration, windowGlow } from '../world/kit/controls.js';

const WINDOW = { w: 1900, h: 1260 };
const ROW = { w: 1780, h: 160, pitch: 165 };
const PLACES = [
  ['1ST', 'gold'],
  ['2ND', 'silver'],
  ['3RD', 'bronze'],
  ['4TH', 'night'],
  ['5TH', 'night'],
];

// A row does not know its place, so the window paints each place's strip and medal and the row leaves them uncovered.
function placeStrip([text, colour], i) {
  const y = WINDOW.h - 1140 + ROW.pitch * (i + 1);
  const { light, base } = k.ramp(colour);
  return [
    k.rect(
      (WINDOW.w - ROW.w) / 2,
      y - 78,
      ROW.w,
      156,
      {
        fill: k.across([k.alpha(base, 0.45), k.alpha(base, 0.1), k.alpha(base, 0.35)]),
        ...k.stroke(k.alpha(light, 0.5), 3),
      },
      22,
    ),
    k.medallion({ x: 1200, y, size: 132, colour, trim: colour === 'night' ? 'grey' : colour }),
    k.lettering(text, { x: 1200, y, size: 46, colour: 'white' }),
  ];
}

const resultsWindow = (w, h) => [
  k.panel({ x: 10, y: 30, w: w - 20, h: h - 30, material: 'glass' }),
  PLACES.map(placeStrip),
  k.closeCross({ x: 1840, y: h - 1205, size: 108 }),
];

const row = (w, h) => [
  k.rect(8, h / 2 - 77, 154, 154, k.metal(), 20),
  k.well({ x: 530, y: h / 2 - 46, w: 420, h: 92 }),
  k.well({ x: 1270, y: h / 2 - 46, w: 440, h: 92 }),
  k.coinStack({ x: 1706, y: h / 2 + 20, size: 84, count: 4 }),
];

const buttonStates = (stem, w, h, look) =>
  ['normal', 'pressed', 'disabled'].map((state, i) =>
    k.picture(`Fast level Up_${stem}_0${i + 1}.png`, w, h, () => k.button({ w, h, state, ...look })),
  );

const shareButton = (w, h) =>
  k.button({
    w,
    h,
    colour: 'blue',
    icon: [
      k.well({ x: -91, y: -28, w: 60, h: 60, radius: 12, colour: '#0a1f57' }),
      k.lettering('SHARE', { x: 64, size: 54, colour: 'white', outline: '#0a1f57' }),
    ],
  });

export default [
  windowGlow('Fast level Up_glow_01.png', 2100, 1440),
  k.sheet(
    'game_over',
    [
      k.picture('Fast level Up_window_01.png', WINDOW.w, WINDOW.h, resultsWindow),
      k.picture('WinMostCredits_text_01.png', 760, 210, (w) =>
        k.ribbon({ w, h: 160, text: 'RESULTS', arch: 0.06, size: 92 }),
      ),
      k.picture('Fast level Up_object_01.png', 150, 170, (w, h) => [
        k.medallion({ x: w / 2, y: h * 0.45, size: 124, colour: 'red' }),
        illustration('hourglass-not-done', { x: 128, y: 36, size: 48 }),
      ]),
      k.picture('Fast level Up_die_01.png', ROW.w, ROW.h, row),
      k.picture('Fast level Up_object_04.png', 90, 90, () => k.halo({ x: 45, y: 45, r: 45, opacity: 0.6 })),
      k.picture('Fast level Up_loading_02.png', 220, 28, (w, h) => k.well({ w, h, border: 3 })),
      k.picture('Fast level Up_loading_01.png', 212, 20, (w, h) => k.gloss({ w, h, colour: 'blue' })),
      k.picture('Fast level Up_Share_01.png', 380, 116, shareButton),
      k.picture('Fast level Up_Share_02.png', 70, 70, () =>
        k.sign('check', { x: 35, y: 32, size: 62, colour: 'green' }),
      ),
      buttonStates('Collect', 460, 140, { text: 'COLLECT' }),
      buttonStates('play', 380, 116, { text: 'PLAY ON', colour: 'orange' }),
    ],
    { scale: 0.8 },
  ),
];

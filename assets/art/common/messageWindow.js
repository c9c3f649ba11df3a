// The modal message window: a parchment in a wooden frame, its buttons, and the glitter of a press.
import * as k from '../../kit/index.js';

const board = (w, h) => [
  k.panel({ x: 10, y: 26, w: w - 20, h: h - 26, border: 13, ornaments: false }),
  k.panel({ x: 34, y: 62, w: w - 68, h: h - 86, material: 'parchment', border: 6, radius: 20, ornaments: false }),
  [
    [10, 270],
    [w - 10, 180],
  ].map(([x, rotate]) => k.ornament({ x, y: h, size: 76, rotate })),
  k.ribbon({ x: 30, w: w - 60, h: 96, arch: 0.04 }),
];

export default [
  k.sheet(
    'multiwindow',
    [
      k.picture('multiwindow_main', 600, 400, board),
      ['orange', 'blue', 'green'].map((colour) =>
        k.picture(`multiwindow_btn_${colour}`, 190, 70, (w, h) => k.button({ w, h, colour })),
      ),
    ],
    { scale: 1.75 },
  ),
  k.particles('multiwindow_btn_push.plist', k.presets.burst, {
    count: 24,
    life: [0.45, 0.15],
    speed: [170, 80],
    area: [50, 12],
    size: [34, 14],
  }),
];

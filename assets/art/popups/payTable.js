// The pay table. Its window is shown at about three quarters of its size, and the parts at two thirds of that.
import * as k from '../../kit/index.js';
import { box, centred } from './kit/parts.js';

const WINDOW = { w: 1220, h: 790 };
const GLOW = { w: 1250, h: 850 };
const CELL = { w: 60, h: 42 };

const window = (w, h) => [
  k.panel({ y: 26, w, h: h - 52, border: 16, radius: 44, ornaments: false }),
  k.panel({ x: 130, w: w - 260, h: 76, material: 'velvet', colour: 'red', border: 8, radius: 36 }),
  k.closeCross({ x: w / 2 + 0.45 * GLOW.w, y: h / 2 - 0.43 * GLOW.h + 14, size: 86 }),
];

/** Only a rim: the glow lies over the window. */
const glow = () =>
  k.mask(
    [
      box(GLOW.w, GLOW.h, '#fff'),
      box(WINDOW.w - 8, WINDOW.h - 60, '#000', 42),
      k.rect(130 - WINDOW.w / 2, -WINDOW.h / 2, WINDOW.w - 260, 76, '#000', 36),
      k.circle(562, -352, 44, '#000'),
    ],
    k.blur(7, box(WINDOW.w + 4, WINDOW.h - 48, '#ffd45c', 44)),
  );

const plate = (name, w, h) =>
  k.picture(name, w, h, () => k.panel({ w, h, material: 'glass', border: 9, radius: 30, ornaments: false }), {
    scale: 0.8,
  });

const cell = (x, y, fill) => k.rect(x + 3, y + 3, CELL.w - 6, CELL.h - 6, fill, 7);
const grid = (w, h) => [
  k.rect(0, 0, w, h, '#120a26', 10),
  k.times(20, (i) => cell((i % 5) * CELL.w, Math.floor(i / 5) * CELL.h, k.linear(['#3b4f9e', '#222f6b']))),
];

export default k.sheet('pay_table', [
  k.picture('Paytables_window.png', WINDOW.w, WINDOW.h, window, { scale: 1.25 }),
  centred('Paytables_glow.png', GLOW.w, GLOW.h, glow, { scale: 0.4 }),
  plate('Paytables_01_die.png', 812, 272),
  plate('Paytables_01_die_02.png', 812, 554),
  plate('Paytables_02_die.png', 1690, 280),
  centred('Paytables_01_arrow.png', 104, 104, () => k.roundButton({ size: 100, colour: 'green', sign: 'right' })),
  centred('Paytables_01_object_01.png', 48, 48, () => k.well({ x: -22, y: -22, w: 44, h: 44, border: 7 })),
  centred('Paytables_01_object_02.png', 48, 48, () => k.gem({ size: 42, colour: 'green', cut: 'round' })),
  k.picture('payline_empty.png', 5 * CELL.w, 4 * CELL.h, grid),
  k.picture('payline_cell_active.png', CELL.w, CELL.h, () => cell(0, 0, k.linear(['#fffbd6', '#ffe168', '#f9b21d']))),
]);

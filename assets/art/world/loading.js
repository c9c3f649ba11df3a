// The screen on the way into a location: the board with the bar, and the warning.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';

const [BOARD_W, BOARD_H] = [1560, 870];
const [BAR_W, BAR_H] = [1180, 40];
/** The part of the board below the bar. */
const WELL = { x: 44, y: 316, w: BOARD_W - 88, h: 512 };

const board = (...inside) => [
  k.panel({ w: BOARD_W, h: BOARD_H, material: 'wood', border: 20, ornaments: false }),
  k.divider({ x: BOARD_W / 2, y: 108, w: 1100 }),
  inside,
];

/** The open sea, on which the game sets the ship and the island that it sails for. */
function openSea({ x, y, w, h }) {
  const horizon = 290;
  return [
    k.clip(
      k.rect(x, y, w, h, '#000', { rx: 26 }),
      k.at(
        x,
        y,
        s.sky({ w, h: horizon, colours: ['#1c7ce0', '#68c8f8', '#fff4d0'] }),
        s.sun({ x: 700, y: 110, r: 30 }),
        [
          [170, horizon, 460],
          [830, horizon, 380],
          [1400, horizon, 400],
          [400, 130, 260],
          [950, 110, 190],
        ].map(([left, top, width]) => s.cloud({ x: left, y: top, w: width, seed: left })),
        s.birds({ x: 560, y: 130, w: 120, size: 14, colour: '#fff' }),
        s.sea({ y: horizon, w, h: h - horizon, colours: ['#1878cc', '#10a8dc', '#38dcd8'], glitter: 700 }),
        k.path('M90 470C300 520 420 430 620 468S900 500 1010 452', k.stroke('#fff', 7, { strokeDasharray: '12 20' })),
      ),
    ),
    k.trim({ x: x - 6, y: y - 6, w: w + 12, h: h + 12, radius: 30, width: 12 }),
  ];
}

const shipsWheel = (size) =>
  k.at(
    size / 2,
    size / 2,
    [0, 45, 90, 135].map((rotate) =>
      k.place({ rotate }, k.moulding(`M${-size * 0.42} 0H${size * 0.42}`, { width: size * 0.075 })),
    ),
    k.trim({
      x: -size * 0.33,
      y: -size * 0.33,
      w: size * 0.66,
      h: size * 0.66,
      radius: size * 0.33,
      width: size * 0.1,
    }),
    k.medallion({ size: size * 0.28, colour: 'red' }),
  );

const okButton = (name, state) => k.picture(name, 190, 70, (w, h) => k.button({ w, h, state }), { scale: 1.75 });

export default [
  k.sheet('splash', [
    k.picture('Loading_die_01.png', BOARD_W, BOARD_H, () => board(k.well({ ...WELL, radius: 26, border: 8 }))),
    k.picture('Loading_die_02.png', BOARD_W, BOARD_H, () => board(openSea({ ...WELL, y: 288, h: 540 }))),
    k.picture('Loading_object_01.png', 210, 210, shipsWheel),
    k.picture('Loading_object_05.png', 1400, 150, (w, h) => k.halo({ x: w / 2, y: h / 2, r: w / 2, ry: h / 2 }), {
      scale: 0.25,
    }),
    k.picture('Loading_object_02.png', BAR_W + 12, BAR_H + 12, (w, h) => k.well({ w, h, trim: false })),
    k.picture('Loading_object_03.png', BAR_W, BAR_H, (w, h) => k.gloss({ w, h })),
    // "LOADING" stands a quarter of this picture's height above the bar.
    k.picture('Loading_object_04.png', BAR_W + 24, 270, (w, h) =>
      k.trim({ y: (h - BAR_H) / 2 - 12, w, h: BAR_H + 24, radius: 32, width: 11 }),
    ),
  ]),
  k.sheet('popup', [
    k.picture('PopUp_01_glow_01.png', 900, 640, (w, h) => k.halo({ x: w / 2, y: h / 2, r: w / 2, ry: h / 2 }), {
      scale: 0.25,
    }),
    k.picture(
      'PopUp_01_window_01.png',
      560,
      340,
      (w, h) => [k.panel({ w, h, material: 'wood' }), k.closeCross({ x: w * 0.93, y: h * 0.11, size: 62 })],
      { scale: 1.75 },
    ),
    okButton('PopUp_01_button_01.png', 'normal'),
    okButton('PopUp_01_button_02.png', 'pressed'),
  ]),
];

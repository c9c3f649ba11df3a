// The small windows: out of credits, the settings and the review request.
import * as k from '../../kit/index.js';
import { box, buttonLight, centred, figure, FINE, INK } from './kit/parts.js';

const creditsOver = (w, h) => [
  k.panel({ x: 20, y: 34, w: w - 40, h: h - 58, border: 15, ornaments: false }),
  k.panel({ x: 52, y: 124, w: w - 104, h: 216, material: 'parchment', border: 6, ornaments: false }),
  k.ribbon({ x: 104, w: w - 208, h: 116, text: 'OUT OF CREDITS!' }),
  k.chest({ x: 176, y: 246, size: 180, open: 1, empty: true }),
  k.caption('Your chest is empty!', { x: 472, y: 186, size: 38, colour: '#a30f22' }),
  k.caption('Would you like to get\nmore coins in the shop?', { x: 472, y: 262, size: 32, colour: INK }),
  k.closeCross({ x: 684, y: h - 464, size: 74 }),
];
const answer = (name, state) => k.picture(name, 240, 86, (w, h) => k.button({ w, h, colour: 'blue', state }));

const settingsWindow = (w, h) => [
  k.panel({ x: 24, y: 44, w: w - 48, h: h - 64, border: 15, ornaments: false }),
  k.ribbon({ x: 140, y: 26, w: w - 280, h: 112, arch: 0.04 }),
  k.closeCross({ x: 693, y: h - 549, size: 74 }),
];
const heading = (name, text) => centred(name, 300, 70, () => k.lettering(text, { size: 52, outline: '#450512' }));

const CONTROL = { w: 170, h: 70 };
const control = (number, suffix, content) =>
  centred(`Settings_buttons_0${number}${suffix}.png`, CONTROL.w, CONTROL.h, content);
const pushButton = (suffix, text) =>
  ['normal', 'pressed'].map((state, i) =>
    control(i + 1, suffix, () => k.button({ x: -76, y: -27, w: 148, h: 54, colour: 'blue', text, state })),
  );

function switchAt(on) {
  const side = on ? 1 : -1;
  return [
    k.gloss({ x: -73, y: -23, w: 142, h: 46, colour: on ? 'green' : 'red', pressed: !on }),
    k.trim({ x: -76, y: -26, w: 148, h: 52, radius: 26, width: 6 }),
    k.lettering(on ? 'ON' : 'OFF', { x: -2 - side * 22, y: -1, size: 28, colour: 'white' }),
    k.rivet({ x: -2 + side * 47, y: -2, r: 22 }),
  ];
}
const toggle = (suffix, onAtFirst) =>
  [onAtFirst, !onAtFirst].map((on, i) => control(i + 1, suffix, () => switchAt(on)));

const review = (w, h) => [
  k.panel({ y: 44, w, h: h - 44, material: 'velvet', colour: 'blue', border: 15 }),
  k.ribbon({ x: 90, w: w - 180, h: 116, text: 'HAVING FUN?' }),
  k.lettering('If you enjoy Zarnova Slot,\nplease take a moment to rate it.', {
    x: w / 2,
    y: 176,
    size: 34,
    colour: 'white',
    lineHeight: 1.2,
  }),
];

// The game places the question and the "later" button by their sizes, hence the wide margins.
const question = () => [
  k.at(
    -4,
    8,
    box(230, 96, { fill: k.linear(['#fffae6', '#fbe9b9']), ...k.stroke(INK, 4) }, 30),
    k.caption('Will you give\nus a review?', { x: 22, size: 27, colour: INK }),
  ),
  figure('parrot', { x: -128, y: -14, size: 130, flip: true }),
];

export default [
  k.sheet(
    'popup',
    [
      k.picture('credits_over.png', 729, 505, creditsOver),
      answer('credits_btn.png', 'normal'),
      answer('credits_btn_2.png', 'pressed'),
    ],
    FINE,
  ),
  k.sheet(
    'menu_1',
    [
      k.picture('Settings_window_01.png', 740, 590, settingsWindow),
      centred('Settings_glow_01.png', 960, 760, (w, h) => k.halo({ r: w / 2, ry: h / 2, colour: '#ffd45c' }), {
        scale: 0.15,
      }),
      heading('settings.png', 'SETTINGS'),
      heading('Info_text_01.png', 'INFO'),
      k.picture('Settings_buttons_03.png', 600, CONTROL.h, (w, h) => k.well({ w, h, radius: 22, trim: false })),
      // The info page's small texts would not stand out from the wood's grain: they lie on this.
      k.picture('Info_plate.png', 624, 400, (w, h) => k.well({ w, h, radius: 30, border: 6 })),
      pushButton('', 'OPEN'),
      pushButton('e', 'SHARE'),
      toggle('b', false),
      toggle('c', true),
      toggle('d', true),
    ],
    FINE,
  ),
  k.sheet(
    'askreview',
    [
      k.picture('askreview-main.png', 640, 380, review),
      centred('askreview-star.png', 85, 85, () => k.star({ size: 80 })),
      centred('askreview-ask.png', 640, 680, question),
      centred('askreview-later.png', 220, 130, () =>
        k.button({ x: -66, y: -30, w: 132, h: 60, colour: 'grey', trim: 'silver', text: 'LATER' }),
      ),
      centred('askreview-okback.png', 200, 160, () => k.button({ x: -98, y: -46, w: 196, h: 96 })),
      centred('askreview-ok.png', 120, 70, () => k.lettering('OK!', { size: 54, colour: 'white', outline: '#08330e' })),
    ],
    FINE,
  ),
  buttonLight('underbuttonlight.png', 280),
];

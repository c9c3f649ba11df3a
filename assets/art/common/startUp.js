// The first screen: the game's title over the lagoon, and the spinner in its middle.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';

// The title picture is shown at half of the common scale, and is large enough to cover both 16:9 and 4:3.
const TITLE = { w: 2304, h: 1440 };

function logo() {
  const wing = [
    [
      [-48, 520],
      [-70, 620],
      [-90, 600],
    ].map(([angle, length]) => s.frond({ x: -230, y: 90, angle, length, droop: 0.16, colour: s.greens.lush })),
    s.monstera({ x: -380, y: 110, angle: -104, length: 330, colour: s.greens.bright }),
    s.broadLeaf({ x: -220, y: 140, angle: -118, length: 260, colour: s.greens.bright }),
  ];
  return [
    k.place({ scaleY: 0.62 }, k.rays({ r: 1100, count: 26, opacity: 0.6 })),
    k.mirrored(0, wing),
    k.ribbon({ x: -370, y: 66, w: 740, h: 200, arch: 0.1 }),
    k.lettering('SLOT', { y: 146, size: 136, colour: 'white', outline: '#450512', tracking: 0.16, arc: 1700 }),
    k.mirrored(0, k.star({ x: -222, y: 158, size: 70, rotate: -10 })),
    k.title('ZARNOVA', { y: -72, size: 270, colour: { ...k.ramps.gold, base: '#ff9a14', deep: '#450512' }, arc: 2600 }),
    [
      s.flower({ x: -670, y: 140, size: 140, colour: 'pink' }),
      s.flower({ x: 670, y: 140, size: 140, colour: 'red', rotate: 30 }),
    ],
    [
      [-520, -120, 130],
      [130, -170, 90],
      [500, -100, 110],
    ].map(([x, y, size]) => k.sparkle({ x, y, size })),
  ];
}

function titlePicture(w, h) {
  const guest = (name, x, y, size, more) =>
    k.emoji(name, { x: w / 2 + x, y, size, outline: true, outlineWidth: 0.016, shadow: true, ...more });
  return [
    s.backdrop(5, { w, h }),
    k.at(w / 2, 360, logo()),
    k.halo({ x: w / 2, y: 1290, r: 640, ry: 70, colour: '#4a1030', opacity: 0.7 }),
    k.halo({ x: w / 2, y: 1090, r: 420, colour: '#ffe168', opacity: 0.7 }),
    [guest('parrot', 370, 1100, 300), guest('flamingo', -400, 1070, 380, { flip: true })],
    k.chest({ x: w / 2, y: 1120, size: 380, open: 1 }),
    k.mirrored(w / 2, k.coinPile({ x: w / 2 - 250, y: 1310, w: 400, h: 130, coinSize: 70, gems: 3 })),
  ];
}

/** Twelve beads, since the spinner is turned a twelfth at a time. */
const spinner = (w, h) =>
  k.at(
    w / 2,
    h / 2,
    k.circle(0, 0, 31, k.stroke('#2c0c3dc0', 19)),
    k.times(12, (i, t) => k.circle(...k.polar(i * 30, 31), 3 + 4 * t, k.mix('#c26f0a', '#fffbd6', t))),
  );

export default [
  k.picture('mark.png', TITLE.w, TITLE.h, titlePicture, { opaque: true }),
  k.picture('loading.png', 84, 84, spinner, { scale: 2 }),
  // The two veils are cut to any size, and stretch their edges to fill it.
  k.picture('temno_white.png', 8, 8, (w, h) => k.rect(0, 0, w, h, k.themes[5].deep)),
  k.picture('temno.png', 8, 8, (w, h) => k.rect(0, 0, w, h, '#08041ab8')),
];

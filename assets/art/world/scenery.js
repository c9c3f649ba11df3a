// The sea of the map, what frames it, and the two ends of the strip of locations.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';

// The map scales its bar by this picture's size, so it cannot change.
const BACKGROUND = { w: 1280, h: 721 };
const HORIZON = 330;

function archipelago(w, h) {
  const air = '#b4e8f0';
  const isle = (x, width, height) => [
    s.mountain({ x, y: HORIZON + 6, w: width, h: height, colour: '#3c9ca4', haze: '#74c4cc', seed: x }),
    k.times(7, (i, t) => s.bush({ x: x + (t - 0.5) * width * 0.8, y: HORIZON - 2, w: width / 5, h: 26, colour: s.hazy(s.greens.lush, air, 0.4), seed: i })),
    k.ellipse(x, HORIZON + 9, width * 0.54, 4, '#fbe9b9'),
  ];
  return [
    s.sky({ w, h: HORIZON, colours: ['#1674d8', '#58c0f5', '#e4fcf4'] }),
    s.sun({ x: 900, y: 130, r: 34 }),
    [[170, 330, 520], [1090, 330, 560], [640, 330, 300], [390, 160, 270], [1130, 180, 230]].map(([x, y, width]) => s.cloud({ x, y, w: width, seed: x })),
    s.birds({ x: 760, y: 170, w: 150, size: 13, colour: '#fff' }),
    s.sea({ y: HORIZON, w, h: h - HORIZON, colours: ['#1268c0', '#14a8d8', '#48e4d8', '#a0fce4'], glitter: 900 }),
    [isle(390, 330, 110), isle(1010, 220, 64), isle(60, 200, 50)],
    k.place({ scale: 2 / 3 }, s.beach({ y: 975, w: 1920, h: 110 })),
    k.vignette({ w, h, colour: '#04244a', opacity: 0.4 }),
  ];
}

/** A golden serpent with a head at either end, each carrying a bowl for the fires that the map lights at these points. */
function serpent(w, h) {
  const [x, y] = [73, h - 308];
  const body = `M${x} ${y + 50}C${x - 70} ${y + 130} ${x - 30} ${y + 260} ${w / 2} ${y + 250}`;
  return k.mirrored(w / 2,
    k.moulding(body, { width: 62, colour: 'teal' }),
    k.path(body, k.stroke('#ffe168', 14, { strokeDasharray: '2 30' })),
    k.at(x, y,
      k.path('M30 22Q-10 6-58 34Q-72 52-52 62L20 76Q52 56 30 22Z', { fill: k.metal('teal'), ...k.stroke('#04303b', 4) }),
      k.circle(-26, 40, 8, { fill: '#ffe168', ...k.stroke('#04303b', 3) }),
      k.path('M-44-2Q-36 30 0 30Q36 30 44-2Z', { fill: k.metal('bronze'), ...k.stroke('#3a1706', 3) }),
      k.rect(-50, -8, 100, 15, { fill: k.metal(), ...k.stroke('#4f2304', 3) }, 7),
    ),
  );
}

function dailyIdol(w, h) {
  return [
    k.halo({ x: w / 2, y: h - 36, r: w / 2, ry: 26, colour: '#3a1c08' }),
    s.tiki({ x: w / 2, y: h - 36, h: 215, colour: '#9a5426', paint: 'red' }),
    k.halo({ x: w / 2, y: 160, r: w / 2, colour: '#fff3b0' }),
    s.tiki({ x: w / 2, y: h - 300, h: 225, colour: 'gold' }),
    k.panel({ x: 8, y: h - 322, w: w - 16, h: 104, border: 8 }),
    k.lettering('DAILY\nBONUS', { x: w / 2, y: h - 272, size: 42, lineHeight: 0.92 }),
    k.mirrored(w / 2, s.grass({ x: 56, y: h - 28, size: 60 })),
  ];
}

const boat = (w, h) => [
  k.ellipse(w / 2 - 14, h - 172, w * 0.44, 20, '#ffffffb0'),
  k.ellipse(w / 2 - 14, h - 174, w * 0.39, 13, '#0a5c9c90'),
  k.outline({ width: 2 }, s.ship({ x: w / 2 + 18, y: h - 178, w: 345, flip: true, sails: '#fffaf0' })),
];

const canopy = (w) => [
  [[120, 240], [250, 300], [560, 260]].map(([x, length]) => s.hangingVine({ x, length, leaf: 38, seed: x })),
  k.times(4, (i, t) => s.bush({ x: 130 + t * (w - 260), y: 10, w: 260, h: 200, leaf: 40, seed: i })),
];

export default [
  k.picture('background.jpg', BACKGROUND.w, BACKGROUND.h, archipelago, { scale: 1.5 }),
  k.picture('boat.png', 400, 600, boat, { scale: 1.45 }),
  k.picture('idol_02.png', 740, 340, canopy, { scale: 0.85 }),
  k.sheet('new_map', [
    k.picture('panel.png', 520, 400, (w, h) => s.thicket({ x: w - 90, y: h + 10, size: 330, angle: -28, colour: s.greens.bright })),
    k.picture('snake.png', 531, 560, serpent),
    k.picture('idol_01.png', 220, 600, dailyIdol, { scale: 1.45 }),
  ], { scale: 0.85 }),
];

// The plate that sums up a win, and its twin for a won gamble. Drawn for the 960 x 640 window.
import * as k from '../../kit/index.js';

const PLATE = { w: 480, h: 210 };
const TITLES = ['YOUR WIN', 'YOU WON', 'WELL DONE!', 'GOOD SPIN!', 'WINNER!', 'HOORAY!', 'SWEET WIN!', 'LUCKY YOU!'];
const TITLE_COLOURS = ['red', 'blue', 'green', 'teal', 'red', 'orange', 'pink', 'blue'];
const ROSETTE_COLOURS = ['red', 'orange', 'green', 'teal', 'blue', 'purple', 'pink'];
const LENGTH_COLOURS = { 3: 'green', 4: 'blue', 5: 'pink' };
const CORNER = 128;

const plate = (w, h) => [
  k.blur(3, k.rect(9, 25, w - 18, h - 30, '#000a', 30)),
  k.panel({ x: 8, y: 20, w: w - 16, h: h - 26, material: 'velvet', colour: '#5b21b0', border: 11, radius: 30 }),
];

/** The light behind the amount, which lies a little below this picture's middle. */
const aura = (w, h) => [
  k.halo({ x: w / 2, y: h / 2 + 34, r: 200, ry: 52, colour: '#ffc94a', opacity: 0.6 }),
  k.mirrored(
    w / 2,
    k.coinStack({ x: 38, y: h - 22, size: 42, count: 4 }),
    k.flatCoin({ x: 50, y: h - 12, size: 38, rotate: 8 }),
  ),
  k.sparkles({ x: 50, y: h / 2, w: w - 100, h: 64, count: 7, size: 22, seed: 3 }),
];

/** The game writes the multiple on the rosette. */
function rosette(colour) {
  const [x, y] = [CORNER * 0.73, CORNER * 0.27];
  const { light, dark, deep } = k.ramp(colour);
  const tail = (rotate) =>
    k.place(
      { x, y, rotate },
      k.path('M-11 0V66L0 56L11 66V0Z', { fill: k.across([light, dark]), ...k.stroke(deep, 2) }),
    );
  return [
    tail(2),
    tail(30),
    k.at(x, y, k.polygon(k.starPoints(14, 34, 28), { fill: k.metal(), ...k.stroke('#4f2304', 1.5) })),
    k.circle(x, y, 27, { fill: k.radial([k.ramp(colour).base, dark]), ...k.stroke(deep, 1.5) }),
  ];
}

const specialSpin = (text, colour) =>
  k.place(
    { x: 62, y: 60, rotate: -14 },
    k.polygon(k.starPoints(14, 60, 51), { fill: k.metal(), ...k.stroke('#4f2304', 2) }),
    k.medallion({ size: 102, colour }),
    k.lettering(text, { size: 24, colour: 'white', outline: k.ramp(colour).deep, maxWidth: 84, lineHeight: 0.95 }),
  );

/** It is stretched to its share of the win, so it has no ends. */
function ribbon(colour, w, h) {
  const { shine, light, base, dark, deep } = k.ramp(colour);
  return [
    k.rect(0, 0, w, h, deep),
    k.rect(
      0,
      1.5,
      w,
      h - 3,
      k.linear([
        [0, shine],
        [0.25, light],
        [0.55, base],
        [1, dark],
      ]),
    ),
  ];
}

const gambleGain = (w, h) => [
  k.blur(3, k.rect(9, 19, w - 18, h - 25, '#000a', 30)),
  k.panel({ x: 8, y: 12, w: w - 16, h: h - 22, material: 'velvet', colour: 'green', border: 11, radius: 30 }),
  k.rays({ x: w * 0.18, y: h * 0.45, r: 76 }),
  k.title('LUCKY WIN!', { x: w * 0.62, y: h * 0.32, size: 44, maxWidth: w * 0.58 }),
  k.well({ x: w * 0.33, y: h * 0.65 - 34, w: w * 0.58, h: 68 }),
];

export default k.sheet(
  'yourwin',
  [
    k.picture('yourwinbase', PLATE.w, PLATE.h, plate),
    k.picture('yourwin_obvodka', PLATE.w - 24, 224, aura, { scale: 1.25 }),
    TITLES.map((text, i) =>
      k.picture(`yourwin${i + 1}`, 290, 66, (w, h) =>
        k.at(0, -1, k.ribbon({ y: 2, w, h: h - 2, text, colour: TITLE_COLOURS[i], size: 33, arch: 0.07 })),
      ),
    ),
    ROSETTE_COLOURS.map((colour, i) => k.picture(`yourwinbet${i + 1}`, CORNER, CORNER, () => rosette(colour))),
    k.picture('yourwinMegaline', CORNER, CORNER, () => specialSpin('MEGA\nLINE', 'orange')),
    k.picture('yourwinMegalineSpinOfFaith', CORNER, CORNER, () => specialSpin('MEGALINE\nSPIN OF\nFAITH', 'red')),
    k.picture('yourwinFreeSpins', CORNER, CORNER, () => specialSpin('FREE\nSPINS', 'blue')),
    Object.entries(LENGTH_COLOURS).map(([length, colour]) =>
      k.picture(`yourwinribbon${length}`, 32, 20, (w, h) => ribbon(colour, w, h)),
    ),
    k.picture('afterlucky-main', 500, 190, gambleGain),
  ],
  { scale: 1.7 },
);

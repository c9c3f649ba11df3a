// The combo banner and the ten words of praise for a big win.
import * as k from '../../kit/index.js';

const STREAK_COLOURS = ['blue', 'teal', 'green', 'yellow', 'orange', 'red', 'pink', 'purple'];
const COMBO_HEIGHT = 170;

// The two pieces come to rest 0.18 of their widths to either side of the middle of the screen.
const streak = (number, colour) => [
  k.place(
    { x: 128, y: COMBO_HEIGHT / 2, rotate: -8 },
    k.polygon(k.starPoints(12, 70, 55), { fill: k.metal(), ...k.stroke('#4f2304', 3.5) }),
    k.medallion({ size: 108, colour }),
    k.lettering(`${number}x`, { size: 62, colour: 'white', outline: k.ramp(colour).deep, maxWidth: 84 }),
  ),
];
const combo = () => k.ribbon({ x: 50, y: 38, w: 330, h: 104, colour: 'purple', text: 'COMBO!', size: 58, arch: 0.06 });

const LEVELS = [
  { text: 'NICE!', size: 104, colour: 'green' },
  { text: 'GREAT!', size: 110, colour: 'teal' },
  { text: 'SUPER!', size: 118, colour: 'blue' },
  { text: 'AWESOME!', size: 120, colour: 'purple' },
  { text: 'BIG WIN!', size: 132, colour: 'pink', stars: 1 },
  { text: 'HUGE WIN!', size: 134, colour: 'orange', stars: 2 },
  { text: 'MEGA WIN!', size: 138, colour: 'red', stars: 3 },
  { text: 'EPIC WIN!', size: 144, colour: 'blue', stars: 3, hoard: 190 },
  { text: 'INCREDIBLE!', size: 128, colour: 'purple', stars: 5, hoard: 220 },
  { text: 'LEGENDARY!', size: 132, colour: 'red', stars: 5, hoard: 250 },
];

const widthOf = ({ text, size }) => Math.min(Math.ceil(k.textWidth(text, size, { tracking: 0.07 }) + size * 1.3), 940);
const heightOf = ({ size, stars }) => Math.ceil(size * (stars ? 1.85 : 1.3));

/** The word stands on the picture's lower edge, which is its anchor. */
function praise({ text, size, colour, stars = 0, hoard }, w, h) {
  const y = h - size * 0.76;
  const crown = k.times(stars, (i) => {
    const step = i - (stars - 1) / 2;
    return k.star({
      x: w / 2 + step * size * 0.6,
      y: y - size * (0.72 - 0.025 * step ** 2),
      size: size * (0.66 - 0.08 * Math.abs(step)),
      rotate: step * 10,
    });
  });
  return [
    k.blur(
      size * 0.07,
      k.rect(size * 0.3, y - size * 0.42, w - size * 0.6, size, k.alpha(k.ramp(colour).deep, 0.85), size / 2),
    ),
    hoard &&
      k.mirrored(
        w / 2,
        k.coinPile({ x: w * 0.2, y: y - size * 0.08, w: hoard, h: hoard * 0.42, coinSize: 48, gems: 3 }),
      ),
    crown,
    k.title(text, { x: w / 2, y: y - size * 0.04, size, colour, arc: w * 5, maxWidth: w - size * 0.6 }),
    [
      [0.16, -0.3, 46],
      [0.58, 0.34, 34],
      [0.8, -0.36, 40],
    ].map(([across, down, glint]) => k.sparkle({ x: w * across, y: y + size * down, size: glint })),
  ];
}

export default k.sheet('CombosWintext', [
  STREAK_COLOURS.map((colour, i) =>
    k.picture(`combo${i + 2}`, 400, COMBO_HEIGHT, () => streak(i + 2, colour), { scale: 1.6 }),
  ),
  k.picture('comboR', 440, COMBO_HEIGHT, combo, { scale: 1.6 }),
  LEVELS.map((level, i) =>
    k.picture(String(i + 1).padStart(2, '0'), widthOf(level), heightOf(level), (w, h) => praise(level, w, h)),
  ),
]);

import { halo, tint } from '../../effects.js';
import { emoji } from '../../emoji.js';
import { times } from '../../motion.js';
import { at, place } from '../../svg.js';
import { ship } from '../buildings.js';
import { cliff, ground, rock } from '../land.js';
import { hazy } from '../plants.js';
import { lightShafts, motes, sky } from '../sky.js';
import { brainCoral, bubbles, caustics, coral, seaweed, shoal, sponges } from '../water.js';
import { H, peaks, W } from './shared.js';

export function reef(enchanted) {
  const deep = enchanted ? '#3a2a9c' : '#1488c8';
  const stone = hazy('stone', enchanted ? '#30207c' : '#1c5c9c', 0.6);
  const garden = (x, side, colours) =>
    at(
      x,
      0,
      place(
        { flip: side < 0 },
        seaweed({ x: 150, y: 900, h: 700, seed: side + 3 }),
        cliff({ x: -170, y: 480, w: 370, h: 640, boulder: 210, colour: stone, seed: side + 5 }),
        coral({ x: 60, y: 540, size: 260, colour: colours[0], seed: side + 2 }),
        sponges({ x: 70, y: 810, size: 190, colour: colours[1] }),
        seaweed({ x: 420, y: 1130, h: 280, colour: '#8cd83c' }),
        coral({ x: 250, y: 1120, size: 330, colour: colours[2], seed: side + 7 }),
        rock({ x: 130, y: 1220, w: 400, h: 200, colour: stone }),
        brainCoral({ x: 80, y: 1040, size: 190, colour: colours[3] }),
        sponges({ x: 340, y: 1210, size: 150, colour: colours[0] }),
      ),
    );
  return [
    sky({
      w: W,
      h: H,
      colours: enchanted ? ['#7a4ce0', deep, '#160c5a', '#0a0630'] : ['#6ff0f0', '#1cb0e0', deep, '#0a4c96'],
    }),
    [
      halo({ x: 900, y: -40, r: 900, ry: 480, colour: '#e8ffff', opacity: 0.75 }),
      caustics({ x: -40, w: W + 80, h: 150, opacity: 0.35 }),
    ],
    peaks(
      960,
      [
        [300, 900, 420],
        [1650, 1000, 480],
        [980, 900, 220],
      ],
      { colour: enchanted ? '#2a1c80' : '#1078b8', haze: enchanted ? '#1c1268' : '#1070b4' },
    ),
    place(
      { x: 1240, y: 930, rotate: -13, opacity: 0.6 },
      tint(hazy('blue', enchanted ? '#1c1268' : '#0a5ca0', 0.72), ship({ w: 560, lamps: false })),
    ),
    [
      shoal({ x: 330, y: 330, w: 520, h: 220, count: 30, colour: '#0a5ca080' }),
      shoal({ x: 1150, y: 260, w: 380, h: 160, flip: true, colour: '#d8ffff70', seed: 4 }),
    ],
    times(9, (i, along) =>
      coral({
        x: 200 + along * 1520,
        y: 960,
        size: 110 + (i % 3) * 40,
        colour: hazy(['pink', 'purple', 'teal'][i % 3], deep, 0.6),
        seed: i,
      }),
    ),
    ground({
      y: 945,
      w: W,
      h: 255,
      colours: enchanted ? ['#4a3ca8', '#7a62c0', '#3a2878'] : ['#58b4c4', '#d8dcae', '#b8a878'],
    }),
    caustics({ x: -40, y: 990, w: W + 80, h: 210, seed: 3 }),
    lightShafts({ x: 860, y: -400, length: 1700, from: 148, to: 208, count: 9, colour: '#e0ffff', opacity: 0.6 }),
    [garden(0, 1, ['pink', 'purple', 'orange', 'yellow']), garden(W, -1, ['orange', 'yellow', 'red', 'pink'])],
    [
      emoji('tropical-fish', { x: 330, y: 560, size: 110, flip: true }),
      emoji(enchanted ? 'jellyfish' : 'fish', { x: 1600, y: 500, size: 110 }),
    ],
    [bubbles({ x: 20, y: 60, w: 260, h: 800 }), bubbles({ x: 1640, y: 60, w: 260, h: 800, seed: 5 })],
    enchanted && motes({ w: W, h: H, count: 130, size: 18, colour: '#6ffff0' }),
  ];
}

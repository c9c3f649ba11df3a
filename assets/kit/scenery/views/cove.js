import { halo } from '../../effects.js';
import { alpha } from '../../palette.js';
import { mirrored, path, place, stroke } from '../../svg.js';
import { chest, coinPile } from '../../treasure.js';
import { barrel, lantern, ship } from '../buildings.js';
import { cliff, rock } from '../land.js';
import { greens, hangingVine, hazy } from '../plants.js';
import { litBy, moon, motes } from '../sky.js';
import { beach, sea } from '../water.js';
import { clouds, nightSky, peaks, W } from './shared.js';

export function cove(enchanted) {
  const lamp = enchanted ? '#7dffb0' : '#ffc94a';
  const stone = hazy('stone', enchanted ? '#0c3c40' : '#2c2058', 0.62);
  return [
    nightSky(740, enchanted ? ['#02141e', '#0a5054', '#60e0a0'] : ['#100c40', '#3c3094', '#f08c78']),
    moon({ x: 700, y: 300, r: 104, colour: enchanted ? '#a0ffd0' : '#ffe6c0' }),
    clouds(
      [
        [520, 440, 520],
        [1380, 290, 620],
      ],
      {
        opacity: 0.75,
        ...(enchanted ? { light: '#70d8b0', shade: '#0c4448' } : { light: '#c8a0d8', shade: '#3c2c80' }),
      },
    ),
    peaks(
      742,
      [
        [330, 800, 260],
        [1680, 700, 330],
      ],
      enchanted ? { colour: '#0a3038', haze: '#1c7868' } : { colour: '#2c2060', haze: '#74488c' },
    ),
    sea({
      y: 740,
      w: W,
      h: 280,
      colours: enchanted ? ['#1c8c78', '#0a4450', '#147070'] : ['#6a4c9c', '#1c2c78', '#1c6c9c'],
      light: enchanted ? '#c0ffe0' : '#ffe6c0',
      glitter: 700,
    }),
    [
      halo({ x: 1190, y: 830, r: 330, ry: 36, colour: '#08061e', opacity: 0.8 }),
      ship({
        x: 1180,
        y: 820,
        w: 600,
        flip: true,
        lamps: lamp,
        colour: hazy('wood', stone.dark, 0.35),
        sails: enchanted ? '#8ce8c0' : '#d8c0c0',
      }),
    ],
    litBy({ colour: enchanted ? '#80d0b8' : '#c8a8d0', shadows: '#080418' }, beach({ y: 975, w: W, h: 225, seed: 7 })),
    mirrored(
      W / 2,
      cliff({ x: -170, y: -120, w: 400, h: 1180, colour: stone, seed: 2 }),
      place(
        { x: 0, y: 120, scaleY: -1 },
        [
          [260, 380, 200],
          [520, 300, 130],
          [760, 280, 90],
        ].map(([x, w, h]) => rock({ x, y: 130, w, h, colour: stone, seed: x })),
      ),
      hangingVine({ x: 300, y: 60, length: 300, colour: greens.shaded }),
      path('M-10 250Q130 330 240 130', stroke(alpha('#c79a55', 0.8), 6)),
      lantern({ x: 84, y: 430, size: 110, cord: 100, light: lamp }),
    ),
    [
      barrel({ x: 80, y: 1010, h: 200 }),
      barrel({ x: 210, y: 1090, h: 170 }),
      coinPile({ x: 130, y: 1190, w: 380, coinSize: 60, gems: 3 }),
    ],
    [
      barrel({ x: 1850, y: 940, h: 190 }),
      chest({ x: 1790, y: 1020, size: 250, open: 1 }),
      coinPile({ x: 1740, y: 1190, w: 420, h: 120, coinSize: 60, gems: 4, seed: 4 }),
    ],
    motes({ y: 300, w: W, h: 900, count: enchanted ? 110 : 30, size: 14, colour: lamp }),
  ];
}

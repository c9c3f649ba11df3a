import { mirrored } from '../../svg.js';
import { hut, torch } from '../buildings.js';
import { greens, hazy, palm } from '../plants.js';
import { birds, litBy, mist, moon, motes, sky, sun } from '../sky.js';
import { beach, sea } from '../water.js';
import { clouds, cornerThickets, H, MOONLIGHT, nightSky, peaks, SPIRIT_FIRE, W } from './shared.js';

export function lagoon(enchanted) {
  const dusk = enchanted ? MOONLIGHT : { colour: '#ffc8b0', shadows: '#140018' };
  return [
    enchanted
      ? [nightSky(720, ['#060a3c', '#1c3c9c', '#30c0c8']), moon({ x: 960, y: 470, r: 130 })]
      : [
          sky({ w: W, h: 720, colours: ['#3c1c80', '#c03c96', '#ff7a5c', '#ffd870'] }),
          sun({ x: 960, y: 640, r: 130, colour: '#ffc850' }),
        ],
    mist({ y: 330, w: W, h: 300, thickness: 26, count: 16, colour: enchanted ? '#8fc8ff' : '#ffd0a0', opacity: 0.6 }),
    clouds(
      [
        [430, 420, 560],
        [1500, 350, 640],
        [1010, 200, 360],
      ],
      enchanted
        ? { light: '#8fb0f0', shade: '#24348c', opacity: 0.8 }
        : { light: '#ffc0a0', shade: '#b0408c', opacity: 0.9 },
    ),
    birds({ x: 1120, y: 400, colour: '#4a1450' }),
    peaks(
      722,
      [
        [250, 900, 240],
        [620, 460, 110],
        [1720, 800, 190],
      ],
      enchanted ? { colour: '#182a70', haze: '#2468a0' } : { colour: '#6a2878', haze: '#c8507c' },
    ),
    sea({
      y: 720,
      w: W,
      h: 300,
      colours: enchanted ? ['#1c6cb0', '#143c8c', '#20b0c0'] : ['#f08060', '#a83c8c', '#4c68b8'],
      light: enchanted ? '#d8f8ff' : '#ffe9a8',
      glitter: 960,
    }),
    litBy(
      dusk,
      [hut({ x: 1470, y: 810, w: 250 }), hut({ x: 1270, y: 765, w: 130 })],
      beach({ y: 970, w: W, h: 230 }),
      [
        [150, 1080, 800, 190],
        [40, 1080, 560, 30],
        [1780, 1080, 820, -180],
        [1890, 1080, 540, -40],
      ].map(([x, y, h, lean]) =>
        palm({ x, y, h, lean, crown: 330, colour: hazy(greens.lush, '#00585c', 0.3), bark: '#7a4630', seed: x }),
      ),
      cornerThickets({ size: 300, blooms: ['pink', 'yellow'] }),
    ),
    mirrored(
      W / 2,
      torch({ x: 84, y: 770, size: 80, pole: 230, ...(enchanted && { colours: SPIRIT_FIRE, light: '#58b8ff' }) }),
    ),
    enchanted && motes({ w: W, h: H, count: 80, size: 16, colour: '#8ff4ff' }),
  ];
}

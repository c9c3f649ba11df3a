import { halo } from '../../effects.js';
import { emoji } from '../../emoji.js';
import { mirrored } from '../../svg.js';
import { idol } from '../buildings.js';
import { rock } from '../land.js';
import { fern, grass, hazy, palm } from '../plants.js';
import { birds, motes, rainbow, sky, starField } from '../sky.js';
import { beach, sea } from '../water.js';
import { clouds, H, peaks, relit, W } from './shared.js';

export function shore(enchanted) {
  const eyes = enchanted ? '#5cffd0' : undefined;
  const storm = enchanted && { colour: '#b0a0e8', shadows: '#100828' };
  return [
    sky({ w: W, h: 700, colours: enchanted ? ['#140a40', '#5a2c96', '#ff9a70'] : ['#2a78d0', '#78c4f0', '#f4f6e0'] }),
    enchanted ? starField({ w: W, h: 400 }) : rainbow({ x: 1080, y: 900, r: 640, opacity: 0.3 }),
    clouds(
      [
        [340, 690, 900],
        [1560, 690, 1000],
        [960, 690, 520],
        [620, 300, 560],
        [1420, 230, 640],
        [60, 210, 520],
        [1900, 330, 420],
      ],
      enchanted ? { light: '#f0a0c0', shade: '#4a2c88' } : { shade: '#a4c4e8' },
    ),
    birds({ x: 820, y: 330, colour: '#fff' }),
    relit(
      storm,
      peaks(
        702,
        [
          [1380, 560, 130],
          [1600, 420, 80],
        ],
        { colour: '#4a9a8c', haze: '#8cc8d0' },
      ),
      sea({ y: 700, w: W, h: 230 }),
      [
        [640, 800, 130],
        [730, 806, 70],
      ].map(([x, y, w]) => rock({ x, y, w, seed: x })),
      beach({ y: 890, w: W, h: 310, seed: 4 }),
      mirrored(
        W / 2,
        palm({ x: 190, y: 980, h: 700, lean: -70, crown: 290 }),
        halo({ x: 230, y: 1030, r: 330, ry: 50, colour: '#5e3b17', opacity: 0.6 }),
      ),
    ),
    mirrored(
      W / 2,
      [
        [350, 990, 330, 4],
        [86, 1030, 560, -2],
      ].map(([x, y, h, rotate]) =>
        idol({
          x,
          y,
          h,
          rotate,
          eyes,
          colour: enchanted ? hazy('stone', '#40307c', 0.45) : hazy('stone', '#b09468', 0.25),
        }),
      ),
    ),
    relit(
      storm,
      mirrored(
        W / 2,
        grass({ x: 260, y: 1030, size: 110 }),
        grass({ x: 440, y: 1005, seed: 3 }),
        rock({ x: 90, y: 1130, w: 260, moss: 'green' }),
        fern({ x: 20, y: 1220, size: 260 }),
      ),
      [emoji('spiral-shell', { x: 400, y: 1130, size: 80, rotate: 20 }), emoji('crab', { x: 1540, y: 1120, size: 96 })],
    ),
    enchanted && motes({ w: W, h: H, count: 80, size: 16, colour: eyes }),
  ];
}

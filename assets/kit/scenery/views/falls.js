import { halo } from '../../effects.js';
import { mirrored } from '../../svg.js';
import { cliff, rock } from '../land.js';
import { bush, flower, forest, greens, hangingVine, hazy, mushroom } from '../plants.js';
import { litBy, moon, motes } from '../sky.js';
import { sea, waterfall } from '../water.js';
import { cornerThickets, nightSky, overhang, peaks, W } from './shared.js';

export function falls(enchanted) {
  const [water, glow] = enchanted ? ['#e070f0', '#ffb0f0'] : ['#4cc4f5', '#d6ff6a'];
  const stone = hazy('stone', '#5a6c9c', 0.35);
  const light = enchanted ? { colour: '#c08cf0', shadows: '#14042a' } : { colour: '#78b0f0', shadows: '#020a26' };
  return [
    nightSky(700, enchanted ? ['#1c0640', '#6a1c96', '#ff7ab8'] : ['#050a34', '#123c8c', '#38a0c8']),
    moon({ x: 1260, y: 160, r: 76 }),
    litBy(
      light,
      peaks(
        560,
        [
          [620, 900, 340],
          [1400, 900, 260],
        ],
        { colour: '#4a6a9c', haze: '#7ab0c8' },
      ),
      forest({ y: 290, w: W, crown: 150, colour: hazy(greens.lush, '#6a9ac0', 0.35) }),
      cliff({ x: -60, y: 350, w: W + 120, h: 560, boulder: 230, colour: hazy(stone, '#203050', 0.3), moss: 'green' }),
    ),
    sea({
      y: 870,
      w: W,
      h: 330,
      colours: enchanted ? ['#8a3cc8', '#4a1c96', '#1c0a4a'] : ['#1c8cc8', '#0e4c96', '#061c52'],
      light: '#c8f4ff',
      glitter: 960,
    }),
    [
      [960, 340, 380],
      [560, 520, 90],
      [1390, 480, 110],
    ].map(([x, y, w]) => waterfall({ x, y, w, h: 885 - y, colour: water, seed: x })),
    litBy(
      light,
      [
        cliff({ x: -140, y: 120, w: 480, h: 960, colour: stone, moss: 'green', seed: 4 }),
        cliff({ x: W - 340, y: 120, w: 480, h: 960, colour: stone, moss: 'green', seed: 9 }),
      ],
      mirrored(
        W / 2,
        bush({ x: 90, y: 130, w: 480, leaf: 50 }),
        hangingVine({ x: 220, y: 180, length: 420 }),
        rock({ x: 400, y: 1090, w: 260, colour: stone, moss: 'green' }),
      ),
      overhang(greens.lush),
    ),
    mirrored(W / 2, waterfall({ x: 76, y: 330, w: 84, h: 480, colour: water })),
    litBy(
      light,
      [
        [76, 306],
        [750, 340],
        [1170, 336],
        [560, 500],
        [1390, 460],
        [W - 76, 306],
      ].map(([x, y]) => bush({ x, y, w: 200, h: 100, leaf: 30, colour: greens.bright, seed: x })),
      mirrored(W / 2, rock({ x: 70, y: 900, w: 250, h: 100, colour: stone, moss: 'green' })),
      cornerThickets({ size: 360, colour: greens.bright }),
    ),
    mirrored(
      W / 2,
      halo({ x: 100, y: 930, r: 170, colour: '#5cf0d2', opacity: 0.6 }),
      [
        [70, 980, 110, -8],
        [136, 990, 72, 14],
        [400, 1010, 60, 6],
      ].map(([x, y, size, rotate]) => mushroom({ x, y, size, rotate })),
      flower({ x: 210, y: 1090, colour: 'purple' }),
    ),
    motes({ y: 150, w: W, h: 1000, count: 90, size: 18, colour: glow }),
  ];
}

import { times } from '../../motion.js';
import { mirrored } from '../../svg.js';
import { pyramid, sandstone } from '../buildings.js';
import { ground, rock } from '../land.js';
import { bush, fern, forest, grass, greens, hangingVine, hazy, palm, thicket, trunk } from '../plants.js';
import { lightShafts, mist, moon, motes, sky, sun } from '../sky.js';
import { clouds, cornerThickets, H, MOONLIGHT, nightSky, peaks, relit, W } from './shared.js';

export function jungle(enchanted) {
  const air = '#c4f2dc';
  return [
    enchanted
      ? [nightSky(760), moon({ x: 620, y: 230 })]
      : [
          sky({ w: W, h: 760, colours: ['#1f9be8', '#7fdcf5', '#f2ffd0'] }),
          sun({ x: 560, y: 210, r: 62 }),
          clouds([
            [1330, 270, 520],
            [860, 380, 340],
            [260, 420, 420],
          ]),
        ],
    relit(
      enchanted && MOONLIGHT,
      peaks(
        740,
        [
          [420, 900, 330],
          [1560, 1000, 430],
          [1010, 900, 290],
        ],
        { colour: '#4fa5b4', haze: air },
      ),
      forest({ y: 650, w: W, crown: 130, colour: hazy(greens.lush, air, 0.55) }),
      pyramid({ x: 1200, y: 790, w: 460, colour: hazy(sandstone, air, 0.3) }),
      mist({ y: 740, w: W, h: 70, thickness: 70, colour: air }),
      [
        [400, 330, 50],
        [700, 260, -30],
        [1540, 350, -60],
      ].map(([x, h, lean]) =>
        palm({ x, y: 850, h, lean, seed: x, colour: hazy(greens.bright, air, 0.25), bark: '#8c8a62' }),
      ),
      forest({ y: 770, w: W, crown: 210, colour: hazy(greens.bright, air, 0.14), seed: 4 }),
      ground({ y: 940, w: W, h: 260, colours: ['#a8dc50', '#58ac34', '#1c6428'] }),
      times(14, (i, along) => grass({ x: along * W, y: 965 + (i % 3) * 14, size: 56, seed: i })),
      [trunk({ x: 50, y: 1100, lean: 10 }), trunk({ x: W - 50, y: 1100, lean: -10, seed: 3 })],
      [
        [150, 640],
        [270, 380],
        [430, 240],
        [1500, 270],
        [1660, 400],
        [1790, 660],
      ].map(([x, length]) => hangingVine({ x, length, seed: x })),
      times(9, (i, along) =>
        bush({
          x: along * W,
          y: -70 + Math.abs(along - 0.5) * 220,
          w: 420,
          leaf: 52,
          colour: i % 2 ? greens.shaded : greens.lush,
          seed: i,
        }),
      ),
      [rock({ x: 400, y: 1110, w: 190, moss: 'green' }), fern({ x: 1540, y: 1130, size: 200 })],
      mirrored(W / 2, thicket({ x: -30, y: 800, size: 250, angle: 50, colour: greens.bright, blooms: ['orange'] })),
      cornerThickets({ blooms: ['red', 'yellow', 'pink'] }),
    ),
    enchanted
      ? motes({ w: W, h: H, count: 130, size: 20, colour: '#d6ff6a' })
      : [
          lightShafts({ x: 520, y: 60, length: 1300, from: 125, to: 200, opacity: 0.42 }),
          motes({ y: 300, w: W, h: 800, size: 9 }),
        ],
  ];
}

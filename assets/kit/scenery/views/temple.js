import { times } from '../../motion.js';
import { medallion, surface } from '../../panels.js';
import { clip, line, linear, mirrored, path, rect, stroke } from '../../svg.js';
import { coinPile, gem } from '../../treasure.js';
import { fret, pillar, pyramid, sandstone, tiki, torch } from '../buildings.js';
import { fern, forest, greens, hangingVine, hazy } from '../plants.js';
import { motes, sky, starField } from '../sky.js';
import { H, relit, SPIRIT_FIRE, W } from './shared.js';

export function temple(enchanted) {
  const fire = enchanted ? { colours: SPIRIT_FIRE, light: '#58b8ff' } : {};
  const arch = 'M640 900V430H700V350H780V270H1140V350H1220V430H1280V900Z';
  const archStones = [
    ...times(6, (i) => [566, 822 - i * 78, 76, 76]),
    [604, 354, 98, 76],
    [666, 274, 116, 76],
    [744, 194, 216, 76],
  ];
  const floor = [
    rect(0, 890, W, 310, linear(['#5a361c', '#a8743c', '#5c3519'])),
    times(21, (i) => line(960 + (i - 10) * 130, 890, 960 + (i - 10) * 300, H, '#2e190d80', 4)),
    [890, 925, 975, 1045, 1140].map((y) => [
      line(0, y, W, y, '#2e190d90', 4),
      line(0, y + 4, W, y + 4, '#ffe9b830', 2),
    ]),
  ];
  return [
    relit(
      enchanted && { colour: '#9a8cf0', shadows: '#0a0630' },
      surface({ w: W, h: 900, material: 'stone', colour: hazy(sandstone, '#4a2410', 0.35), seed: 5 }),
      [fret({ y: 120, w: W, h: 80 }), fret({ y: 800, w: W, h: 60 })],
      rect(0, 0, W, 900, linear(['#1a0a04c0', '#1a0a0420', '#1a0a0470'])),
      path(arch, stroke('#1a0a0460', 170)),
      clip(
        path(arch, '#000'),
        sky({ y: 260, w: W, h: 640, colours: ['#2a1656', '#b0406a', '#ffb45c'] }),
        starField({ y: 260, w: W, h: 260 }),
        pyramid({ x: 960, y: 850, w: 560, colour: hazy(sandstone, '#6a2a54', 0.55), doorway: '#ffd970' }),
        forest({ x: 600, y: 800, w: 720, crown: 130, colour: hazy(greens.shaded, '#3a1440', 0.5) }),
      ),
      floor,
      mirrored(
        W / 2,
        archStones.map(([x, y, w, h]) => [
          rect(x - 3, y - 3, w + 6, h + 6, sandstone.deep, 5),
          fret({ x, y, w, h, colour: hazy(sandstone, sandstone.shine, 0.3) }),
        ]),
      ),
      medallion({ x: W / 2, y: 226, size: 150, colour: 'teal', studs: 12 }),
      gem({ x: W / 2, y: 226, size: 76, cut: 'round' }),
      mirrored(
        W / 2,
        pillar({ x: 450, y: 940, w: 130, h: 940, colour: hazy(sandstone, '#3a1c0c', 0.25) }),
        pillar({ x: 80, y: 1080, w: 200, h: 1100, seed: 2 }),
        tiki({ x: 80, y: 880, h: 230, colour: sandstone }),
      ),
      [
        [210, 330],
        [330, 460],
        [580, 250],
        [1370, 300],
        [1600, 420],
        [1720, 280],
      ].map(([x, length]) => hangingVine({ x, length, colour: greens.lush, seed: x })),
      mirrored(
        W / 2,
        coinPile({ x: 300, y: 1130, w: 330, coinSize: 56, gems: 3 }),
        fern({ x: 40, y: 1210, size: 260, colour: greens.lush }),
      ),
    ),
    mirrored(W / 2, torch({ x: 450, y: 520, size: 100, ...fire }), torch({ x: 80, y: 450, size: 130, ...fire })),
    motes({ w: W, h: 1000, size: 10, count: 70, colour: fire.light ?? '#ffb347' }),
  ];
}

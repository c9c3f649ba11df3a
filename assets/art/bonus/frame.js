// The announcement of a bonus game, and the win panel and the frog that the games share.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { centred, centredSequence, frog, inked } from './shared.js';

function winPanel(w, h) {
  return [
    k.mirrored(
      w / 2,
      [
        [-118, 74],
        [-96, 92],
        [-140, 60],
      ].map(([angle, length]) => s.broadLeaf({ x: 92, y: 20, angle, length, colour: s.greens.bright })),
    ),
    k.panel({ x: 62, y: -30, w: w - 124, h: h + 28, radius: 34, border: 8 }),
    k.well({ x: 80, y: 3, w: w - 160, h: 62, radius: 24, border: 5 }),
    k.lettering('TOTAL WIN', { x: w / 2, y: 75, size: 21, colour: 'white', tracking: 0.12 }),
    k.mirrored(w / 2, k.gem({ x: 68, y: 34, size: 38, cut: 'round', colour: 'red' })),
  ];
}

/** The title pulses at (380, 278), and the fires burn at (100, 246) and (660, 246). */
function banner(w) {
  const bowl = k.at(
    100,
    250,
    k.halo({ y: -30, r: 100, colour: '#ffa838', opacity: 0.7 }),
    k.path('M-9 30H9L5 112H-5Z', inked(k.metal('bronze'))),
    s.flame({ y: 6, size: 84 }),
    k.path('M-42 2Q-34 42 0 44Q34 42 42 2Z', inked(k.metal('bronze'))),
    k.rect(-48, -5, 96, 14, inked(k.metal()), 7),
  );
  return [
    k.mirrored(
      w / 2,
      [-84, -58, -34].map((angle) =>
        s.frond({ x: 250, y: 170, angle, length: 200, droop: 0.2, colour: s.greens.bright }),
      ),
    ),
    k.panel({ x: 140, y: 150, w: w - 280, h: 226, material: 'velvet', border: 14, radius: 44 }),
    k.halo({ x: w / 2, y: 278, r: 220, ry: 90, colour: '#ff8fcb', opacity: 0.6 }),
    k.mirrored(w / 2, bowl, k.coinPile({ x: 262, y: 128, w: 170, coinSize: 40, gems: 2 })),
    k.chest({ x: w / 2, y: 78, size: 132, open: 1 }),
    k.ribbon({ x: 110, y: 106, w: w - 220, h: 112, text: 'CONGRATULATIONS!' }),
  ];
}

/** Its label sits at a quarter of its height, so the plank is the lower half and the hand points from above it. */
const tapPlate = (w, h) => [
  k.panel({ x: 6, y: h / 2 + 2, w: w - 12, h: h / 2 - 6, radius: 30, border: 9 }),
  k.emoji('backhand-index-pointing-up', { x: w / 2, y: h / 2 - 26, size: 58, outline: true }),
];

export default [
  k.picture('bgame_interface.png', 468, 94, winPanel, { scale: 2 }),
  k.sheet(
    'Coins',
    centredSequence('bg_frog%d', 3, 170, 140, (croak) => frog({ size: 140, croak }), { scale: 1.5 }),
  ),
  k.sheet(
    'congratsbonus',
    [
      k.picture('congrats_bonusgame', 760, 400, banner),
      centred('congrats_bonus', 440, 180, () =>
        k.title('BONUS\nGAME', { size: 76, colour: 'white', lineHeight: 0.95, y: 2 }),
      ),
      k.picture('feature_taptostart_base', 460, 172, tapPlate),
      centred('feature_taptostart_label', 400, 64, () => k.lettering('TAP TO START', { size: 46, colour: 'white' })),
    ],
    { scale: 1.7 },
  ),
  k.particles('Particles/behind_bonus.plist', k.presets.trail, { area: [36, 30], size: [54, 20], life: [0.7, 0.2] }),
  k.particles('Particles/LevelUpBackground.plist', k.presets.sparkle, {
    count: 70,
    life: [4.5, 1.5],
    angle: [270, 20],
    speed: [170, 70],
    area: [960, 10],
    endSize: 16,
  }),
];

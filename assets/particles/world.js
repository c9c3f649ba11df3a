// The map's air and surf, the weather of its islands, and the smoke of a bonus that is ready.
import { particles, presets } from '../kit/index.js';

// Each starts from above the middle of its island.
const WEATHER = [
  [presets.leaves, { count: 6, life: [4, 1], speed: [22, 10], gravity: [4, -8], area: [120, 20], size: [17, 5] }],
  [presets.sparkle, { count: 7, speed: 0, area: [84, 90], size: [34, 12] }],
  [presets.fireflies, { count: 16, speed: [12, 8], area: [130, 130], size: [6, 3], endSize: [22, 6] }],
  [
    presets.embers,
    {
      count: 30,
      life: [1.6, 0.5],
      angle: [90, 28],
      speed: [150, 50],
      gravity: [0, -150],
      area: [14, 2],
      size: [20, 8],
    },
  ],
  [presets.bubbles, { count: 9, speed: [26, 12], gravity: [0, 5], area: [100, 90], size: [8, 4], endSize: [20, 7] }],
  [
    presets.fireflies,
    { count: 12, speed: [10, 6], area: [130, 120], size: [6, 3], endSize: [20, 6], colour: '#ffd890' },
  ],
  [presets.sparkle, { count: 7, speed: 0, area: [140, 80], size: [26, 10], colour: '#fff' }],
  [
    presets.fireflies,
    { count: 10, speed: [10, 6], area: [120, 120], size: [6, 3], endSize: [20, 6], colour: '#7affd8' },
  ],
];

export default [
  WEATHER.map((settings, i) => particles(`Particles/island_${i + 1}.plist`, ...settings)),
  particles('Particles/worm.plist', presets.fireflies, {
    count: 14,
    area: [520, 260],
    size: [4, 2],
    endSize: [16, 6],
    colour: '#fff8d0c0',
  }),
  particles('sea_bottom.plist', presets.sparkle, {
    count: 14,
    area: [540, 22],
    speed: 0,
    size: [20, 8],
    colour: '#fff',
  }),
  particles('Particles/beach_2R.plist', {
    texture: 'bubble',
    additive: false,
    count: 6,
    life: [1.8, 0.5],
    angle: [270, 50],
    speed: [7, 4],
    area: [110, 6],
    size: [3, 2],
    endSize: [11, 4],
  }),
  particles('Particles/GreenBonusSmoke.plist', presets.sparkle, {
    count: 22,
    life: [1.2, 0.4],
    angle: [90, 20],
    speed: [44, 20],
    area: [70, 24],
    size: [26, 10],
    colour: '#a8ff70',
  }),
];

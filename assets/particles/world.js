// The map's air and surf, and the smoke of a bonus that is ready.
import { particles, presets } from '../kit/index.js';

export default [
  particles('Particles/worm.plist', presets.fireflies, { count: 14, area: [520, 260], size: [4, 2], endSize: [16, 6], colour: '#fff8d0c0' }),
  particles('sea_bottom.plist', presets.sparkle, { count: 14, area: [540, 22], speed: 0, size: [20, 8], colour: '#fff' }),
  particles('Particles/beach_2R.plist', { texture: 'bubble', additive: false, count: 6, life: [1.8, 0.5], angle: [270, 50], speed: [7, 4], area: [110, 6], size: [3, 2], endSize: [11, 4] }),
  particles('Particles/GreenBonusSmoke.plist', presets.sparkle, { count: 22, life: [1.2, 0.4], angle: [90, 20], speed: [44, 20], area: [70, 24], size: [26, 10], colour: '#a8ff70' }),
];

// The particles of the level-up, the results and the free-spins banner.
import { particles, presets } from '../kit/index.js';

export default [
  particles('Particles/newlup_Background.plist', presets.confetti, { count: 70, area: [700, 60] }),
  particles('Particles/BonusResults_LogoShine.plist', presets.sparkle, { count: 16, area: [260, 60] }),
  particles('Particles/BonusResults_YourWinUnder.plist', presets.glow, {
    area: [150, 6],
    size: [80, 20],
    endSize: 140,
    colour: '#ffd45c50',
  }),
  particles('Particles/BonusResults_SmokeUnder.plist', presets.embers, {
    count: 26,
    life: [1.4, 0.5],
    speed: [50, 30],
    area: [250, 6],
  }),
  particles('Particles/Congrats_Fire.plist', presets.fire, { area: [20, 4], size: [72, 16], speed: [110, 30] }),
  particles('Particles/Congrats_Freespins.plist', presets.sparkle, { count: 16, area: [150, 60], colour: '#bff4ff' }),
];

// The glows and sparks of the slot scene's display. Those on a button are in the button's own pixels.
import { particles, presets } from '../kit/index.js';

const SPIN_BUTTON = [140, 62];
const BLUE = { colour: '#a8ecff', endColour: '#2060ff00' };
const tap = { count: 18, life: [0.45, 0.12], speed: [150, 70], gravity: [0, -60], size: [30, 12], endSize: 4 };

export default [
  particles('Particles/StartWaiting.plist', presets.sparkle, {
    count: 7,
    life: [1.1, 0.3],
    area: SPIN_BUTTON,
    size: [58, 24],
  }),
  particles('Particles/SpinOfFaithBlue.plist', presets.fire, BLUE, {
    count: 34,
    area: [140, 56],
    size: [76, 20],
    colour: '#3aa0ff70',
  }),
  particles('Particles/SpinOfFaithUnder2.plist', presets.burst, {
    count: 26,
    angle: [90, 70],
    speed: [190, 80],
    area: [66, 16],
    size: [32, 14],
  }),
  particles('Particles/PushBetButton.plist', presets.burst, tap),
  particles('Particles/PushSalamander.plist', presets.burst, tap),
  particles('Particles/Tap_DoubleGame.plist', presets.burst, tap, { count: 30, colour: '#ffc8f0' }),
  particles('Particles/fsi_blue_over.plist', presets.sparkle, BLUE, { count: 12, area: SPIN_BUTTON, size: [60, 24] }),
  particles('Particles/fsi_middlebottom.plist', presets.embers, BLUE, {
    count: 30,
    life: [1.6, 0.5],
    speed: [150, 60],
    area: [170, 10],
    size: [30, 14],
  }),
  particles('Orb_behind1.plist', presets.trail, BLUE, {
    count: 44,
    life: [0.4, 0.1],
    area: [24, 24],
    size: [96, 36],
    endSize: 12,
  }),
];

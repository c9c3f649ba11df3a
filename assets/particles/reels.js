// The reel field's effects. Most are sized for the 960 x 640 window; those that lie across the field for 1152 x 784.
import { particles, presets } from '../kit/index.js';

const FIELD_REACH = 450;
const effect = (name, ...layers) => particles(`Particles/${name}.plist`, ...layers);

const spin = [
  effect('SpinTop_Overlay_1', {
    texture: 'streak',
    count: 22,
    life: [0.32, 0.1],
    angle: 270,
    speed: [700, 250],
    area: [FIELD_REACH, 0],
    size: [60, 20],
    endSize: 110,
    colour: '#bfe4ff70',
  }),
  effect('Reelboom1', presets.burst, {
    count: 26,
    duration: 0.3,
    life: [0.45, 0.15],
    angle: [90, 40],
    speed: [170, 90],
    gravity: [0, -420],
    area: [70, 2],
    size: [30, 14],
    endSize: 4,
  }),
  effect('ReelSmoke', presets.smoke, {
    count: 12,
    life: [1.3, 0.3],
    speed: [16, 8],
    area: [FIELD_REACH, 4],
    size: [40, 12],
    endSize: [90, 20],
    colour: '#f4e6cc38',
  }),
  // The game shows it at 0.4 of its width, so round particles become falling streaks.
  effect('CylinderRocket', {
    count: 90,
    life: [0.62, 0.12],
    angle: [270, 2],
    speed: [760, 60],
    area: [12, 4],
    size: [84, 20],
    endSize: [46, 10],
    colour: '#ffa03088',
    endColour: '#ff4a1040',
  }),
  effect('BigOrbTake', presets.burst, {
    count: 24,
    duration: 0.22,
    life: [0.55, 0.15],
    speed: [130, 50],
    gravity: [0, 0],
    size: [38, 14],
    colour: '#bff4ff',
    endColour: '#2a7cff00',
  }),
  effect('Standby_CenterField', {
    texture: 'sparkle',
    count: 14,
    life: [2.6, 0.8],
    angle: [90, 30],
    speed: [12, 8],
    area: [FIELD_REACH - 20, 215],
    size: 2,
    endSize: [40, 14],
    endRotation: [0, 90],
    colour: '#ffeeb8',
  }),
];

const lines = [
  effect('sparks1', presets.burst, {
    count: 14,
    duration: 0.6,
    rate: 26,
    life: [0.5, 0.15],
    speed: [120, 50],
    gravity: [0, -120],
    area: [26, 16],
    size: [30, 12],
    endSize: 4,
  }),
  effect('SideLamp', presets.burst, {
    count: 12,
    duration: 0.3,
    life: [0.45, 0.15],
    speed: [80, 40],
    gravity: [0, 0],
    size: [28, 10],
    endSize: 4,
  }),
  effect('AdvancedSymbolWin', presets.stars, {
    count: 14,
    duration: 0.25,
    life: [0.6, 0.15],
    speed: [190, 70],
    gravity: [0, -260],
    area: [20, 12],
    size: [24, 9],
    endSize: 8,
  }),
  effect('Win_Fire', presets.fire, {
    count: 170,
    life: [0.55, 0.15],
    speed: [60, 25],
    area: [FIELD_REACH, 3],
    size: [58, 16],
    endSize: 14,
    colour: '#ff7a1ed0',
    endColour: '#ff180020',
  }),
  effect('ShakeDirt', presets.debris, {
    count: 44,
    duration: 2.6,
    life: [1, 0.25],
    angle: [270, 14],
    speed: [60, 50],
    gravity: [0, -820],
    area: [FIELD_REACH, 4],
    size: [15, 9],
    colour: '#d9b98a',
    endColour: '#a07a4c80',
  }),
];

const jokers = [
  effect('FreeSpinsTransform', presets.burst, {
    count: 30,
    speed: [170, 70],
    gravity: [0, 0],
    size: [40, 16],
    colour: '#f0c8ff',
    endColour: '#8f3ee800',
  }),
  effect('Jackpot_Symbol_Mark_1,2sec', presets.trail, {
    count: 22,
    duration: 1.2,
    life: [0.6, 0.15],
    speed: [30, 20],
    radial: -60,
    tangential: 220,
    area: [60, 40],
    size: [44, 16],
  }),
  effect('Jackpot_Win_Center', presets.glow, { count: 4, duration: 0.4, life: 0.6, size: 90, endSize: 190 }),
];

const headlines = [
  effect('ComboMark', presets.burst, {
    count: 36,
    duration: 0.3,
    life: [0.55, 0.2],
    speed: [280, 140],
    area: [60, 10],
    size: [40, 16],
    colour: '#f3dcff',
    endColour: '#c060ff00',
  }),
  effect('Awesome1', {
    texture: 'ring',
    count: 2,
    duration: 0.2,
    rate: 14,
    life: 0.5,
    size: 80,
    endSize: 520,
    colour: '#ffe9a0c0',
  }),
  effect('Awesome2', presets.stars, { count: 30, area: [150, 20], size: [34, 14] }),
  effect('Awesome3', presets.burst, {
    count: 50,
    area: [170, 20],
    size: [44, 18],
    colour: '#c8f4ff',
    endColour: '#3c8cff00',
  }),
  effect('Awesome_Burst_2', presets.stars, { count: 26, area: [120, 20], size: [34, 14] }),
  effect('Awesome_Burst_3', presets.burst, { count: 50, area: [140, 20], size: [44, 18] }),
];

const cannon = {
  ...presets.confetti,
  count: 90,
  duration: 0.8,
  life: [2.8, 0.6],
  speed: [300, 190],
  gravity: [0, -190],
  area: [6, 6],
  size: [19, 6],
};
const celebration = [
  effect('KonfettiLeft', cannon, { angle: [-14, 30] }),
  effect('KonfettiRight', cannon, { angle: [194, 30] }),
  effect('StarBurst_Center', presets.stars, { count: 44, speed: [400, 200], gravity: [0, -380], size: [38, 16] }),
];

export default [spin, lines, jokers, headlines, celebration];

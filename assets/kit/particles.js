// Particle files. Settings are short names for the file's keys; a value with spread is [value, variance].
// Angles are degrees anticlockwise from the right, and y is up, as in the game.
import { textFile } from './jobs.js';
import { channels } from './palette.js';
import { propertyList, real } from './plist.js';

const SPREAD_KEYS = {
  life: ['particleLifespan', 'particleLifespanVariance'],
  angle: ['angle', 'angleVariance'],
  speed: ['speed', 'speedVariance'],
  radial: ['radialAcceleration', 'radialAccelVariance'],
  tangential: ['tangentialAcceleration', 'tangentialAccelVariance'],
  size: ['startParticleSize', 'startParticleSizeVariance'],
  endSize: ['finishParticleSize', 'finishParticleSizeVariance'],
  rotation: ['rotationStart', 'rotationStartVariance'],
  endRotation: ['rotationEnd', 'rotationEndVariance'],
  gravity: ['gravityx', 'gravityy'],
  area: ['sourcePositionVariancex', 'sourcePositionVariancey'],
};
const COLOUR_KEYS = {
  colour: 'startColor',
  colourVariance: 'startColorVariance',
  endColour: 'finishColor',
  endColourVariance: 'finishColorVariance',
};
const DEFAULTS = {
  count: 40,
  duration: -1,
  additive: true,
  texture: 'glow',
  life: 1,
  angle: [90, 180],
  size: 32,
  endSize: -1,
  colour: '#fff',
};
const KNOWN = new Set([...Object.keys({ ...SPREAD_KEYS, ...COLOUR_KEYS, ...DEFAULTS }), 'rate']);

export const PARTICLE_TEXTURE_FOLDER = 'Particles/textures';

/**
 * `texture` is one of the shared ones (art/common/particleTextures.js) or the name of any PNG. Particles fade out
 * unless given an `endColour`.
 */
export function particles(name, ...layers) {
  const settings = Object.assign({}, DEFAULTS, ...layers);
  const unknown = Object.keys(settings).find((key) => !KNOWN.has(key));
  if (unknown) throw new Error(`${name}: there is no particle setting "${unknown}"`);
  const { count, duration, additive, texture, rate } = settings;
  const keys = { maxParticles: count, duration: real(duration), additive };
  keys.textureFileName = texture.endsWith('.png') ? texture : `${PARTICLE_TEXTURE_FOLDER}/${texture}.png`;
  // A burst shorter than a particle's life would otherwise end before it had sent them all.
  const isBurst = duration > 0 && duration < [settings.life].flat()[0];
  if (rate || isBurst) keys.emissionRate = real(rate ?? count / duration);
  for (const [setting, pair] of Object.entries(SPREAD_KEYS))
    pair.forEach((key, i) => (keys[key] = real([settings[setting]].flat()[i] ?? 0)));
  for (const [setting, stem] of Object.entries(COLOUR_KEYS)) {
    const unset = setting === 'endColour' ? [...channels(settings.colour).slice(0, 3), 0] : [0, 0, 0, 0];
    const values = settings[setting] ? channels(settings[setting]) : unset;
    ['Red', 'Green', 'Blue', 'Alpha'].forEach((channel, i) => (keys[stem + channel] = real(+values[i].toFixed(3))));
  }
  return textFile(name, propertyList(keys));
}

const tumbling = { rotation: [0, 180], endRotation: [0, 540] };

/**
 * Starting points, sized for a 1440x810 window: particles('Particles/win.plist', presets.burst, { colour: '#8ff' }).
 */
export const presets = {
  sparkle: {
    texture: 'sparkle',
    count: 24,
    life: [0.9, 0.3],
    speed: [14, 12],
    area: [90, 60],
    size: [44, 22],
    endSize: 4,
    endRotation: [0, 90],
    colour: '#fff2b8',
  },
  burst: {
    texture: 'sparkle',
    count: 60,
    duration: 0.12,
    life: [0.8, 0.3],
    speed: [320, 180],
    gravity: [0, -220],
    size: [54, 24],
    endSize: 8,
    ...tumbling,
    colour: '#ffe9a0',
    endColour: '#ff901000',
  },
  stars: {
    texture: 'star',
    additive: false,
    count: 36,
    duration: 0.15,
    life: [1.1, 0.3],
    speed: [380, 180],
    gravity: [0, -520],
    size: [42, 18],
    endSize: 14,
    ...tumbling,
  },
  trail: {
    texture: 'sparkle',
    count: 50,
    life: [0.55, 0.2],
    speed: [30, 25],
    area: [8, 8],
    size: [40, 16],
    endSize: 4,
    ...tumbling,
    colour: '#ffeaa6',
    endColour: '#ff8a2000',
  },
  glow: { count: 8, life: [1.2, 0.3], speed: [8, 8], size: [120, 30], endSize: 200, colour: '#ffd45c80' },
  smoke: {
    texture: 'smoke',
    additive: false,
    count: 18,
    life: [2.2, 0.6],
    angle: [90, 16],
    speed: [60, 20],
    area: [16, 6],
    size: [60, 20],
    endSize: [180, 40],
    rotation: [0, 180],
    endRotation: [0, 200],
    colour: '#8d8794a0',
  },
  dust: {
    texture: 'smoke',
    additive: false,
    count: 20,
    duration: 0.15,
    life: [0.8, 0.25],
    angle: [90, 90],
    speed: [110, 60],
    area: [50, 6],
    size: [50, 20],
    endSize: [130, 30],
    rotation: [0, 180],
    endRotation: [0, 200],
    colour: '#e6cfa0b0',
  },
  confetti: {
    texture: 'confetti',
    additive: false,
    count: 110,
    life: [4, 1],
    angle: [270, 25],
    speed: [150, 70],
    gravity: [0, -50],
    area: [720, 10],
    size: [24, 8],
    rotation: [0, 180],
    endRotation: [0, 900],
    colour: '#c0b0a0',
    colourVariance: '#a0a0a000',
    endColour: '#c0b0a0',
    endColourVariance: '#a0a0a000',
  },
  fire: {
    texture: 'flame',
    count: 36,
    life: [0.7, 0.2],
    angle: [90, 10],
    speed: [90, 30],
    gravity: [0, 80],
    area: [12, 4],
    size: [64, 16],
    endSize: 14,
    rotation: [0, 18],
    colour: '#ffa838d0',
    endColour: '#e0200000',
  },
  embers: {
    count: 40,
    life: [2.6, 1],
    angle: [90, 25],
    speed: [90, 50],
    tangential: [0, 30],
    area: [200, 10],
    size: [16, 8],
    endSize: 4,
    colour: '#ffb347',
    endColour: '#ff300000',
  },
  fireflies: {
    count: 24,
    life: [3, 1],
    speed: [22, 16],
    tangential: [0, 18],
    area: [600, 300],
    size: [10, 6],
    endSize: [34, 10],
    colour: '#dcff7a',
  },
  bubbles: {
    texture: 'bubble',
    additive: false,
    count: 22,
    life: [3, 1],
    angle: [90, 14],
    speed: [90, 40],
    gravity: [0, 24],
    area: [60, 10],
    size: [22, 12],
    endSize: [38, 14],
  },
  splash: {
    texture: 'drop',
    additive: false,
    count: 44,
    duration: 0.15,
    life: [0.8, 0.2],
    angle: [90, 42],
    speed: [400, 160],
    gravity: [0, -1000],
    area: [30, 4],
    size: [24, 12],
    endSize: 8,
    colour: '#d4f6ff',
  },
  leaves: {
    texture: 'leaf',
    additive: false,
    count: 14,
    life: [3, 1],
    angle: [270, 40],
    speed: [70, 30],
    gravity: [14, -30],
    area: [200, 20],
    size: [38, 12],
    ...tumbling,
    colour: '#8fdc46',
    colourVariance: '#30201000',
  },
  debris: {
    texture: 'chip',
    additive: false,
    count: 22,
    duration: 0.1,
    life: [0.9, 0.2],
    angle: [90, 70],
    speed: [340, 150],
    gravity: [0, -1100],
    area: [30, 20],
    size: [26, 14],
    ...tumbling,
    colour: '#b9ad98',
  },
};

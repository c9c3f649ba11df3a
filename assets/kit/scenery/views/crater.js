import { halo, tint } from '../../effects.js';
import { alpha } from '../../palette.js';
import { across, mirrored, rect } from '../../svg.js';
import { tiki } from '../buildings.js';
import { cliff, ground, lavaFlow, rock, volcano } from '../land.js';
import { greens, hazy, palm } from '../plants.js';
import { mist, motes, sky } from '../sky.js';
import { sea, waterfall } from '../water.js';
import { clouds, H, peaks, W } from './shared.js';

export function crater(enchanted) {
  const lava = enchanted ? '#c03cff' : '#ff5a14';
  const basalt = { shine: '#e08a68', light: '#7c4648', base: '#4a2a36', dark: '#2c1624', deep: '#12060f' };
  const ash = enchanted ? { light: '#b060e0', shade: '#2c1256' } : { light: '#f08048', shade: '#5a1c30' };
  const charred = hazy(greens.shaded, '#240a14', 0.75);
  return [
    sky({ w: W, h: 860, colours: enchanted ? ['#0a0430', '#48148c', '#f060c0'] : ['#2a0820', '#a01c28', '#ff9a30'] }),
    clouds(
      [
        [300, 260, 700],
        [1640, 220, 760],
        [1380, 460, 420],
        [520, 500, 380],
      ],
      { ...ash, opacity: 0.75 },
    ),
    peaks(
      860,
      [
        [160, 900, 380],
        [1780, 900, 430],
      ],
      { colour: enchanted ? '#3c1a66' : '#6a2030', haze: enchanted ? '#a040b0' : '#d8502a' },
    ),
    volcano({ x: 960, y: 880, w: 1500, h: 540, lava, fury: enchanted ? 1 : 0.6 }),
    sea({
      y: 850,
      w: W,
      h: 140,
      colours: enchanted ? ['#ffc0ff', lava, '#5a14a0'] : ['#ffe060', lava, '#b01c08'],
      light: '#fff2a0',
    }),
    mist({ y: 830, w: W, h: 40, thickness: 90, colour: lava }),
    ground({ y: 960, w: W, h: 240, colours: ['#74383a', '#3a1c28', '#1a0a14'] }),
    mirrored(
      W / 2,
      lavaFlow({
        points: [
          [520, 1260],
          [500, 1150],
          [400, 1090],
          [420, 1030],
          [360, 970],
        ],
        width: 16,
        colour: lava,
      }),
      palm({ x: 250, y: 900, h: 520, lean: 110, colour: charred, bark: '#3a1c20', coconuts: false }),
      cliff({ x: -150, y: 250, w: 380, h: 850, boulder: 220, colour: basalt, seed: 6 }),
      rect(0, 240, 250, 880, across([alpha(basalt.deep, 0.5), alpha(basalt.deep, 0)])),
      halo({ x: 72, y: 720, r: 170, ry: 520, colour: lava, opacity: 0.7 }),
      tint(enchanted ? 'purple' : 'red', waterfall({ x: 72, y: 440, w: 62, h: 600 })),
      halo({ x: 72, y: 520, r: 40, ry: 420, colour: enchanted ? '#ffb0f0' : '#ffd21f' }),
      tiki({ x: 72, y: 470, h: 210, colour: hazy(basalt, basalt.shine, 0.25), paint: enchanted ? 'purple' : 'orange' }),
      [
        [90, 1210, 380],
        [330, 1220, 220],
      ].map(([x, y, w]) => rock({ x, y, w, colour: basalt, seed: x })),
    ),
    motes({ w: W, h: H, count: 140, size: 12, colour: enchanted ? '#f0a0ff' : '#ffa030' }),
  ];
}

// The gamble of location 2: two stone doors that slide up into the temple's wall.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { folderOf, frogFrames, H, hint, unstretched, W } from './kit/stage.js';

const folder = folderOf(2);
const DOOR = { w: 250, h: 340, top: 364, centres: [410, 750] };
const FLOOR = DOOR.top + DOOR.h;
const JAMB = 34;

function doorway(x) {
  const left = x - DOOR.w / 2;
  const carved = s.hazy(s.sandstone, s.sandstone.shine, 0.25);
  return [
    k.rect(left - JAMB - 3, DOOR.top - 50, DOOR.w + 2 * JAMB + 6, DOOR.h + 50, s.sandstone.deep),
    k.rect(
      left,
      DOOR.top,
      DOOR.w,
      DOOR.h,
      k.linear([
        [0, '#0c0402'],
        [0.8, '#2e1408'],
        [0.81, '#4a2810'],
        [1, '#6f4524'],
      ]),
    ),
    k.halo({ x, y: FLOOR - 150, r: 125, ry: 150, colour: '#ff9a3c', opacity: 0.35 }),
    [left, left + DOOR.w + JAMB].map((edge) =>
      k.place({ x: edge, y: DOOR.top, rotate: 90 }, s.fret({ w: DOOR.h, h: JAMB, colour: carved })),
    ),
    s.fret({ x: left - JAMB, y: DOOR.top - 47, w: DOOR.w + 2 * JAMB, h: 45, colour: carved }),
  ];
}

const hall = () => [
  k.place(
    { scale: 0.7 },
    k.surface({ w: W / 0.7, h: FLOOR / 0.7, material: 'stone', colour: s.hazy(s.sandstone, '#4a2410', 0.25), seed: 8 }),
  ),
  k.rect(0, FLOOR, W, H - FLOOR, k.linear(['#3a200e', '#a8743c'])),
  k.times(15, (i) => k.line(580 + (i - 7) * 90, FLOOR, 580 + (i - 7) * 120, H, '#2e190d80', 3)),
  DOOR.centres.map(doorway),
  [
    [30, 330],
    [170, 260],
    [970, 280],
    [1100, 340],
  ].map(([x, length]) => s.hangingVine({ x, length, leaf: 30, colour: s.greens.lush, seed: x })),
  k.vignette({ w: W, h: H, colour: '#140602', opacity: 0.75 }),
  [130, 1020].map((x) =>
    unstretched(x, 440, s.torch({ size: 90 }), k.coinPile({ y: 310, w: 240, coinSize: 44, gems: 3, seed: x })),
  ),
];

const door = (name, colour, emblem) =>
  k.picture(name, DOOR.w, DOOR.h, (w, h) => [
    k.rect(0, 0, w, h, '#2e190d'),
    k.panel({ w, h, material: 'stone', colour, border: 12, radius: 12, ornaments: false }),
    [28, h - 62].map((y) => s.fret({ x: 22, y, w: w - 44, h: 34, colour: 'gold' })),
    unstretched(
      w / 2,
      h / 2,
      k.medallion({ size: 186, colour, studs: 12 }),
      k.emoji(emblem, { size: 240, scale: 0.5, tint: 'gold', outline: true, shadow: true }),
    ),
  ]);

export default [
  folder.picture('lucky2_back.jpg', W, H, hall),
  // The upper part of the same wall again, in front of a raised door.
  folder.picture('door_mask.jpg', W, DOOR.top, hall),
  folder.sheet('Lucky2', [
    door('lucky2_door1', 'teal', 'crescent-moon'),
    door('lucky2_door2', 'red', 'sun-with-face'),
    frogFrames('lucky2_frog_%d', { shift: [0, -20] }),
    hint('lucky2_cta', 'PICK A DOOR!'),
  ]),
  folder.particles('lucky2_move_dirt', k.presets.debris, {
    duration: -1,
    count: 16,
    speed: [30, 20],
    area: [4, 40],
    size: [12, 6],
  }),
  folder.particles('lucky2_stop_dirt', k.presets.dust, { area: [120, 4] }),
];

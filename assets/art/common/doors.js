// The two halves of the temple door that closes over a change of scene, and the rounded corners of the screen.
import * as k from '../../kit/index.js';
import { fret, hangingVine, pillar, sandstone } from '../../kit/scenery/index.js';

// Both halves are cut from one picture of the closed door. They overlap between these heights, where their teeth mesh.
const DOOR = { w: 960, h: 640, lowerTop: 308, upperBottom: 340 };
const SEAL_RADIUS = 168;
const CORNER = 18;

const TEETH = [
  [0, 314],
  [110, 314],
  [124, 334],
  [220, 334],
  [234, 314],
  [DOOR.w / 2 - SEAL_RADIUS, 314],
];
const SEAM = [...TEETH, ...TEETH.map(([x, y]) => [DOOR.w - x, y]).reverse()];

function seal() {
  const ray = k.path('M-17-150L0-204L17-150Z', {
    fill: k.across(['#fffbd6', '#f9b21d', '#c26f0a']),
    ...k.stroke('#4f2304', 2.5),
  });
  return [
    k.halo({ r: 330, colour: '#ffc35c', opacity: 0.55 }),
    k.times(20, (i) => k.place({ rotate: i * 18, scale: i % 2 ? 0.92 : 1.04 }, ray)),
    k.medallion({ size: SEAL_RADIUS * 1.9, colour: 'teal', studs: 20 }),
    k.times(12, (i) =>
      k.place({ rotate: i * 30 + 15 }, k.gem({ y: -106, size: 30, cut: 'rhombus', colour: i % 2 ? 'red' : 'yellow' })),
    ),
    k.coin({ size: 172 }),
  ];
}

function closedDoor() {
  const { w, h } = DOOR;
  return [
    k.place({ scale: 0.6 }, k.surface({ w: w / 0.6, h: h / 0.6, material: 'stone', colour: sandstone, seed: 3 })),
    [44, h - 92].map((y) => [
      fret({ y, w, h: 48 }),
      [y, y + 48].map((edge) => k.moulding(`M-9 ${edge}L${w + 9} ${edge + 0.1}`, { width: 8 })),
    ]),
    k.mirrored(
      w / 2,
      pillar({ x: 40, y: h, w: 84, h }),
      hangingVine({ x: 108, length: 230, leaf: 26 }),
      hangingVine({ x: 170, length: 140, leaf: 24, seed: 4 }),
    ),
    k.vignette({ w, h, colour: '#1a0a04', opacity: 0.7 }),
    k.moulding(`M${SEAM.join('L')}`, { width: 12 }),
    k.at(w / 2, 314, seal()),
  ];
}

/** The part of the door between the seam and the picture's upper or lower edge. */
const half = (edge) => k.clip(k.polygon([...SEAM, [DOOR.w, edge], [0, edge]], '#000'), closedDoor());

const corner = (name, rotate) =>
  k.picture(`corner_${name}`, CORNER, CORNER, () =>
    k.place({ x: CORNER / 2, y: CORNER / 2, rotate, scale: CORNER / 2 }, k.path('M-1-1H1A2 2 0 0 0-1 1Z', '#000')),
  );

export default [
  k.picture('quellin_perexod_top.png', DOOR.w, DOOR.upperBottom, () => half(0), { scale: 1.75 }),
  k.picture(
    'quellin_perexod_bottom.png',
    DOOR.w,
    DOOR.h - DOOR.lowerTop,
    () => k.at(0, -DOOR.lowerTop, k.path(`M${SEAM.join('L')}`, k.stroke('#4f2304', 3)), half(DOOR.h)),
    { scale: 1.75 },
  ),
  k.sheet(
    'corners',
    ['TL', 'TR', 'BR', 'BL'].map((name, i) => corner(name, i * 90)),
  ),
];

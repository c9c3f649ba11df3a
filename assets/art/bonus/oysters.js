// Location 5: seahorses that are fed to three oysters.
import * as k from '../../kit/index.js';
import { callToAction, centredSequence, eye, folderOf, H, inked, scenery, W } from './shared.js';

const folder = folderOf(5);
const SEAHORSES = ['pink', 'yellow', 'orange'];
const SHELLS = ['purple', 'pink', 'teal'];

/**
 * How far an oyster gapes in each frame: it opens (1-4), snaps shut and chews (5-19), and shows what it holds (20-24).
 */
const GAPES = [
  0, 0.25, 0.7, 1, 1, 1, 0.7, 0.25, 0, 0.12, 0.25, 0.12, 0, 0.12, 0.25, 0.12, 0, 0, 0, 0.25, 0.7, 0.85, 1, 1,
];

/** It faces left. Its fin flutters and its tail curls once as `t` goes from 0 to 1. */
function seahorse(colour, t) {
  const { shine, light, base, dark, deep } = k.ramp(colour);
  const spine = [];
  for (let i = 0, [x, y, heading] = [8, -40, 168]; i < 46; i++) {
    const r = k.keyframes(i, [
      [0, 10],
      [4, 11],
      [13, 20],
      [24, 9],
      [45, 2.6],
    ]);
    spine.push({ x, y, r, heading });
    heading += k.keyframes(i, [
      [0, 9],
      [6, 4],
      [11, -7],
      [20, -4],
      [26, 9],
      [34, 19 + k.wave(t) * 4],
      [45, 34],
    ]);
    const [dx, dy] = k.polar(
      heading,
      k.keyframes(i, [
        [26, 3.4],
        [45, 2.2],
      ]),
    );
    [x, y] = [x + dx, y + dy];
  }
  const tube = (grow, paint, dx = 0) => spine.map(({ x, y, r }) => k.circle(x + dx * r, y, grow(r), paint));
  const onSide = ({ x, y, r, heading }, turn, part) =>
    k.polar(heading + turn, r * part).map((value, axis) => value + [x, y][axis]);
  const fin = k.path('M0-9L22-19Q31 0 22 19L0 9ZM2-4L24-9M2 4L24 9M2 0H26', inked(k.alpha(shine, 0.85), 1.6, dark));
  return k.place(
    { x: 4, y: 2, rotate: k.wave(t) * 3 },
    k.place({ x: 10, y: 2, scaleX: 0.8 + 0.25 * k.wave(t, 3), rotate: k.wave(t, 3, 0.2) * 9 }, fin),
    [1, 4, 7, 20, 23, 26].map((i) => k.circle(...onSide(spine[i], -90, 1.1), 3.8, inked(light, 1.8, deep))),
    [
      tube((r) => r + 2.2, deep),
      tube((r) => r, k.mix(base, dark, 0.3)),
      tube((r) => r * 0.8, base, -0.14),
      tube((r) => r * 0.5, k.mix(light, shine, 0.6), -0.42),
    ],
    [6, 9, 12, 15, 18, 21, 24].map((i) =>
      k.line(...onSide(spine[i], 90, 0.92), ...onSide(spine[i], 90, 0.05), k.alpha(dark, 0.6), 1.5),
    ),
    k.place(
      { x: 2, y: -48, rotate: k.wave(t, 1, 0.25) * 5 },
      [-14, 20, 54].map((rotate) => k.place({ rotate }, k.path('M-6-12L0-27L6-12Z', inked(shine, 2, deep)))),
      k.path(
        'M-12-11C-2-24 20-16 18 2C16 18-2 18-12 11Q-24 10-35 16Q-42 9-37 1Q-20 0-12-11Z',
        inked(k.linear([light, base]), 2.2, deep),
      ),
      k.ellipse(6, 8, 5, 3.5, '#ff3c6a60'),
      eye({ x: -1, y: -3, r: 7.5, look: [-0.25, 0] }),
    ),
  );
}

/** A scallop's fan that stands on the origin, with its ribs. */
function fan(fill, rib, contour) {
  const tips = k.times(10, (_, along) => k.polar(k.lerp(-84, 84, along), 1)).map(([x, y]) => [x * 126, y * 150]);
  const edge = tips
    .slice(1)
    .map((tip) => `A27 27 0 0 1 ${tip}`)
    .join('');
  return [
    k.path(`M-40 6L${tips[0]}${edge}L40 6Z`, inked(fill, 4, contour)),
    k.path(
      tips
        .slice(1, -1)
        .map(([x, y]) => `M${x * 0.2} ${y * 0.1}L${x} ${y}`)
        .join(''),
      k.stroke(rib, 3.5),
    ),
  ];
}

function oyster(colour, gape) {
  const { shine, light, base, dark, deep } = k.ramp(colour);
  const lip = (y, sag) =>
    k
      .times(
        8,
        (i) =>
          `Q${-128 + (i + 0.5) * 32} ${y + sag * k.pulse((i + 0.5) / 8) + 16} ` +
          `${-128 + (i + 1) * 32} ${y + sag * k.pulse((i + 1) / 8)}`,
      )
      .join('');
  const ribs = (from, to) =>
    k.path(
      k
        .times(
          7,
          (i) => `M${(i - 3) * 11} ${from}Q${(i - 3) * 30} ${from} ${(i - 3) * 32} ${to + 22 * k.pulse((i + 1) / 8)}`,
        )
        .join(''),
      k.stroke(k.alpha(deep, 0.4), 3.5),
    );
  const eyes = (y) =>
    [-1, 1].map((side) => eye({ x: side * 24, y, r: 21, look: [-side * 0.1, gape > 0 && gape < 0.5 ? 0.3 : -0.35] }));
  const standing = gape > 0.5;
  return [
    k.halo({ y: 108, r: 150, ry: 30, colour: '#03244a', opacity: 0.8 }),
    standing && [
      eyes(46 - 162 * gape),
      k.place(
        { y: 48, scaleY: gape * 0.96 },
        fan(base, dark, deep),
        k.place({ scale: 0.9 }, fan(k.radial(['#fff', shine, light], { y: 0.9, r: 0.9 }), k.alpha(base, 0.35), shine)),
      ),
    ],
    k.ellipse(0, 52, 124, 30, inked(k.linear(['#4d0733', '#b3166e']), 4, deep)),
    k.ellipse(0, 60, 76, 27, inked(k.radial(['#ffd0dc', '#ff6f9c'], { y: 0.3 }), 2.5, '#8c1040')),
    k.path(`M-128 52${lip(52, 22)}Q112 122 0 124Q-112 122-128 52Z`, inked(k.linear([light, base, dark]), 4, deep)),
    ribs(122, 54),
    !standing &&
      k.place(
        { y: 48 - gape * 120, scaleY: 1 - gape * 0.7 },
        eyes(-88),
        k.path(
          `M-128 0${lip(0, 22)}Q118-76 0-78Q-118-76-128 0Z`,
          inked(k.radial([shine, light, base, dark], { x: 0.4, y: 0.15, r: 0.9 }), 4, deep),
        ),
        ribs(-74, 0),
        k.path('M-96-30Q-78-58-42-64', k.stroke('#ffffff90', 7)),
      ),
  ];
}

export default [
  folder.background('bgame7_bg.jpg', () => [
    scenery(4),
    k.rect(0, 0, W, H, k.linear(['#03244a20', '#03244a60', '#03244a20'])),
  ]),
  folder.sheet('bgame7', [
    callToAction('bgame7_cta', 'DRAG A SEAHORSE INTO AN OYSTER!', 660, 56),
    SEAHORSES.map((colour, i) =>
      centredSequence(`seahorze${i + 1}_%d`, 10, 116, 184, (t) => k.place({ scale: 1.15 }, seahorse(colour, t)), {
        loop: true,
      }),
    ),
    SHELLS.map((colour, i) =>
      centredSequence(`bgame_oyster_${i + 1}_%d`, GAPES.length, 300, 290, (_, frame) => oyster(colour, GAPES[frame]), {
        scale: 1.15,
      }),
    ),
  ]),
  folder.particles('Water_BackgroundWaves', {
    texture: 'streak',
    count: 9,
    life: [4, 1],
    angle: [0, 8],
    speed: [0, 24],
    area: [600, 300],
    size: 60,
    endSize: [260, 60],
    rotation: 90,
    endRotation: 90,
    colour: '#b4fff430',
  }),
  folder.particles('Water_FallingPieces', {
    count: 50,
    life: [6, 2],
    angle: [270, 30],
    speed: [20, 10],
    area: [680, 380],
    size: 3,
    endSize: [18, 6],
    colour: '#e0ffffd0',
  }),
  folder.particles('Water_BubblesOyster', k.presets.bubbles, {
    count: 6,
    area: [90, 10],
    size: [14, 8],
    endSize: [26, 10],
  }),
  folder.particles('Water_BubblesEmpty', k.presets.bubbles, {
    count: 40,
    duration: 0.5,
    life: [1.5, 0.4],
    angle: [90, 40],
    speed: [260, 120],
    size: [36, 20],
    endSize: [64, 24],
  }),
];

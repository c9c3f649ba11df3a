// The gamble of location 8: two crosses in the sand of the cove, each with its shovel.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import {
  centred,
  centredSequence,
  folderOf,
  frogFrames,
  groundShadow,
  H,
  inked,
  paintedHint,
  questionFrame,
  unstretched,
  W,
} from './kit/stage.js';

const folder = folderOf(8);
const FRAME = { w: 500, h: 500 };
const SPOT = { w: 200, h: 110 };
const SAND = { light: '#f0d0c0', base: '#c89c98', dark: '#7c5468' };
const STROKES = 2;

function beach() {
  const dusk = { colour: '#d8b8d8', shadows: '#080418' };
  return [
    [s.sky({ w: W, h: 420, colours: ['#100c40', '#3c3094', '#f08c78'] }), s.starField({ w: W, h: 320, count: 90 })],
    unstretched(900, 290, s.moon({ x: 0, y: 0, r: 52, colour: '#ffe6c0' })),
    [
      [620, 350, 300],
      [1010, 350, 260],
    ].map(([x, y, w]) => s.cloud({ x, y, w, seed: x, light: '#c8a0d8', shade: '#3c2c80', opacity: 0.7 })),
    s.mountain({ x: 90, y: 421, w: 560, h: 150, colour: '#2c2060', haze: '#74488c' }),
    k.place(
      { scale: 0.6 },
      s.sea({
        y: 700,
        w: W / 0.6,
        h: 240,
        colours: ['#6a4c9c', '#1c2c78', '#1c6c9c'],
        light: '#ffe6c0',
        glitter: 1500,
      }),
    ),
    unstretched(
      370,
      456,
      k.halo({ y: 4, r: 150, ry: 16, colour: '#08061e', opacity: 0.8 }),
      s.ship({ w: 250, colour: s.hazy('wood', '#2c2058', 0.35), sails: '#d8c0c0' }),
    ),
    s.litBy(
      dusk,
      k.place({ scale: 0.6 }, s.beach({ y: 880, w: W / 0.6, h: 400, seed: 7 })),
      [
        [40, 90],
        [1110, -50],
      ].map(([x, lean]) => unstretched(x, 650, s.palm({ h: 400, lean, crown: 190, colour: s.greens.lush, seed: x }))),
    ),
    unstretched(
      270,
      560,
      k.halo({ y: 90, r: 260, ry: 110, colour: '#ffb347', opacity: 0.5 }),
      s.torch({ size: 62, pole: 110 }),
    ),
    unstretched(
      140,
      730,
      groundShadow(0, 0, 170),
      s.barrel({ x: -70, y: -20, h: 140 }),
      k.chest({ x: 50, y: -62, size: 150, open: 1 }),
      k.coinPile({ y: 26, w: 270, h: 56, coinSize: 38, gems: 3 }),
    ),
    unstretched(
      1060,
      720,
      s.rock({ x: 20, y: 30, w: 200, colour: s.hazy('stone', '#2c2058', 0.55) }),
      s.skull({ x: -70, size: 76 }),
    ),
    k.vignette({ w: W, h: H, colour: '#0a0418', opacity: 0.4 }),
    paintedHint('PICK A PLACE TO DIG!'),
  ];
}

const mound = (x, y, r) =>
  k.path(
    `M${x - r} ${y}Q${x} ${y - r * 0.9} ${x + r} ${y}Q${x} ${y + r * 0.25} ${x - r} ${y}Z`,
    k.linear([SAND.light, SAND.base]),
  );

function spot() {
  const cross = 'M-54-54L54 54M54-54L-54 54';
  return k.place(
    { y: 10, scaleY: 0.46 },
    k.halo({ r: 100, colour: SAND.dark }),
    k.at(0, 10, k.path(cross, k.stroke('#450512', 36))),
    k.path(cross, k.stroke('#450512', 36)),
    k.path(cross, k.stroke('#e8262d', 26)),
  );
}

/** It stands on the tip of its blade. */
const shovel = (grip) => [
  k.rect(-8, -250, 16, 170, inked(k.across(['#e0a566', '#844a23'])), 5),
  k.path('M-8-244L-26-280V-296H26V-280L8-244ZM-14-282L0-258L14-282Z', { ...inked(k.metal(grip)), fillRule: 'evenodd' }),
  k.path('M-42-92H42V-44Q38-14 0 0Q-38-14-42-44Z', inked(k.metal('silver'))),
  k.path('M-10-112H10V-70L0-48L-10-70Z', inked(k.metal('grey'), 2)),
];

/**
 * `target` is where the cross lies in the shovel's frame. The shovel leaves its place, then plunges and throws sand,
 * twice.
 */
const digging =
  ([spotX, spotY], grip) =>
  (t) => {
    const [arrived, dug] = [k.easeInOut(k.phase(t, 0, 0.2)), k.phase(t, 0.2, 1)];
    const stroke = dug === 1 ? 1 : (dug * STROKES) % 1;
    const lift = k.keyframes(stroke, [
      [0, 50],
      [0.3, -26],
      [0.5, -20],
      [0.8, 70],
      [1, 50],
    ]);
    const lean = k.keyframes(stroke, [
      [0, 4],
      [0.3, 6],
      [0.55, 30],
      [0.8, 22],
      [1, 4],
    ]);
    const [restX, restY] = [spotX + 120, spotY - 6];
    const next = k.random(3);
    const thrown = k.phase(stroke, 0.5, 1);
    const clod = () =>
      k.circle(
        spotX - thrown * next(20, 105),
        spotY - k.pulse(thrown * 0.9) * next(50, 150),
        next(4, 11),
        next.pick([SAND.light, SAND.base]),
      );
    return [
      dug > 0.12 && [
        mound(spotX - 62, spotY - 8, 26 + dug * 30),
        k.ellipse(spotX, spotY + 8, 30 + dug * 44, 12 + dug * 16, {
          fill: k.linear([SAND.dark, '#1c0c1c']),
          ...k.stroke(SAND.light, 5),
        }),
      ],
      k.clip(
        k.rect(-FRAME.w / 2, -FRAME.h / 2, FRAME.w, FRAME.h / 2 + spotY + 14, '#000'),
        k.place(
          {
            x: k.lerp(restX, spotX, arrived),
            y: k.lerp(restY + 16, spotY - lift, arrived),
            rotate: k.lerp(8, lean, arrived),
          },
          shovel(grip),
        ),
      ),
      k.fade(1 - arrived, mound(restX, restY + 14, 54)),
      thrown > 0 && thrown < 1 && k.times(14, clod),
    ];
  };

export default [
  folder.picture('lucky6_back.jpg', W, H, beach),
  folder.sheet('Lucky6', [
    ['left', 'right'].map((side) => centred(`lucky6_dig_${side}`, SPOT.w, SPOT.h, spot)),
    questionFrame('lucky6_question'),
    frogFrames('lucky6_frog_%d', { shift: [-50, -10] }),
  ]),
  folder.sheet(
    'Lucky6_lopataL',
    centredSequence('lucky6_lopataleft_%d', 19, FRAME.w, FRAME.h, digging([-128, 188], 'gold')),
  ),
  folder.sheet(
    'Lucky6_lopataR',
    centredSequence('lucky6_lopataright_%d', 19, FRAME.w, FRAME.h, digging([-74, 188], 'red')),
  ),
  folder.particles('lucky6_waves', k.presets.sparkle, {
    count: 12,
    area: [420, 60],
    speed: 0,
    size: [24, 10],
    colour: '#ffe6c0',
  }),
  folder.particles('lucky6_tap_circle', {
    texture: 'ring',
    count: 3,
    duration: 0.3,
    life: 0.5,
    size: 40,
    endSize: 260,
    colour: '#ffe168',
  }),
  folder.particles('lucky6_bottom_appear', k.presets.dust, { colour: '#f0d0c0b0' }),
];

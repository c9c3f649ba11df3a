// Figures that the illustration set lacks. Each fills about 100 by 100 around the origin.
import * as k from '../../../kit/index.js';
import * as s from '../../../kit/scenery/index.js';

const { circle, ellipse, linear, path, place, radial, stroke, times } = k;
export const plump = (colour) =>
  ((shades) => radial([shades.light, shades.base, shades.dark], { x: 0.36, y: 0.28, r: 0.85 }))(k.ramp(colour));
const eye = (x, y, r) => [
  circle(x, y, r, '#fff'),
  circle(x + r * 0.15, y, r * 0.62, '#1c1230'),
  circle(x - r * 0.1, y - r * 0.28, r * 0.22, '#fff'),
];

export const toucan = () => [
  path('M-30 14L-50 46L-34 48L-14 26Z', '#2c2a54'),
  path('M-18-44C4-46 8-24 6-4C4 26-8 40-26 38C-48 32-46-40-18-44Z', plump('#34325e')),
  path('M-14-39C2-41 6-24 5-6C4 10-6 16-14 10C-26 0-30-36-14-39Z', linear(['#fffbd6', '#ffd21f'])),
  path('M-34-8C-18-4-16 18-36 38C-46 24-44 2-34-8Z', linear(['#6a7cd8', '#2c2a64'])),
  path('M-1-24H42Q26-8 1-11Z', k.across(['#ffb43e', '#e8482d'])),
  path(
    'M-4-42C24-50 52-36 51-14Q40-25 0-22Z',
    k.across([
      [0, '#98e83c'],
      [0.25, '#ffd21f'],
      [0.6, '#fb7d12'],
      [0.82, '#e8262d'],
      [0.84, '#5a1030'],
    ]),
  ),
  path('M5-39Q22-42 34-35', stroke('#ffffffa0', 2.5)),
  circle(-12, -28, 8, '#38b8f5'),
  eye(-12, -28, 5.4),
  path('M-22 38v8h6M-12 35v11h6', stroke('#fb7d12', 4)),
];

const BEE_BODY = 'M-26 12C-26-16 34-22 42 12C34 46-26 40-26 12Z';
export const bee = () => [
  [
    [-14, 20],
    [34, 17],
  ].map(([rotate, w]) =>
    place(
      { x: 4, y: -6, rotate },
      ellipse(0, -24, w * 0.8, 24, { fill: linear(['#fff', '#bfeaff']), ...stroke('#5a9cc8', 1.8) }),
    ),
  ),
  path('M38 6L54 14L38 20Z', '#fff0d0'),
  path(BEE_BODY, plump('orange')),
  k.clip(path(BEE_BODY, '#000'), path('M2-16Q14 12 2 40M22-16Q34 12 22 40', stroke('#3a1c10', 9))),
  path('M-34-12Q-38-26-47-27M-23-13Q-22-28-30-33', stroke('#ffb43e', 3.5)),
  circle(-27, 8, 23, plump('#ffb020')),
  [eye(-37, 3, 7), eye(-21, 3, 7)],
  path('M-37 17Q-28 25-18 17', stroke('#5a1c08', 2.6)),
];

export const seahorse = () => [
  path('M-12-4L-34-12Q-40 4-32 18L-10 14Z', k.across(['#ff8fcb', '#c83c96'])),
  path('M-14-28L-24-36L-13-39L-15-49L-4-44L2-52L6-41Z', '#ff6fb8'),
  path('M-2 16C-12 30-10 46 4 46C16 46 18 32 8 32', stroke('#fb9a1c', 9)),
  path('M-8-22C22-20 28 16-1 29L-9 28C-10 14-24-2-8-22Z', plump('#ffb020')),
  path('M4-14C22-6 20 16 2 25Q10 6 4-14Z', '#fff0b0'),
  path('M7-5h7M8 3h9M7 11h7', stroke('#e08a18', 1.6)),
  path('M8-27L30-23', stroke('#ffb020', 10)),
  ellipse(32, -23, 3.6, 7, '#fb8a12'),
  circle(-1, -29, 16, plump('#ffb020')),
  eye(3, -31, 5.6),
];

export const starfish = () =>
  place(
    { y: 4, rotate: 12 },
    k.polygon(k.starPoints(5, 43, 19), { fill: '#f5b81c', ...stroke('#f5b81c', 14) }),
    k.polygon(k.starPoints(5, 40, 14), { fill: '#ffe060', ...stroke('#ffe060', 6) }),
    times(5, (arm) => times(3, (i) => circle(...k.polar(arm * 72, 12 + i * 11), 3.6 - i * 0.7, '#e07a18'))),
  );

export const fireflyJar = () => [
  path('M-22-34C-40-24-40-10-38 30Q-37 46-20 46H20Q37 46 38 30C40-10 40-24 22-34Z', {
    fill: radial(['#f4ffa0', '#58c878', '#146080'], { y: 0.55, r: 0.65 }),
    ...stroke('#d6f6ff', 3),
  }),
  [
    [-16, -8],
    [14, -12],
    [2, 8],
    [-18, 24],
    [20, 18],
  ].map(([x, y]) => k.sparkle({ x, y, size: 26, colour: '#ffff80' })),
  path('M-29-10Q-32 8-30 24', stroke('#ffffffb0', 4)),
  k.rect(-26, -48, 52, 16, k.metal('bronze'), 5),
];

export const shipWheel = () => [
  times(8, (i) =>
    place({ rotate: i * 45 }, k.line(0, 0, 0, -40, '#b0703a', 6), ellipse(0, -44, 5, 7, plump('#d08c48'))),
  ),
  circle(0, 0, 30, stroke('#6b3a18', 13)),
  circle(0, 0, 30, stroke(k.diagonal(['#e0a566', '#94562a']), 9)),
  times(8, (i) => circle(...k.polar(i * 45, 30), 2.2, '#ffe168')),
  circle(0, 0, 11, plump('gold')),
];

export const captain = () => [
  s.skull({ y: 14, size: 92 }),
  path('M-26-6L27 16', stroke('#1a1020', 3)),
  path('M-52-12Q-40-26-30-26C-22-54 22-54 30-26Q40-26 52-12Q24-4 0-16Q-24-4-52-12Z', {
    fill: plump('#3a3060'),
    ...stroke('#f9b21d', 3.5),
  }),
  k.gem({ y: -31, size: 18, cut: 'round' }),
];

export const goldenMask = () => s.tiki({ y: 54, h: 104, colour: 'gold', eyes: '#5cf0d2' });
export const shrine = () => s.pyramid({ y: 34, w: 116, doorway: '#fff0a0' });
export const galleon = () => s.ship({ x: -4, y: 42, w: 104 });
export const greatIdol = () => s.idol({ y: 56, h: 108, colour: 'silver', eyes: '#13e0b0' });
export const jewel = (colour, cut) => () => k.gem({ size: 92, colour, cut });

/** An illustration whose own colour is taken by another symbol. Blue is always the orb's. */
export const recoloured = (name, paint) => () => k.emoji(name, { size: 212, scale: 0.5, ...paint });

export const crescent = () => [
  path('M14-46A47 47 0 1 0 46 18A37 37 0 0 1 14-46Z', plump('yellow')),
  path('M-12-34A37 37 0 0 0-37 4', stroke('#fffbe0c0', 4)),
  k.sparkle({ x: 26, y: -14, size: 36, colour: '#fff3b0' }),
];

export const kelp = () => [
  [
    [-44, 64],
    [44, 64],
    [-22, 84],
    [22, 84],
    [0, 94],
  ].map(([rotate, length]) =>
    place(
      { y: 42, rotate, scale: length / 94 },
      path('M0 0C-18-16 0-28-13-46C-22-62-4-74 0-94C16-76 4-64 14-46C20-28 4-20 0 0Z', {
        fill: k.across(['#9cf05c', '#1c9c48']),
        ...stroke('#0a4420', 2),
      }),
      path('M0-8C-6-28 6-48 0-76', stroke('#e0ffb0a0', 2.2)),
    ),
  ),
  ellipse(0, 42, 20, 8, plump('green')),
];

export const powderBomb = () => [
  path('M18-22Q26-44 38-36', stroke('#e0c080', 5)),
  place({ x: 15, y: -19, rotate: 38 }, k.rect(-12, -9, 24, 18, k.metal('grey'), 4)),
  circle(-7, 11, 37, plump('red')),
  s.skull({ x: -7, y: 12, size: 46, holes: '#6a0618' }),
  k.star({ x: 39, y: -36, size: 26 }),
];

/** A carved sun stone, lava glowing in its grooves. */
export const lavaDisc = () => {
  const lava = { fill: 'none', ...stroke('#ffb020', 5) };
  const glowing = (content) => [k.glow({ colour: '#ff5a12', blur: 4, strength: 1.2 }, content), content];
  return [
    times(8, (i) =>
      place(
        { rotate: i * 45 + 22.5 },
        path('M-9-44L0-58L9-44Z', { fill: plump('#8a6a78'), ...stroke('#2a1418', 2.5) }),
      ),
    ),
    circle(0, 0, 46, { fill: plump('#8a6a78'), ...stroke('#2a1418', 3) }),
    circle(0, 0, 36, stroke('#4a2a34', 3)),
    glowing([
      circle(0, 0, 36, stroke('#ff7a1a', 2)),
      path(
        'M0-22C12-22 20-12 20 0C20 14 8 22-2 22C-14 22-20 12-20 2C-20-8-12-14-4-14C4-14 10-8 10 0C10 8 4 12-2 12',
        lava,
      ),
      times(12, (i) => place({ rotate: i * 30 }, k.line(0, -28, 0, -34, '#ffb020', 3))),
    ]),
    path('M-30-18Q-34-4-30 8', stroke('#ffffff50', 4)),
  ];
};

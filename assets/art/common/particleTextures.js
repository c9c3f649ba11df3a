// The textures that particle files share. All but the star, the bubble and the coin are white, to take the particle's
// colour.
import {
  circle,
  coin,
  ellipse,
  halo,
  lightRing,
  linear,
  PARTICLE_TEXTURE_FOLDER,
  path,
  picture,
  place,
  polar,
  radial,
  random,
  rect,
  sparkle,
  star,
  stroke,
  times,
} from '../../kit/index.js';

const SIZE = 96;

function smoke() {
  const next = random(4);
  return [
    halo({ r: 46, colour: '#fff', opacity: 0.7 }),
    times(9, (i) =>
      ((point) => halo({ x: point[0], y: point[1], r: next(20, 28), colour: '#fff', opacity: 0.6 }))(
        polar(i * 40, next(12, 21)),
      ),
    ),
  ];
}

const textures = {
  glow: () => halo({ r: 48, colour: '#fff' }),
  sparkle: () => sparkle({ size: SIZE, colour: '#fff' }),
  ring: () => lightRing({ r: 36, width: 11, colour: '#fff' }),
  streak: () => [halo({ r: 9, ry: 48, colour: '#fff' }), halo({ r: 4, ry: 40, colour: '#fff' })],
  smoke,
  flame: () => [
    halo({ y: 8, r: 38, colour: '#fff', opacity: 0.6 }),
    path(
      'M2-46C6-20 28-8 26 16C24 44-24 44-26 16C-27-4-8-16 2-46Z',
      radial(['#fff', '#fffa', '#fff0'], { y: 0.65, r: 0.62 }),
    ),
  ],
  confetti: () => path('M-38-16Q0-30 38-18V18Q0 6-38 20Z', linear(['#fff', '#ddd'])),
  leaf: () => [
    path('M0-46C32-22 30 22 0 42C-30 22-32-22 0-46Z', linear(['#fff', '#bbb'], { to: [1, 0] })),
    path('M0-34V46M0-6L13-18M0 12L16-2M0-6L-13-18M0 12L-16-2', stroke('#888', 2.5)),
  ],
  chip: () => [path('M-34-14L-6-38L32-24L40 12L8 36L-28 26Z', '#aaa'), path('M-34-14L-6-38L32-24L14 4L-16 8Z', '#fff')],
  drop: () => [circle(0, 0, 36, radial(['#fff8', '#fffe'])), ellipse(-11, -14, 11, 8, '#fff')],
  bubble: () => [
    circle(0, 0, 44, {
      fill: radial([
        [0.6, '#bff4ff10'],
        [1, '#d8faffa0'],
      ]),
      ...stroke('#ffffffc0', 2.5),
    }),
    path('M-31-10A33 33 0 0 1-8-32', stroke('#fff', 7)),
  ],
  square: () => rect(-30, -30, 60, 60, '#fff', 6),
  star: () => star({ size: 88 }),
  coin: () => coin({ size: 92 }),
};

export default Object.entries(textures).map(([name, draw]) =>
  picture(`${PARTICLE_TEXTURE_FOLDER}/${name}.png`, SIZE, SIZE, () => place({ x: SIZE / 2, y: SIZE / 2 }, draw())),
);

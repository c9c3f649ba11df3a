// Coins, jewels and what holds them. Each is `size` across and centred on (x, y).
import { halo, sparkle } from './effects.js';
import { lerp, random, TAU, times } from './motion.js';
import { alpha, mix, ramp } from './palette.js';
import {
  across,
  at,
  circle,
  diagonal,
  ellipse,
  join,
  linear,
  mirrored,
  path,
  place,
  polar,
  polygon,
  radial,
  rect,
  starPoints,
  stroke,
} from './svg.js';

/** The coin of the islands: a Z in a beaded ring. */
function coinFace({ shine, light, base, dark, deep }) {
  const letter = 'M-17-22H18V-12L-3 11H18V22H-19V12L2-11H-17Z';
  return [
    circle(0, 0, 48.5, { fill: diagonal([shine, light, base, dark]), ...stroke(mix(dark, deep, 0.55), 3) }),
    circle(0, 0, 38, { fill: diagonal([mix(base, dark, 0.45), base, light]), ...stroke(diagonal([dark, shine]), 2.6) }),
    times(20, (i) => circle(...polar(i * 18, 43.2), 1.35, alpha(dark, 0.6))),
    at(1.2, 2.6, path(letter, { fill: dark, ...stroke(dark, 4) })),
    path(letter, { fill: diagonal([shine, light, mix(light, base, 0.5)]), ...stroke(alpha(shine, 0.9), 1.4) }),
    path('M-41-14A43 43 0 0 1-8-42.5', stroke('#ffffffc8', 3.2)),
  ];
}

/** `spin` is in turns about the upright axis. */
export function coin({ x = 0, y = 0, size = 100, spin = 0, rotate = 0, colour = 'gold' } = {}) {
  const shades = ramp(colour);
  const [facing, side] = [Math.cos(spin * TAU), Math.sin(spin * TAU)];
  const [width, shift] = [Math.max(Math.abs(facing), 0.03), side * 6 * (facing < 0 ? -1 : 1)];
  const edge = linear([shades.dark, shades.light, shades.base, shades.dark, mix(shades.dark, shades.deep, 0.5)]);
  return place(
    { x, y, rotate, scale: size / 100 },
    Math.abs(shift) > 0.1 && [
      ellipse(-shift, 0, 49.5 * width, 49.5, edge),
      rect(-Math.abs(shift), -49.5, 2 * Math.abs(shift), 99, edge),
    ],
    place({ x: shift, scaleX: width }, coinFace(shades)),
  );
}

/** A coin lying flat, seen from a little above. */
export function flatCoin({ x = 0, y = 0, size = 100, rotate = 0, colour = 'gold' } = {}) {
  const shades = ramp(colour);
  const { light, base, dark, deep } = shades;
  return place(
    { x, y, rotate, scale: size / 100 },
    path('M-49 0V12A49 22 0 0 0 49 12V0Z', {
      fill: across([dark, light, base, dark, mix(dark, deep, 0.4)]),
      ...stroke(mix(dark, deep, 0.55), 2.4),
    }),
    path(
      times(9, (i) => `M${(i - 4) * 10} ${22 * Math.sqrt(1 - ((i - 4) / 4.9) ** 2) + 2}v8`).join(''),
      stroke(alpha(deep, 0.3), 1.6),
    ),
    place({ scaleY: 0.45 }, coinFace(shades)),
  );
}

/** `count` coins on top of each other, the lowest at (x, y). */
export function coinStack({ x = 0, y = 0, size = 100, count = 5, seed = 1, colour } = {}) {
  const next = random(seed);
  return join(
    times(count, (i) => flatCoin({ x: x + next(-0.035, 0.035) * size, y: y - i * size * 0.135, size, colour })),
  );
}

/** A heap `w` wide and `h` high that stands on (x, y), with `gems` jewels in it. */
export function coinPile({
  x = 0,
  y = 0,
  w = 300,
  h = w * 0.42,
  coinSize = Math.min(w * 0.24, 84),
  gems = 0,
  seed = 1,
} = {}) {
  const next = random(seed);
  const rows = Math.max(2, Math.round(h / (coinSize * 0.24)));
  const reach = (level) => ((w - coinSize) / 2) * (1 - level) ** 0.8;
  const height = (level) => -coinSize * 0.35 - level * (h - coinSize * 0.65);
  const course = (_, depth) => {
    const level = 1 - depth;
    return times(1 + Math.round((reach(level) * 2) / (coinSize * 0.62)), (__, along) =>
      flatCoin({
        x: lerp(-1, 1, along) * reach(level) + next(-0.08, 0.08) * coinSize * level,
        y: height(level) + next(-0.07, 0.07) * coinSize,
        size: coinSize,
        rotate: next(-20, 20) * (0.3 + level) + (along - 0.5) * 24 * level,
      }),
    );
  };
  const somewhere = (along = next()) =>
    ((level) => ({ x: lerp(-0.9, 0.9, along) * reach(level), y: height(level) }))(next(0.05, 0.6));
  return at(
    x,
    y,
    polygon(
      [
        [-reach(0), height(0)],
        [0, height(1)],
        [reach(0), height(0)],
      ],
      '#8a4a08',
    ),
    times(rows, course),
    times(gems, (i, along) =>
      gem({
        ...somewhere(along),
        size: coinSize * 0.66,
        rotate: next(-30, 30),
        colour: ['red', 'blue', 'green', 'purple'][i % 4],
      }),
    ),
    times(3, () => sparkle({ ...somewhere(), size: coinSize * next(0.45, 0.8) })),
  );
}

function brilliant({ shine, light, base, dark, deep }) {
  const facets = [
    ['-27,-38 -48,-12 -22,-12', light],
    ['-27,-38 -22,-12 0,-38', mix(light, base, 0.6)],
    ['0,-38 -22,-12 22,-12', mix(shine, light, 0.4)],
    ['0,-38 22,-12 27,-38', mix(light, base, 0.35)],
    ['27,-38 22,-12 48,-12', base],
    ['-48,-12 0,44 -22,-12', base],
    ['-22,-12 0,44 22,-12', linear([light, base])],
    ['22,-12 0,44 48,-12', dark],
  ];
  return [
    path('M-27-38H27L48-12L0 44L-48-12Z', { fill: base, ...stroke(deep, 5) }),
    facets.map(([points, fill]) => path(`M${points}Z`, { fill, ...stroke(alpha(shine, 0.45), 0.8) })),
  ];
}

/** A flat table with a ring of facets around it, each lit by the way it faces. */
function tableCut(corners, { shine, light, base, dark, deep }) {
  const table = corners.map(([x, y]) => [x * 0.56, y * 0.56]);
  const facet = (corner, i) => {
    const j = (i + 1) % corners.length;
    const lit = Math.cos(Math.atan2(corner[1] + corners[j][1], corner[0] + corners[j][0]) + 2.1);
    const fill = lit > 0 ? mix(base, mix(light, shine, 0.55), lit) : mix(base, mix(dark, deep, 0.2), -lit);
    return polygon([corner, corners[j], table[j], table[i]], { fill, ...stroke(alpha(shine, 0.35), 0.8) });
  };
  return [
    polygon(corners, { fill: base, ...stroke(deep, 5) }),
    corners.map(facet),
    polygon(
      table,
      diagonal([
        [0, light],
        [0.48, mix(light, base, 0.45)],
        [0.5, base],
        [1, mix(base, light, 0.4)],
      ]),
    ),
  ];
}

const CUTS = {
  round: times(10, (i) => polar(i * 36 + 18, 47)),
  hexagon: times(6, (i) => polar(i * 60, 47)),
  emerald: [
    [-20, -46],
    [20, -46],
    [36, -30],
    [36, 30],
    [20, 46],
    [-20, 46],
    [-36, 30],
    [-36, -30],
  ],
  triangle: [
    [-7, -43],
    [7, -43],
    [47, 28],
    [40, 40],
    [-40, 40],
    [-47, 28],
  ],
  drop: [
    [0, -47],
    [22, -20],
    [35, 10],
    [29, 35],
    [11, 47],
    [-11, 47],
    [-29, 35],
    [-35, 10],
    [-22, -20],
  ],
  rhombus: [
    [0, -47],
    [38, 0],
    [0, 47],
    [-38, 0],
  ],
};

/** `cut` is 'brilliant', 'round', 'hexagon', 'emerald', 'triangle', 'drop' or 'rhombus'. */
export function gem({ x = 0, y = 0, size = 100, colour = 'red', cut = 'brilliant', rotate = 0 } = {}) {
  const shades = ramp(colour);
  return place(
    { x, y, rotate, scale: size / 100 },
    cut === 'brilliant' ? brilliant(shades) : tableCut(CUTS[cut], shades),
    sparkle({ x: -17, y: -20, size: 40, colour: shades.shine }),
  );
}

/**
 * The glowing ball that players collect. Its mist turns once as `t` goes from 0 to 1; its halo reaches 0.75 sizes from
 * the centre.
 */
export function orb({ x = 0, y = 0, size = 100, colour = 'blue', t = 0, halo: lit = true } = {}) {
  const { shine, light, base, dark, deep } = ramp(colour);
  const wisp = path('M0 0C-6-20 14-38 36-24C18-28 6-18 0 0Z', linear([alpha(shine, 0.15), alpha(shine, 0.9)]));
  return place(
    { x, y, scale: size / 100 },
    lit && halo({ r: 75, colour: light }),
    circle(0, 0, 48, {
      fill: radial(
        [
          [0, shine],
          [0.28, light],
          [0.66, base],
          [0.9, dark],
          [1, mix(dark, deep, 0.4)],
        ],
        { y: 0.55, r: 0.56 },
      ),
      ...stroke(alpha(light, 0.9), 2),
    }),
    times(5, (i) => place({ y: 2, rotate: i * 72 + t * 360, scale: i % 2 ? 0.85 : 1 }, wisp)),
    path('M-30 32A44 44 0 0 0 38 22A54 54 0 0 1-30 32Z', alpha(shine, 0.7)),
    place({ x: -13, y: -28, rotate: -24 }, ellipse(0, 0, 22, 12, linear(['#fffffff0', '#ffffff18']))),
    sparkle({ y: 2, size: 50, colour: shine, rotate: t * 90 }),
  );
}

export function star({ x = 0, y = 0, size = 100, colour = 'gold', rotate = 0 } = {}) {
  const { shine, light, base, dark, deep } = ramp(colour);
  const points = starPoints(5, 47, 24);
  const tones = [
    light,
    shine,
    mix(base, dark, 0.5),
    base,
    dark,
    mix(base, dark, 0.3),
    light,
    base,
    shine,
    mix(shine, light, 0.4),
  ];
  return place(
    { x, y: y + size * 0.04, rotate, scale: size / 100 },
    polygon(points, { fill: deep, ...stroke(deep, 9) }),
    polygon(points, { fill: base, ...stroke(linear([light, dark]), 3.5) }),
    points.map((point, i) => polygon([[0, 0], point, points[(i + 1) % 10]], mix(tones[i], base, 0.25))),
  );
}

/**
 * A banded chest. As `open` goes from 0 to 1 its lid lifts (to 0.56 sizes above the centre) and shows its gold, unless
 * it is `empty`.
 */
export function chest({ x = 0, y = 0, size = 200, open = 0, empty = false, colour = 'wood', bands = 'gold' } = {}) {
  const [timber, iron] = [ramp(colour), ramp(bands)];
  const edge = stroke(timber.deep, 3.5);
  const boards = { fill: linear([timber.light, timber.base, timber.dark]), ...edge };
  const strap = { fill: diagonal([iron.shine, iron.light, iron.base, iron.dark]), ...stroke(iron.deep, 2.6) };
  const stud = (left, top) => circle(left, top, 3, { fill: iron.shine, ...stroke(iron.dark, 1.4) });
  const seams = (d) => path(d, stroke(alpha(timber.deep, 0.55), 2));
  const lid = [
    path('M-92 0V-22Q-92-64-56-64H56Q92-64 92-22V0Z', boards),
    seams('M-90-26H90M-82-47H82'),
    path('M-46-56H46', stroke(alpha(timber.shine, 0.55), 4)),
    mirrored(0, path('M54 0V-30Q54-56 44-66H64Q76-56 76-30V0Z', strap), stud(65, -24), stud(61, -48)),
    rect(-96, -11, 192, 15, strap, 5),
  ];
  const lifted = Math.max(0, (open - 0.35) / 0.65);
  const lining = [
    path('M-88 0L-95-70Q-95-100-60-100H60Q95-100 95-70L88 0Z', strap),
    path('M-76 0L-82-68Q-82-88-56-88H56Q82-88 82-68L76 0Z', { fill: linear([timber.dark, timber.deep]), ...edge }),
  ];
  return place(
    { x, y, scale: size / 200 },
    open > 0 && [
      place({ y: -8, scaleY: Math.max(lifted, 0.02) }, lining),
      rect(-88, -6 - 30 * Math.min(open, 0.4), 176, 30, timber.deep, 4),
      !empty && [
        halo({ y: -24, r: 100, ry: 76 * open, colour: '#ffe98a' }),
        place({ y: 12, scaleY: Math.min(1, 0.3 + open) }, coinPile({ w: 178, h: 66, coinSize: 40, gems: 3 })),
      ],
    ],
    path('M-90 0H90L84 78H-84Z', boards),
    seams('M-88 28H88M-86 52H86'),
    mirrored(0, path('M54 0H76L73 78H52Z', strap), stud(64, 26), stud(63, 52)),
    rect(-94, -3, 188, 14, strap, 5),
    rect(-90, 68, 180, 14, strap, 5),
    lifted < 0.35 && place({ y: -3 - open * 42, scaleY: 1 - open * 1.2 }, lid),
    path('M-19-8H19V22Q19 36 0 42Q-19 36-19 22Z', strap),
    path('M0 6a6 6 0 0 1 3 11l2 11h-10l2-11a6 6 0 0 1 3-11Z', iron.deep),
  );
}

// Leaves and what grows them. Each is rooted at (x, y); angles are clockwise from straight up; `colour` is a ramp or a
// colour.
import { lerp, random, times } from '../motion.js';
import { alpha, mix, ramp } from '../palette.js';
import {
  across,
  at,
  circle,
  ellipse,
  join,
  line,
  linear,
  mirrored,
  path,
  place,
  polar,
  polygon,
  radial,
  smooth,
  stroke,
} from '../svg.js';

export const greens = {
  bright: { shine: '#e6ff9a', light: '#9be03e', base: '#46b02c', dark: '#1c7a2c', deep: '#0a3d20' },
  lush: { shine: '#b4f078', light: '#55c04a', base: '#21903c', dark: '#0f602f', deep: '#06301e' },
  shaded: { shine: '#5cc47c', light: '#238a52', base: '#11613f', dark: '#0a4030', deep: '#04201b' },
};

/** A ramp as it looks through `amount` of coloured air. */
export const hazy = (colour, air, amount) =>
  Object.fromEntries(Object.entries(ramp(colour)).map(([shade, value]) => [shade, mix(value, air, amount)]));

const plus = ([x, y], [dx, dy]) => [x + dx, y + dy];

/** Path data of a pointed leaf from `root`, whose tip sinks by `sag` of its length. */
export function blade(root, angle, length, width, sag = 0) {
  const middle = plus(root, polar(angle, length * 0.5));
  const tip = plus(plus(root, polar(angle, length)), [0, sag * length]);
  return `M${root}Q${plus(middle, polar(angle - 90, width))} ${tip}Q${plus(middle, polar(angle + 90, width))} ${root}Z`;
}

/** A feathered leaf, of a palm or a fern. */
export function frond({
  x = 0,
  y = 0,
  length = 300,
  angle = 60,
  droop = 0.4,
  leaflets = 22,
  breadth = 0.26,
  colour = greens.lush,
}) {
  const { shine, light, base, dark, deep } = ramp(colour);
  const [dx, dy] = polar(angle, length);
  const spine = (t) => [dx * t, dy * t + droop * length * t * t];
  const heading = (t) => (Math.atan2(dx, -dy - 2 * droop * length * t) * 180) / Math.PI;
  const side = (turn, tones) =>
    times(leaflets, (i, along) => {
      const t = lerp(0.1, 1, along);
      const reach = length * breadth * Math.sin(Math.PI * lerp(0.2, 0.88, along)) * (i % 3 ? 1 : 0.9);
      const d = blade(
        spine(t),
        heading(t) + turn * lerp(66, 16, along ** 1.6),
        reach,
        (length / leaflets) * 0.78,
        0.22,
      );
      return path(d, {
        fill: mix(tones[0], tones[1], along * 0.7 + (i % 2) * 0.3),
        ...stroke(alpha(deep, 0.3), length / 400),
      });
    });
  const upper = dx >= 0 ? -1 : 1;
  return at(
    x,
    y,
    side(-upper, [dark, base]),
    side(upper, [base, light]),
    path(smooth(times(7, (_, t) => spine(t))), stroke(mix(light, shine, 0.3), length / 85)),
  );
}

/** A broad veined leaf on a stalk. */
export function broadLeaf({ x = 0, y = 0, length = 300, angle = 0, breadth = 0.24, colour = greens.lush }) {
  const { shine, light, base, dark, deep } = ramp(colour);
  const b = breadth * 100;
  const half = (sign) => `M0-16C${sign * b * 1.3}-14 ${sign * b * 1.25}-70 7-100Q-2-60 0-16Z`;
  const vein = (t) =>
    [-1, 1]
      .map((sign) => `M${t * t * 3} ${-20 - t * 62}q${sign * b * 0.4} -2 ${sign * b * 0.82 * (1 - t * t * 0.62)} -13`)
      .join('');
  return place(
    { x, y, rotate: angle, scale: length / 100, flip: angle < 0 },
    line(0, 10, 0, -18, dark, 2.4),
    path(half(1) + half(-1), stroke(alpha(deep, 0.7), 1.2)),
    path(half(1), linear([base, dark])),
    path(half(-1), linear([mix(light, shine, 0.2), base])),
    path(times(7, (_, t) => vein(t)).join(''), stroke(alpha(shine, 0.3), 0.7)),
    path('M0-10Q-2-60 6-96', stroke(alpha(shine, 0.65), 1.2)),
  );
}

/** A leaf cut into fat fingers. */
export function monstera({ x = 0, y = 0, length = 300, angle = 0, colour = greens.lush }) {
  const { shine, light, base, dark, deep } = ramp(colour);
  const lobes = [
    [-34, 128, 36],
    [-37, 96, 43],
    [-44, 70, 44],
    [-53, 48, 41],
    [-62, 27, 36],
  ];
  const half = (fill) =>
    lobes.map(([top, turn, reach]) => [
      path(blade([-3, top], turn, reach + 3, 15, -0.16), { fill, ...stroke(alpha(deep, 0.5), 0.7) }),
      path(blade([0, top], turn, reach * 0.85, 0.8, -0.12), alpha(shine, 0.45)),
    ]);
  return place(
    { x, y, rotate: angle, scale: length / 100 },
    line(0, 10, 0, -36, dark, 2.4),
    half(across([dark, base])),
    place({ flip: true }, half(across([base, light]))),
    path(blade([0, -28], 0, 76, 17), across([mix(base, light, 0.35), mix(base, dark, 0.4)])),
    line(0, -26, 0, -94, alpha(shine, 0.6), 1.2),
  );
}

export function fern({ x = 0, y = 0, size = 240, colour = greens.bright, seed = 1 }) {
  const next = random(seed);
  return join(
    [-8, 22, -34, 48, -62, 70].map((angle) =>
      frond({
        x,
        y,
        angle: angle + next(-7, 7),
        length: size * next(0.85, 1.15),
        droop: 0.3,
        leaflets: 15,
        breadth: 0.18,
        colour,
      }),
    ),
  );
}

export function grass({ x = 0, y = 0, size = 80, count = 11, colour = greens.bright, seed = 1 }) {
  const [next, { light, dark }] = [random(seed), ramp(colour)];
  return join(
    times(count, () => {
      const lean = next(-1, 1);
      return path(
        blade([x + lean * size * 0.2, y], lean * 42, size * next(0.6, 1.15), size * 0.09, Math.abs(lean) * 0.25),
        mix(dark, light, next()),
      );
    }),
  );
}

/** A mound of small leaves, lit from the upper left: a bush, or the crown of a tree. It is centred on (x, y). */
export function bush({ x = 0, y = 0, w = 300, h = w * 0.6, leaf = w * 0.13, colour = greens.lush, seed = 1 }) {
  const [next, { light, base, dark, deep }] = [random(seed), ramp(colour)];
  const layer = (tone, i) => {
    const spread = 1 - i * 0.17;
    const leaves = times(Math.round((w * h * spread ** 2 * (i ? 1.5 : 2.2)) / leaf ** 2), () => {
      const turn = next(0, 360);
      const [dx, dy] = polar(turn, next() ** (i ? 0.5 : 0.15) * spread * 0.43);
      return blade(
        [(dx - i * 0.02) * w, (dy - i * 0.075) * h],
        turn + next(-40, 40),
        leaf * next(0.8, 1.2),
        leaf * 0.48,
        0.3,
      );
    });
    return path(leaves.join(''), tone);
  };
  const core = mix(dark, deep, 0.45);
  return at(x, y, ellipse(0, 0, w * 0.44, h * 0.44, core), [core, dark, base, mix(base, light, 0.65)].map(layer));
}

/** A belt of forest whose tops stand near y, filled down to y + h. */
export function forest({ x = 0, y, w, h = 300, crown = 200, colour = greens.lush, seed = 1 }) {
  const [next, { dark, deep }] = [random(seed), ramp(colour)];
  const row = (level) =>
    times(Math.ceil(w / (crown * 0.62)) + 1, (_, along) =>
      bush({
        x: x + along * w + next(-0.2, 0.2) * crown,
        y: y + crown * (level + next(-0.16, 0.16)),
        w: crown * next(0.85, 1.25),
        colour,
        seed: next(0, 99),
      }),
    );
  return join(path(`M${x} ${y + crown * 0.35}h${w}V${y + h}H${x}Z`, mix(dark, deep, 0.45)), row(0.25), row(0.62));
}

/** A coconut palm whose crown stands `lean` to the side of its foot. */
export function palm({
  x = 0,
  y = 0,
  h = 600,
  lean = h * 0.2,
  crown = h * 0.48,
  colour = greens.bright,
  bark = '#a87444',
  coconuts = true,
  seed = 1,
}) {
  const [next, wood, leaves] = [random(seed), ramp(bark), ramp(colour)];
  const centre = (t) => [lean * t ** 1.8, -h * t];
  const rings = 17;
  const ring = (i) => {
    const [[x0, y0], [x1, y1], r] = [
      centre(i / rings),
      centre((i + 1.1) / rings),
      crown * lerp(0.088, 0.052, (i / rings) ** 0.6),
    ];
    const tilt = (r * (x1 - x0)) / (y0 - y1);
    return path(
      `M${x0 - r * 0.86} ${y0 - tilt}Q${x0} ${y0 + r * 0.55} ${x0 + r * 0.86} ${y0 + tilt}` +
        `L${x1 + r} ${y1 + tilt}L${x1 - r} ${y1 - tilt}Z`,
      {
        fill: across([wood.base, wood.light, wood.base, wood.dark, wood.dark]),
        ...stroke(alpha(wood.deep, 0.4), r * 0.08),
      },
    );
  };
  const leaf = (shades) => (angle) =>
    frond({
      angle: angle + next(-7, 7),
      length: crown * next(0.88, 1.08),
      droop: Math.abs(angle) > 90 ? 0.22 : 0.46,
      colour: shades,
    });
  const nuts = [
    [-0.07, 0.07],
    [0.07, 0.08],
    [0, 0.13],
  ].map(([left, top]) =>
    circle(
      left * crown,
      top * crown,
      crown * 0.062,
      radial([wood.base, wood.dark, wood.deep], { x: 0.35, y: 0.3, r: 0.8 }),
    ),
  );
  return at(
    x,
    y,
    at(...centre(1), [-122, 126, -80, 84, -28, 32].map(leaf(hazy(leaves, leaves.deep, 0.38)))),
    times(rings, ring),
    at(...centre(1), coconuts && nuts, [-100, 102, -12, 16, -52, 56].map(leaf(leaves))),
  );
}

/** A buttressed jungle tree's trunk, `w` thick, that runs up out of the picture. */
export function trunk({ x = 0, y = 0, w = 150, h = 1200, lean = 40, colour = '#6b4426', seed = 1 }) {
  const [next, { light, base, dark, deep }] = [random(seed), ramp(colour)];
  const fibre = (side) =>
    times(12, (_, t) => [
      lean * t + Math.sin(t * 6 + seed) * w * 0.14 + side * w * (0.5 + 0.9 * (1 - t) ** 8 + 0.5 * t ** 8),
      -h * t,
    ]);
  return at(
    x,
    y,
    path(smooth([...fibre(-1), ...fibre(1).reverse()], true), across([dark, base, light, base, dark, deep, deep])),
    times(16, (i) =>
      path(
        smooth(fibre(next(-0.9, 0.9)).slice(Math.floor(next(0, 5)), Math.floor(next(7, 13)))),
        stroke(alpha(i % 3 ? deep : light, 0.35), next(2, 7)),
      ),
    ),
  );
}

/** A leafy creeper through the given points. */
export function vine({ points, leaf = 44, colour = greens.bright, seed = 1 }) {
  const [next, { light, base, dark, deep }] = [random(seed), ramp(colour)];
  const leaves = points.slice(1).map((end, i) => {
    const start = points[i];
    const count = Math.ceil(Math.hypot(end[0] - start[0], end[1] - start[1]) / (leaf * 0.62));
    return times(count, (j) => {
      const [root, angle, size] = [
        start.map((value, axis) => lerp(value, end[axis], j / count)),
        180 + (j % 2 ? 1 : -1) * next(30, 85),
        leaf * next(0.7, 1.2),
      ];
      return [
        path(blade(root, angle, size, size * 0.5, 0.2), {
          fill: mix(base, next() < 0.6 ? light : dark, next()),
          ...stroke(alpha(deep, 0.55), leaf / 32),
        }),
        path(blade(root, angle, size * 0.8, size * 0.03, 0.16), alpha(deep, 0.4)),
      ];
    });
  });
  return join(path(smooth(points), stroke(deep, leaf * 0.18)), path(smooth(points), stroke(dark, leaf * 0.1)), leaves);
}

export function hangingVine({ x = 0, y = 0, length = 400, seed = 1, ...style }) {
  return vine({
    points: times(7, (i, t) => [x + Math.sin(i * 1.3 + seed) * length * 0.03, y + t * length]),
    seed,
    ...style,
  });
}

/** A hibiscus bloom `size` across, centred on (x, y). */
export function flower({ x = 0, y = 0, size = 90, colour = 'red', rotate = 0 }) {
  const { shine, light, base, dark, deep } = ramp(colour);
  const paint = radial(
    [
      [0, deep],
      [0.25, dark],
      [0.55, base],
      [1, light],
    ],
    { x: 0, y: 0, r: 50, pixels: true },
  );
  const petal = [
    path('M0 0C-30-12-34-42-14-46Q-6-53 3-48C28-52 34-18 0 0Z', { fill: paint, ...stroke(alpha(deep, 0.6), 1.4) }),
    mirrored(0, path('M0-12Q-2-26-9-36', stroke(alpha(shine, 0.35), 1.2))),
  ];
  return place(
    { x, y, rotate, scale: size / 100 },
    times(5, (i) => place({ rotate: i * 72 }, petal)),
    path('M0 0Q6-10 17-17', stroke('#fff0b0', 3.4)),
    [
      [17, -23],
      [23, -17],
      [22, -23],
      [13, -19],
      [18, -12],
    ].map((dot) => circle(...dot, 2.8, '#ffd21f')),
  );
}

/** A clump of mixed leaves, with `blooms` of the given colours, for the corners of a picture. */
export function thicket({ x = 0, y = 0, size = 360, angle = 0, colour = greens.lush, blooms = [], seed = 1 }) {
  const [next, front] = [random(seed), ramp(colour)];
  const back = hazy(front, front.deep, 0.45);
  const fan = (turns, draw, reach, shades) =>
    turns.map((turn) =>
      draw({ angle: angle + turn + next(-7, 7), length: size * reach * next(0.88, 1.1), droop: 0.25, colour: shades }),
    );
  return at(
    x,
    y,
    fan([-62, -22, 18, 58], frond, 1.2, back),
    fan([-44, 2, 42, -80, 80], broadLeaf, 0.92, hazy(front, front.deep, 0.2)),
    fan([-26, 28], monstera, 0.72, front),
    fan([-66, 64, 4], broadLeaf, 0.5, hazy(front, front.shine, 0.12)),
    blooms.map((bloom, i) =>
      place(
        { rotate: angle + (i - (blooms.length - 1) / 2) * 44 },
        flower({ y: -size * next(0.28, 0.46), size: size * next(0.22, 0.29), colour: bloom, rotate: next(0, 70) }),
      ),
    ),
  );
}

/** A toadstool that may be given a luminous colour. */
export function mushroom({ x = 0, y = 0, size = 80, colour = 'teal', rotate = 0 }) {
  const { shine, light, base, dark } = ramp(colour);
  return place(
    { x, y, rotate, scale: size / 100 },
    polygon(
      [
        [-11, 0],
        [-6, -58],
        [6, -58],
        [12, 0],
      ],
      across([shine, light, dark]),
    ),
    path('M-48-52C-44-108 44-108 48-52Q0-38-48-52Z', radial([shine, light, base], { x: 0.4, y: 0.2, r: 0.8 })),
    [
      [-22, -66, 7],
      [6, -78, 6],
      [25, -61, 6],
    ].map((spot) => circle(...spot, '#ffffffb0')),
  );
}

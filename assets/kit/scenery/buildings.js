// What the islanders and the pirates have built. Each stands on (x, y).
import { halo } from '../effects.js';
import { lerp, times, wave } from '../motion.js';
import { alpha, mix, ramp } from '../palette.js';
import { surface } from '../panels.js';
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
  polygon,
  radial,
  rect,
  smooth,
  stroke,
} from '../svg.js';

export const sandstone = { shine: '#ffe9b8', light: '#dcae6a', base: '#b07c42', dark: '#6f4524', deep: '#2e190d' };
const rounded = ({ light, base, dark, deep }) =>
  across([
    [0, base],
    [0.22, light],
    [0.55, base],
    [0.88, dark],
    [1, mix(dark, deep, 0.4)],
  ]);

/** A carved band of square spirals that fills a box. */
export function fret({ x = 0, y = 0, w, h, colour = sandstone }) {
  const { shine, base, dark, deep } = ramp(colour);
  const count = Math.max(1, Math.round(w / h));
  const [step, unit] = [w / count, h / 10];
  const keys = times(
    count,
    (i) =>
      `M${i * step + step * 0.14} ${8 * unit}v${-6 * unit}h${step * 0.68}` +
      `v${6 * unit}h${-step * 0.4}v${-3 * unit}h${step * 0.14}`,
  ).join('');
  return at(
    x,
    y,
    rect(0, 0, w, h, linear([base, dark])),
    at(0, unit * 0.5, path(keys, stroke(alpha(shine, 0.4), unit * 1.2))),
    path(keys, stroke(alpha(deep, 0.75), unit * 1.1)),
  );
}

/** A stepped pyramid with a shrine on top. */
export function pyramid({ x = 0, y = 0, w = 700, colour = sandstone, doorway }) {
  const shades = ramp(colour);
  const { shine, light, base, dark, deep } = shades;
  const tier = (i) => {
    const [half, top] = [50 - i * 7.4, -(i + 1) * 10];
    return [
      polygon(
        [
          [-half, top + 10],
          [2.4 - half, top],
          [half - 2.4, top],
          [half, top + 10],
        ],
        across([light, base, base, dark]),
      ),
      fret({ x: 4 - half, y: top + 3.6, w: 2 * half - 8, h: 4, colour: shades }),
      rect(1.4 - half, top + 1, 2 * half - 2.8, 1.3, alpha(deep, 0.4)),
      rect(1.2 - half, top - 0.3, 2 * half - 2.4, 1.5, across([shine, light, base])),
    ];
  };
  return place(
    { x, y, scale: w / 100 },
    times(5, tier),
    polygon(
      [
        [-13, 0],
        [-7, -50],
        [7, -50],
        [13, 0],
      ],
      linear([light, base]),
    ),
    times(25, (i, t) => rect(-lerp(12, 6.5, t), -1 - i * 2, lerp(24, 13, t), 0.7, alpha(deep, 0.45))),
    mirrored(
      0,
      polygon(
        [
          [-15, 0],
          [-8.5, -50],
          [-6.3, -50],
          [-11.6, 0],
        ],
        mix(light, shine, 0.4),
      ),
    ),
    rect(-13, -64, 26, 14, across([light, base, dark])),
    fret({ x: -15, y: -68.5, w: 30, h: 5, colour: shades }),
    rect(-9, -72, 18, 3.6, across([light, base, dark])),
    path('M-4.5-50V-58L-2-61H2L4.5-58V-50Z', doorway ?? deep),
    doorway && halo({ y: -55, r: 20, colour: doorway, opacity: 0.8 }),
  );
}

export function pillar({ x = 0, y = 0, w = 150, h = 900, colour = sandstone, seed = 1 }) {
  const shades = ramp(colour);
  const slab = (top, part) =>
    rect(-w * part, top, 2 * w * part, w * 0.22, { fill: rounded(shades), ...stroke(shades.deep, 3) }, 6);
  const band = (top) => fret({ x: -w / 2, y: top, w, h: w / 3, colour: shades });
  return at(
    x,
    y,
    surface({ x: -w / 2, y: -h, w, h, material: 'stone', colour: shades, seed }),
    [-h + w * 0.5, -w * 0.85].map(band),
    rect(
      -w / 2,
      -h,
      w,
      h,
      across([
        [0, alpha(shades.deep, 0.45)],
        [0.25, alpha(shades.shine, 0.2)],
        [0.55, alpha(shades.deep, 0.05)],
        [1, alpha(shades.deep, 0.75)],
      ]),
    ),
    slab(-h + w * 0.2, 0.58),
    slab(-h, 0.68),
    slab(-w * 0.42, 0.58),
    slab(-w * 0.22, 0.68),
  );
}

/** A flame `size` high. It flickers through one loop as `t` goes from 0 to 1. */
export function flame({ x = 0, y = 0, size = 120, t = 0, colours = ['#f0380c', '#ff9a1c', '#ffe45c', '#fffbe0'] }) {
  const tongue = (left, half, tall, shift) => {
    const edge = (side) =>
      times(8, (_, up) => [
        left * up ** 0.5 +
          wave(t, -1, up * 0.9 + shift) * 8 * up +
          side * half * Math.sin(Math.PI * up ** 0.55) * (1 - up * 0.35),
        -up * tall * (1 + 0.09 * wave(t, 2, shift)),
      ]);
    return `${smooth(edge(-1))}L${smooth(edge(1).reverse()).slice(1)}Z`;
  };
  const layer = (colour, i) =>
    place(
      { y: -i, scale: 1 - i * 0.21 },
      [
        [-17, 14, 62, 0.3],
        [18, 14, 68, 0.65],
        [0, 27, 92, i * 0.08],
      ].map((shape) => path(tongue(...shape), colour)),
    );
  return place({ x, y, scale: size / 100 }, colours.map(layer));
}

/** A burning bowl whose rim is centred on (x, y), on a pole `pole` long. */
export function torch({ x = 0, y = 0, size = 120, pole = size, colours, light = '#ffa838' }) {
  const [wood, bronze] = [ramp('wood'), ramp('bronze')];
  return at(
    x,
    y,
    halo({ y: -size * 0.3, r: size * 2.6, colour: light, opacity: 0.6 }),
    rect(-size * 0.06, 0, size * 0.12, pole, { fill: rounded(wood), ...stroke(wood.deep, 2) }, 4),
    flame({ y: size * 0.08, size: size * 1.15, t: x / 700, colours }),
    place(
      { scale: size / 100 },
      path('M-34 2Q-28 34 0 36Q28 34 34 2Z', { fill: rounded(bronze), ...stroke(bronze.deep, 2.5) }),
      rect(-39, -4, 78, 11, { fill: rounded(ramp('gold')), ...stroke(bronze.deep, 2.5) }, 5),
    ),
  );
}

/** A carved, grinning totem head `h` high. */
export function tiki({ x = 0, y = 0, h = 300, colour = 'wood', paint = 'teal', eyes = '#ffe168' }) {
  const [shades, trim] = [ramp(colour), ramp(paint)];
  const { light, dark, deep } = shades;
  const cut = (fill) => ({ fill, ...stroke(deep, 1.8) });
  return place(
    { x, y, scale: h / 100 },
    path('M-27 0Q-33-50-29-84H29Q33-50 27 0Z', cut(rounded(shades))),
    path('M-30-80L-36-99L-21-91L-14-101L-7-92L0-103L7-92L14-101L21-91L36-99L30-80Z', cut(rounded(trim))),
    rect(-32, -84, 64, 9, cut(rounded(ramp('gold'))), 3),
    mirrored(
      0,
      path('M-4-58Q-10-72-26-68Q-28-52-14-52Q-7-52-4-58Z', cut(deep)),
      ellipse(-15, -60, 6.5, 5, eyes),
      circle(-14, -60, 2.3, deep),
      path('M-2-63Q-10-78-30-72L-29-67Q-12-71-4-58Z', cut(light)),
      path('M-27-48l9 3M-27-43l7 2', stroke(trim.light, 2)),
    ),
    path('M-4-62H4L11-43Q0-37-11-43Z', cut(across([light, light, dark]))),
    path('M-23-37Q0-30 23-37Q26-9 0-8Q-26-9-23-37Z', cut(rounded(trim))),
    path('M-18-31Q0-26 18-31Q18-14 0-13Q-18-14-18-31Z', cut('#fff4d6')),
    path('M-16-22Q0-19 16-22M-9-29V-15M0-28V-13M9-29V-15', stroke(deep, 1.4)),
  );
}

/** A long-faced stone idol `h` high; its `eyes` glow if they are given a colour. */
export function idol({ x = 0, y = 0, h = 400, colour = 'stone', eyes, rotate = 0 }) {
  const shades = ramp(colour);
  const { shine, light, base, dark, deep } = shades;
  const cut = (fill) => ({ fill, ...stroke(alpha(deep, 0.8), 1) });
  return place(
    { x, y, rotate, scale: h / 100 },
    path('M-31 0Q-31-17-16-21H16Q31-17 31 0Z', cut(rounded(shades))),
    ellipse(1, -14, 19, 6, alpha(deep, 0.4)),
    mirrored(0, rect(-26, -76, 8, 36, cut(linear([base, dark])), 4)),
    path('M-18-96Q0-103 18-96L21-72L23-26Q21-15 0-14Q-21-15-23-26L-21-72Z', cut(rounded(shades))),
    mirrored(
      0,
      path('M-20-75H-4L-5-62Q-15-59-19-65Z', linear([deep, dark])),
      eyes && [halo({ x: -12, y: -68, r: 13, colour: eyes }), ellipse(-12, -68, 4.6, 2.4, mix(eyes, '#fff', 0.6))],
    ),
    path('M-22-81Q0-86 22-81V-74Q0-78-22-74Z', cut(across([light, shine, light, base]))),
    path('M3-76L16-44L8-39H-8Z', alpha(deep, 0.35)),
    path(
      'M-3.5-78H3.5L6-53Q12-49 10-44Q0-41-10-44Q-12-49-6-53Z',
      cut(across([light, mix(light, shine, 0.6), base, dark])),
    ),
    path('M-13-32Q0-39 13-32Q0-25-13-32Z', cut(linear([light, base]))),
    line(-12, -32, 12, -32, deep, 1.3),
    path('M10-97l-3 6l3 4M-22-48l5 4l-2 6', stroke(alpha(deep, 0.5), 0.7)),
    [
      [-12, -90],
      [14, -54],
      [-15, -24],
      [8, -21],
      [-3, -92],
      [17, -38],
    ].map((pit) => ellipse(...pit, 1.5, 0.9, alpha(deep, 0.3))),
  );
}

/** A thatched hut on stilts. */
export function hut({ x = 0, y = 0, w = 300, colour = 'wood', thatch = '#d9a850', window: lamp = '#ffd970' }) {
  const [wood, straw] = [ramp(colour), ramp(thatch)];
  return place(
    { x, y, scale: w / 100 },
    [-34, -12, 12, 34].map((left) => rect(left - 1.6, -22, 3.2, 22, wood.dark)),
    times(12, (i) => rect(-30 + i * 5, -54, 5, 33, across([wood.light, wood.base, wood.dark]))),
    rect(-42, -23, 84, 4, wood.base, 1),
    [
      rect(-21, -44, 13, 12, lamp, 2),
      rect(5, -45, 14, 22, lamp, 2),
      halo({ y: -38, r: 44, colour: lamp, opacity: 0.4 }),
    ],
    [1, 0.72, 0.42].map((part) =>
      polygon(
        [
          [0, -90],
          ...times(21, (i, t) => [(t - 0.5) * 100 * part, -90 + 42 * part + (i % 2) * 3.5 + Math.sin(Math.PI * t) * 3]),
        ],
        across([straw.light, straw.base, straw.dark]),
      ),
    ),
  );
}

export function skull({ x = 0, y = 0, size = 100, colour = '#fff6e0', holes = '#1a1020' }) {
  const bone = [
    line(-42, 0, 42, 0, colour, 9),
    [-44, 44].map((end) => [circle(end, -4.5, 6.5, colour), circle(end, 4.5, 6.5, colour)]),
  ];
  return place(
    { x, y, scale: size / 100 },
    [-32, 32].map((rotate) => place({ y: 16, rotate }, bone)),
    path('M-15 28V17Q-30 12-30-10C-30-48 30-48 30-10Q30 12 15 17V28Q0 33-15 28Z', {
      fill: colour,
      ...stroke(holes, 3),
    }),
    mirrored(0, ellipse(-12.5, -6, 8.5, 9.5, holes), line(-5, 21, -5, 29, holes, 2)),
    path('M0 4L5 14H-5Z', holes),
  );
}

/** A galleon `w` long, its waterline centred on (x, y). */
export function ship({ x = 0, y = 0, w = 600, colour = 'wood', sails = '#f3e3c0', lamps = '#ffd970', flip = false }) {
  const [wood, cloth] = [ramp(colour), ramp(sails)];
  const sail = (left, top, half, tall) => [
    path(
      `M${left - half * 0.85} ${top}h${half * 1.7}q${half * 0.5} ${tall * 0.5} ${half * 0.15} ${tall}` +
        `q${-half} ${-tall * 0.24} ${-2 * half} 0q${half * 0.4} ${-tall * 0.5} ${half * 0.15} ${-tall}Z`,
      { fill: across([cloth.dark, cloth.base, cloth.light, cloth.base]), ...stroke(alpha(cloth.deep, 0.6), 0.35) },
    ),
    line(left - half, top, left + half, top, wood.dark, 1),
  ];
  const masts = [
    [-25, 66, 9],
    [0, 88, 14],
    [24, 72, 11],
  ];
  return place(
    { x, y, flip, scale: w / 100 },
    path('M-44-30L-25-66L0-88L24-72L58-28M0-88L-14-16M0-88L13-16M24-72L36-20', stroke(alpha(wood.deep, 0.75), 0.35)),
    path('M27-66Q46-48 55-29Q42-32 35-28Q38-46 27-66Z', across([cloth.base, cloth.light])),
    masts.map(([left, tall, half]) => [
      line(left, -12, left, -tall, wood.dark, 1.6),
      sail(left, -tall * 0.86, half * 0.74, tall * 0.22),
      sail(left, -tall * 0.61, half, tall * 0.32),
    ]),
    skull({ x: 2, y: -42, size: 17, colour: cloth.deep, holes: cloth.base }),
    path('M0-88q6-3 10 0t9-1l-3 4l3 4q-5 3-9 1t-10 0Z', '#c81e28'),
    line(38, -19, 59, -28, wood.dark, 1.4),
    path('M-46-32H-29V-24H-19V-16Q4-13 27-17V-22H44Q42-6 30 2H-36Q-45-10-46-32Z', {
      fill: linear([wood.light, wood.base, wood.dark, wood.deep]),
      ...stroke(wood.deep, 0.7),
    }),
    path('M-43-14Q0-6 40-13M-40-6Q0 0 35-5', stroke(alpha(wood.deep, 0.6), 0.5)),
    path('M-47-32H-29V-24H-19V-16Q4-13 27-17V-22H45', stroke('#e6a62c', 1.2)),
    times(6, (i) =>
      rect(-22 + i * 9, -11 + Math.abs(i - 2.5) * -0.3, 3.6, 3.4, { fill: wood.deep, ...stroke('#e6a62c', 0.5) }),
    ),
    lamps && [
      times(3, (i) => rect(-42.5 + i * 4.4, -28, 2.8, 5, lamps, 1.2)),
      halo({ x: -38, y: -26, r: 16, colour: lamps, opacity: 0.6 }),
    ],
  );
}

export function barrel({ x = 0, y = 0, h = 160, colour = 'wood' }) {
  const wood = ramp(colour);
  return place(
    { x, y, scale: h / 100 },
    path('M-31-92Q-48-48-31-4Q0 5 31-4Q48-48 31-92Z', { fill: rounded(wood), ...stroke(wood.deep, 2.5) }),
    mirrored(0, path('M-19-88Q-29-48-19-1M-6-86Q-9-48-6 0', stroke(alpha(wood.deep, 0.5), 1.4))),
    [-74, -28].map((top) =>
      path(`M-37 ${top}q37 11 74 0v8q-37 11-74 0Z`, { fill: rounded(ramp('grey')), ...stroke(wood.deep, 1.6) }),
    ),
    ellipse(0, -92, 31, 8, { fill: linear([wood.dark, wood.light]), ...stroke(wood.deep, 2.5) }),
  );
}

/** A lantern centred on (x, y), hanging on a cord `cord` long. */
export function lantern({ x = 0, y = 0, size = 100, cord = 100, light = '#ffc94a' }) {
  const iron = { fill: '#33202a', ...stroke('#150a10', 2) };
  return join(
    halo({ x, y, r: size * 2.2, colour: light, opacity: 0.6 }),
    line(x, y - size * 0.45 - cord, x, y - size * 0.45, '#24141a', size * 0.05),
    place(
      { x, y, scale: size / 100 },
      path('M-27-26H27L20 34H-20Z', {
        ...iron,
        fill: radial(['#fff', mix(light, '#fff', 0.4), light], { r: 0.6 }),
        strokeWidth: 4,
      }),
      path('M-11-26L-8 34M11-26L8 34', stroke('#33202a', 2.5)),
      path('M-33-25L-9-47H9L33-25ZM-24 33H24L16 44H-16Z', iron),
    ),
  );
}

// Ground, rock and mountains.
import { halo } from '../effects.js';
import { lerp, random, times } from '../motion.js';
import { alpha, mix, ramp } from '../palette.js';
import { across, at, circle, clip, ellipse, join, linear, path, polygon, radial, smooth, stroke } from '../svg.js';

/**
 * A peak `w` wide and `h` high that stands on (x, y), with a sunny and a shaded face, fading into `haze` at its foot.
 */
export function mountain({ x = 0, y = 0, w, h, colour = '#3f8f9a', haze = colour, seed = 1 }) {
  const [next, { light, base, dark }] = [random(seed), ramp(colour)];
  const slope = (side) =>
    times(9, (_, t) => [
      side * (w / 2) * (0.03 + 0.97 * t ** 1.25) + next(-0.02, 0.02) * w * t,
      -h * (1 - t) + next(-0.035, 0.035) * h * Math.sin(Math.PI * t),
    ]);
  const [left, right] = [slope(-1), slope(1)];
  const outline = [...[...left].reverse(), [0, -h * 1.015], ...right];
  const spur = ([fromX, fromY], reach) => [
    [fromX, fromY],
    ...times(5, (i, t) => [fromX + reach * t + (i % 2 ? 1 : -1) * next(0, 0.03) * w, lerp(fromY * 0.85, 0, t)]),
  ];
  return at(
    x,
    y,
    polygon(outline, mix(base, light, 0.4)),
    [2, 4].map((i) => polygon([...spur(left[i], -w * 0.03), [left[i][0] + w * 0.09, 0]], alpha(dark, 0.22))),
    polygon([...spur([0, -h * 1.015], w * 0.08), ...[...right].reverse()], mix(base, dark, 0.4)),
    polygon(
      outline,
      linear([
        [0.15, alpha(haze, 0)],
        [1, haze],
      ]),
    ),
  );
}

/** Rolling ground from y down to y + h: `colours` from its crest down, flecked with tufts or grains. */
export function ground({ x = 0, y, w, h, roll = 24, colours = ['#8fd04a', '#3c9430', '#175426'], seed = 1 }) {
  const next = random(seed);
  const crest = smooth(times(8, (_, along) => [x + along * w, y + next(-roll, roll)]));
  const fleck = (depth) =>
    ellipse(
      next(x, x + w),
      y + roll + depth * (h - roll),
      next(3, 22) * (0.4 + depth),
      next(1, 3.5) * (0.4 + depth),
      alpha(next() < 0.5 ? colours[0] : colours.at(-1), next(0.15, 0.45)),
    );
  return join(
    path(`${crest}V${y + h}H${x}Z`, linear(colours)),
    times(Math.round((w * h) / 1700), () => fleck(next())),
  );
}

/** A faceted boulder that stands on (x, y), with a cap of `moss` if that is a colour. */
export function rock({ x = 0, y = 0, w = 200, h = w * 0.62, colour = 'stone', moss, seed = 1 }) {
  const [next, { shine, light, base, dark, deep }] = [random(seed), ramp(colour)];
  const shaken = (points) =>
    points.map(([left, top]) => [(left + next(-0.045, 0.045)) * w, (top + (top < -0.1 ? next(-0.08, 0.08) : 0)) * h]);
  const [a, b, c, d, e, f, g, foot, p, q] = shaken([
    [-0.46, 0],
    [-0.49, -0.4],
    [-0.3, -0.86],
    [0.04, -1],
    [0.32, -0.82],
    [0.5, -0.34],
    [0.45, 0],
    [0.1, 0.05],
    [-0.18, -0.58],
    [0.17, -0.56],
  ]);
  const round = Math.min(w, h) * 0.05;
  const face = (points, fill) => polygon(points, { fill, ...stroke(fill, round) });
  return at(
    x,
    y,
    polygon([a, b, c, d, e, f, g, foot], { fill: deep, ...stroke(alpha(deep, 0.75), round * 1.7) }),
    face([q, e, f, g, foot], linear([dark, mix(dark, deep, 0.6)])),
    face([a, b, p, q, foot], linear([base, dark])),
    face([b, c, p], mix(base, light, 0.45)),
    face([c, d, e, q, p], linear([mix(light, shine, 0.25), mix(light, base, 0.4)])),
    path(`M${b}L${p}L${q}`, stroke(alpha(shine, 0.35), round * 0.4)),
    path(
      `M${p}l${w * 0.05} ${h * 0.2}l${-w * 0.04} ${h * 0.1}l${w * 0.03} ${h * 0.14}`,
      stroke(alpha(deep, 0.35), round * 0.35),
    ),
    times(8, () =>
      ellipse(
        next(-0.35, 0.3) * w,
        next(-0.7, -0.1) * h,
        round * next(0.3, 0.9),
        round * next(0.2, 0.45),
        alpha(deep, 0.16),
      ),
    ),
    moss &&
      times(26, (i, along) =>
        ellipse(
          lerp(c[0], e[0], along) + next(-1, 1) * round,
          -h * (0.78 + 0.16 * Math.sin(Math.PI * along)) + next(-1, 2) * round,
          round * next(1.2, 2.6),
          round * next(0.8, 1.3),
          mix(ramp(moss).dark, ramp(moss).light, next()),
        ),
      ),
  );
}

/** A wall of boulders that fills a box. */
export function cliff({ x = 0, y = 0, w, h, boulder = 240, colour = 'stone', moss, seed = 1 }) {
  const next = random(seed);
  const [columns, rows] = [Math.ceil(w / (boulder * 0.62)), Math.ceil(h / (boulder * 0.5))];
  const stone = (along, down) =>
    rock({
      x: x + boulder * 0.4 + along * (w - boulder * 0.8) + next(-0.14, 0.14) * boulder,
      y: y + boulder * 0.8 + down * (h - boulder * 0.8) + next(-0.15, 0.15) * boulder,
      w: boulder * next(0.85, 1.25),
      h: boulder * next(0.8, 1.1),
      colour,
      moss: next() < 0.5 && moss,
      seed: next(0, 99),
    });
  return join(
    polygon(
      [
        [x + boulder * 0.25, y + boulder * 0.5],
        [x + w - boulder * 0.25, y + boulder * 0.5],
        [x + w - boulder * 0.25, y + h],
        [x + boulder * 0.25, y + h],
      ],
      ramp(colour).deep,
    ),
    times(rows, (_, down) => times(columns, (__, along) => stone(along, down))),
  );
}

/** A glowing run of lava through the points, which swells and narrows on its way and ends in a tip. */
export function lavaFlow({ points, width = 20, colour = '#ff5a14' }) {
  const bank = (side) =>
    points.map(([x, y], i) => {
      const [before, after] = [points[Math.max(i - 1, 0)], points[Math.min(i + 1, points.length - 1)]];
      const heading = Math.atan2(after[1] - before[1], after[0] - before[0]);
      const swell = i === points.length - 1 ? 0.1 : i === 0 ? 0.35 : 0.8 + 0.4 * Math.sin(i * 2.4);
      return [x - Math.sin(heading) * side * swell, y + Math.cos(heading) * side * swell];
    });
  const ribbon = (part, style) => path(smooth([...bank(width * part), ...bank(-width * part).reverse()], true), style);
  return join(
    [4.5, 3.4, 2.4, 1.4].map((part) => ribbon(0.7, stroke(alpha(colour, 0.07), width * part))),
    ribbon(0.86, mix(colour, '#500818', 0.45)),
    ribbon(0.68, colour),
    ribbon(0.4, mix(colour, '#ffe14a', 0.6)),
    ribbon(0.14, '#fff6c0'),
  );
}

/** A cone that stands on (x, y). `fury`, from 0 to 1, is how hard it erupts. */
export function volcano({
  x = 0,
  y = 0,
  w = 1200,
  h = 560,
  colour = '#4a2836',
  lava = '#ff5a14',
  fury = 0.5,
  seed = 1,
}) {
  const [next, { light, base, dark, deep }] = [random(seed), ramp(colour)];
  const lip = w * 0.075;
  const flank = (side, t) => [side * (lip + (w / 2 - lip) * (0.35 * t + 0.65 * t ** 2.4)), -h * (1 - t)];
  const course = (side, reach = 1) => times(9, (i, t) => flank(side + (i ? next(-0.07, 0.07) : 0), t * reach));
  const cone = polygon(
    [...course(-1).reverse(), [-lip * 0.4, -h * 0.975], [lip * 0.1, -h * 0.99], [lip * 0.5, -h * 0.97], ...course(1)],
    across([mix(base, light, 0.4), base, dark, deep]),
  );
  const puff = (_, t) =>
    circle(
      next(-1, 1) * lip * (0.4 + 2.6 * t) + t * t * lip * 2,
      -h - t * h * 0.9,
      lip * (0.5 + t * 1.1) * next(0.7, 1.1),
      radial([mix(mix(lava, '#fc6', 0.3), light, t ** 0.5), mix(base, dark, t)], { y: 0.95, r: 0.8 }),
    );
  const bomb = () => {
    const [reach, rise] = [next(-1, 1) * w * 0.26, h * next(0.3, 0.75) * fury];
    return lavaFlow({
      points: times(5, (_, t) => [reach * (1 - t * 0.6) * 0.8, -h - rise * Math.sin((1 - t * 0.6) * 1.7)]),
      width: next(3, 7),
      colour: lava,
    });
  };
  return at(
    x,
    y,
    halo({ y: -h, r: w * 0.55, colour: lava, opacity: 0.4 + fury * 0.4 }),
    times(34, puff).reverse(),
    times(Math.round(fury * 16), bomb),
    halo({ y: -h, r: lip * 2.4, colour: '#ffe27a' }),
    cone,
    clip(
      cone,
      [-0.8, -0.45, -0.1, 0.25, 0.6].map((side) =>
        polygon([...course(side), ...course(side + 0.16).reverse()], alpha(deep, 0.34)),
      ),
      halo({ y: -h, r: w * 0.24, colour: lava, opacity: 0.75 }),
      [-0.62, -0.2, 0.3, 0.7].map((side) =>
        lavaFlow({ points: course(side, next(0.55, 1.05)), width: w * next(0.009, 0.017), colour: lava }),
      ),
    ),
  );
}

// The size of a location's view, and what several views are composed of.
import { mirrored } from '../../svg.js';
import { mountain } from '../land.js';
import { frond, thicket } from '../plants.js';
import { cloud, litBy, sky, starField } from '../sky.js';

export const VIEW = { w: 1920, h: 1200 };
export const { w: W, h: H } = VIEW;
export const MOONLIGHT = { colour: '#86a0ff', shadows: '#0c0626' };
export const SPIRIT_FIRE = ['#5a2cf0', '#2ca8ff', '#8ff4ff', '#ffffff'];

export const relit = (light, ...content) => (light ? litBy(light, content) : content);
export const nightSky = (h, colours = ['#0b0a3c', '#32208a', '#a04cc0']) => [
  sky({ w: W, h, colours }),
  starField({ w: W, h }),
];
export const clouds = (list, style) => list.map(([x, y, w], seed) => cloud({ x, y, w, seed, ...style }));
export const peaks = (y, list, style) =>
  list.map(([x, w, h], seed) => mountain({ x, y, w, h, seed: seed + y, ...style }));
export const cornerThickets = ({ size = 400, blooms = [], ...style }) => [
  thicket({ x: 40, y: H - 30, size, angle: 18, blooms, seed: 3, ...style }),
  thicket({ x: W - 40, y: H - 30, size, angle: -18, blooms: [...blooms].reverse(), seed: 8, ...style }),
];
export const overhang = (colour) =>
  mirrored(
    W / 2,
    [
      [150, 420],
      [122, 500],
      [96, 540],
    ].map(([angle, length]) => frond({ x: -40, y: -20, angle, length, droop: 0.2, colour })),
  );

// What the slot scene's two bottom displays have in common. They are drawn for a window of 1920 by 1280.
import * as k from '../../kit/index.js';
import { fret } from '../../kit/scenery/index.js';

/** Every panel is this high and holds its figure on this line, so that the figures stand in one row. */
export const PANEL_HEIGHT = 150;
export const FIGURE_Y = 86;
export const SPIN_SIZE = [330, 176];

const WELL_TOP = 38;
const WELL_HEIGHT = 96;

/** A carved bar as wide as the window, with a gold rail along its top. */
export function consoleBar(name, look) {
  const top = 10;
  return k.picture(name, 2100, 160, (w, h) => [
    k.rect(0, 0, w, top + 4, k.linear(['#0000', '#0009'])),
    k.surface({ y: top, w, h: h - top, seed: 11, ...look }),
    k.fade(0.3, fret({ x: 0, y: 62, w, h: 52, colour: '#120602' })),
    k.rect(
      0,
      top,
      w,
      h - top,
      k.linear([
        [0, '#000a'],
        [0.25, '#0001'],
        [0.6, '#0002'],
        [1, '#000b'],
      ]),
    ),
    rail(top, w, 16),
  ]);
}

/** A level gold rail with a row of beads. */
export function rail(y, w, height) {
  const { shine, light, base, dark, deep } = k.ramps.gold;
  return [
    k.rect(0, y - 1.5, w, height + 3, deep),
    k.rect(
      0,
      y,
      w,
      height,
      k.linear([
        [0, light],
        [0.22, shine],
        [0.5, base],
        [1, dark],
      ]),
    ),
    k.times(Math.floor(w / 30), (i) => k.ellipse(15 + i * 30, y + height / 2, 4, height * 0.17, k.alpha(deep, 0.35))),
  ];
}

const PLATE = { size: 34, h: 44, tracking: 0.08 };
/** Of the name plate that holds `text`. */
export const plateWidth = (text) => k.textWidth(text, PLATE.size, PLATE) + 50;

/** The name plate on a panel's upper edge, centred on (x, y), at least `width` wide. */
export function namePlate(text, x, { colour = 'teal', y = 24, width = 0 } = {}) {
  const { size, h, tracking } = PLATE;
  const w = Math.max(plateWidth(text), width);
  const { base, dark, deep } = k.ramp(colour);
  const shape = `M${x - w / 2} ${y}l14 ${-h / 2}h${w - 28}l14 ${h / 2}l-14 ${h / 2}h${28 - w}Z`;
  return [
    k.path(shape, k.linear([base, dark, k.mix(dark, deep, 0.5)])),
    k.moulding(shape, { width: 7 }),
    k.lettering(text, { x, y: y - 1, size, tracking, colour: 'white', outline: deep, depth: 0.03 }),
  ];
}

/** The sunken, gold-rimmed field of a figure. */
export function figureWell({ x = 0, w, colour = '#1a0d12', light = '#ff9d2e' }) {
  const box = { x, y: WELL_TOP, w, h: WELL_HEIGHT, radius: 36 };
  return [
    k.rect(x, WELL_TOP + 6, w, WELL_HEIGHT, '#0008', box.radius),
    k.well({ ...box, colour, trim: false }),
    k.clip(
      k.rect(x, WELL_TOP, w, WELL_HEIGHT, '#000', box.radius),
      k.halo({ x: x + w / 2, y: WELL_TOP + WELL_HEIGHT, r: w * 0.5, ry: 52, colour: light, opacity: 0.3 }),
      k.rect(x, WELL_TOP, w, WELL_HEIGHT * 0.45, k.linear(['#fff2', '#ffffff08'])),
    ),
    k.trim({ ...box, width: 11 }),
  ];
}

export const betButton = (name, sign, options) =>
  k.picture(name, 100, PANEL_HEIGHT, (w) => k.roundButton({ x: w / 2, y: FIGURE_Y + 2, size: 100, sign, ...options }));

/** The big button at the right end: a jewelled slab with `face` (drawn about its centre) on it. */
export function spinSlab({ colour, state = 'normal', face }) {
  const [w, h] = SPIN_SIZE;
  const jewel = k.place(
    { x: 20, y: h / 2 - 3 + (state === 'pressed' ? 7 : 0) },
    k.polygon(
      [
        [-19, 0],
        [0, -31],
        [19, 0],
        [0, 31],
      ],
      { fill: k.metal(), ...k.stroke(k.ramps.gold.deep, 2.5) },
    ),
    k.gem({ size: 36, colour: 'red', cut: 'rhombus' }),
  );
  return [
    k.button({ x: 10, y: 2, w: w - 20, h: h - 8, radius: 62, border: 17, colour, state, icon: face }),
    k.mirrored(w / 2, jewel),
  ];
}

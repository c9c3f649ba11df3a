// What lights the cells of a won line, and the lamps on the frame's posts.
import * as k from '../../kit/index.js';

const [W, H] = [208, 156];
const CELL = { x: 13, y: 13, w: W - 26, h: H - 26, radius: 16 };
const COLOURS = ['red', 'orange', 'yellow', 'green', 'teal', 'blue', 'purple', 'pink'];

const cell = (style) => k.rect(CELL.x, CELL.y, CELL.w, CELL.h, style, CELL.radius);

function frame(colour) {
  const corners = [CELL.x + 7, CELL.x + CELL.w - 7].flatMap((x) =>
    [CELL.y + 7, CELL.y + CELL.h - 7].map((y) => ({ x, y })),
  );
  return [
    k.blur(3.5, cell(k.stroke(k.ramp(colour).light, 11))),
    k.trim({ ...CELL, width: 9 }),
    k.rect(CELL.x + 3.5, CELL.y + 3.5, CELL.w - 7, CELL.h - 7, k.stroke('#fff6c8', 2.2), CELL.radius - 3),
    corners.map((corner) => k.gem({ ...corner, size: 20, colour, cut: 'rhombus' })),
    k.sparkle({ x: CELL.x + 42, y: CELL.y + 3, size: 30 }),
    k.sparkle({ x: CELL.x + CELL.w - 40, y: CELL.y + CELL.h - 4, size: 22 }),
  ];
}

/** For the cells that a line crosses without winning on them. */
const emptyFrame = () =>
  k.rect(CELL.x + 4, CELL.y + 4, CELL.w - 8, CELL.h - 8, k.stroke('#ffe9a066', 2.5, { 'stroke-dasharray': '9 8' }), 14);

function flash(colour) {
  const { shine, light, base, dark } = k.ramp(colour);
  const wash = k.radial(
    [
      [0, k.alpha(shine, 0.9)],
      [0.35, k.alpha(light, 0.8)],
      [0.7, k.alpha(base, 0.72)],
      [1, k.alpha(dark, 0.75)],
    ],
    { r: 0.7 },
  );
  return [
    cell(wash),
    k.clip(cell('#000'), k.rays({ x: W / 2, y: H / 2, r: 125, count: 18, colour: shine, opacity: 0.4 })),
  ];
}

const lamp = () => [
  k.halo({ x: 50, y: 50, r: 50, colour: '#ffd45c' }),
  k.rays({ x: 50, y: 50, r: 48, count: 10, opacity: 0.9 }),
  k.medallion({ x: 50, y: 50, size: 44, colour: 'orange' }),
  k.halo({ x: 50, y: 50, r: 22, colour: '#fff' }),
  k.sparkle({ x: 50, y: 50, size: 62 }),
];

export default k.sheet(
  'WinFrames',
  [
    COLOURS.map((colour, i) => k.picture(`Normal_Background_Win_Frame${i + 1}`, W, H, () => frame(colour))),
    COLOURS.map((colour, i) =>
      k.picture(`Normal_Background_Win_Flash${i + 1}`, W, H, () => flash(colour), { scale: 0.75 }),
    ),
    k.picture('Normal_Background_Win_Frame_empty', W, H, emptyFrame),
    k.picture('Normal_Background_Win_Flash_white', W, H, () => k.blur(5, cell('#fff')), { scale: 0.5 }),
    ['lightL', 'lightR'].map((name) => k.picture(name, 100, 100, lamp)),
  ],
  { scale: 1.5 },
);

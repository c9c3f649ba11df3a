// Each location's frame with the dark backs of its reels, and the mask that cuts the spinning reels to its window.
// Everything is measured on the 1152 x 784 window; see config/positions.plist.
import * as k from '../../kit/index.js';
import { CABINETS } from './kit/cabinets.js';

const WINDOW = { w: 921.6, h: 512 };
const REEL_COUNT = 5;
/** The rows lie this far below the middle of the screen. */
const SAG = 3.84;
const POST = 30;
const BEAM = 22;

const windowIn = (w, h) => ({ x: (w - WINDOW.w) / 2, y: (h - WINDOW.h) / 2 + SAG, ...WINDOW });
const grown = ({ x, y, w, h }, dx, dy = dx) => ({ x: x - dx, y: y - dy, w: w + 2 * dx, h: h + 2 * dy });
const box = ({ x, y, w, h }, style, radius) => k.rect(x, y, w, h, style, radius);

/** Each reel is shaded as a drum: lit across its middle and falling away above and below. */
function reelBacks({ x, y, w, h }, { bed }) {
  const pitch = w / REEL_COUNT;
  const shade = (darkness, opacity) => k.alpha(k.mix(bed, '#020208', darkness), opacity);
  const drum = k.linear([
    [0, shade(0.9, 0.97)],
    [0.13, shade(0.5, 0.93)],
    [0.5, shade(0, 0.88)],
    [0.87, shade(0.5, 0.93)],
    [1, shade(0.9, 0.97)],
  ]);
  const sides = k.across([
    [0, '#0009'],
    [0.13, '#0000'],
    [0.87, '#0000'],
    [1, '#0009'],
  ]);
  const rod = k.linear(['#6b3a08', '#f9b21d', '#fff3b8', '#f9b21d', '#6b3a08']);
  return [
    k.rect(x - 2, y - 2, w + 4, h + 4, drum),
    k.times(REEL_COUNT, (i) => k.rect(x + i * pitch, y, pitch, h, sides)),
    k.times(REEL_COUNT - 1, (i) => [
      k.rect(x + (i + 1) * pitch - 2.6, y, 5.2, h, '#140a04'),
      k.rect(x + (i + 1) * pitch - 1.2, y, 2.4, h, rod),
    ]),
  ];
}

function casing(inner, { material, colour, studs, jewel, post }) {
  const outer = grown(inner, POST, BEAM);
  const { x, y, w, h } = outer;
  const pitch = inner.w / REEL_COUNT;
  const corners = [
    [x, y],
    [x + w, y],
    [x + w, y + h],
    [x, y + h],
  ];
  const band = [box(grown(outer, 8), '#fff'), box(inner, '#000', 6)];
  return [
    k.mask(
      band,
      k.times(4, (i) => box(grown(outer, 1.5 * (i + 1)), '#00000022', 26 + i)),
      k.surface({ ...grown(outer, -2), material, colour, radius: 22, seed: 5 }),
    ),
    k.trim({ ...outer, radius: 24, width: 8 }),
    k.trim({ ...grown(inner, 7), radius: 12, width: 8 }),
    k.times(REEL_COUNT - 1, (i) =>
      [y + 11, y + h - 11].map((level) =>
        k.medallion({ x: inner.x + (i + 1) * pitch, y: level, size: 24, colour: studs }),
      ),
    ),
    k.mirrored(x + w / 2, k.at(x + POST / 2, y, post(h))),
    corners.map(([left, top], i) =>
      k.place({ x: left, y: top, rotate: i * 90 }, k.ornament({ x: -4, y: -4, size: 78, jewel })),
    ),
  ];
}

export default [
  CABINETS.map((cabinet, location) =>
    k.picture(
      `Location_${location + 1}/Nakladka.png`,
      1030,
      580,
      (w, h) => [reelBacks(windowIn(w, h), cabinet), casing(windowIn(w, h), cabinet)],
      { scale: 1.6 },
    ),
  ),
  k.picture('mask.png', 1152, 530, (w, h) =>
    k.mask([k.rect(0, 0, w, h, '#fff'), box(windowIn(w, h), '#000')], k.rect(0, 0, w, h, '#000')),
  ),
];

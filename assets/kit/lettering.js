// Text as outlines, so that no picture depends on the fonts a machine has.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import opentype from 'opentype.js';
import { alpha, mix, ramp } from './palette.js';
import { at, define, element, join, letteredMark, linear, place, stroke } from './svg.js';

const LIBERATION_FOLDERS = ['truetype/liberation2', 'truetype/liberation', 'liberation-sans', 'liberation'];

export function liberationSans(weight) {
  const found = LIBERATION_FOLDERS.map((folder) => `/usr/share/fonts/${folder}/LiberationSans-${weight}.ttf`).find(
    fs.existsSync,
  );
  if (!found) throw new Error('Liberation Sans is missing: install the package fonts-liberation2');
  return found;
}

const FACE_FILES = {
  display: () =>
    createRequire(import.meta.url).resolve('@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf'),
  plain: () => liberationSans('Bold'),
};
const faces = {};
export const typeface = (name = 'display') => (faces[name] ??= opentype.loadSync(FACE_FILES[name]()));

/** The height of a capital, as a fraction of the size. */
export const CAP_HEIGHT = 0.7;
const TRACKING = 0.02;

export function textWidth(text, size, { face, tracking = TRACKING } = {}) {
  const widthOf = (row) => typeface(face).getAdvanceWidth(row, size, { letterSpacing: tracking }) - tracking * size;
  return Math.max(...String(text).split('\n').map(widthOf));
}

/**
 * The colours of lettering in a style, for what paints its letters flat: the face's top and bottom, the outline's
 * colour (null for none) and its width, and how far the outline shows again below, all in pixels at the style's size.
 */
export function inkOf({ size, colour = 'gold', fill, outline, rim, outlineWidth = 0.085, depth = 0.06 }) {
  const { shine, light, base, dark, deep } = ramp(colour);
  return {
    top: fill ?? mix(shine, light, 0.35),
    bottom: fill ?? mix(base, dark, 0.25),
    outline: outline === false ? null : (outline ?? deep),
    width: outline === false ? 0 : size * outlineWidth + (rim ? size * 0.05 : 0),
    drop: size * depth,
  };
}

/**
 * Paints glyph outlines that stand on y = 0: a raised edge, a contour, an optional metal rim and a lit face.
 * `outlineWidth` and `depth` are fractions of the size.
 */
export function paintGlyphs(d, style) {
  const { size, colour = 'gold', fill, outline, rim, outlineWidth = 0.085, depth = 0.06 } = style;
  const { shine, light, base, dark, deep } = ramp(colour);
  const href = define('path', { d });
  const use = (look, y) => element('use', { href, y, ...look });
  const down = (stops) => linear(stops, { from: [0, -size * CAP_HEIGHT], to: [0, 0], pixels: true });
  const rimWidth = rim ? size * 0.05 : 0;
  const ink = inkOf({ outlineWidth, depth, ...style });
  const contour = { fill: ink.outline, ...stroke(ink.outline, 2 * ink.width) };
  const metal = rim && ramp(rim);
  const lip = size * 0.022;
  return join(
    outline !== false && [use(contour, size * depth), use(contour, size * depth * 0.5), use(contour)],
    rim && [
      use(stroke(metal.dark, rimWidth * 2.7), size * depth * 0.6),
      use(stroke(down([metal.shine, metal.light, metal.base, metal.light]), rimWidth * 2.7)),
      use(stroke(deep, rimWidth * 0.9)),
    ],
    fill
      ? use({ fill })
      : [
          use({ fill: mix(dark, deep, 0.15) }, rim ? lip * 0.3 : lip * 1.4),
          use({ fill: alpha(shine, 0.95) }, -lip * 0.6),
          use({
            fill: down([
              [0, ink.top],
              [0.46, light],
              [0.54, mix(light, base, 0.65)],
              [1, ink.bottom],
            ]),
          }),
        ],
  );
}

/** One row of text about the origin; `arc` is the radius it is bent to (negative sags). */
function row(text, { size, face, tracking = TRACKING, align = 'center', arc, ...style }) {
  const font = typeface(face);
  const left = -textWidth(text, size, { face, tracking }) * { left: 0, center: 0.5, right: 1 }[align];
  const glyphs = font.getPaths(text, left, 0, size, { letterSpacing: tracking });
  if (arc) glyphs.forEach((glyph) => bend(glyph, arc));
  return at(
    0,
    (size * CAP_HEIGHT) / 2,
    text.trim() && letteredMark(text, size * CAP_HEIGHT),
    paintGlyphs(glyphs.map((glyph) => glyph.toPathData(2)).join(''), { size, ...style }),
  );
}

function bend(glyph, radius) {
  for (const command of glyph.commands) {
    for (const [x, y] of [
      ['x', 'y'],
      ['x1', 'y1'],
      ['x2', 'y2'],
    ].filter(([key]) => key in command)) {
      const [angle, distance] = [command[x] / radius, radius - command[y]];
      [command[x], command[y]] = [Math.sin(angle) * distance, radius - Math.cos(angle) * distance];
    }
  }
}

/** Outlined display text, centred on (x, y), shrunk when it is wider than `maxWidth`. "\n" starts a new row. */
export function lettering(
  text,
  { x = 0, y = 0, size = 64, maxWidth = Infinity, lineHeight = 1.05, rotate = 0, ...style } = {},
) {
  const rows = String(text).split('\n');
  const edges = style.outline === false ? 0 : size * (style.rim ? 0.28 : 0.18);
  const fitted = size * Math.min(1, maxWidth / (textWidth(text, size, style) + edges));
  return place(
    { x, y, rotate },
    rows.map((each, i) =>
      at(0, (i - (rows.length - 1) / 2) * fitted * lineHeight, row(each, { size: fitted, ...style })),
    ),
  );
}

/** Headline lettering: deeper, with a gold rim. */
export const title = (text, options) =>
  lettering(text, { rim: 'gold', depth: 0.09, tracking: 0.07, outlineWidth: 0.07, ...options });

/** Flat text with no outline, for small print and for parchment. */
export const caption = (text, { colour = '#fff', ...options } = {}) =>
  lettering(text, { outline: false, lineHeight: 1.2, fill: ramp(colour).base, ...options });

// Shapes, paints and placement. Every function gives SVG text, and content may be text or nested lists of it.
// Gradients, filters and clips are filed here under a hash of their text and added to the drawings that mention them.
import { createHash } from 'node:crypto';

const definitions = new Map();
const stamps = new Map();
const idOf = (text) => `k${createHash('sha1').update(text).digest('hex').slice(0, 12)}`;

export const join = (...content) =>
  content
    .flat(Infinity)
    .filter((part) => typeof part === 'string')
    .join('');

/** Trims numbers, so that the text is short and does not depend on the last bit of a sine. */
const tidy = (value) => String(value).replace(/-?\d\.\d+e-\d+|-?\d+\.\d{4,}/g, (number) => +Number(number).toFixed(3));
const attributeName = (key) =>
  key.replace(/^(stroke|fill|stop|flood|clip)([A-Z])/, (_, head, letter) => `${head}-${letter.toLowerCase()}`);

/** Any SVG element. Attributes such as strokeWidth and fillOpacity get their hyphen. */
export function element(tag, attributes = {}, ...content) {
  const pairs = Object.entries(attributes).filter(
    ([, value]) => value !== undefined && value !== null && value !== false,
  );
  const written = pairs.map(([key, value]) => ` ${attributeName(key)}="${tidy(value)}"`).join('');
  return `<${tag}${written}>${join(content)}</${tag}>`;
}

/** Files an element among the definitions and gives "#id". */
export function define(tag, attributes, ...content) {
  const id = idOf(element(tag, attributes, content));
  if (!definitions.has(id)) definitions.set(id, element(tag, { id, ...attributes }, content));
  return `#${id}`;
}

/**
 * Marks the place where a row of text is lettered, with what it says and the height of its capitals there. A
 * drawing reads the marks back through the transforms around them, to learn how tall each row stands in the
 * picture, and leaves them out of its SVG.
 */
export const letteredMark = (text, capital) =>
  `<!--lettered ${Buffer.from(JSON.stringify([text, capital])).toString('base64')}-->`;

const MARK = /<!--lettered ([A-Za-z0-9+/=]*)-->/g;
const MARK_OR_TAG = /<!--lettered ([A-Za-z0-9+/=]*)-->|<(\/?)([\w:-]+)([^>]*?)(\/?)>/g;
const IDENTITY = [1, 0, 0, 1];
/** Of 2x2 matrices [a, b, c, d], which take (x, y) to (ax + cy, bx + dy): the right one acts first. */
const times = ([a, b, c, d], [e, f, g, h]) => [a * e + c * f, b * e + d * f, a * g + c * h, b * g + d * h];
const applied = ([a, b, c, d], [x, y]) => [a * x + c * y, b * x + d * y];

/** The part of an SVG transform list that turns and scales; moves change no size. */
function linearPart(transform) {
  let matrix = IDENTITY;
  for (const [, name, list] of transform.matchAll(/(\w+)\s*\(([^)]*)\)/g)) {
    const [u, v, w, z] = list
      .trim()
      .split(/[\s,]+/)
      .map(Number);
    const [cos, sin, tan] = [Math.cos, Math.sin, Math.tan].map((f) => f((u * Math.PI) / 180));
    const step = {
      matrix: [u, v, w, z],
      scale: [u, 0, 0, v ?? u],
      rotate: [cos, sin, -sin, cos],
      skewX: [1, 0, tan, 1],
      skewY: [1, tan, 0, 1],
    }[name];
    if (step) matrix = times(matrix, step);
  }
  return matrix;
}

/** What a definition letters, as rows with the upward edge of their capitals in its own units. */
const definedLetters = new Map();
const stampLetters = new Map();

/**
 * The rows of text that SVG letters, each with its capitals' upward edge as a vector, taken through every transform
 * around the mark and into the definitions and stamps that the text draws.
 */
function lettersIn(text) {
  const found = [];
  const open = [IDENTITY];
  const take = (rows, matrix) => rows.forEach(({ text, up }) => found.push({ text, up: applied(matrix, up) }));
  for (const [, mark, closing, , attributes, selfClosing] of text.matchAll(MARK_OR_TAG)) {
    const around = open.at(-1);
    if (mark !== undefined) {
      const [said, capital] = JSON.parse(Buffer.from(mark, 'base64').toString());
      take([{ text: said, up: [0, capital] }], around);
    } else if (closing) {
      open.pop();
    } else {
      const transform = attributes.match(/\btransform="([^"]*)"/);
      const inside = transform ? times(around, linearPart(transform[1])) : around;
      for (const [, id] of attributes.matchAll(/#(k[0-9a-f]{12})/g)) {
        if (!definedLetters.has(id)) definedLetters.set(id, lettersIn(definitions.get(id) ?? ''));
        take(definedLetters.get(id), inside);
      }
      for (const [, id] of attributes.matchAll(/stamp:(\w+)/g)) take(stampLetters.get(id) ?? [], inside);
      if (!selfClosing) open.push(inside);
    }
  }
  return found;
}

/**
 * A whole picture as the baker takes it. `lettered` lists each row of text it letters with the height of its
 * capitals, in the picture's laid-out pixels.
 */
export function drawing(width, height, content, scale = 1) {
  const marked = join(content);
  const letters = lettersIn(marked);
  const body = marked.replace(MARK, '');
  const mentioned = (text) => [...text.matchAll(/#(k[0-9a-f]{12})/g)].map((match) => match[1]);
  const used = new Set(mentioned(body));
  for (const id of used) mentioned(definitions.get(id)).forEach((next) => used.add(next));
  const defs = [...used]
    .map((id) => definitions.get(id))
    .join('')
    .replace(MARK, '');
  const fault = (defs + body).match(/[^<]{0,80}(\bNaN|undefined|\[object Object\])/);
  if (fault) throw new Error(`a value is missing in <${fault[0]}`);
  const [pixelsWide, pixelsHigh] = [width, height].map((side) => Math.max(1, Math.round(side * scale)));
  const head = [
    'xmlns="http://www.w3.org/2000/svg"',
    `width="${pixelsWide}" height="${pixelsHigh}" viewBox="0 0 ${width} ${height}" preserveAspectRatio="none"`,
    'stroke-linejoin="round" stroke-linecap="round"',
  ].join(' ');
  return {
    svg: `<svg ${head}><defs>${defs}</defs>${body}</svg>`,
    scale,
    stamps: [...new Set(defs.match(/(?<=stamp:)\w+/g))].map((id) => [id, stamps.get(id)]),
    letters,
    lettered: letters.map(({ text, up }) => ({ text, height: Math.hypot(...up) })),
  };
}

/**
 * Content that lies in the box, rasterised once at `scale` and pasted as a picture. An effect costs as much as the
 * canvas it is drawn on is large, so this pays for a small shaded thing on a large picture, and for one that many
 * frames repeat.
 */
export function flatten({ x = 0, y = 0, w, h, scale = 1 }, ...content) {
  const stamp = drawing(w, h, at(-x, -y, content), scale);
  const id = idOf(stamp.svg);
  stamps.set(id, stamp);
  stampLetters.set(id, stamp.letters);
  return element('use', {
    href: define('image', { x, y, width: w, height: h, preserveAspectRatio: 'none', href: `stamp:${id}` }),
  });
}

// A shape's style is a fill, or an object of attributes.
const styled = (style) => (typeof style === 'string' ? { fill: style } : { fill: 'none', ...style });
const pointList = (points) => points.map((point) => point.join(',')).join(' ');

export const stroke = (colour, width, more = {}) => ({ stroke: colour, strokeWidth: width, ...more });
export const rect = (x, y, width, height, style, radius = 0) =>
  element('rect', {
    x,
    y,
    width: Math.max(width, 0),
    height: Math.max(height, 0),
    rx: radius > 0 && Math.min(radius, height / 2, width / 2),
    ...styled(style),
  });
export const circle = (cx, cy, r, style) => element('circle', { cx, cy, r: Math.max(r, 0), ...styled(style) });
export const ellipse = (cx, cy, rx, ry, style) =>
  element('ellipse', { cx, cy, rx: Math.abs(rx), ry: Math.abs(ry), ...styled(style) });
export const path = (d, style) => element('path', { d, ...styled(style) });
export const polygon = (points, style) => element('polygon', { points: pointList(points), ...styled(style) });
export const line = (x1, y1, x2, y2, colour, width) => path(`M${x1} ${y1}L${x2} ${y2}`, stroke(colour, width));

/** Path data of a smooth curve through the points. */
export function smooth(points, closed = false) {
  const count = points.length;
  const point = (i) => points[closed ? (i + count) % count : Math.min(Math.max(i, 0), count - 1)];
  const handle = (from, before, after) => from.map((value, axis) => value + (after[axis] - before[axis]) / 6);
  const curves = Array.from({ length: closed ? count : count - 1 }, (_, i) => {
    const [a, b, c, d] = [i - 1, i, i + 1, i + 2].map(point);
    return `C${pointList([handle(b, a, c), handle(c, d, b), c])}`;
  });
  return `M${points[0]}${curves.join('')}${closed ? 'Z' : ''}`;
}

/** The point at an angle (degrees, clockwise from straight up) and distance from the origin. */
export const polar = (degrees, distance) => [
  Math.sin((degrees * Math.PI) / 180) * distance,
  -Math.cos((degrees * Math.PI) / 180) * distance,
];
export const starPoints = (tips, outer, inner) =>
  Array.from({ length: tips * 2 }, (_, i) => polar((i * 180) / tips, i % 2 ? inner : outer));

export const group = (attributes, ...content) => element('g', attributes, content);
export const at = (x, y, ...content) => group({ transform: `translate(${x} ${y})` }, content);
export const fade = (opacity, ...content) => (opacity <= 0 ? '' : group({ opacity: opacity < 1 && opacity }, content));

/** Scales, then turns (degrees, clockwise), then moves content drawn about the origin. */
export function place(
  { x = 0, y = 0, rotate = 0, scale = 1, scaleX = scale, scaleY = scale, flip = false, opacity = 1 },
  ...content
) {
  if (Math.min(Math.abs(scaleX), Math.abs(scaleY)) < 0.001) return '';
  return fade(
    opacity,
    group({ transform: `translate(${x} ${y}) rotate(${rotate}) scale(${flip ? -scaleX : scaleX} ${scaleY})` }, content),
  );
}

/** The content and its mirror image about the vertical line at x. */
export const mirrored = (x, ...content) => join(content, place({ x: 2 * x, flip: true }, content));
/** Keeps what lies inside the shapes (plain shapes, not groups). */
export const clip = (shapes, ...content) => group({ clipPath: `url(${define('clipPath', {}, shapes)})` }, content);
export const EVERYWHERE = { x: -5000, y: -5000, width: 10000, height: 10000 };
/** Keeps the content where the matte is white. */
export const mask = (matte, ...content) =>
  group({ mask: `url(${define('mask', { maskUnits: 'userSpaceOnUse', ...EVERYWHERE }, matte)})` }, content);

/** Stops are colours, evenly spread, or [offset, colour]. */
function stops(list) {
  return list.map((stop, i) => {
    const [offset, stopColor] = Array.isArray(stop) ? stop : [i / (list.length - 1), stop];
    return element('stop', { offset, stopColor });
  });
}

/** A gradient down the shape, or `from` one point `to` another: fractions of the shape, or pixels with `pixels`. */
export function linear(list, { from = [0, 0], to = [0, 1], pixels = false } = {}) {
  const attributes = { x1: from[0], y1: from[1], x2: to[0], y2: to[1], gradientUnits: pixels && 'userSpaceOnUse' };
  return `url(${define('linearGradient', attributes, stops(list))})`;
}
export const across = (list) => linear(list, { to: [1, 0] });
export const diagonal = (list) => linear(list, { from: [0.15, 0], to: [0.85, 1] });

export function radial(list, { x = 0.5, y = 0.5, r = 0.5, pixels = false } = {}) {
  const attributes = { cx: x, cy: y, r, gradientUnits: pixels && 'userSpaceOnUse' };
  return `url(${define('radialGradient', attributes, stops(list))})`;
}

// Illustrations from the Fluent Emoji set.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { hueShift, outline, shadow, tint } from './effects.js';
import { flatten, place } from './svg.js';

const GRID = 32;
const RESOLUTIONS = [96, 192, 320, 512, 768, 1200];
const bodies = new Map();
let collection;

/** The vectors of an illustration, on a 32 by 32 grid. The set is 100 MB of JSON, so it is searched and not parsed. */
export function emojiBody(name) {
  if (!bodies.has(name)) {
    collection ??= fs.readFileSync(createRequire(import.meta.url).resolve('@iconify-json/fluent-emoji/icons.json'));
    const head = `"${name}": {\n\t\t\t"body": `;
    const found = collection.indexOf(head);
    if (found < 0) throw new Error(`there is no illustration "${name}"`);
    const start = found + head.length;
    bodies.set(name, JSON.parse(collection.toString('utf8', start, collection.indexOf('\n', start)).replace(/,$/, '')));
  }
  return bodies.get(name);
}

/**
 * An illustration `size` across, centred on (x, y). Options: `outline` (true or a colour), `outlineWidth` (a fraction
 * of the size), `shadow`, `tint` (a ramp or colour), `hue` (degrees), and those of place(). Ask for the size it is
 * shown at: it is pasted as pixels.
 */
export function emoji(
  name,
  { size = 128, outline: contour, outlineWidth = 0.022, shadow: shadowed, tint: material, hue, ...placement } = {},
) {
  const side = RESOLUTIONS.find((pixels) => pixels >= size * 1.2) ?? RESOLUTIONS.at(-1);
  const box = (margin) => ({ x: -side * margin, y: -side * margin, w: 2 * side * margin, h: 2 * side * margin });
  let art = flatten(box(0.5), place({ x: -side / 2, y: -side / 2, scale: side / GRID }, emojiBody(name)));
  if (hue) art = hueShift(hue, art);
  if (material) art = tint(material, art);
  if (contour) art = outline({ colour: contour === true ? '#261006' : contour, width: side * outlineWidth }, art);
  if (shadowed) art = shadow({ dy: side * 0.03, blur: side * 0.02 }, art);
  if (hue || material || contour || shadowed) art = flatten(box(0.625), art);
  return place(placement, place({ scale: size / side }, art));
}

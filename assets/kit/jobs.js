// What a module's default export is made of.
import { drawing } from './svg.js';

/**
 * A loose file (PNG, or JPEG by its ending or with `opaque`), or a frame when it is listed in a sheet.
 * `content` is SVG, or a function of the width and height that gives it. `scale` is stored pixels per layout pixel.
 * An `indexed` loose PNG has 256 colours and a quarter of the bytes.
 */
export function picture(name, width, height, content, { scale, quality, opaque, indexed } = {}) {
  return {
    kind: 'picture',
    name,
    scale,
    quality,
    opaque,
    indexed,
    draw() {
      if (!(width > 0 && height > 0)) throw new Error(`a picture cannot be ${width} by ${height}`);
      return drawing(width, height, typeof content === 'function' ? content(width, height) : content, this.scale);
    },
  };
}

/** Gives frames to the sheet NAME.plist and NAME.png. Any number of modules may give to the same sheet. */
export function sheet(name, frames, { scale } = {}) {
  return [frames]
    .flat(Infinity)
    .map((frame) => ({ ...frame, sheet: name.replace(/\.plist$/, ''), scale: frame.scale ?? scale }));
}

/**
 * `count` pictures of draw(t, index), named by a pattern such as "coin_%02d.png" (or a function of the number) from
 * `first` up. t runs from 0 to 1; in a `loop` it stops one step short, since 1 would repeat 0.
 */
export function sequence(pattern, count, width, height, draw, { first = 1, loop = false, ...options } = {}) {
  const nameOf = (number) =>
    typeof pattern === 'function'
      ? pattern(number)
      : pattern.replace(/%(\d*)d/, (_, digits) => String(number).padStart(Number(digits), '0'));
  const steps = loop ? count : Math.max(count - 1, 1);
  return Array.from({ length: count }, (_, index) =>
    picture(nameOf(first + index), width, height, () => draw(index / steps, index), options),
  );
}

/**
 * Any other file: `make` gives its bytes or text, at once or as a promise. It is made again when the module or one of
 * its imports changes or, if a `key` (text describing all it depends on) is given, only when that does.
 */
export function file(name, make, { key } = {}) {
  return { kind: 'file', name, make, key };
}

export const textFile = (name, text) => file(name, () => text, { key: text });

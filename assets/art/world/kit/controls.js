// What the map's pictures share.
import * as k from '../../../kit/index.js';

export const illustration = (name, options) => k.emoji(name, { outline: true, shadow: true, ...options });

/** The normal and the pressed picture of a button; draw(state, w, h). */
export const buttonPair = ([normal, pressed], w, h, draw, options) => [
  k.picture(normal, w, h, () => draw('normal', w, h), options),
  k.picture(pressed, w, h, () => draw('pressed', w, h), options),
];

/** Two heads and shoulders, `size` across about the origin. */
export function friends(size) {
  const bust = (x, y, scale, fill) =>
    k.place(
      { x, y, scale },
      k.path('M-30 40C-30 2 30 2 30 40ZM0-32a19 19 0 0 0 0 38a19 19 0 0 0 0-38Z', { fill, ...k.stroke('#0a1f57', 5) }),
    );
  return k.place({ scale: size / 100 }, bust(20, -4, 0.86, '#ffe168'), bust(-14, 0, 1, '#fff'));
}

/** The light behind a window. It is all gradient, and stored very small. */
export const windowGlow = (name, w, h) =>
  k.picture(name, w, h, () => k.blur(h * 0.03, k.rect(w * 0.06, h * 0.08, w * 0.88, h * 0.84, '#ffd45c', h * 0.1)), {
    scale: 160 / w,
  });

// What the pop-ups' pictures share.
import * as k from '../../../kit/index.js';

/** For pictures that are shown at the interface's full scale. */
export const FINE = { scale: 1.7 };
export const INK = '#4a2410';

export const figure = (name, options) => k.emoji(name, { outline: true, shadow: true, ...options });

/** A picture whose content is drawn about its centre. */
export const centred = (name, w, h, content, options) =>
  k.picture(name, w, h, () => k.at(w / 2, h / 2, content(w, h)), options);

/** A run of frames whose content is drawn about their centre. */
export const centredSequence = (pattern, count, w, h, draw, options) =>
  k.sequence(pattern, count, w, h, (t) => k.at(w / 2, h / 2, draw(t)), options);

/** A rounded box about the origin. */
export const box = (w, h, style, radius) => k.rect(-w / 2, -h / 2, w, h, style, radius);

/**
 * Two rings of rays that are laid over each other and turned behind a button. They are added to what lies under them.
 */
export const buttonLight = (name, side) =>
  centred(name, side, side, () => [
    k.halo({ r: side * 0.42, colour: '#ffb43e', opacity: 0.3 }),
    k.rays({ r: side / 2, count: 12, colour: '#ffd970', opacity: 0.55 }),
  ]);

/** Thousands set apart by blanks, as the game writes money. */
export const money = (amount) => String(amount).replace(/\B(?=(\d{3})+$)/g, ' ');

// What the eight gambles draw alike. They share the design space of the bonus games, and their frog.
import * as k from '../../../kit/index.js';
import {
  centred,
  centredSequence,
  frog,
  H,
  instruction,
  questionMark,
  scenery,
  unstretched,
  W,
} from '../../bonus/shared.js';

export { centred, centredSequence, eye, H, inked, scenery, unstretched, W } from '../../bonus/shared.js';

const STORED = { scale: 1.45 };

/** Job makers for the gamble folder of a location, counted from 1. */
export function folderOf(location) {
  const inFolder = (name) => `Location_${location}/games/luck/${name}`;
  return {
    picture: (name, w, h, draw) => k.picture(inFolder(name), w, h, draw, STORED),
    sheet: (name, frames) => k.sheet(inFolder(name), frames, STORED),
    particles: (name, ...settings) => k.particles(inFolder(`${name}.plist`), ...settings),
  };
}

/** A location's view enlarged about a point, which moves to the height `to`. */
export const closeUp = (location, { zoom, x = W / 2, y = H, to = y }) =>
  k.place({ x, y: to, scale: zoom }, k.at(-x, -y, scenery(location)));

/** `drop` lowers it, in a scene that would put it over the strip of prize sides. */
export const hint = (name, text, drop = 0) =>
  centred(name, 560, 72 + 2 * drop, () => k.at(0, drop, instruction(text, { w: 560, h: 72 })));

/** For the backgrounds of the scenes whose only hint is a pair of question marks. */
export const paintedHint = (text) => unstretched(W / 2, 205, instruction(text, { w: 600, h: 66 }));

export const QUESTION = { w: 110, h: 130 };
export const question = () => [k.halo({ r: 55, ry: 65, colour: '#fff3b0' }), questionMark(124)];
export const questionFrame = (name) => centred(name, QUESTION.w, QUESTION.h, question);

/** The frog of a lost gamble. `shift` undoes the offset at which its scene puts it; `seat` is drawn under it. */
export function frogFrames(pattern, { size = 150, shift = [0, 0], seat } = {}) {
  const [w, h] = [size + 40 + 2 * Math.abs(shift[0]), size + 2 * Math.abs(shift[1])];
  return centredSequence(pattern, 3, w, h, (croak) => k.at(...shift, seat, frog({ size, croak })));
}

export const groundShadow = (x, y, r) => k.halo({ x, y, r, ry: r * 0.22, colour: '#1c0c04', opacity: 0.8 });

// The gamble of location 5: two chests on the sea bed, one full and one empty.
import * as k from '../../kit/index.js';
import {
  centredSequence,
  closeUp,
  folderOf,
  groundShadow,
  H,
  paintedHint,
  QUESTION,
  question,
  W,
} from './kit/stage.js';

const folder = folderOf(5);
const FRAME = { w: 300, h: 340 };

/** `placement` sets a chest back from the viewer, and under its question mark. */
function chestSheet(number, colour, bands, placement = {}) {
  const opening = (empty) => (t) =>
    k.place(
      placement,
      groundShadow(0, 122, 150),
      !empty && k.rays({ y: -10, r: 150, opacity: t }),
      k.chest({ y: 14, size: 264, open: k.easeOut(t), empty, colour, bands }),
    );
  const frames = (filling) =>
    centredSequence(`sunduk${number}_${filling}_%d`, 9, FRAME.w, FRAME.h, opening(filling === 'empty'), { first: 4 });
  return folder.sheet(`Lucky7_Sunduk${number}`, ['full', 'empty'].map(frames));
}

const sign = (w, h) => k.at(w / 2, h / 2, question());

export default [
  folder.picture('lucky7_back.jpg', W, H, () => [
    closeUp(4, { zoom: 1.45, x: 900 }),
    k.emoji('turtle', { x: 800, y: 330, size: 130, rotate: 14, shadow: true }),
    paintedHint('PICK A CHEST!'),
  ]),
  folder.picture('lucky7_question.png', QUESTION.w, QUESTION.h, sign),
  chestSheet(1, 'wood', 'gold', { x: 28, y: 8, scale: 0.86 }),
  chestSheet(2, 'red', 'silver'),
  folder.particles('lucky7_tap_chest', k.presets.bubbles, {
    duration: 0.3,
    count: 30,
    life: [1.4, 0.4],
    area: [100, 30],
  }),
];

// What stands behind the reels of every location: its view, and the columns of light that flash over a reel.
import * as k from '../../kit/index.js';
import { backdrop, VIEW } from '../../kit/scenery/index.js';

const COLUMN = { w: 92, h: 256 };

function column(colour) {
  const { w, h } = COLUMN;
  const glow = k.across([[0, 0], [0.07, 0.85], [0.2, 0.5], [0.5, 0.36], [0.8, 0.5], [0.93, 0.85], [1, 0]].map(([offset, opacity]) => [offset, k.alpha(colour, opacity)]));
  return k.mask(k.rect(0, 0, w, h, k.linear([[0, '#000'], [0.14, '#fff'], [0.86, '#fff'], [1, '#000']])), k.rect(0, 0, w, h, glow));
}

export default k.themes.map(({ glow }, location) => {
  const folder = `Location_${location + 1}`;
  return [
    k.picture(`${folder}/Normal_Background_PictureNatural.jpg`, VIEW.w, VIEW.h, () => backdrop(location)),
    k.picture(`${folder}/Inversion_Background_PictureClear.jpg`, VIEW.w, VIEW.h, () => backdrop(location, { enchanted: true })),
    k.picture(`${folder}/Normal_Background_Cylinder.png`, COLUMN.w, COLUMN.h, () => column(glow)),
    k.picture(`${folder}/Inversion_Background_Cylinder.png`, COLUMN.w, COLUMN.h, () => column('#d08cff')),
  ];
});

// What stands behind the reels of every location: its view, and the columns of light that flash over a reel.
import * as k from '../../kit/index.js';
import { backdrop, VIEW } from '../../kit/scenery/index.js';

const COLUMN = { w: 92, h: 256 };

function column(colour) {
  const { w, h } = COLUMN;
  const { light, base } = k.ramp(colour);
  // Bright at the rims and faint between them, where the symbols must keep their contrast.
  const half = [
    [0, light, 0],
    [0.025, light, 0.95],
    [0.07, base, 0.55],
    [0.2, base, 0.2],
    [0.5, base, 0.1],
  ];
  const stops = [...half, ...half.map(([offset, ...paint]) => [1 - offset, ...paint]).reverse()];
  const glow = k.across(stops.map(([offset, shade, opacity]) => [offset, k.alpha(shade, opacity)]));
  return k.mask(
    k.rect(
      0,
      0,
      w,
      h,
      k.linear([
        [0, '#000'],
        [0.14, '#fff'],
        [0.86, '#fff'],
        [1, '#000'],
      ]),
    ),
    k.rect(0, 0, w, h, glow),
  );
}

export default k.themes.map(({ accent }, location) => {
  const folder = `Location_${location + 1}`;
  return [
    k.picture(`${folder}/Normal_Background_PictureNatural.jpg`, VIEW.w, VIEW.h, () => backdrop(location)),
    k.picture(`${folder}/Inversion_Background_PictureClear.jpg`, VIEW.w, VIEW.h, () =>
      backdrop(location, { enchanted: true }),
    ),
    k.picture(`${folder}/Normal_Background_Cylinder.png`, COLUMN.w, COLUMN.h, () => column(accent)),
    k.picture(`${folder}/Inversion_Background_Cylinder.png`, COLUMN.w, COLUMN.h, () => column('#c050ff')),
  ];
});

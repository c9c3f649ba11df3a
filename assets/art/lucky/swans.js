// The gamble of location 3: two swans below the falls, which dive when they are picked.
import * as k from '../../kit/index.js';
import { centred, centredSequence, closeUp, folderOf, frogFrames, H, hint, W } from './kit/stage.js';

const folder = folderOf(3);
const WATERLINE = 532;

const pool = () => closeUp(2, { zoom: 1.6, y: 557, to: 440 });

/** As t goes from 0 to 1 the swan bows, stretches and glitters. */
const swan = (facingRight, tint) => (t) => [
  k.place(
    { y: 120, flip: facingRight, rotate: 4 * k.wave(t) * (facingRight ? 1 : -1), scaleY: 1 + 0.04 * k.pulse(t) },
    k.emoji('swan', { y: -104, size: 420, scale: 0.5, tint, outline: true, outlineWidth: 0.014 }),
    k.emoji('crown', { x: -44, y: -214, size: 116, scale: 0.5, rotate: -6, outline: true }),
  ),
  k.fade(k.pulse(t), k.sparkles({ x: -84, y: -110, w: 168, h: 190, count: 6, size: 46, t })),
];

const lilyPad = (x, y, r) =>
  k.place(
    { x, y, scale: r / 50, scaleY: r / 150 },
    k.path('M0 0L44 24A50 50 0 1 1 50 2Z', { fill: k.radial(['#6cd868', '#1c8c54']), ...k.stroke('#06301e', 4) }),
  );
const lily = (x, y, r) => [
  lilyPad(x, y, r),
  k.emoji('lotus', { x, y: y - r * 0.34, size: r * 2.2, scale: 0.5, outline: true }),
];

const nearWater = () => [
  lily(-40, 34, 44),
  lilyPad(60, 8, 36),
  lily(-410, 10, 50),
  lilyPad(-470, 42, 40),
  lily(410, 24, 54),
  lilyPad(330, 46, 34),
];

export default [
  folder.picture('lucky3_back.jpg', W, H, pool),
  // The near water again, in front of the swans, fading in over their waterline.
  folder.picture('lucky3_back_mask.png', W, H - WATERLINE, (w, h) =>
    k.mask(
      k.rect(
        0,
        0,
        w,
        h,
        k.linear([
          [0, '#000'],
          [0.07, '#fff'],
        ]),
      ),
      k.at(0, -WATERLINE, pool()),
    ),
  ),
  folder.sheet('Lucky3', [
    centredSequence('lucky3_baba1_%d', 10, 220, 280, swan(true)),
    centredSequence('lucky3_baba2_%d', 10, 220, 280, swan(false, '#ff9ad2')),
    centred('lucky3_nakladka', W, 130, nearWater),
    frogFrames('lucky3_frog_%d', { shift: [0, -8], seat: lilyPad(0, 54, 88) }),
    hint('lucky3_cta', 'PICK A SWAN!'),
  ]),
  folder.particles('lucky3_waterfall_L', k.presets.fireflies, { area: [420, 160] }),
  folder.particles('lucky3_smoke', k.presets.smoke, {
    count: 10,
    area: [300, 6],
    speed: [20, 10],
    colour: '#d4f6ff40',
  }),
  folder.particles('lucky1_waves', k.presets.sparkle, {
    count: 14,
    area: [460, 40],
    speed: 0,
    size: [24, 10],
    colour: '#c8f4ff',
  }),
  folder.particles('lucky3_tap_rusalka', k.presets.splash, { area: [70, 60] }),
];

// The gambles with two statues: idols on the beach of location 7, and totems under the volcano of location 4.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { centred, closeUp, folderOf, frogFrames, groundShadow, H, hint, unstretched, W } from './kit/stage.js';

const { presets } = k;
const [beach, volcano] = [folderOf(7), folderOf(4)];

// The sky is left clear for the clouds that the scene sends across it.
const shore = () => [
  s.sky({ w: W, h: 420, colours: ['#2a78d0', '#78c4f0', '#f4f6e0'] }),
  s.rainbow({ x: W / 2, y: 520, r: 330, opacity: 0.3 }),
  [
    [190, 520],
    [960, 560],
  ].map(([x, w]) => s.cloud({ x, y: 412, w, seed: x })),
  s.sea({ y: 420, w: W, h: 170 }),
  k.place({ scale: 0.6 }, s.beach({ y: 950, w: W / 0.6, h: H / 0.6 - 950 })),
  k.vignette({ w: W, h: H, colour: '#0a0418', opacity: 0.35 }),
];

// A picture of its own, so that the clouds pass behind it.
const PALM_WIDTH = 290;
const palm = () =>
  unstretched(
    50,
    680,
    s.palm({ h: 440, lean: 20, crown: 200 }),
    s.rock({ x: 10, y: 40, w: 170, moss: 'green' }),
    s.fern({ x: -30, y: 100, size: 170 }),
  );

const plinth = (y, colour) => [
  k.panel({ x: -108, y: y - 44, w: 216, h: 44, material: 'stone', colour, border: 6, radius: 12 }),
];

const idol = (name, colour) =>
  centred(name, 230, 320, () => [
    k.outline({ width: 3 }, s.idol({ y: 124, h: 274, colour, eyes: '#fff08a' })),
    plinth(160, colour),
    k.gem({ y: 138, size: 40, colour: 'yellow', cut: 'round' }),
  ]);

// The scene hangs a shadow near the statue's left edge; `shift` brings it back under the statue.
const idolShadow = (name, shift) => centred(name, 520, 130, () => groundShadow(shift, 30, 160), { scale: 0.5 });

const totem = (name, colour, paint) =>
  centred(name, 230, 360, () => [s.tiki({ y: 142, h: 306, colour, paint }), plinth(180, '#5a3440')]);

const puff = (colour) => ({
  ...presets.dust,
  count: 26,
  angle: [90, 180],
  area: [60, 100],
  size: [90, 30],
  endSize: [170, 30],
  colour,
});

export default [
  beach.picture('lucky1_back.jpg', W, H, shore),
  beach.sheet('Lucky1', [
    [idol('lucky1_green_statue', '#3cb45c'), idol('lucky1_red_statue', '#dc4438')],
    [idolShadow('lucky1_green_shadow', 76), idolShadow('lucky1_red_shadow', 90)],
    k.picture('lucky1_palm_l', PALM_WIDTH, H, palm),
    k.picture('lucky1_palm_r', PALM_WIDTH, H, (w) => k.place({ x: w, scaleX: -1 }, palm())),
    frogFrames('lucky1_frog%d', { size: 124 }),
    hint('lucky1_cta', 'PICK AN IDOL!'),
  ]),
  k.sheet(
    'map_cloud',
    k.times(6, (i) =>
      k.picture(`map_cloud${i + 1}`, 300, 130, () => s.cloud({ x: 150, y: 112, w: 170 + i * 18, seed: i })),
    ),
  ),
  beach.particles('lucky1_waves', presets.sparkle, {
    count: 16,
    area: [560, 50],
    speed: 0,
    size: [26, 10],
    colour: '#fff',
  }),
  beach.particles('lucky1_tap_statue', presets.burst),
  beach.particles('lucky1_tap_smoke', puff('#ffb0a0c0')),
  beach.particles('lucky1_tap_smoke2', puff('#b8ffc0c0')),
  beach.particles('lucky1_statue_bottom_smoke', presets.dust, { area: [100, 6] }),

  volcano.picture('lucky8_back.jpg', W, H, () => closeUp(3, { zoom: 1.2 })),
  volcano.sheet('Lucky8', [
    totem('lucky8_statue_l', 'gold', 'teal'),
    totem('lucky8_statue_r', 'silver', 'red'),
    frogFrames('lucky8_frog_%d'),
    hint('lucky8_cta', 'PICK A TOTEM!', 20),
  ]),
  volcano.particles('lucky8_waves', presets.embers, { area: [540, 30] }),
  volcano.particles('lucky8_tap_statue', presets.fire, { count: 70, duration: 0.45, area: [80, 130], size: [110, 30] }),
  volcano.particles('lucky8_botton_statue', presets.fire, {
    count: 50,
    duration: 0.5,
    area: [100, 14],
    size: [84, 20],
  }),
];

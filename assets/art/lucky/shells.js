// The gamble of location 6: two coconut shells on the counter of a beach bar.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import {
  centredSequence,
  folderOf,
  frogFrames,
  groundShadow,
  H,
  hint,
  inked,
  scenery,
  unstretched,
  W,
} from './kit/stage.js';

const folder = folderOf(6);
const COUNTER_TOP = 530;

const bar = () => [
  scenery(5),
  k.place({ y: COUNTER_TOP, scaleY: 0.42 }, k.surface({ w: W, h: (H - COUNTER_TOP) / 0.42, colour: '#d89858' })),
  k.rect(0, COUNTER_TOP, W, H - COUNTER_TOP, k.linear(['#ffd08a50', '#40103060'])),
  k.trim({ x: -40, y: COUNTER_TOP - 8, w: W + 80, h: H, width: 16, colour: 'wood' }),
  [
    [110, 'tropical-drink', 170],
    [1040, 'pineapple', 190],
  ].map(([x, name, size]) =>
    unstretched(x, 630, groundShadow(0, 0, 80), k.emoji(name, { y: -size * 0.44, size, outline: true })),
  ),
];

function shell(bloom) {
  const dome = 'M-114 0C-118-176 118-176 114 0Q0 34-114 0Z';
  return [
    k.path(dome, inked(k.radial(['#c88448', '#8a4c22', '#4a2410'], { x: 0.36, y: 0.25, r: 0.85 }), 4)),
    k.clip(
      k.path(dome, '#000'),
      k.times(17, (i) =>
        k.path(`M0-140Q${(i - 8) * 17} -110 ${(i - 8) * 16} 24`, k.stroke(i % 2 ? '#e0a56650' : '#2a120660', 3)),
      ),
    ),
    k.path('M-114 0Q0 34 114 0L113 9Q0 44-113 9Z', inked('#fffaf0')),
    s.flower({ x: 52, y: -92, size: 70, colour: bloom }),
  ];
}

const lifting = (bloom) => (t) => {
  const lift = k.easeOut(k.phase(t, 0, 0.7));
  return [
    k.fade(1 - lift * 0.6, groundShadow(0, 74, 148)),
    k.place({ y: 56 - lift * 118, rotate: -14 * lift, scale: 1 - lift * 0.08 }, shell(bloom)),
  ];
};

export default [
  folder.picture('lucky5_back.jpg', W, H, bar),
  folder.sheet('Lucky5', [
    centredSequence('kokonut1_%d', 14, 300, 400, lifting('yellow')),
    centredSequence('kokonut2_%d', 14, 300, 400, lifting('pink')),
    frogFrames('lucky5_frog_%d', { shift: [-75, 125] }),
    hint('lucky5_cta', 'PICK A COCONUT!'),
  ]),
  folder.particles('lucky5_windowlight', k.presets.fireflies, { count: 12, area: [300, 200], colour: '#ffd08a' }),
  folder.particles('lucky5_take1', k.presets.burst, { count: 30 }),
  folder.particles('lucky5_take2', k.presets.debris, { colour: '#fffaf0', size: [16, 8] }),
];

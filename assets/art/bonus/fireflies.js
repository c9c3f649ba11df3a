// Location 3: fireflies that are caught in rings.
import * as k from '../../kit/index.js';
import { callToAction, centred, centredSequence, endPicture, eye, folderOf, H, inked, scenery, W } from './shared.js';

const folder = folderOf(3);
/** The rings are spaced by their own size; at another, some would lie off the fireflies' path. */
const RING = 150;
const LIGHTS = ['#7dfff0', '#dcff5a', '#ffd84a', '#ff9ae0'];
const NIGHT = '#140c2c';

function firefly(light, t) {
  const wing = (rotate, length) =>
    k.place(
      { x: 5, y: -8, rotate },
      k.ellipse(0, -length / 2, 8.5, length / 2, inked(k.linear(['#ffffffe0', '#9fdcff70']), 1.3, '#e8faff')),
    );
  const beat = k.wave(t, 2) * 26;
  return k.at(
    0,
    k.wave(t) * 2,
    k.halo({ y: 14, r: 34, colour: light, opacity: 0.8 + 0.2 * k.wave(t) }),
    k.mirrored(0, wing(104 + beat * 0.7, 30), wing(62 + beat, 40)),
    k.ellipse(
      0,
      14,
      14,
      18,
      inked(k.radial(['#fff', k.lighten(light, 0.5), light], { y: 0.6 }), 2, k.darken(light, 0.5)),
    ),
    k.path('M-13 8Q0 14 13 8M-13 18Q0 24 13 18', k.stroke(k.alpha(k.darken(light, 0.4), 0.5), 1.5)),
    k.ellipse(0, -3, 11, 9, inked('#f0602c', 2, NIGHT)),
    k.mirrored(
      0,
      k.path(`M4-28Q6-38 ${13 + k.wave(t) * 2}-39`, k.stroke('#d8c8ff', 1.8)),
      k.circle(13 + k.wave(t) * 2, -39, 2.8, light),
    ),
    k.ellipse(0, -18, 14, 12, inked(k.radial(['#a078e0', '#54309c'], { y: 0.3 }), 2, NIGHT)),
    [-6, 6].map((x) => eye({ x, y: -20, r: 5.6, look: [0, 0.1] })),
    k.path('M-4-12Q0-9 4-12', k.stroke('#fff', 1.4)),
  );
}

const ring = () => [
  k.circle(
    0,
    0,
    64,
    k.radial([
      [0.5, '#9ff4ff08'],
      [1, '#9ff4ff50'],
    ]),
  ),
  k.moulding('M-65 0A65 65 0 1 0 65 0A65 65 0 1 0-65 0Z', { width: 13, colour: 'silver' }),
  k.times(4, (i) => k.at(...k.polar(i * 90 + 45, 65), k.gem({ size: 21, cut: 'round', colour: 'blue' }))),
];

const litRing = () => [
  k.halo({ r: 96, colour: '#dcff5a', opacity: 0.55 }),
  k.lightRing({ r: 72, width: 36, colour: '#c8ff3c' }),
];

export default [
  folder.background('bgame3_bg.jpg', () => [
    scenery(2),
    k.rect(0, 0, W, H, k.radial(['#040a2cb8', '#040a2c90', '#040a2c20'], { y: 0.6, r: 0.7 })),
  ]),
  folder.sheet('bgame3', [
    centred('bgame3_circle', RING, RING, ring),
    centred('bgame3_circle!', 220, 220, litRing),
    // The game sets it 1.8 of its heights below the middle: with this margin, under the rings.
    callToAction('bgame3_cta', 'TAP A RING WHILE A FIREFLY IS INSIDE!', 760, 56, 68),
    endPicture('bgame3_endofchapter'),
    LIGHTS.map((light, i) =>
      centredSequence(`bgame3_bug1_${i + 1}_%02d`, 12, 100, 100, (t) => firefly(light, t), { loop: true }),
    ),
  ]),
  folder.particles('bonus3_behind_svetlyachok', {
    count: 14,
    life: [1.1, 0.3],
    speed: [12, 10],
    gravity: [0, -24],
    area: [8, 8],
    size: [24, 10],
    endSize: 4,
    colour: '#dcff7ad0',
  }),
  folder.particles('bonus3_circle_appear', k.presets.burst, {
    count: 22,
    speed: [150, 40],
    gravity: [0, 0],
    colour: '#c8f8ff',
    endColour: '#3c8cff00',
  }),
  folder.particles('bonus3_circle_sparks_standby', k.presets.sparkle, {
    count: 5,
    area: [66, 66],
    size: [26, 10],
    colour: '#9ff4ff',
  }),
  folder.particles('bonus3_circle_push', {
    texture: 'ring',
    count: 2,
    duration: 0.15,
    life: 0.4,
    size: 150,
    endSize: 300,
    colour: '#c8f8ff',
  }),
];

// The frame animations that many screens share, in the sheets that the loading scene registers them from.
import * as k from '../../kit/index.js';
import { flame } from '../../kit/scenery/buildings.js';

const centred = (side, draw) => (t) => k.at(side / 2, side / 2, draw(t));

/** Rays that turn by two of their number in a loop, so that it closes. They are soft, and stored small. */
function turningRays(pattern, count, side, colour, { beams = 14, opacity = 0.9 } = {}) {
  const r = side / 2;
  const draw = (t) => [
    k.halo({ r: r * 0.85, colour, opacity: opacity * 0.8 }),
    k.rays({ r, count: beams, colour, opacity, rotate: (720 / beams) * t }),
  ];
  return k.sequence(pattern, count, side, side, centred(side, draw), { loop: true, scale: 0.9 });
}

/** An orb at rest in the first and last frame, which swirls and flashes between them. */
function flashingOrb(pattern, count, options) {
  const draw = (t) => [
    k.halo({ r: 80, colour: '#8fe4ff', opacity: 0.7 + 0.3 * k.pulse(t) }),
    k.orb({ size: 120 * (1 + 0.06 * k.pulse(t * 3)), t: k.easeInOut(t), halo: false }),
    k.lightRing({
      r: k.lerp(40, 70, k.easeOut(k.phase(t, 0, 0.5))),
      width: 9,
      colour: '#8fe4ff',
      opacity: k.pulse(t * 2),
    }),
    k.fade(k.pulse(t), k.sparkles({ x: -54, y: -54, w: 108, h: 108, count: 7, size: 50, colour: '#bff4ff', t })),
  ];
  return k.sequence(pattern, count, 160, 160, centred(160, draw), options);
}

const fire = (t) => [
  k.halo({ x: 55, y: 130, r: 55, ry: 60, colour: '#ffa838', opacity: 0.7 }),
  flame({ x: 55, y: 188, size: 165, t }),
];

export default [
  k.sheet('rays_IAPs', [
    turningRays('raysIAP_%d.png', 20, 256, '#fff0a8'),
    turningRays('raysIAP2_%d.png', 19, 256, '#ffd45c', { beams: 18 }),
  ]),
  k.sheet('rays', turningRays('rays%d.png', 19, 220, '#fff0a8', { opacity: 0.7 })),
  k.sheet('rays2', turningRays('rays2_%d.png', 20, 340, '#ffe0f8', { beams: 18, opacity: 0.7 })),
  k.sheet('orb_lizard_effect', flashingOrb('orb_effect_%d.png', 23)),
  k.sheet('return_bonus_effects2', flashingOrb('return_bonus_orb%d.png', 46, { scale: 0.85 })),
  k.sheet('fire', k.sequence('fire_%d.png', 24, 110, 190, fire, { loop: true })),
];

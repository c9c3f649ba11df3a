// Figures that many effects share. Everything is in C major, so whatever overlaps agrees.
import { drum, glissando, play } from './score.js';

export const twoDigits = (number) => String(number).padStart(2, '0');

export const twinkle = (at = 0, count = 6) => glissando('celesta', 'C6', count, { at, step: 0.045, velocity: 80 });
export const harpUp = (at = 0, count = 14) => glissando('harp', 'C4', count, { at });
export const harpDown = (at = 0, count = 11) => glissando('harp', 'C4', count, { at, down: true });

/** A bright tune: steel drum doubled by marimba. */
export const jingle = (score, options) => [
  play('steelDrum', score, { pan: -0.2, ...options }),
  play('marimba', score, { pan: 0.2, velocity: 90, ...options }),
];

/** A brass call that lands on a full chord after `steps` steps. */
export function fanfare(score, steps, { step = 0.1, at = 0, transpose = 0, ring = 6 } = {}) {
  const landing = { at: at + steps * step, step, transpose };
  return [
    play('trumpet', score, { at, step, transpose, hold: 0.9 }),
    play('brass', `C4+E4+G4+C5:${ring}`, { ...landing, velocity: 90 }),
    play('timpani', `C3:${ring}`, landing),
    drum('splash', 'x', landing),
    twinkle(landing.at),
  ];
}

export const drumRoll = (seconds, options) =>
  drum('snare', 'x'.repeat(Math.round(seconds / 0.045)), { step: 0.045, velocity: 50, swell: 55, ...options });

/** The trombone's three sighs and a droop. */
export const letdown = (step = 0.2) =>
  play('trombone', 'G3 F#3 F3 E3:3', {
    step,
    hold: 0.9,
    bend: [
      [3.8 * step, 0],
      [6 * step, -1.5],
    ],
  });

export const cheer = (transpose, at = 0) =>
  play('oohs', 'C4+E4+G4:6', {
    at,
    transpose,
    velocity: 115,
    bend: [
      [at, -3],
      [at + 0.22, 0],
      [at + 0.6, -0.5],
    ],
  });

// The slot machine: spinning, winning, counting up, and the ways into its features.
import * as n from './kit/noises.js';
import { cheer, drumRoll, fanfare, harpDown, harpUp, jingle, letdown, twinkle, twoDigits } from './kit/phrases.js';
import { drum, glissando, play, rung } from './kit/score.js';
import { effects, series } from './kit/studio.js';

const ratchet = (count, at = 0) =>
  Array.from({ length: count }, (_, i) =>
    n.click({ at: at + 0.4 * Math.sqrt(i / count), band: 1500 + 90 * i, gain: 0.7 }),
  );

/** Two bars that accompany a spin and fade as the reels come to rest. */
function spinTune(tune, bass) {
  const fading = { step: 0.115, swell: -35 };
  return [
    play('marimba', tune, fading),
    play('bass', bass, fading),
    drum('shaker', 'Xxxx', { ...fading, times: 6, velocity: 70 }),
    drum('conga', 'X..x..X.', { ...fading, times: 3, velocity: 80 }),
    drum('lowBongo', '..x...xx', { ...fading, times: 3, velocity: 70 }),
  ];
}

const suspense = (transpose) => [
  play('tremolo', 'G3+D4+G4:16', {
    transpose,
    bend: [
      [0, 0],
      [1.4, 2],
    ],
  }),
  drumRoll(1.4),
];

const reels = {
  startspin: [n.thud({ hertz: 150 }), n.whoosh({ seconds: 0.55, band: [300, 2400] }), ratchet(9)],
  startspin1: [n.thud({ hertz: 170 }), n.whoosh({ seconds: 0.45, band: [500, 3000] }), ratchet(7)],
  reelstop: [n.thud({ hertz: 135, seconds: 0.14 }), drum('lowBlock', 'x')],
  spinstop: [n.thud({ hertz: 110 }), drum('rim')],
  'music-start1': spinTune(
    'C5 G4 E5 G4 C5 E5 G5 E5 | A4 F4 C5 F4 A4 C5 F5 C5 | B4 G4 D5 G4 B4 D5 G5 D5',
    'C2:3 G2:3 C2:2 F2:3 C2:3 F2:2 G2:3 D2:3 G2:2',
  ),
  'music-start2': spinTune(
    'E5 . G5 E5 . C5 D5 E5 | C5 . E5 C5 . A4 C5 D5 | D5 . F5 D5 . B4 G4 D5',
    'C2:3 E2:3 G2:2 A1:3 E2:3 A2:2 G1:3 D2:3 G2:2',
  ),
  'music-stop1': play('marimba', 'G4 C5+E5:3'),
  'music-stop2': play('marimba', 'D5 E4+C5:3'),
  ...series(
    3,
    (number) => `waiting${number}`,
    (i) => suspense(2 * i),
  ),
};

const ticks = {
  'payout-money': n.clink({ hertz: 2640 }),
  ...series(
    10,
    (number) => `payout-money${twoDigits(number)}`,
    (i) => [play('xylophone', 'C5', { transpose: rung(i) }), n.clink({ hertz: 2093 * 2 ** (i / 12), gain: 0.25 })],
  ),
  ...series(
    6,
    (number) => `coins_single${number - 1}`,
    (i) => n.coins({ seconds: 0.12, count: 2, seed: i + 1 }),
  ),
};

const wins = {
  ...series(
    10,
    (number) => `win${twoDigits(number)}`,
    (i) => jingle('C4 E4 G4 C5:3', { step: 0.07, transpose: rung(i) }),
  ),
  ...series(
    9,
    (number) => `combo${number}`,
    (i) => [
      play('vibraphone', 'C4 G4 C5+E5:4', { transpose: rung(i) }),
      play('harp', 'C4 G4 C5:4', { transpose: rung(i) }),
      drum('tambourine', '..X'),
    ],
  ),
  ...series(
    10,
    (number) => `multi_bubble_${number}`,
    (i) => [n.pop({ hertz: 262 * 2 ** (rung(i) / 12) }), play('kalimba', 'C5:2', { transpose: rung(i) })],
  ),
  ...series(
    7,
    (number) => `islandooh${number}`,
    (i) => [cheer(rung(i)), drum('conga', 'xxX')],
  ),
  ...series(
    3,
    (number) => `yourwindisplay${number}`,
    (i) => [harpUp(0, 6 + 3 * i), jingle('E5+G5:4', { at: 0.22 + 0.1 * i, transpose: [0, 5, 12][i] })],
  ),
  ...series(
    3,
    (number) => `diamonds${number}`,
    (i) => glissando('glockenspiel', ['C5', 'G5', 'C6'][i], 5, { step: 0.05 }),
  ),
  ...series(
    6,
    (number) => `coins${number - 1}`,
    (i) => n.coins({ seconds: 0.7 + 0.1 * i, count: 16 + 3 * i, seed: i + 11 }),
  ),
  ...series(
    5,
    (number) => `firework${number}`,
    (i) => [
      n.blast({ hertz: 80 + 14 * i }),
      n.scatter({ at: 0.2, seconds: 0.8, count: 24, seed: i + 1 }, (at, next) =>
        n.click({ at, band: next(2500, 6000), gain: 0.5, pan: next(-0.8, 0.8) }),
      ),
    ],
  ),
  'payout-all': [n.coins({ seconds: 0.5, count: 14 }), play('glockenspiel', 'G5 C6+E6:4')],
  'combo-out': [n.whoosh({ band: [2400, 400] }), play('marimba', 'G4 E4 C4:2')],
  beforewin: [harpUp(0, 10), n.whoosh({ band: [600, 4000], gain: 0.4 })],
  awesome: fanfare('G4 C5 E5 G5:2 E5 G5:6', 6),
  yes: jingle('G4 C5+E5:3'),
  oh: cheer(-2),
  wildflip: [n.whoosh({ seconds: 0.2 }), play('celesta', '. G5 D6:3', { step: 0.06 })],
  scatter: [n.pop({ hertz: 330 }), n.coins({ at: 0.1, seconds: 0.3, count: 6 }), play('kalimba', 'E5 G5 C6:3')],
  orb_bubble: [n.bubbles({ seconds: 0.2, count: 3 }), play('celesta', 'G5 C6:3')],
  konfetti: [
    n.pop({ hertz: 220, gain: 2 }),
    n.noise({ seconds: 0.8, band: [5000, 3000], flutter: 24, gain: 0.5 }),
    twinkle(0.05),
  ],
  otbivka: [drum('timbale', 'XxxX'), play('brass', '. . . C4+G4+C5:2'), drum('splash', '...x')],
};

const features = {
  freespins: [harpUp(), fanfare('E5 E5 G5 E5 C6:7', 4, { at: 0.3 })],
  freespinsbells: play('bells', 'C5 G4 E5 C5 G5:6', { step: 0.17 }),
  'freespins-after': [jingle('G5 E5 C5 D5 E5 G4 C5+E5:5', { step: 0.11 }), drum('conga', 'x.xx.xX', { step: 0.11 })],
  bonusgame: [drum('conga', 'XxxXxxX'), fanfare('C5 . C5 D5 . E5 G5:7', 6, { step: 0.09 })],
  bonus: jingle('C5 E5 G5 E5 G5 C6:4'),
  feature: [play('glockenspiel', 'C5+G5:4'), play('horn', 'G3+C4:4'), drum('triangle', 'x')],
  'feature-freespins-reveal': [harpUp(), play('strings', 'C4+G4+E5:9', { at: 0.3 }), twinkle(0.5)],
  'freespins-or-feature-win': [
    fanfare('G4 G4 G4 C5:3 E5:3 G5:9', 9, { ring: 9 }),
    n.coins({ at: 0.9, seconds: 0.9, count: 16, gain: 0.25 }),
  ],
  tap_start_bonus_or_freespins: [drum('bongo'), jingle('C5 G5 C6:3', { step: 0.06 }), n.whoosh({ at: 0.1 })],
  feature_lazer: [
    n.tone({ seconds: 0.55, hertz: [2400, 500, 320], rasp: 2, flutter: 34, decay: 1.5 }),
    n.noise({ seconds: 0.5, band: [5000, 900], sharpness: 4, gain: 0.5 }),
  ],
  jackpot: [
    drumRoll(0.5),
    fanfare('C5 E5 G5 C6:2 G5 C6:10', 6, { at: 0.45, ring: 10 }),
    n.coins({ at: 1, seconds: 1.2, count: 26, gain: 0.25 }),
  ],
  'jackpot-start': [
    play('timpani', 'G2 G2 G2 G2 C3:6', { velocity: 70, swell: 55 }),
    play('bells', '.:4 C5+G5:8'),
    harpUp(0.1),
  ],
  'jackpot-respin': [ratchet(10), glissando('xylophone', 'C4', 11, { step: 0.04 })],
  jackpot_turn_symbol: [n.whoosh({ seconds: 0.14 }), n.clink({ at: 0.07, hertz: 2093 })],
  quellin_doors_close: [
    n.grind({ seconds: 0.5 }),
    n.thud({ at: 0.45, hertz: 65, seconds: 0.5 }),
    play('taiko', 'C3:4', { at: 0.45 }),
  ],
  spinoffaith: [play('choir', 'A3+E4+A4:12'), play('timpani', 'A2:4')],
  riskyspin: [play('taiko', 'C3 C3 . . C3 C3', { step: 0.16 }), play('tremolo', 'E4+F4:11')],
  nomoneyatall: letdown(0.26),
  creditsover: [play('clarinet', 'E4 D4 C4 A3:4', { step: 0.16 }), play('pizzicato', 'A2 . . A2', { step: 0.16 })],
  'undo-start': n.whoosh({ seconds: 0.4, peak: 0.85, band: [3000, 500] }),
  'undo-middle': ratchet(12),
  'undo-end': [harpDown(0, 6), n.thud({ at: 0.2 })],
};

export default [
  effects(reels, { level: -2, reverb: 0.15 }),
  effects(ticks, { level: -7, reverb: 0.1 }),
  effects(wins),
  effects(features),
];

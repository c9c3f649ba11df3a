// The bonus games and the gambles.
import * as n from './kit/noises.js';
import { drumRoll, fanfare, harpUp, jingle, letdown, twinkle } from './kit/phrases.js';
import { drum, play } from './kit/score.js';
import { effects, loop } from './kit/studio.js';

const footsteps = (count, gap) =>
  Array.from({ length: count }, (_, i) => n.thud({ at: i * gap, hertz: i % 2 ? 72 : 62, pan: i % 2 ? 0.2 : -0.2 }));
const trumpeting = (bend) => [
  play('trumpet', 'A4+Bb4:8', { velocity: 125, bend }),
  n.noise({ seconds: 0.7, band: 1500, flutter: 45, peak: 0.2, gain: 0.3 }),
];
const rustle = (seconds) => n.noise({ seconds, band: [3200, 4600, 3000], flutter: 9, peak: 0.15, decay: 1.2 });
const shovelful = (at) => [
  n.noise({ at, seconds: 0.2, band: [2600, 1100], peak: 0.15 }),
  n.thud({ at: at + 0.05, hertz: 140, gain: 0.5 }),
];
const hollowKnock = (at, note) => [play('woodblock', note, { at }), n.thud({ at, hertz: 190, gain: 0.5 })];

const bonusGames = {
  'bonus1-newround': [drum('conga', 'xxX'), jingle('. . C5+G5:3')],
  'bonus1-takestone': [n.click({ band: 1300 }), n.noise({ seconds: 0.16, band: [900, 2400], peak: 0.3, gain: 0.6 })],
  'bonus1-putstone': [n.thud({ hertz: 160 }), n.click({ band: 1100 })],
  'bonus1-revealprize': [harpUp(0, 8), play('glockenspiel', 'C6+G6:4', { at: 0.26 })],
  'bonus1-wavecoming': [n.surf({ seconds: 2, peak: 0.55, band: [160, 900, 2400] }), n.splash({ at: 1 })],
  'bonus1-waveafter': [
    n.surf({ seconds: 1.6, peak: 0.1, band: [2600, 3400, 700] }),
    n.bubbles({ seconds: 1, count: 10, gain: 0.2 }),
  ],
  'bonus3-tapcircle': [n.pop({ hertz: 620 }), play('celesta', 'E5 A5 E6:3', { step: 0.05 })],
  bgame2_casket_appear: [n.whoosh({ seconds: 0.16 }), n.thud({ at: 0.1, hertz: 170 })],
  bgame5_tree_shake: [rustle(0.9), n.creak({ seconds: 0.4 })],
  bgame6_ship_arrive: [
    n.surf({ seconds: 1.8, gain: 0.6 }),
    n.creak({ at: 0.1, seconds: 0.7 }),
    play('bells', 'G5 G5:5', { at: 0.5, step: 0.2 }),
  ],
  bgame6_shoot: n.blast(),
  bgame6_popal: [n.blast({ hertz: 120 }), n.coins({ at: 0.1, seconds: 0.4, count: 9 })],
  bgame7_eat: [hollowKnock(0, 'C4'), n.tone({ at: 0.12, seconds: 0.22, hertz: [420, 130, 260], peak: 0.2, decay: 1 })],
  bgame7_clam_open: [n.creak({ seconds: 0.3, hertz: [90, 170] }), n.bubbles({ at: 0.1, seconds: 0.4, count: 6 })],
  bgame7_clame_burp: [
    n.tone({ seconds: 0.4, hertz: [105, 125, 70], rasp: 7, flutter: 31, peak: 0.15, decay: 1 }),
    n.bubbles({ at: 0.25, seconds: 0.4, count: 7 }),
  ],
  'bgame7-takehorze': [
    n.pop({ hertz: 420 }),
    play('ocarina', 'G5:2', {
      bend: [
        [0, -3],
        [0.15, 2],
      ],
    }),
  ],
  bgame7_letgohorze: [
    n.bubbles({ seconds: 0.25, count: 4 }),
    play('ocarina', 'G5:2', {
      bend: [
        [0, 2],
        [0.18, -5],
      ],
    }),
  ],
  bgame8_disc_flip: [n.whoosh({ seconds: 0.18 }), n.grind({ seconds: 0.2 }), n.thud({ at: 0.18, hertz: 180 })],
};

const gambles = {
  luckychallenge: [drumRoll(0.5), play('brass', 'A3+E4+A4 . A3+E4+A4 B3+G#4+E5:6', { at: 0.45 })],
  lucky_roundstart: [play('pizzicato', 'A3 C4 E4 A4:2', { step: 0.1 }), drum('lowConga', 'x..X', { step: 0.1 })],
  'lucky-choose': [n.click(), play('vibraphone', 'E5 B5:3', { step: 0.07 })],
  'lucky-success': fanfare('G4 C5 E5 G5:6', 3, { step: 0.08 }),
  'lucky-failure': letdown(),
  lucky_negative_tap: play('bassoon', 'C3 C3', { hold: 0.6, step: 0.11 }),
  lucky1_turn_statue: [n.grind({ seconds: 0.9 }), n.thud({ at: 0.8, hertz: 80 })],
  lucky2_door_open: [n.click({ band: 900 }), n.grind({ seconds: 0.8 })],
  lucky2_door_close: [n.grind({ seconds: 0.45 }), n.thud({ at: 0.4, hertz: 70, seconds: 0.4 })],
  lucky3_go_underwater: [n.splash(), n.tone({ at: 0.05, seconds: 0.5, hertz: [420, 110], flutter: 16, gain: 0.6 })],
  lucky3_rusalka_go_up: [n.bubbles({ seconds: 0.6, count: 12 }), harpUp(0.1), play('oohs', 'E5+G5:7', { at: 0.3 })],
  lucky4_elephant_arrive: [
    footsteps(3, 0.3),
    trumpeting([
      [0, -5],
      [0.2, 2],
      [0.7, 0],
    ]),
  ],
  lucky4_elephant_walk: footsteps(4, 0.36),
  lucky4_elephant_scream: trumpeting([
    [0, -7],
    [0.15, 5],
    [0.7, 1],
  ]),
  lucky4_elephant_fall: [
    n.tone({ seconds: 0.55, hertz: [1300, 380], peak: 0.1, decay: 0.4, gain: 0.5 }),
    n.blast({ at: 0.5, hertz: 55 }),
  ],
  lucky4_elephant_win: [
    trumpeting([
      [0, -4],
      [0.2, 3],
      [0.35, 0],
      [0.7, 7],
    ]),
    twinkle(0.5),
  ],
  lucky5_pickup_coconut: [hollowKnock(0, 'G4'), n.whoosh({ seconds: 0.2, band: [600, 2200] })],
  lucky5_putdown_coconut: [hollowKnock(0, 'C4'), hollowKnock(0.07, 'D4')],
  lucky5_swap_coconut: n.whoosh({ seconds: 0.24, band: [700, 2000, 700] }),
  lucky6_dig: [shovelful(0), shovelful(0.35)],
  lucky6_shovel_put: [shovelful(0), n.clink({ hertz: 1250, gain: 0.3 })],
  lucky7_open_chest: [
    n.click({ band: 1400 }),
    n.creak({ at: 0.05, seconds: 0.5 }),
    n.thud({ at: 0.5, hertz: 150, gain: 0.6 }),
  ],
  lucky7_lose: [n.bubbles({ seconds: 0.7, count: 9 }), play('tuba', 'G2 E2 C2:3', { step: 0.17 })],
  lucky8_reveal_statue: [n.grind({ seconds: 0.6 }), play('choir', 'A3+E4:8', { at: 0.1 })],
  lucky8_statue_fire: [
    n.noise({ seconds: 1.1, band: [250, 900, 400], sharpness: 0.7, peak: 0.12, decay: 1.4, flutter: 21 }),
    n.scatter({ seconds: 0.9, count: 14 }, (at) => n.click({ at, gain: 0.5 })),
  ],
};

export default [
  effects(bonusGames, { reverb: 0.2 }),
  effects(gambles, { reverb: 0.25 }),
  loop(
    'sound/bonus1-oceanloop.mp3',
    9,
    [0, 2.8, 6.1].map((at, i) => n.surf({ at, seconds: 5.5, pan: 0.4 * (i - 1), band: [220, 1100, 1900] })),
  ),
  loop(
    'sound/shake.mp3',
    1.2,
    [0, 0.4, 0.8].map((at) => n.grind({ at, seconds: 0.9, peak: 0.4, decay: 1 })),
  ),
];

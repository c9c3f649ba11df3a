// Buttons, the map, the shop, rewards and the tourney clock.
import * as n from './kit/noises.js';
import { drumRoll, fanfare, harpDown, harpUp, jingle, twinkle, twoDigits } from './kit/phrases.js';
import { drum, play, rung } from './kit/score.js';
import { effects, series } from './kit/studio.js';

const till = [
  drum('rim'),
  play('glockenspiel', '. E6 G6+C7:4', { step: 0.06 }),
  n.coins({ at: 0.1, seconds: 0.3, count: 7 }),
];

const buttons = {
  menubuttonclick: [n.click(), n.pop({ hertz: 520, seconds: 0.06 })],
  betpush: [n.click(), play('marimba', 'G5')],
  startbuttonclick: [n.click(), play('marimba', 'C5 G5:2', { step: 0.06 })],
  'enter-menu': [n.whoosh({ seconds: 0.22 }), play('kalimba', 'C5 E5:2', { step: 0.07 })],
  exittomap: [harpDown(), n.whoosh({ band: [2200, 400], gain: 0.4 })],
  nagwindow: [n.pop({ hertz: 300 }), play('vibraphone', 'G4 C5:3')],
  map_playbutton: [drum('bongo', 'X.x'), jingle('G4 C5 G5:3', { step: 0.07 })],
  'play-appear': [n.pop({ hertz: 380 }), n.pop({ at: 0.08, hertz: 570 })],
  redstrelka: [n.whoosh({ seconds: 0.16 }), play('pizzicato', '. G4')],
  'shop-tap-buy': till,
  'upgrade-buy': [till, twinkle(0.25)],
  'upgrade-cannotbuy': play('bassoon', 'E3 C3:2', { step: 0.13, hold: 0.8 }),
};

const rewards = {
  welcome: [
    harpUp(),
    jingle('G4 C5 E5 G5:2 E5 A5:2 G5:6', { at: 0.4, step: 0.13 }),
    play('strings', 'C4+E4+G4:7 F4+A4:2 E4+G4+C5:7', { at: 0.3, step: 0.125, velocity: 70 }),
  ],
  collect: [n.coins({ seconds: 0.5, count: 14 }), jingle('E5 G5 C6:3')],
  'free-bonus-take': [n.pop({ hertz: 240, gain: 1.5 }), harpUp(), n.coins({ at: 0.2, seconds: 0.8, count: 18 })],
  'unlock-location': [
    n.click(),
    n.thud({ at: 0.12, hertz: 200 }),
    harpUp(0.2),
    fanfare('F5 G5 A5 G5:8', 3, { at: 0.5, step: 0.12 }),
  ],
  newlevelstart: [drum('conga', 'xxXxxX'), fanfare('C5 E5 G5 . E5 C6:8', 5)],
  levelstart_feathers_appear: [n.noise({ seconds: 0.6, band: [900, 2600], flutter: 14, peak: 0.3 }), twinkle(0.2)],
  ...series(
    3,
    (number) => `levelup${twoDigits(number)}_transition`,
    (i) => [n.whoosh(), jingle('. C5 E5+G5:3', { transpose: [0, 5, 7][i] })],
  ),
  spin_results: [drumRoll(0.4), jingle('C5+E5+G5:5', { at: 0.4 }), drum('splash', 'x', { at: 0.4 })],
};

// Where another game would speak, ours plays the tune of the words.
const calls = {
  please0: play('panFlute', 'E5:2 G5 E5 A5:4', { step: 0.12 }),
  please1: play('panFlute', 'G5:2 E5 D5 G5:4', { step: 0.12 }),
  credits: [play('steelDrum', 'G5 E5:3'), n.coins({ seconds: 0.2, count: 4 })],
  orbs: [play('celesta', 'C5+G5+C6:5'), n.bubbles({ seconds: 0.2, count: 3 })],
  upgrades: jingle('C5 E5 A5:3'),
  playnow: jingle('G4:2 C5+G5:4'),
};

const clock = {
  useweapon: [play('bells', 'G4 C5:5', { step: 0.16 }), n.whoosh()],
  // The number is the seconds left, so the pitch rises as it falls.
  ...series(
    9,
    (number) => `countdown${number}`,
    (i) => [drum('block', 'x'), play('vibraphone', 'C4:2', { transpose: rung(10 - i) })],
  ),
};

export default [effects(buttons, { level: -2, reverb: 0.15 }), effects(rewards), effects(calls), effects(clock)];

// The eight locations as they stand on the map: a gate to each on its own islet, and the buttons that come out of it.
import * as k from '../../kit/index.js';
import * as s from '../../kit/scenery/index.js';
import { CASTS, figure } from '../locations/kit/casts.js';
import { illustration } from './kit/controls.js';

const FIGURE = { w: 350, h: 600 };
const BUTTON = { w: 156, h: 170 };
const STORED = { scale: 1.45 };
const NAMES = ['JUNGLE', 'TEMPLE', 'WATERFALL', 'VOLCANO', 'CORAL REEF', 'LAGOON', 'IDOL BEACH', 'PIRATE COVE'];
const GATE = 'M36 470V220C36 130 100 84 175 84C250 84 314 130 314 220V470Z';

function islet() {
  return [
    k.ellipse(175, 512, 174, 44, '#ffffff70'),
    k.ellipse(175, 508, 165, 36, '#fff'),
    k.ellipse(175, 498, 158, 40, k.linear(['#fbe9b9', '#efcf8e', '#c79a55'])),
    k.mirrored(175, s.rock({ x: 56, y: 502, w: 84, moss: 'green' })),
  ];
}

function gate(location) {
  const cast = CASTS[location];
  return [
    islet(),
    k.clip(k.path(GATE, '#000'), k.at(-55, 80, k.flatten({ w: 460, h: 392, scale: STORED.scale }, s.backdrop(location, { w: 460, h: 392 }))), k.path(GATE, k.stroke('#00000038', 40))),
    k.path(GATE, k.stroke('#261006', 29)),
    k.path(GATE, k.stroke(k.metal(k.themes[location].accent), 24)),
    k.moulding(GATE, { width: 12 }),
    k.mirrored(175, k.place({ x: 112, y: 452, scale: 1.25 }, cast.garnish())),
    figure(cast.wild, { x: 175, y: 420, size: 170 }),
  ];
}

const nameplate = (location, colour, textColour) => k.ribbon({ x: 2, y: 46, w: 346, h: 92, colour, text: NAMES[location], size: 44, textColour });

function padlock() {
  const chain = (rotate) => k.place({ rotate }, k.times(11, (i) => k.ellipse((i - 5) * 28, 0, 18, i % 2 ? 4 : 10, k.stroke('#222c40', 10))), k.times(11, (i) => k.ellipse((i - 5) * 28, 0, 18, i % 2 ? 4 : 10, k.stroke('#aebdd1', 5))));
  return k.at(175, 262, chain(26), chain(-26), illustration('locked', { size: 130 }));
}

const unlocked = (location) => [gate(location), nameplate(location, k.themes[location].accent, 'white')];
const locked = (location) => [s.litBy({ colour: '#a8b4d4', shadows: '#0a0e1e' }, k.saturate(0.6, gate(location))), nameplate(location, '#5c6884', 'silver'), padlock()];

const figures = (location) =>
  Object.entries({ unlock: unlocked, lock: locked }).map(([state, draw]) => k.picture(`character_0${location + 1}_${state}.png`, FIGURE.w, FIGURE.h, () => draw(location)));

const levelPad = (w, h) => [k.well({ x: 30, y: h - 69 - 42, w: w - 60, h: 84, border: 9 }), k.lettering('LEVEL', { x: w / 2, y: 26, size: 40, colour: 'white' })];

function modeButton({ text, colour, icon }, state) {
  const disabled = state === 'disabled';
  const mark = icon();
  return [
    k.roundButton({ x: BUTTON.w / 2, y: 68, size: 134, colour, state, icon: disabled ? k.saturate(0, mark) : mark }),
    k.button({ y: 112, w: BUTTON.w, h: 56, colour, state, text, size: 32 }),
  ];
}

const CASUAL = { text: 'CASUAL', colour: 'green', icon: () => k.path('M-17-32L31-4L-17 24Z', { fill: '#fff', ...k.stroke('#08330e', 6) }) };
const RIVALS = { text: 'RIVALS', colour: 'red', icon: () => illustration('crossed-swords', { y: -6, size: 160, scale: 0.5 }) };
const still = (name, mode, state) => k.picture(name, BUTTON.w, BUTTON.h, () => modeButton(mode, state));
const gleaming = (pattern, mode) => k.sequence(pattern, 20, BUTTON.w, BUTTON.h, (t) => k.shine({ ...BUTTON, t: k.phase(t, 0, 0.6) }, modeButton(mode, 'normal')));

export default [
  k.sheet('characters0', [0, 1, 2, 3].map(figures), STORED),
  k.sheet('characters1', [4, 5, 6, 7].map(figures), STORED),
  k.sheet('new_map', k.picture('level_pad.png', FIGURE.w, 138, levelPad), STORED),
  k.sheet('casual_tourney_effect', [
    [still('casual_01.png', CASUAL, 'normal'), still('casual_02.png', CASUAL, 'pressed'), gleaming('casual_%d.png', CASUAL)],
    [still('rivals_01.png', RIVALS, 'normal'), still('rivals_02.png', RIVALS, 'pressed'), still('rivals_03.png', RIVALS, 'disabled'), gleaming('tourney_effect_%d.png', RIVALS)],
  ], STORED),
];

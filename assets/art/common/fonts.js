// The fonts that all screens share. Screens lay themselves out around these sizes.
import fs from 'node:fs';
import { bitmapFont, file, LATIN, liberationSans, NUMERALS } from '../../kit/index.js';

const FONTS = {
  White: { size: 64, colour: 'white', characters: LATIN },
  // The pay table's rules: much to say in small panels.
  RulesWhite: { size: 64, colour: 'white', characters: LATIN, narrow: 0.85, lineHeight: 0.96, outlineWidth: 0.05 },
  Yellow: { size: 64, colour: 'yellow', characters: LATIN },
  Gold_1: { size: 64, colour: 'gold', characters: LATIN },
  Gold: { size: 88, colour: 'gold' },
  silver: { size: 64, colour: 'silver' },
  GreenGradient: { size: 72, colour: '#9df03c', outline: '#08330e' },
  GreenLight: { size: 64, colour: '#c4ff8a', outline: '#08330e' },
  PinkLight: { size: 80, colour: '#ffd0ea', outline: '#4d0733' },
  PinkDark: { size: 64, colour: '#ff5fb0', outline: '#3a0526' },
  PinkGold: { size: 80, colour: 'gold', outline: '#7a0c4c', outlineWidth: 0.1 },
  PauseBigBlue: { size: 110, colour: '#6fdcff', outline: '#0a1f57', outlineWidth: 0.09 },
  red1: { size: 80, colour: 'yellow', outline: '#8f0a14', outlineWidth: 0.11 },
  scoreBig1: { size: 96, colour: 'gold' },
  scoreSmall1: { size: 72, colour: '#fff0b8', outline: '#3a1706' },
  new_scroll_font: { size: 40, colour: 'white', outline: '#3a1706', outlineWidth: 0.09 },
  // A seat's credits, "1000.0k" beside a coin, and its level, "200" beside its word.
  SeatFigures: {
    size: 40,
    colour: 'white',
    outline: '#3a1706',
    outlineWidth: 0.09,
    narrow: 0.7,
    characters: `${NUMERALS}kmb`,
  },
  RewardsBig: { size: 56, colour: 'yellow' },
  RoundCount: { size: 96, colour: 'white', outline: '#450512', characters: NUMERALS },
  fsi_kounter: { size: 128, colour: 'gold', characters: NUMERALS },
  Multiwindow_header_font: { size: 76, colour: 'gold', outline: '#450512' },
  Multiwindow_main_font: { size: 52, fill: '#4a2410', outline: false, depth: 0, characters: LATIN },
  Multiwindow_button_font: { size: 68, colour: 'white' },
};

// A multiplier bubble takes its number from one of eight fonts, and its "x" from a ninth in which each digit is an "x".
const BUBBLE_COLOURS = ['red', 'orange', 'yellow', 'green', 'teal', 'blue', 'purple', 'pink'];
const BUBBLE_STYLE = { size: 120, outlineWidth: 0.09 };
const bubbleFonts = [
  BUBBLE_COLOURS.map((colour, i) =>
    bitmapFont(`fonts/multi_numbers${i}.fnt`, { ...BUBBLE_STYLE, colour, characters: '0123456789!' }),
  ),
  bitmapFont('fonts/multi_x0to7.fnt', {
    ...BUBBLE_STYLE,
    characters: BUBBLE_COLOURS.map((_, i) => i).join(''),
    substitutes: BUBBLE_COLOURS.map((colour) => ({ character: 'x', style: { colour } })),
  }),
];

export default [
  file('fonts/arial.ttf', () => fs.readFileSync(liberationSans('Regular'))),
  Object.entries(FONTS).map(([name, style]) => bitmapFont(`fonts/${name}.fnt`, style)),
  bubbleFonts,
];

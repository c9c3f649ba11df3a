// The music of the map and the shop, and what each location has of its own: the music of its bonus game, and the
// calls of its host and its joker, on that music's first instrument.
import { music } from './kit/band.js';
import { twinkle } from './kit/phrases.js';
import { drum, play } from './kit/score.js';
import { effect } from './kit/studio.js';

const MAP = {
  tempo: 104,
  leads: ['steelDrum', 'flute'],
  backing: 'guitar',
  figure: 'offbeat',
  groove: 'calypso',
  chords: 'C F G C Am F G C C F G Em F C G C',
  tune: `E5 G5:2 E5 . C5 D5 E5 | F5 A5:2 F5:3 . . | D5 G5:2 D5 . B4 C5 D5 | E5:3 C5:3 . . |
         E5 A5:2 E5 . C5 D5 E5 | F5:2 E5 D5:2 C5 A4:2 | B4 D5:2 G5:2 F5 D5:2 | C5:5 . G4 C5 |
         G5:3 G5:3 E5 G5 | A5:3 A5:3 C6 A5 | G5:2 F5 D5:2 B4 D5 F5 | E5:3 G5:3 . . |
         A5 F5:2 A5:2 C6 A5:2 | G5 E5:2 G5:2 E5 C5:2 | D5 E5 F5 D5:2 B4 G4 B4 | C5:5 .:3`,
};

const SHOP = {
  tempo: 116,
  leads: ['vibraphone', 'marimba'],
  backing: 'guitar',
  figure: 'strum',
  groove: 'drift',
  chords: 'C Am Dm G Em Am F G',
  tune: `G4 C5 E5 G5:3 E5:2 | A5:2 G5 E5:3 . . | F4 A4 D5 F5:3 D5:2 | G5:2 F5 D5:3 . . |
         E5 G5 B5 G5:3 E5:2 | C5 E5 A5 E5:3 C5:2 | A4 C5 F5 A5:2 G5 F5:2 | D5:3 B4:3 . .`,
};

const LOCATIONS = [
  {
    // Jungle by day
    tempo: 120,
    leads: ['marimba', 'panFlute'],
    backing: 'kalimba',
    figure: 'ripple',
    groove: 'jungle',
    chords: 'C C F G C Am G C',
    tune: `C5 C5 E5 G5 . E5 G5:2 | A5 G5 E5 C5:3 . . | A4 A4 C5 F5 . C5 F5:2 | G5 F5 D5 B4:3 . . |
           C5 E5 G5 C6 . G5 E5:2 | A5 G5 E5 C5 . A4 C5:2 | D5 D5 G5 D5 . B4 G4:2 | C5:2 E5 C5:3 . .`,
  },
  {
    // Torch-lit temple
    tempo: 92,
    leads: ['panFlute', 'ocarina'],
    backing: 'harp',
    figure: 'ripple',
    pad: 'choir',
    groove: 'ritual',
    chords: 'Am Am F E Am Dm E Am',
    tune: `A4:3 B4 C5:2 E5:2 | D5 C5 B4 C5 A4:4 | F5:3 E5 C5:2 A4:2 | B4 C5 B4 G#4 E4:4 |
           A4:2 C5 E5 A5:4 | F5:2 E5 D5 F5:2 D5:2 | E5:2 D5 C5 B4:2 G#4:2 | A4:6 . .`,
  },
  {
    // Waterfall at night
    tempo: 80,
    leads: ['celesta', 'flute'],
    backing: 'harp',
    figure: 'ripple',
    pad: 'pad',
    groove: 'drift',
    chords: 'Am F C G Am F G Am',
    tune: `E5:2 A5:2 B5 C6:3 | A5:3 G5 F5:4 | E5:2 G5:2 C6 G5:3 | D5:6 . . |
           C5:2 E5:2 A5 E5:3 | F5:2 A5:2 C6:3 A5 | B5:2 G5:2 D5:2 B4:2 | A4:6 . .`,
  },
  {
    // Volcano
    tempo: 128,
    leads: ['horn', 'brass'],
    backing: 'marimba',
    figure: 'strum',
    pad: 'choir',
    groove: 'war',
    chords: 'Dm Dm Bb C Dm F C Dm',
    tune: `D4:3 D4 F4:2 A4:2 | G4 F4 E4 F4 D4:4 | Bb3:3 D4 F4:2 Bb4:2 | G4:3 E4 C4:4 |
           D4:2 A4:2 D5:3 C5 | A4:3 C5 A4:2 F4:2 | G4:2 E4 G4 C5:2 E4:2 | D4:6 . .`,
  },
  {
    // Coral reef
    tempo: 96,
    leads: ['vibraphone', 'ocarina'],
    backing: 'harp',
    figure: 'ripple',
    pad: 'pad',
    groove: 'drift',
    chords: 'F G Em Am F G C C',
    tune: `A4 C5 E5:3 C5 A4:2 | B4 D5 G5:3 D5 B4:2 | G5:3 E5 B4:2 D5:2 | C5:3 E5:3 . . |
           A5:2 G5 F5:2 E5 C5:2 | D5:2 E5 G5:3 B4:2 | C5 E5 G5 E5 D5:2 E5:2 | C5:6 . .`,
  },
  {
    // Palm lagoon at sunset
    tempo: 100,
    leads: ['steelDrum', 'guitar'],
    backing: 'guitar',
    figure: 'offbeat',
    groove: 'calypso',
    chords: 'F C G C F C G C',
    tune: `A4 C5:2 F5:2 E5 F5:2 | G5 E5:2 C5:3 . . | B4 D5:2 G5:2 F5 D5:2 | E5 D5 C5 E5:3 . . |
           F5 A5:2 F5:2 C5 A4:2 | G4 C5:2 E5:2 G5 E5:2 | D5:2 G4 B4:2 D5 F5:2 | E5 D5 C5:4 . .`,
  },
  {
    // Idol beach under clouds
    tempo: 108,
    leads: ['kalimba', 'panFlute'],
    backing: 'marimba',
    figure: 'strum',
    pad: 'oohs',
    groove: 'ritual',
    chords: 'Em Em C D Em G D Em',
    tune: `E5 . E5 G5 B5:2 G5:2 | A5 G5 E5 D5 E5:4 | C5 . C5 E5 G5:2 E5:2 | A5 F#5 D5 F#5 A5:4 |
           B5:2 G5 E5:2 G5 B5:2 | D5:2 G5 B5:2 A5 G5:2 | F#5 A5 F#5 D5:2 A4 D5:2 | E5:6 . .`,
  },
  {
    // Pirate cove
    tempo: 132,
    leads: ['accordion', 'fiddle'],
    backing: 'pizzicato',
    figure: 'offbeat',
    groove: 'shanty',
    chords: 'Am F C G Am F E Am',
    tune: `A4:2 C5 E5 A5:2 E5:2 | F5 G5 A5 F5 C5:4 | E5:2 G5 E5 C5:2 E5:2 | D5 C5 B4 C5 D5:4 |
           E5:2 C5 A4 E5:2 A5:2 | A5 G5 F5 E5 F5:2 C5:2 | B4:2 E5 D5 B4:2 G#4:2 | A4:2 E4:2 A4:2 . .`,
  },
];

/** From mild praise to wild delight. */
const PRAISE = [
  'G4 C5:3',
  'E4 G4 C5:3',
  'C5 A4 D5:3',
  'G4 C5 E5:3',
  'E5 C5 E5:4',
  'C5 D5 E5 G5:4',
  'G4 C5 E5 D5 G5:4',
  'E5 E5 G5 E5 A5:4',
  'C5 E5 G5:2 E5 G5 A5:4',
  'G5 E5 G5 A5 G5 C6:5',
  'G4 C5 E5 G5 E5 G5 A5 C6:7',
];

function soundsOf(piece, index) {
  const folder = `Location_${index + 1}/sound`;
  const [voice] = piece.leads;
  const transpose = voice === 'horn' ? -12 : 0;
  const beats = (call) => `${'x'.repeat(call.split(' ').length - 1)}X`;
  return [
    music(`${folder}/bonus.mp3`, piece),
    PRAISE.map((call, number) =>
      effect(`${folder}/talk_${number + 1}.mp3`, [
        play(voice, call, { step: 0.11, transpose }),
        drum('bongo', beats(call), { step: 0.11, velocity: 60 }),
      ]),
    ),
    effect(`${folder}/wild.mp3`, [play(voice, 'C5 G5 E5 C6:4', { step: 0.06, transpose }), twinkle(0.18)]),
  ];
}

export default [music('sound/main_map.mp3', MAP), music('sound/shop1.mp3', SHOP), LOCATIONS.map(soundsOf)];

// Arranges a tune of eight bars for a small band and plays it twice: first on one instrument, then on another with
// fuller accompaniment. Tunes are written in eighths.
import { drum, part, pitchOf, play } from './score.js';
import { loop } from './studio.js';

/** Drum patterns of one bar, in sixteenths. */
const GROOVES = {
  calypso: {
    shaker: 'Xxxx Xxxx Xxxx Xxxx',
    conga: '..x. .xX. ..x. .xX.',
    lowConga: 'X... .... X... ...x',
    claves: 'x..x ..x. ..x. x...',
  },
  jungle: { shaker: 'X.xx X.xx X.xx X.xx', bongo: '..x. x..x ..x. x.xx', lowConga: 'X..x ..X. X..x ....' },
  ritual: { lowTom: 'X... ..x. X... ....', mutedConga: '..xx .... ..xx ..x.', tambourine: '.... x... .... x...' },
  war: {
    lowTom: 'X..x ..X. X..x ..X.',
    tom: '..x. x... ..x. x.xx',
    kick: 'X... .... X... ....',
    shaker: 'x.x. x.x. x.x. x.x.',
  },
  drift: { shaker: '..x. ..x. ..x. ..xx', triangle: 'x... .... .... ....' },
  shanty: { kick: 'X... .... X... ....', tambourine: '.... X... .... X.x.', rim: '..x. ..x. ..x. ..x.' },
};

/** Which tone of the chord sounds on each eighth; 3 is the root's octave and "c" the whole chord. */
const FIGURES = { offbeat: '.c.c.c.c', ripple: '02321232', strum: 'c..c..c.' };
const BASS_LINE = '0..2..0.';

function tonesOf(chord, octave) {
  const root = pitchOf(chord.replace(/m$/, '') + octave);
  // Roots above F go down an octave, which keeps the chords close together.
  return [0, chord.endsWith('m') ? 3 : 4, 7, 12].map((interval) => root - (root % 12 > 5 ? 12 : 0) + interval);
}

function accompany(instrument, chords, figure, { octave, eighth, ring, velocity, from = 0, pan }) {
  const notes = chords.flatMap((chord, bar) =>
    [...figure].flatMap((mark, index) => {
      const tones = tonesOf(chord, octave);
      const pitches = mark === '.' ? [] : mark === 'c' ? tones.slice(0, 3) : [tones[mark]];
      return pitches.map((pitch) => ({
        at: from + (bar * 8 + index) * eighth,
        seconds: ring * eighth,
        pitch,
        velocity: velocity - (index % 2) * 6,
      }));
    }),
  );
  return part(instrument, notes, { pan });
}

export function music(name, { tempo, tune, chords, leads, backing, figure, pad = 'strings', groove }) {
  const eighth = 30 / tempo;
  const once = chords.split(' ');
  const twice = [...once, ...once];
  const verse = once.length * 8 * eighth;
  return loop(name, 2 * verse, [
    leads.map((lead, index) =>
      play(lead, tune, { at: index * verse, step: eighth, hold: 0.92, velocity: 92, pan: 0.15 }),
    ),
    accompany(backing, twice, FIGURES[figure], { octave: 4, eighth, ring: 0.9, velocity: 62, pan: -0.4 }),
    accompany('bass', twice, BASS_LINE, { octave: 2, eighth, ring: 1.9, velocity: 92, pan: 0 }),
    accompany(pad, once, 'c', { octave: 4, eighth, ring: 8, velocity: 44, from: verse, pan: 0.4 }),
    Object.entries(GROOVES[groove]).map(([instrument, pattern]) =>
      drum(instrument, pattern, { step: eighth / 2, times: twice.length, velocity: 66 }),
    ),
  ]);
}

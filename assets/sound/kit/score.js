// Scores for real instruments. A score is a row of steps: "C5 E5:2 . C4+G4:4" is a note, a note of two steps, a rest
// and a chord of four. Bar lines are for the eye only.

/** General MIDI programs. */
const INSTRUMENTS = {
  celesta: 8,
  glockenspiel: 9,
  musicBox: 10,
  vibraphone: 11,
  marimba: 12,
  xylophone: 13,
  bells: 14,
  guitar: 24,
  accordion: 21,
  bass: 32,
  fiddle: 110,
  tremolo: 44,
  pizzicato: 45,
  harp: 46,
  timpani: 47,
  strings: 48,
  choir: 52,
  oohs: 53,
  trumpet: 56,
  trombone: 57,
  tuba: 58,
  mutedTrumpet: 59,
  horn: 60,
  brass: 61,
  bassoon: 70,
  clarinet: 71,
  flute: 73,
  panFlute: 75,
  ocarina: 79,
  pad: 89,
  kalimba: 108,
  steelDrum: 114,
  woodblock: 115,
  taiko: 116,
};

const DRUMS = {
  kick: 36,
  rim: 37,
  snare: 38,
  clap: 39,
  lowTom: 41,
  tom: 47,
  crash: 49,
  tambourine: 54,
  splash: 55,
  cowbell: 56,
  bongo: 60,
  lowBongo: 61,
  mutedConga: 62,
  conga: 63,
  lowConga: 64,
  timbale: 65,
  agogo: 67,
  shaker: 70,
  guiro: 73,
  claves: 75,
  block: 76,
  lowBlock: 77,
  triangle: 81,
  chimes: 84,
};

export const DRUM_KIT = 'drums';
const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11, '#': 1, b: -1, '': 0 };

function lookUp(table, name) {
  if (!(name in table)) throw new Error(`there is no instrument "${name}"`);
  return table[name];
}

export function pitchOf(name) {
  const parts = /^([A-G])([#b]?)(\d)$/.exec(name);
  if (!parts) throw new Error(`"${name}" is no note`);
  return SEMITONES[parts[1]] + SEMITONES[parts[2]] + 12 * (Number(parts[3]) + 1);
}

/** The semitones of a rung of the major pentatonic scale: a series that climbs it never sours. */
export const rung = (index) => 12 * Math.floor(index / 5) + [0, 2, 4, 7, 9][index % 5];

/** Notes given as {at, seconds, pitch, velocity}. `bend` lists [seconds, semitones] for slides. */
export const part = (instrument, notes, { pan = 0, bend } = {}) => ({
  kind: 'part',
  program: lookUp(INSTRUMENTS, instrument),
  notes,
  pan,
  bend,
});

/**
 * `step` is in seconds, `hold` is how much of its steps a note sounds for, and `swell` adds velocity along the score.
 */
export function play(
  instrument,
  score,
  { at = 0, step = 0.09, transpose = 0, velocity = 100, hold = 1, swell = 0, ...options } = {},
) {
  const words = score.split(/[\s|]+/).filter(Boolean);
  let time = at;
  const notes = words.flatMap((word, index) => {
    const [chord, steps = 1] = word.split(':');
    const note = { at: time, seconds: steps * step * hold, velocity: velocity + (swell * index) / words.length };
    time += steps * step;
    return chord === '.' ? [] : chord.split('+').map((name) => ({ ...note, pitch: pitchOf(name) + transpose }));
  });
  return part(instrument, notes, options);
}

/** A pattern has one character a step: "X" an accent, "x" a stroke, "." a rest. */
export function drum(name, pattern = 'X', { at = 0, step = 0.09, velocity = 100, times = 1, swell = 0 } = {}) {
  const strokes = [...pattern.replaceAll(' ', '').repeat(times)];
  const notes = strokes.flatMap((stroke, index) => {
    const strength = (velocity + (swell * index) / strokes.length) * (stroke === 'X' ? 1 : 0.72);
    return stroke === '.'
      ? []
      : [{ at: at + index * step, seconds: 0.5, pitch: lookUp(DRUMS, name), velocity: strength }];
  });
  return { kind: 'part', program: DRUM_KIT, notes, pan: 0 };
}

/** A sweep over `count` rungs of the pentatonic scale. */
export function glissando(instrument, from, count, { at = 0, step = 0.035, down = false, velocity = 90 } = {}) {
  const note = (index) => ({
    at: at + index * step,
    seconds: 0.35,
    pitch: pitchOf(from) + rung(down ? count - 1 - index : index),
    velocity,
  });
  return part(
    instrument,
    Array.from({ length: count }, (_, index) => note(index)),
  );
}

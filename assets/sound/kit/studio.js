// Plays the parts, mixes the noises in, levels the result and encodes it.
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { file } from '../../kit/jobs.js';
import { midiFile } from './midi.js';
import { RATE } from './noises.js';

const run = promisify(execFile);
const SOUND_FONT = process.env.SOUND_FONT ?? '/usr/share/sounds/sf2/FluidR3_GM.sf2';
const RING_OUT_SECONDS = 1.5;
const decibels = (level) => 10 ** (level / 20);

// Low enough that a dozen effects at once, over the music, do not clip.
const EFFECT_LOUDNESS = decibels(-19);
const LOOP_LOUDNESS = decibels(-22);
const HIGHEST_PEAK = decibels(-4);
const INAUDIBLE = decibels(-38);

// Sound is a Float32Array of left and right samples in turn.
const samplesIn = (seconds) => 2 * Math.round(seconds * RATE);
const peakOf = (sound) => sound.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

/** The level of the loudest stretch of this length. */
function loudnessOf(sound, seconds) {
  const window = samplesIn(seconds);
  let [sum, most] = [0, 0];
  for (let index = 0; index < sound.length; index++) {
    sum += sound[index] ** 2 - (index >= window ? sound[index - window] ** 2 : 0);
    most = Math.max(most, sum);
  }
  return Math.sqrt(most / window);
}

async function perform(parts, options, folder) {
  const [score, recording] = ['score.mid', 'recording.raw'].map((name) => path.join(folder, name));
  await fs.writeFile(score, midiFile(parts, options));
  const settings = [
    'synth.dynamic-sample-loading=1',
    'synth.lock-memory=0',
    'synth.chorus.active=0',
    'synth.reverb.room-size=0.55',
  ].flatMap((each) => ['-o', each]);
  await run('fluidsynth', [
    '-niq',
    '-g',
    '1',
    '-r',
    RATE,
    '-T',
    'raw',
    '-O',
    'float',
    '-F',
    recording,
    ...settings,
    SOUND_FONT,
    score,
  ]);
  return new Float32Array(new Uint8Array(await fs.readFile(recording)).buffer);
}

async function mix(layers, reverb, folder) {
  const [parts, waves] = ['part', 'wave'].map((kind) => layers.filter((layer) => layer.kind === kind));
  const end = Math.max(...[...parts.flatMap(({ notes }) => notes), ...waves].map(({ at, seconds }) => at + seconds));
  const seconds = end + RING_OUT_SECONDS;
  const sound = new Float32Array(samplesIn(seconds));
  if (parts.length > 0) sound.set((await perform(parts, { seconds, reverb }, folder)).subarray(0, sound.length));
  for (const { at, pan, render } of waves) {
    const start = samplesIn(at);
    render().forEach((sample, index) => {
      sound[start + 2 * index] += (sample * (1 - pan)) / 2;
      sound[start + 2 * index + 1] += (sample * (1 + pan)) / 2;
    });
  }
  return sound;
}

/** Cuts the silence off both ends, and fades out what still rings. */
function trimmed(sound) {
  const floor = peakOf(sound) * INAUDIBLE;
  const isHeard = (sample) => Math.abs(sample) > floor;
  const heard = sound.subarray(sound.findIndex(isHeard) & ~1, (sound.findLastIndex(isHeard) | 1) + 1);
  return heard.map((sample, index) => sample * Math.min(1, (heard.length - index) / (heard.length * 0.15)));
}

/** What rings past the end sounds over the beginning, so that there is no seam. */
function folded(sound, seconds) {
  const ring = new Float32Array(samplesIn(seconds));
  sound.forEach((sample, index) => (ring[index % ring.length] += sample));
  return ring;
}

async function encode(sound, loudness, window, folder) {
  const gain = Math.min(loudness / loudnessOf(sound, window), HIGHEST_PEAK / peakOf(sound));
  if (!Number.isFinite(gain)) throw new Error('the sound is silent');
  const [master, mp3] = ['master.raw', 'sound.mp3'].map((name) => path.join(folder, name));
  await fs.writeFile(master, new Int16Array(sound.map((sample) => Math.round(sample * gain * 32767))));
  // Written to a file, the MP3 records its padding, and players leave that out of a loop.
  await run('lame', ['--quiet', '-r', '-s', RATE / 1000, '-V', '3', master, mp3]);
  return fs.readFile(mp3);
}

function recording(name, layers, reverb, master) {
  return file(name, async () => {
    const folder = await fs.mkdtemp(path.join(os.tmpdir(), 'zarnova-sound-'));
    try {
      return await master(await mix([layers].flat(Infinity), reverb, folder), folder);
    } finally {
      await fs.rm(folder, { recursive: true });
    }
  });
}

/** All effects are equally loud, except for a `level` in decibels for those that come many at a time. */
export const effect = (name, layers, { level = 0, reverb = 0.3 } = {}) =>
  recording(name, layers, reverb, (sound, folder) =>
    encode(trimmed(sound), EFFECT_LOUDNESS * decibels(level), 0.1, folder),
  );

export const loop = (name, seconds, layers) =>
  recording(name, layers, 0.45, (sound, folder) => encode(folded(sound, seconds), LOOP_LOUDNESS, 1, folder));

/** Effects in the shared folder, from {name: layers}. */
export const effects = (table, options) =>
  Object.entries(table).map(([name, layers]) => effect(`sound/${name}.mp3`, layers, options));

/** The entries {nameOf(1): make(0), nameOf(2): make(1), …} of a table of effects. */
export const series = (count, nameOf, make) =>
  Object.fromEntries(Array.from({ length: count }, (_, index) => [nameOf(index + 1), make(index)]));

// Writes parts as a standard MIDI file with one tick a millisecond.
import { DRUM_KIT } from './score.js';

const [NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, BEND] = [0x80, 0x90, 0xb0, 0xc0, 0xe0];
const [PAN, REVERB] = [10, 91];
const DRUM_CHANNEL = 9;
const BEND_RANGE = 12;
/** At the default tempo a quarter note lasts half a second. */
const TICKS_PER_QUARTER = 500;

const sevenBits = (value) => Math.min(127, Math.max(1, Math.round(value)));

function variableLength(value) {
  const bytes = [value & 0x7f];
  for (let rest = value >> 7; rest > 0; rest >>= 7) bytes.unshift((rest & 0x7f) | 0x80);
  return bytes;
}

function slides(points, channel) {
  const range = [
    [101, 0],
    [100, 0],
    [6, BEND_RANGE],
  ].map((setting) => [0, CONTROL | channel, ...setting]);
  const moves = points.slice(1).flatMap(([end, to], index) => {
    const [start, from] = points[index];
    const count = Math.ceil((end - start) * 100);
    return Array.from({ length: count + 1 }, (_, i) => {
      const value = Math.round(8192 + (8191 * (from + ((to - from) * i) / count)) / BEND_RANGE);
      return [start + ((end - start) * i) / count, BEND | channel, value & 0x7f, value >> 7];
    });
  });
  return [...range, ...moves];
}

/** Each event is [seconds, ...bytes]. */
function eventsOf({ program, notes, pan, bend }, channel, reverb) {
  return [
    [0, PROGRAM | channel, program === DRUM_KIT ? 0 : program],
    [0, CONTROL | channel, PAN, sevenBits(64 + pan * 63)],
    [0, CONTROL | channel, REVERB, sevenBits(reverb * 127)],
    ...(bend ? slides(bend, channel) : []),
    ...notes.flatMap(({ at, seconds, pitch, velocity }) => [
      [at, NOTE_ON | channel, pitch, sevenBits(velocity)],
      [at + seconds - 0.002, NOTE_OFF | channel, pitch, 0],
    ]),
  ];
}

export function midiFile(parts, { seconds, reverb }) {
  const free = [...Array(16).keys()].filter((channel) => channel !== DRUM_CHANNEL);
  if (parts.filter(({ program }) => program !== DRUM_KIT).length > free.length)
    throw new Error('too many instruments at once');
  const events = parts.flatMap((each) =>
    eventsOf(each, each.program === DRUM_KIT ? DRUM_CHANNEL : free.shift(), reverb),
  );
  events.push([seconds, 0xff, 0x2f, 0]);

  let now = 0;
  const track = events
    .sort((a, b) => a[0] - b[0])
    .flatMap(([time, ...bytes]) => {
      const wait = Math.round(time * 1000) - now;
      now += wait;
      return [...variableLength(wait), ...bytes];
    });
  const header = Buffer.from('MThd\0\0\0\x06\0\0\0\x01\0\0MTrk\0\0\0\0', 'latin1');
  header.writeUInt16BE(TICKS_PER_QUARTER, 12);
  header.writeUInt32BE(track.length, 18);
  return Buffer.concat([header, Buffer.from(track)]);
}

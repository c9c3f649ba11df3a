// What no instrument plays: wind, water, stone and metal, shaped from noise and sine waves.
import { random } from '../../kit/motion.js';

export const RATE = 44100;

/** A value that glides through a list of stops, evenly in pitch, as t goes from 0 to 1. */
function glide(stops, t) {
  const list = [stops].flat();
  const index = Math.min(Math.floor(t * (list.length - 1)), list.length - 1);
  return list[index] * ((list[index + 1] ?? list[index]) / list[index]) ** (t * (list.length - 1) - index);
}

/** Swells until `peak` (a fraction of the length) and then dies away; a `flutter` in hertz chops it. */
function shaped({ at = 0, seconds, peak = 0, decay = 3, flutter = 0, gain = 1, pan = 0 }, makeVoice) {
  const rise = Math.max(peak, 0.001 / seconds);
  const render = () => {
    const voice = makeVoice();
    return Float32Array.from({ length: Math.round(seconds * RATE) }, (_, index) => {
      const t = index / (seconds * RATE);
      const envelope = t < rise ? (t / rise) ** 2 : ((1 - t) / (1 - rise)) ** decay;
      return voice(t) * envelope * gain * (0.65 + 0.35 * Math.cos((2 * Math.PI * flutter * index) / RATE));
    });
  };
  return { kind: 'wave', at, seconds, pan, render };
}

/** Noise through a band-pass filter whose centre glides through `band`. */
export function noise({ band, sharpness = 1, seed = 1, ...shape }) {
  return shaped(shape, () => {
    const next = random(seed + (shape.at ?? 0));
    let [low, middle] = [0, 0];
    return (t) => {
      const tuning = Math.min(2 * Math.sin((Math.PI * glide(band, t)) / RATE), 0.95);
      low += tuning * middle;
      middle += tuning * (next(-1, 1) - low - middle / sharpness);
      return (0.3 * middle) / Math.sqrt(tuning * sharpness);
    };
  });
}

/** A sine wave whose frequency glides through `hertz`; `rasp` drives it toward a square. */
export function tone({ hertz, rasp = 0.01, ...shape }) {
  return shaped(shape, () => {
    let angle = 0;
    return (t) =>
      (0.3 * Math.tanh(rasp * Math.sin((angle += (2 * Math.PI * glide(hertz, t)) / RATE)))) / Math.tanh(rasp);
  });
}

/** `count` of make(at, next) at random moments within `seconds`, the first at once. */
export function scatter({ at = 0, seconds, count, seed = 1 }, make) {
  const next = random(seed);
  return Array.from({ length: count }, (_, index) => make(at + (index && next(0, seconds)), next));
}

export const whoosh = (options) =>
  noise({ seconds: 0.35, peak: 0.4, band: [400, 2600, 900], sharpness: 1.6, gain: 0.8, ...options });
export const click = (options) => noise({ seconds: 0.025, band: 2600, sharpness: 2, ...options });
export const thud = ({ hertz = 120, ...options } = {}) => [
  tone({ seconds: 0.22, hertz: [hertz * 1.6, hertz, hertz * 0.7], gain: 1.4, ...options }),
  noise({ band: hertz * 7, ...options, seconds: 0.07 }),
];
export const pop = ({ hertz = 500, ...options } = {}) =>
  tone({ seconds: 0.09, hertz: [hertz, hertz * 2.2], peak: 0.1, decay: 2, ...options });
export const bubbles = ({ gain = 0.5, ...spread }) =>
  scatter(spread, (at, next) => pop({ at, hertz: next(280, 950), gain: gain * next(0.4, 1), pan: next(-0.6, 0.6) }));
export const grind = ({ seconds, ...options }) => [
  noise({ seconds, band: [110, 150, 100], sharpness: 2, peak: 0.1, decay: 0.5, flutter: 17, ...options }),
  noise({ seconds, band: [700, 900, 600], sharpness: 2, peak: 0.1, decay: 0.7, flutter: 29, ...options, gain: 0.35 }),
];
export const surf = (options) =>
  noise({ seconds: 2.4, band: [260, 1500, 2600], sharpness: 0.7, peak: 0.35, decay: 1.6, ...options });
export const splash = ({ at = 0 } = {}) => [
  noise({ at, seconds: 0.7, band: [1200, 3800], sharpness: 0.7, peak: 0.04 }),
  bubbles({ at, seconds: 0.6, count: 9 }),
];
export const blast = ({ at = 0, hertz = 70 } = {}) => [
  thud({ at, hertz, seconds: 0.6 }),
  noise({ at, seconds: 0.9, band: [1800, 300, 120], sharpness: 0.7, gain: 1.5 }),
];
export const creak = ({ hertz = [70, 130, 95], ...options }) =>
  tone({ hertz: hertz.map((each) => each * 4), rasp: 9, flutter: 38, peak: 0.3, decay: 0.8, gain: 0.22, ...options });

/** A struck disc rings in partials that are no harmonics. */
export const clink = ({ hertz = 2800, gain = 0.5, ...options } = {}) =>
  [1, 1.47, 2.09, 2.56].map((ratio, index) =>
    tone({ seconds: 0.26 - index * 0.045, hertz: hertz * ratio, decay: 4, gain: gain / (1 + index), ...options }),
  );
export const coins = ({ gain = 0.4, ...spread }) =>
  scatter(spread, (at, next) =>
    clink({ at, hertz: next(2200, 3900), gain: gain * next(0.4, 1), pan: next(-0.7, 0.7) }),
  );

// Curves of time for frame sequences, and repeatable chance.

export const TAU = 2 * Math.PI;
export const clamp = (value, low = 0, high = 1) => Math.min(Math.max(value, low), high);
export const lerp = (from, to, t) => from + (to - from) * t;
/** The list of make(index, fraction) for index 0 to count - 1; the fraction runs from 0 to 1. */
export const times = (count, make = (index) => index) =>
  Array.from({ length: count }, (_, index) => make(index, count > 1 ? index / (count - 1) : 0.5));

/** 0 until `start`, 1 from `end` on. */
export const phase = (t, start, end) => clamp((t - start) / (end - start));
export const wave = (t, cycles = 1, shift = 0) => Math.sin(TAU * (t * cycles + shift));
/** 0, up to 1 half way, and back. */
export const pulse = (t) => Math.sin(Math.PI * clamp(t));
export const easeIn = (t) => t * t;
export const easeOut = (t) => 1 - (1 - t) ** 2;
export const easeInOut = (t) => t * t * (3 - 2 * t);

/** The value at t of [time, value] pairs, eased from one to the next. */
export function keyframes(t, keys, ease = easeInOut) {
  const next = keys.findIndex(([time]) => time > t);
  if (next <= 0) return keys.at(next)[1];
  const [[start, from], [end, to]] = [keys[next - 1], keys[next]];
  return lerp(from, to, ease(phase(t, start, end)));
}

/** A generator that repeats for a seed: next() is in 0..1, next(low, high) in that range, next.pick(list) an item. */
export function random(seed = 1) {
  let state = Math.imul(Math.round(seed * 1000), 2654435761);
  const next = (low = 0, high = 1) => {
    state = (state + 0x6d2b79f5) | 0;
    let bits = Math.imul(state ^ (state >>> 15), state | 1);
    bits ^= bits + Math.imul(bits ^ (bits >>> 7), bits | 61);
    return lerp(low, high, ((bits ^ (bits >>> 14)) >>> 0) / 2 ** 32);
  };
  next.pick = (list) => list[Math.floor(next(0, list.length))];
  return next;
}

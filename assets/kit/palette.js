// The game's colours. A ramp is five shades of one material, from its highlight down to its outline.
import { clamp, lerp } from './motion.js';

const shades = (shine, light, base, dark, deep) => ({ shine, light, base, dark, deep });

export const ramps = {
  gold: shades('#fffbd6', '#ffe168', '#f9b21d', '#c26f0a', '#4f2304'),
  silver: shades('#ffffff', '#e4edf7', '#aebdd1', '#6a7b96', '#222c40'),
  bronze: shades('#ffe6c4', '#f2ae6b', '#cd7434', '#8c4218', '#3a1706'),
  white: shades('#ffffff', '#ffffff', '#f1f4fa', '#cdd7e8', '#1c1a33'),
  red: shades('#ffd2c2', '#ff6f5c', '#e8262d', '#a30f22', '#450512'),
  orange: shades('#ffeab8', '#ffb43e', '#fb7d12', '#c24a08', '#511b03'),
  yellow: shades('#ffffe0', '#fff36b', '#ffd21f', '#dd9a06', '#553203'),
  green: shades('#e9ffb5', '#98e83c', '#3fb81c', '#1a7a18', '#08330e'),
  teal: shades('#d2fff4', '#5cf0d2', '#13bba9', '#0a7680', '#04303b'),
  blue: shades('#d6f6ff', '#5fd0ff', '#1c8cf0', '#1450b8', '#0a1f57'),
  purple: shades('#f3dcff', '#c884ff', '#8f3ee8', '#5a1fad', '#240a52'),
  pink: shades('#ffe3f2', '#ff8fcb', '#f53d9b', '#b3166e', '#4d0733'),
  grey: shades('#eeeeee', '#bcbfc4', '#8c9097', '#5c6068', '#26282e'),
  wood: shades('#e0a566', '#b0703a', '#844a23', '#552b13', '#261006'),
  stone: shades('#e2e0d2', '#aeb0a4', '#7f8580', '#525a5c', '#20262b'),
  sand: shades('#fffae6', '#fbe9b9', '#efcf8e', '#c79a55', '#5e3b17'),
  night: shades('#8fa6e8', '#3b4f9e', '#222f6b', '#131a44', '#070a20'),
};

/** The red, green, blue and alpha (each 0..1) of "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa", or of a ramp's base. */
export function channels(colour) {
  const text = ramps[colour]?.base ?? colour?.base ?? colour;
  if (!/^#([0-9a-f]{3,4}|[0-9a-f]{6}|[0-9a-f]{8})$/i.test(text))
    throw new Error(`"${text}" is neither a #hex colour nor a ramp`);
  const digits = text.length <= 5 ? text.slice(1).replace(/./g, '$&$&') : text.slice(1);
  return digits
    .padEnd(8, 'f')
    .match(/../g)
    .map((pair) => parseInt(pair, 16) / 255);
}

const toByte = (value) => Math.round(clamp(value) * 255);
const toHex = (values) => `#${values.map((value) => toByte(value).toString(16).padStart(2, '0')).join('')}`;

export function mix(from, to, t) {
  const target = channels(to);
  return toHex(channels(from).map((value, i) => lerp(value, target[i], t)));
}
export const alpha = (colour, opacity) => toHex([...channels(colour).slice(0, 3), opacity]);
export const lighten = (colour, amount) => mix(colour, '#fffdf0', amount);
export const darken = (colour, amount) => mix(colour, '#0a0418', amount);

/** The ramp with that name, the ramp itself, or one built around a colour. */
export function ramp(colour) {
  if (typeof colour === 'object') return colour;
  return (
    ramps[colour] ??
    shades(lighten(colour, 0.8), lighten(colour, 0.36), colour, darken(colour, 0.35), darken(colour, 0.74))
  );
}

const theme = (name, accent, glow, deep, material) => ({ name, accent: ramp(accent), glow, deep, material });

/** By location index: an accent ramp, the colour of its light, its darkest shade and its panel material. */
export const themes = [
  theme('jungle', 'green', '#f4ff9e', '#06281c', 'wood'),
  theme('temple', 'orange', '#ffc35c', '#261006', 'stone'),
  theme('waterfall', 'blue', '#9ff4ff', '#070f33', 'stone'),
  theme('volcano', 'red', '#ff9a3c', '#1f0609', 'stone'),
  theme('reef', 'teal', '#b4fff4', '#03244a', 'glass'),
  theme('lagoon', 'pink', '#ffd08a', '#2c0c3d', 'wood'),
  theme('beach', 'yellow', '#fff6d6', '#123448', 'stone'),
  theme('cove', 'purple', '#ffd97a', '#120e2b', 'wood'),
];

// Glossy controls. `state` is 'normal', 'pressed' or 'disabled'.
import { lettering } from './lettering.js';
import { clamp } from './motion.js';
import { alpha, mix, ramp } from './palette.js';
import { trim } from './panels.js';
import { at, ellipse, join, linear, path, place, radial, rect, stroke } from './svg.js';

/** A slab of coloured glass with no frame: a button's face, or the filling of a progress bar. */
export function gloss({ x = 0, y = 0, w, h, radius = h / 2, colour = 'green', pressed = false }) {
  const { shine, light, base, dark, deep } = ramp(colour);
  const body = pressed
    ? [mix(dark, deep, 0.4), dark, base]
    : [
        [0, light],
        [0.5, base],
        [0.86, mix(base, dark, 0.7)],
        [1, dark],
      ];
  const round = Math.min(radius, h / 2, w / 2);
  const inset = h * 0.05 + round * 0.2;
  return at(
    x,
    y,
    rect(0, 0, w, h, linear(body), radius),
    ellipse(w / 2, h * 0.76, w * 0.42, h * 0.22, radial([alpha(light, pressed ? 0.35 : 0.8), alpha(light, 0)])),
    rect(
      inset,
      h * 0.06,
      w - 2 * inset,
      h * 0.42,
      linear([alpha('#fff', pressed ? 0.16 : 0.7), alpha(shine, pressed ? 0.03 : 0.12)]),
      round * 0.8,
    ),
  );
}

/** A button that fills its box, with `text` or an `icon` (content drawn about the origin) on it. */
export function button({
  x = 0,
  y = 0,
  w,
  h,
  colour = 'green',
  state = 'normal',
  text,
  icon,
  textColour = 'white',
  trim: trimColour = 'gold',
  ...options
}) {
  const {
    radius = h * 0.42,
    size = h * (String(text).includes('\n') ? 0.32 : 0.5),
    border = clamp(h * 0.105, 4, 18),
  } = options;
  const [pressed, disabled] = [state === 'pressed', state === 'disabled'];
  const shades = ramp(disabled ? 'grey' : colour);
  const lift = h * 0.045;
  const [top, height] = [pressed ? lift : 0, h - lift];
  const label =
    text !== undefined &&
    lettering(text, {
      size,
      maxWidth: w - 2 * border - h * 0.24,
      colour: disabled ? '#c9ccd2' : textColour,
      outline: shades.deep,
    });
  return at(
    x,
    y,
    rect(0, lift, w, height, '#1c0c04c0', radius),
    gloss({
      x: border * 0.8,
      y: top + border * 0.8,
      w: w - border * 1.6,
      h: height - border * 1.6,
      radius: radius - border * 0.8,
      colour: shades,
      pressed,
    }),
    trim({ y: top, w, h: height, radius, width: border, colour: disabled ? 'grey' : trimColour }),
    place(
      { x: w / 2, y: top + height / 2 - size * 0.02, scale: pressed ? 0.96 : 1, opacity: disabled ? 0.8 : 1 },
      icon,
      label,
    ),
  );
}

const SIGNS = {
  cross: 'M-30-30L30 30M30-30L-30 30',
  plus: 'M0-36V36M-36 0H36',
  minus: 'M-36 0H36',
  check: 'M-36 2L-11 28L37-28',
  left: 'M14-36L-22 0L14 36',
  right: 'M-14-36L22 0L-14 36',
  up: 'M-36 14L0-22L36 14',
  down: 'M-36-14L0 22L36-14',
  menu: 'M-34-32H34M-34 0H34M-34 32H34',
};

/** A bold outlined sign: cross, plus, minus, check, left, right, up, down or menu. */
export function sign(name, { x = 0, y = 0, size = 60, colour = 'white', outline } = {}) {
  const { shine, light, base, deep } = ramp(colour);
  const weight = name === 'menu' ? 17 : 23;
  const contour = path(SIGNS[name], stroke(outline ?? deep, weight + 13));
  const face = linear([shine, light, base], { from: [0, -45], to: [0, 45], pixels: true });
  return place({ x, y, scale: size / 100 }, at(0, 5, contour), contour, path(SIGNS[name], stroke(face, weight)));
}

/** A round button `size` across, centred on (x, y), with a `sign`, `text` or `icon`. */
export function roundButton({ x = 0, y = 0, size, sign: signName, icon, colour = 'blue', ...options }) {
  const mark =
    signName &&
    sign(signName, { size: size * 0.46, outline: ramp(options.state === 'disabled' ? 'grey' : colour).deep });
  return button({
    x: x - size * 0.4775,
    y: y - size / 2,
    w: size * 0.955,
    h: size,
    radius: size / 2,
    colour,
    icon: join(icon, mark),
    ...options,
  });
}

export const closeCross = (options) => roundButton({ size: 96, colour: 'red', sign: 'cross', ...options });

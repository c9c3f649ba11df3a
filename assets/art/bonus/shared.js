// What the eight bonus games draw alike. They are laid out in a design space of 1136 by 768.
import * as k from '../../kit/index.js';
import { backdrop } from '../../kit/scenery/index.js';

export const [W, H] = [1136, 768];
export const INK = '#261006';
export const inked = (fill, width = 3, colour = INK) => ({ fill, ...k.stroke(colour, width) });

/**
 * Backgrounds are stretched over the window. Drawn this much narrower, a circle is round midway between 4:3 and 16:9.
 */
const NARROWING = 0.89;
export const unstretched = (x, y, ...content) => k.place({ x, y, scaleX: NARROWING }, content);
export const scenery = (location) => unstretched(0, 0, backdrop(location, { w: W / NARROWING, h: H }));

/** A picture whose content is drawn about its centre. */
export const centred = (name, w, h, draw, options) => k.picture(name, w, h, () => k.at(w / 2, h / 2, draw()), options);
export const centredSequence = (pattern, count, w, h, draw, options) =>
  k.sequence(pattern, count, w, h, (t, i) => k.at(w / 2, h / 2, draw(t, i)), options);

/** Job makers for the bonus folder of a location, counted from 1. */
export function folderOf(location) {
  const inFolder = (name) => `Location_${location}/games/bonusgame/${name}`;
  return {
    background: (name, draw, h = H) => k.picture(inFolder(name), W, h, draw, { scale: 1.6 }),
    loose: (name, w, h, draw) => centred(inFolder(name), w, h, draw, { scale: 1.5 }),
    sheet: (name, frames, scale = 1.5) => k.sheet(inFolder(name), frames, { scale }),
    particles: (name, ...settings) => k.particles(inFolder(`${name}.plist`), ...settings),
  };
}

/** A dark band edged in gold that fades at its ends, centred on the origin. */
export function band({ w, h }) {
  const fading = (colour) =>
    k.across([
      [0, k.alpha(colour, 0)],
      [0.14, colour],
      [0.86, colour],
      [1, k.alpha(colour, 0)],
    ]);
  return [
    k.rect(-w / 2, -h / 2 + 2, w, h - 4, fading('#14081cc0')),
    [-h / 2 + 1, h / 2 - 3.5].map((y) => k.rect(-w / 2, y, w, 2.5, fading('#ffd45c'))),
  ];
}

/** Tells the player what to do: a line or two on the band. */
export function instruction(text, { w, h, size = h * 0.6 }) {
  return [band({ w, h }), k.lettering(text, { y: -1, size, maxWidth: w * 0.86, colour: 'white' })];
}

/** The games place it by its height, so an empty `margin` above and below moves it. */
export const callToAction = (name, text, w, h, margin = 0) =>
  centred(name, w, h + 2 * margin, () => instruction(text, { w, h }));

export const questionMark = (size, colour = 'gold') =>
  k.lettering('?', { size, colour, outlineWidth: 0.09, y: -size * 0.03 });

/** A cartoon eye that `look`s to one side and is `shut` from 0 to 1 by a lid of its `skin`. */
export function eye({ x = 0, y = 0, r, look = [0.2, 0], shut = 0, skin = '#888' }) {
  const [dx, dy] = look.map((part) => part * r);
  const ball = k.circle(0, 0, r, k.radial(['#fff', '#fff', '#cfd8ea'], { y: 0.4, r: 0.62 }));
  return k.at(
    x,
    y,
    ball,
    k.clip(
      ball,
      k.circle(dx, dy, r * 0.58, '#1a1020'),
      k.circle(dx - r * 0.2, dy - r * 0.24, r * 0.2, '#fff'),
      shut > 0 && k.rect(-r * 2, -r * 2, r * 4, r * (1 + 2 * shut), inked(skin, r * 0.14)),
    ),
    shut >= 1 && k.path(`M${-r * 0.65} ${r * 0.25}Q0 ${-r * 0.6} ${r * 0.65} ${r * 0.25}`, k.stroke(INK, r * 0.22)),
    k.circle(0, 0, r, k.stroke(INK, Math.max(r * 0.14, 1.5))),
  );
}

/**
 * The frog that ends a game, `size` across. As `croak` goes from 0 to 1 it puffs itself up and sticks out its tongue.
 */
export function frog({ size = 140, croak = 0 } = {}) {
  const { shine, light, base, dark, deep } = k.ramps.green;
  const skin = inked(k.radial([light, base, dark], { x: 0.4, y: 0.25, r: 0.85 }), 3, deep);
  const toes = (x, y, turn) =>
    [-42, 0, 42].map((angle) =>
      k.place({ x, y, rotate: turn + angle }, k.path('M-3 0L-3 9A5 5 0 1 0 3 9L3 0', inked('#ff9a1c', 2, deep))),
    );
  return k.place(
    { scale: size / 140 },
    k.mirrored(
      0,
      toes(52, 46, -55),
      k.place({ x: 43, y: 26, rotate: 24 }, k.ellipse(0, 0, 18, 28, skin), k.circle(5, -8, 4.5, k.alpha(deep, 0.3))),
    ),
    k.ellipse(0, 20, 39, 34, skin),
    k.ellipse(0, 27, 23, 24, k.linear(['#fffbd0', '#e6e27c'])),
    k.mirrored(
      0,
      k.path('M29 12Q33 32 23 46', k.stroke(deep, 15)),
      toes(22, 46, 0),
      k.path('M29 12Q33 32 23 46', k.stroke(base, 9.5)),
    ),
    k.at(
      0,
      -croak * 5,
      croak > 0 &&
        k.ellipse(
          0,
          8 + croak * 6,
          26 + croak * 12,
          12 + croak * 15,
          inked(k.radial(['#fffde8', '#ffe98a', '#f0b84a'], { y: 0.6 }), 2.5, deep),
        ),
      k.mirrored(0, k.circle(25, -39, 19, skin)),
      k.ellipse(0, -15, 49, 28, skin),
      k.ellipse(-8, -30, 14, 4.5, k.alpha(shine, 0.5)),
      [-1, 1].map((side) =>
        eye({ x: side * 25, y: -40, r: 13.5, look: [-side * 0.15, 0.15], shut: 0.36 - croak * 0.36, skin: base }),
      ),
      k.mirrored(0, k.circle(6, -22, 1.8, deep), k.ellipse(37, -17, 6, 4, '#ff8a6a90')),
      k.path(`M-34-12Q0 ${4} 34-12Q0 ${5 + croak * 30}-34-12Z`, inked('#6e0c22', 3, deep)),
      croak > 0 &&
        k.path(
          `M-10 1V${croak * 24}A10 10 0 0 0 10 ${croak * 24}V1Q0-2-10 1ZM0 3V${croak * 20}`,
          inked('#ff6f8c', 2, '#8c1030'),
        ),
    ),
  );
}

/** What a pick shows in place of a prize in the games in which the frog does not move. */
export const endPicture = (name) =>
  centred(name, 180, 170, () => [
    k.medallion({ y: -8, size: 146, colour: 'red' }),
    k.at(0, -14, frog({ size: 112, croak: 0.8 })),
    k.lettering('THE END', { y: 56, size: 42, maxWidth: 176, colour: 'white', outline: '#450512', outlineWidth: 0.12 }),
  ]);

/**
 * Steps that widen towards the viewer, each [y of its front edge, half its width], with a band that `carve` draws on
 * each.
 */
export function steps(tiers, { colour, tread, foot, carve }) {
  const { shine, light, base, dark, deep } = colour;
  return tiers.map(([y, half], i) => {
    const bottom = tiers[i + 1]?.[0] ?? foot;
    const [left, right, depth] = [W / 2 - half, W / 2 + half, tread * (1 + i * 0.22)];
    return [
      k.polygon(
        [
          [left + 26, y - depth],
          [right - 26, y - depth],
          [right, y],
          [left, y],
        ],
        inked(k.linear([dark, base, light]), 2, deep),
      ),
      k.surface({ x: left, y, w: 2 * half, h: bottom - y, material: 'stone', colour, seed: i }),
      carve({ x: left, y: y + 12, w: 2 * half, h: 22 + i * 5 }),
      k.rect(left, y, 2 * half, bottom - y, inked(k.linear([k.alpha(deep, 0.2), k.alpha(deep, 0.7)]), 2, deep)),
      k.rect(left - 5, y - 2, 2 * half + 10, 11, inked(k.linear([shine, light, base]), 2, deep), 3),
    ];
  });
}

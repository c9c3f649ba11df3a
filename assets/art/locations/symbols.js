// The reel symbols of every location, under the names that Classes/reels/SymbolFrames.cpp gives them.
// Low symbols stand bare, high ones on plaques that grow richer with their worth, and the features carry their word.
import * as k from '../../kit/index.js';
import { CASTS, figure } from './kit/casts.js';

const CELL = { w: 180, h: 128 };
const BLURRED_HEIGHT = 168;
const STORED_SCALE = 1.6;
const OPENING_FRAMES = 12;
const FIRST_HIGH = 4;

const PLAQUES = [
  { trim: 'bronze', d: 'M0-55A58 55 0 0 1 0 55A58 55 0 0 1 0-55Z' },
  { trim: 'silver', d: 'M-36-54H36L68 0L36 54H-36L-68 0Z' },
  { trim: 'gold', d: 'M0-57Q30-46 61-52Q68 32 0 58Q-68 32-61-52Q-30-46 0-57Z' },
  { trim: 'gold', d: 'M-52-55H52Q54-38 72-36V36Q54 38 52 55H-52Q-54 38-72 36V-36Q-54-38-52-55Z', jewel: 'red' },
];

function plaque({ d, trim, jewel }, colour) {
  const { shine, light, base, dark, deep } = k.ramp(colour);
  return [
    k.at(0, 3, k.path(d, k.stroke('#00000070', 11))),
    k.path(
      d,
      k.radial(
        [
          [0, k.mix(light, shine, 0.4)],
          [0.45, base],
          [0.85, dark],
          [1, deep],
        ],
        { r: 0.62 },
      ),
    ),
    k.clip(
      k.path(d, '#000'),
      k.rays({ r: 110, count: 16, colour: shine, opacity: 0.45 }),
      k.path(d, k.stroke(k.alpha(deep, 0.35), 18)),
    ),
    k.moulding(d, { width: 10, colour: trim }),
    jewel &&
      k.mirrored(
        0,
        k.circle(-73, 0, 13, { fill: k.metal(trim), ...k.stroke('#4f2304', 1.6) }),
        k.gem({ x: -73, size: 19, colour: jewel, cut: 'round' }),
      ),
  ];
}

const word = (text, options) => k.lettering(text, { y: 40, maxWidth: 178, outlineWidth: 0.12, ...options });

/** `joy` runs from 0 at rest to 1 at the height of a win. */
const low = (who, joy) => [
  k.halo({ r: 84, ry: 64, colour: k.mix('#bcd8ff', '#ffe168', joy), opacity: 0.5 + joy * 0.5 }),
  figure(who, { size: 110, scale: 1 + joy * 0.1, rotate: joy && (joy < 1 ? -7 : 6) }),
  joy > 0 && k.sparkles({ x: -56, y: -44, w: 112, h: 88, count: 4, size: 34, seed: joy }),
];

const high = (cast, [who, colour], rank) => [
  k.mirrored(0, cast.garnish()),
  plaque(PLAQUES[rank], colour),
  figure(who, { y: -1, size: 94 + rank * 3 }),
];

function pot(draw, t) {
  const open = k.easeOut(k.phase(t, 0.25, 0.85));
  const squash = 0.09 * k.pulse(t / 0.35);
  return [
    k.halo({ r: 88, ry: 64, opacity: 0.3 + open * 0.6 }),
    k.place({ scaleY: 0.72 }, k.rays({ r: 88, opacity: open, rotate: t * 40 })),
    k.place({ scaleX: 1 + squash, scaleY: 1 - squash, y: squash * 50 }, k.shadow({ dy: 3, blur: 2 }, draw(open))),
    open > 0 && k.sparkles({ x: -64, y: -48, w: 128, h: 60, count: 6, size: 32, t: t * 0.8 }),
  ];
}

function wild(cast, flipped) {
  const d = 'M-68-57H68Q83-57 83-42V42Q83 57 68 57H-68Q-83 57-83 42V-42Q-83-57-68-57Z';
  return [
    plaque({ d, trim: 'gold' }, flipped ? 'gold' : 'red'),
    figure(cast.wild, { y: -14, size: flipped ? 98 : 92 }),
    k.title('WILD', {
      y: 33,
      size: 54,
      colour: flipped ? 'red' : 'yellow',
      rim: flipped ? 'gold' : undefined,
      outline: '#450512',
      outlineWidth: flipped ? 0.07 : 0.12,
    }),
    k.sparkles({ x: -72, y: -48, w: 144, h: 50, count: flipped ? 7 : 2, size: 32, seed: 5 }),
  ];
}

function freeSpins(cast) {
  const burst = `M${k
    .starPoints(12, 60, 48)
    .map(([x, y]) => [x * 1.24, y - 1])
    .join('L')}Z`;
  return [
    k.path(burst, { fill: k.radial(['#ffe0ff', '#c060ff', '#5a1fad']), ...k.stroke('#4f2304', 7) }),
    k.path(burst, k.stroke(k.metal(), 4)),
    figure(cast.freeSpins, { y: -14, size: 86 }),
    word('FREE SPINS', { y: 39, size: 36, colour: '#b4ff5a', outline: '#240a52' }),
  ];
}

const bonus = (cast) => [
  k.halo({ y: -6, r: 84, ry: 58, colour: '#5fd0ff' }),
  k.place({ y: -6, scaleY: 0.68 }, k.rays({ r: 88, colour: '#d6f6ff' })),
  figure(cast.bonus, { y: -14, size: 96 }),
  k.ribbon({ x: -89, y: 17, w: 178, h: 47, colour: 'blue' }),
  word('BONUS', { y: 35, size: 38, colour: 'white', outline: '#0a1f57' }),
];

const jackpot = (cast, { accent }) => [
  k.halo({ y: -4, r: 88, ry: 60, colour: '#ffb43e' }),
  k.coinPile({ y: 40, w: 172, h: 62, coinSize: 36 }),
  figure(cast.jackpot, { y: -20, size: 88 }),
  k.mirrored(0, k.gem({ x: -54, y: 2, size: 38, rotate: -22, colour: accent })),
  k.sparkle({ x: 32, y: -44, size: 38 }),
  word('JACKPOT', { size: 42, colour: 'gold', outline: '#6a0618' }),
];

const orb = () => [
  k.halo({ r: 64, colour: '#5fd0ff' }),
  k.orb({ size: 96, halo: false }),
  k.sparkles({ x: -56, y: -46, w: 112, h: 92, count: 4, size: 26, seed: 3, colour: '#9fe8ff' }),
];

const still = (name, draw, options) =>
  k.picture(name, CELL.w, CELL.h, () => k.at(CELL.w / 2, CELL.h / 2, draw()), options);

/** A picture that rides on the reels, and its twin smeared by their motion. */
const spinning = (name, draw) => [
  still(name, draw),
  k.picture(
    `${name}_blur`,
    CELL.w,
    BLURRED_HEIGHT,
    () => k.blur([0.6, 9], k.place({ x: CELL.w / 2, y: BLURRED_HEIGHT / 2, scaleY: 1.06 }, draw())),
    { scale: 0.8 },
  ),
];

function lowFrames(who, symbol) {
  const name = (frame) => `Normal_Objects_Basic_Symbol${symbol + 1}_f${frame}`;
  return [spinning(name(1), () => low(who, 0)), still(name(2), () => low(who, 0.5)), still(name(3), () => low(who, 1))];
}

function highFrames(cast, member, index) {
  const name = (frame) => `Normal_Objects_Advanced_Symbol${FIRST_HIGH + index + 1}_f${frame}`;
  if (member.pot)
    return k.times(OPENING_FRAMES, (i, t) =>
      (t === 0 || t === 1 ? spinning : still)(name(i + 1), () => pot(member.pot, t)),
    );
  const rank = cast.highs.filter((each) => !each.pot).indexOf(member);
  return spinning(name(1), () => high(cast, member, rank));
}

export default CASTS.map((cast, location) =>
  k.sheet(
    `Location_${location + 1}/ReelSymbols`,
    [
      cast.lows.map(lowFrames),
      cast.highs.map((member, index) => highFrames(cast, member, index)),
      spinning('Normal_Objects_Wild_f1', () => wild(cast, false)),
      spinning('Normal_Objects_Wild_f2', () => wild(cast, true)),
      spinning('Normal_Objects_Freespins_Small', () => freeSpins(cast)),
      spinning('Normal_Objects_Bonusgame_Pic', () => bonus(cast)),
      spinning('Normal_Objects_Jackpot_Pic', () => jackpot(cast, k.themes[location])),
      spinning('Normal_Objects_Orb', orb),
      still('BonusWhite', () => k.halo({ r: 90, ry: 64, colour: '#fff' }), { scale: 0.5 }),
    ],
    { scale: STORED_SCALE },
  ),
);

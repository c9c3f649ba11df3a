// The tumbling coins of the coin rain and the coin streams, and the six heaps that stand for prizes in the bonus games.
import * as k from '../../kit/index.js';

const COIN = { side: 56, frames: 23, kinds: 10 };
const PRIZE = { w: 170, h: 140 };
// Kinds share their tilts, and with them their pixels; the game plays every other kind backwards.
const TILTS = [0, 35, -50, 80, -20];

function tumblingCoin(kind) {
  const draw = (t) =>
    k.coin({ x: COIN.side / 2, y: COIN.side / 2, size: COIN.side - 4, spin: t, rotate: TILTS[kind % TILTS.length] });
  return k.sequence(`c${kind + 1}_%02d`, COIN.frames, COIN.side, COIN.side, draw, { loop: true });
}

const stack = (x, y, count) => k.coinStack({ x, y, size: 58, count, seed: x });
const PRIZES = [
  () => [stack(-14, 30, 2), k.coin({ x: 22, y: 14, size: 56, rotate: 12 })],
  () => [stack(-26, 26, 5), stack(28, 32, 3), k.coin({ x: -2, y: 30, size: 48, rotate: -12 })],
  () => [stack(0, 14, 7), stack(-42, 32, 5), stack(42, 34, 4), k.coin({ y: 34, size: 50 })],
  () => [stack(-22, 4, 6), stack(26, 6, 5), k.coinPile({ y: 60, w: 150, h: 70, coinSize: 44 })],
  () => [stack(-28, -4, 6), stack(28, -2, 7), k.coinPile({ y: 62, w: 160, h: 96, coinSize: 44, gems: 3 })],
  () => [
    k.chest({ y: 4, size: 128, open: 1 }),
    k.mirrored(0, k.coinPile({ x: -46, y: 66, w: 72, h: 38, coinSize: 34 })),
  ],
];

export default [
  k.sheet('coin_rain', k.times(COIN.kinds, tumblingCoin), { scale: 1.8 }),
  k.sheet(
    'Coins',
    PRIZES.map((draw, i) =>
      k.picture(`coins${i + 1}`, PRIZE.w, PRIZE.h, (w, h) =>
        k.at(w / 2, h / 2, k.halo({ y: 8, r: 85, ry: 62, opacity: 0.6 }), draw()),
      ),
    ),
    { scale: 2 },
  ),
];

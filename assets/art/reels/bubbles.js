// The bubbles that call out a multiple of the bet. Each points back at the cell that it has come from.
import * as k from '../../kit/index.js';

const [W, H] = [190, 140];

/** `across` and `down` are the signs of the tail's direction. */
function bubble(across, down) {
  const burst = k.starPoints(14, 1, 0.84).map(([x, y]) => [x * 80, y * 52]);
  const tail = [
    [across * 20, down * 40],
    [across * 66, down * 65],
    [across * 56, down * 24],
  ];
  const shape = (style) => [k.polygon(tail, style), k.polygon(burst, style)];
  return k.at(
    W / 2,
    H / 2,
    shape({ fill: '#4f2304', ...k.stroke('#4f2304', 7) }),
    shape({ fill: '#ffc928', ...k.stroke('#ffc928', 2) }),
    k.place({ scale: 0.9 }, k.polygon(burst, k.radial(['#ffffff', '#fffbe0', '#ffe98a']))),
  );
}

const TAILS = [
  [1, 1],
  [-1, 1],
  [1, -1],
  [-1, -1],
];

export default k.sheet(
  'MultiBubble',
  TAILS.map((tail, i) => k.picture(`multi_bubble${i + 1}`, W, H, () => bubble(...tail))),
  { scale: 1.6 },
);

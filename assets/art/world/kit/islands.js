// The eight islands. Each is drawn about the middle of its beach, 190 to either side and 400 up. The map's buttons
// cover the sides from 230 to 90 up, and the name covers the front of the beach, so landmarks are tall and stand in the
// middle.
import * as k from '../../../kit/index.js';
import * as s from '../../../kit/scenery/index.js';
import { figure } from '../../locations/kit/casts.js';
import * as figures from '../../locations/kit/figures.js';
import { oyster } from '../../locations/kit/pots.js';
import { blooms, boulders, palms, pool, sandbank, shrubs, terrace } from './terrain.js';

const { bright, lush, shaded } = s.greens;
const beach = (seed, style) => sandbank({ rx: 163, seed, ...style });
const dweller = (who, x, y, size, more) => figure(who, { x, y, size, ...more });

function jungle() {
  const bough = (d) => [k.path(d, k.stroke('#34200e', 17)), k.path(d, k.stroke('#7c5028', 12))];
  return [
    beach(1),
    shrubs(
      [
        [-104, -84, 110],
        [104, -88, 110],
        [-52, -112, 120],
        [56, -116, 120],
      ],
      shaded,
    ),
    terrace({ y: -58, rx: 138, depth: 44 }),
    shrubs(
      [
        [-78, -300, 170],
        [82, -304, 170],
      ],
      shaded,
    ),
    ['M0-215Q-50-240-80-300', 'M4-225Q56-246 80-304', 'M0-158Q44-168 98-164'].map(bough),
    s.trunk({ y: -52, w: 34, h: 250, lean: 4, colour: '#8a5a2e', seed: 2 }),
    [
      [-128, 96],
      [-84, 130],
      [122, 84],
    ].map(([x, length]) => s.hangingVine({ x, y: -290, length, leaf: 15, seed: x })),
    s.hut({ x: -2, y: -172, w: 118 }),
    shrubs(
      [
        [-112, -300, 124],
        [114, -304, 124],
        [-60, -340, 160],
        [62, -342, 160],
      ],
      lush,
    ),
    shrubs(
      [
        [0, -356, 170],
        [-66, -296, 104],
        [70, -298, 104],
      ],
      bright,
    ),
    blooms([
      [-96, -330, 'pink'],
      [24, -372, 'yellow'],
      [96, -312, 'red'],
      [-30, -326, 'orange'],
    ]),
    dweller(figures.toucan, 74, -194, 66),
    dweller('elephant', -72, -84, 104, { flip: true }),
    dweller('tiger-face', 78, -92, 62, { rotate: 10 }),
    shrubs([[78, -54, 92]], bright),
    blooms([
      [58, -56, 'red'],
      [100, -50, 'yellow'],
    ]),
    [s.fern({ x: -138, y: 0, size: 52 }), s.fern({ x: 142, y: 2, size: 46, seed: 3 })],
  ];
}

function temple() {
  return [
    beach(2),
    k.rays({ y: -300, r: 128, count: 18, opacity: 0.9 }),
    k.polygon(
      k.starPoints(16, 84, 60).map(([x, y]) => [x, y - 304]),
      { fill: k.metal(), ...k.stroke('#7a3c08', 2.5) },
    ),
    k.medallion({ y: -304, size: 124, colour: 'teal', studs: 16 }),
    palms(
      [
        [-112, -60, 190, -8],
        [114, -60, 176, 8],
      ],
      { colour: lush, crown: 70 },
    ),
    shrubs(
      [
        [-118, -76, 90],
        [120, -78, 90],
      ],
      lush,
    ),
    terrace({ y: -44, rx: 146, depth: 32, rock: s.sandstone, seed: 2 }),
    k.place(
      { y: -34, scaleY: 1.42 },
      k.outline({ width: 1.2, colour: '#4a2410' }, s.pyramid({ w: 256, doorway: '#ffd970' })),
    ),
    k.gem({ y: -318, size: 42, cut: 'round' }),
    [
      [-74, -176, 50],
      [62, -178, 40],
      [96, -104, 44],
    ].map(([x, y, length]) => s.hangingVine({ x, y, length, leaf: 13, seed: x })),
    k.mirrored(
      0,
      s.torch({ x: 56, y: -84, size: 34, pole: 64 }),
      s.tiki({ x: 98, y: -18, h: 70, colour: 'gold', eyes: '#5cf0d2' }),
      s.fern({ x: 140, y: -4, size: 44 }),
    ),
  ];
}

function waterfall() {
  const rock = { shine: '#c4d0ff', light: '#7c8cd0', base: '#4c58a0', dark: '#2c3070', deep: '#121438' };
  const moss = ['#6fe8b0', '#22a884', '#12706c'];
  const leaves = s.hazy(lush, '#0a6c9c', 0.4);
  return [
    k.circle(
      0,
      -240,
      186,
      k.radial([
        [0, '#141466'],
        [0.62, '#1c2488f0'],
        [0.85, '#2c48b070'],
        [1, '#2c48b000'],
      ]),
    ),
    s.starField({ x: -118, y: -376, w: 236, h: 190, count: 34 }),
    k.place(
      { x: 34, y: -330 },
      k.halo({ r: 92, colour: '#bfe2ff' }),
      k.clip(k.circle(0, 0, 48, '#000'), s.moon({ x: 0, y: 0, r: 48 })),
    ),
    beach(3, { colours: ['#d0dcf8', '#a8b8e8', '#7c8cc8'] }),
    palms([[-48, -262, 84, -18]], { colour: leaves, bark: '#5a5088' }),
    terrace({ y: -256, rx: 76, depth: 190, rock, top: moss, seed: 3 }),
    terrace({ x: 88, y: -150, rx: 48, depth: 116, rock, top: moss, seed: 5 }),
    terrace({ x: -92, y: -122, rx: 48, depth: 90, rock, top: moss, seed: 7 }),
    pool({ y: -20, rx: 112, ry: 30, colours: ['#8ff4ff', '#1c8cf0'] }),
    pool({ y: -250, rx: 40, ry: 12, colours: ['#1c8cf0', '#b8f8ff'] }),
    s.waterfall({ y: -243, w: 68, h: 212 }),
    shrubs(
      [
        [-58, -262, 52],
        [58, -264, 52],
        [108, -162, 54],
        [-112, -132, 54],
      ],
      leaves,
    ),
    [
      [-62, -244, 84],
      [56, -244, 56],
    ].map(([x, y, length]) => s.hangingVine({ x, y, length, leaf: 13, colour: leaves, seed: x })),
    dweller('owl', -78, -148, 60),
    dweller('swan', 66, -44, 56),
    [
      [-128, -2, 54, -8, 'pink'],
      [-100, 6, 34, 10, 'teal'],
      [132, 0, 46, 8, 'teal'],
      [72, -146, 30, 0, 'pink'],
    ].map(([x, y, size, rotate, colour]) => [
      k.halo({ x, y: y - size * 0.7, r: size, colour }),
      s.mushroom({ x, y, size, rotate, colour }),
    ]),
    s.motes({ x: -140, y: -300, w: 280, h: 270, count: 18, size: 9, colour: '#d6ff6a' }),
  ];
}

function volcano() {
  const rock = { shine: '#e08a68', light: '#8c5450', base: '#54303c', dark: '#321a28', deep: '#12060f' };
  const charred = { colour: s.hazy(shaded, '#240a14', 0.5), bark: '#4a2428', coconuts: false };
  // The smoke thins out upwards, and the cone's straight foot is rounded off.
  const withinSight = [
    k.rect(
      -198,
      -420,
      396,
      360,
      k.linear([
        [0, '#000'],
        [0.2, '#fff'],
      ]),
    ),
    k.ellipse(0, -56, 152, 42, '#fff'),
  ];
  return [
    beach(4, { colours: ['#8c6c6c', '#644850', '#48303c'], shallows: '#ffc890' }),
    terrace({ y: -42, rx: 146, depth: 30, rock, top: ['#8c4440', '#54303c', '#3a1c28'], seed: 4 }),
    k.mask(withinSight, k.place({ y: -14, scaleX: 1.3 }, s.volcano({ w: 290, h: 236, colour: '#74404a', fury: 0.6 }))),
    s.lavaFlow({
      points: [
        [2, -246],
        [-8, -210],
        [10, -160],
        [-6, -110],
        [12, -64],
        [0, -24],
        [4, 10],
      ],
      width: 14,
    }),
    pool({ x: 2, y: -4, rx: 66, ry: 15, colours: ['#ffe060', '#ff5a14'] }),
    palms([[-122, -30, 112, -14]], charred),
    boulders(
      [
        [-138, 8, 54],
        [140, 6, 58],
        [-92, 0, 40],
      ],
      { colour: rock },
    ),
    s.tiki({ x: -66, y: -22, h: 76, colour: '#9a7080', paint: 'orange' }),
    dweller('t-rex', 88, -62, 100),
  ];
}

function reef() {
  const stone = s.hazy('stone', '#4c7cc0', 0.5);
  const [y, r] = [-212, 152];
  const depths = [
    k.circle(0, y, r, k.linear(['#8ff8f4', '#1cb0e8', '#1458b8'])),
    s.lightShafts({ x: -30, y: y - 230, length: 400, from: 150, to: 195, count: 5, opacity: 0.9 }),
    s.shoal({ x: -110, y: y - 70, w: 200, h: 70, count: 14, size: 18, colour: '#0a5ca070' }),
    [-92, 84].map((x) => s.seaweed({ x, y: -70, h: 170, seed: x })),
    s.coral({ y: -70, size: 150, colour: s.hazy('purple', '#1478d0', 0.45), seed: 5 }),
    [
      dweller('dolphin', -18, y - 66, 112),
      dweller('tropical-fish', 70, y - 4, 56),
      dweller(figures.seahorse, -66, y + 22, 58),
    ],
    s.bubbles({ x: -110, y: y - 120, w: 220, h: 200, count: 12, size: 8 }),
  ];
  return [
    beach(5, { colours: ['#fff4e8', '#ffdcd0', '#f0b0a8'] }),
    k.clip(k.circle(0, y, r, '#000'), depths),
    k.circle(0, y, r, {
      fill: k.radial([
        [0.8, '#d8faff00'],
        [1, '#d8faffc0'],
      ]),
      ...k.stroke('#fff', 3),
    }),
    k.at(
      0,
      y,
      k.path(`M${k.polar(-66, r - 17)}A${r - 17} ${r - 17} 0 0 1 ${k.polar(-24, r - 17)}`, k.stroke('#ffffffd0', 9)),
    ),
    boulders(
      [
        [-74, -30, 116],
        [78, -30, 116],
        [0, -26, 110],
        [-122, -2, 74],
        [124, -2, 74],
      ],
      { colour: stone },
    ),
    [
      s.coral({ x: -108, y: -40, size: 104, colour: 'pink' }),
      s.coral({ x: 112, y: -40, size: 100, colour: 'orange', seed: 4 }),
    ],
    [s.sponges({ x: 74, y: -8, size: 62 }), s.brainCoral({ x: -78, y: -6, size: 58, colour: 'yellow' })],
    dweller(() => oyster(1), 0, -54, 104),
    dweller(figures.starfish, 136, -4, 36),
  ];
}

function lagoon() {
  const dusk = { colour: s.hazy(lush, '#00686c', 0.25), bark: '#94543c' };
  return [
    k.circle(
      0,
      -226,
      190,
      k.radial([
        [0.55, '#ff7a8c'],
        [0.8, '#f060b070'],
        [1, '#c03c9600'],
      ]),
    ),
    k.circle(0, -226, 128, k.linear(['#fff6b0', '#ffc040', '#ff6a5c', '#e8389c'])),
    s.birds({ x: -46, y: -270, w: 90, count: 4, size: 10, colour: '#8c2060' }),
    [
      [-78, -128, 190],
      [84, -116, 180],
    ].map(([x, y, w]) => s.cloud({ x, y, w, light: '#ffe0c0', shade: '#e8609c', seed: x })),
    beach(6, { colours: ['#ffe8c0', '#ffcf9c', '#e8a078'], shallows: '#ffc8d8' }),
    shrubs(
      [
        [-110, -70, 96],
        [112, -72, 96],
        [-40, -90, 110],
        [46, -92, 110],
      ],
      dusk.colour,
    ),
    terrace({ y: -44, rx: 140, ry: 40, depth: 20, top: ['#fff0c8', '#ffd8a0', '#eab078'], seed: 6 }),
    palms(
      [
        [-84, -56, 268, -16],
        [92, -56, 232, 10],
        [-116, -40, 130, -14],
      ],
      dusk,
    ),
    pool({ y: -36, rx: 104, ry: 26, colours: ['#ff9ab0', '#40d8d8'] }),
    k.outline({ width: 1.2 }, s.hut({ x: 18, y: -44, w: 152 })),
    dweller('flamingo', -66, -70, 92, { flip: true }),
    s.torch({ x: 114, y: -78, size: 26, pole: 56 }),
    k.mirrored(0, s.thicket({ x: 136, y: 4, size: 46, angle: 14, colour: bright, blooms: ['pink'] })),
  ];
}

function idolBeach() {
  const stone = { shine: '#f4f0e0', light: '#c4c0b0', base: '#94928c', dark: '#5c6068', deep: '#24282e' };
  const idol = (x, y, h, rotate) =>
    k.outline({ width: 1.4, colour: stone.deep }, s.idol({ x, y, h, rotate, colour: stone, eyes: '#13e0b0' }));
  return [
    k.clip(k.rect(-198, -440, 396, 210, '#000'), s.rainbow({ y: -236, r: 150, width: 36, opacity: 0.85 })),
    [
      [-124, -222, 124],
      [124, -222, 124],
    ].map(([x, y, w]) => s.cloud({ x, y, w, h: 60, seed: x })),
    beach(7),
    terrace({ y: -52, rx: 140, depth: 38, rock: stone, seed: 7 }),
    [idol(-92, -52, 132, -7), idol(94, -52, 122, 6)],
    terrace({ y: -76, rx: 76, depth: 26, rock: stone, seed: 9 }),
    idol(0, -70, 262, 0),
    k.times(9, (i, t) =>
      s.flower({ x: (t - 0.5) * 112, y: -116 + 24 * k.pulse(t), size: 27, colour: ['red', 'yellow', 'pink'][i % 3] }),
    ),
    [-124, -58, 60, 122].map((x) => s.grass({ x, y: -34, size: 28, seed: x })),
    boulders([[140, 8, 46]], { colour: stone, moss: 'green' }),
    dweller('crab', -126, -8, 54),
  ];
}

function pirateCove() {
  const rock = { shine: '#efe0f0', light: '#b8a4c8', base: '#80709c', dark: '#4c4070', deep: '#1c1434' };
  const hollow = { fill: k.linear(['#140a24', '#4a1c30']), ...k.stroke(rock.deep, 3) };
  const cranium = 'M-76-60L-72-128L-100-146L-110-204L-96-258L-56-296L4-308L60-294L98-256L110-202L100-146L72-128L76-60Z';
  const skullRock = [
    k.path(cranium, { fill: k.diagonal([rock.shine, rock.light, rock.base, rock.dark]), ...k.stroke(rock.deep, 3.5) }),
    k.path('M60-294L98-256L110-202L100-146L72-128L76-60H56L54-134L84-160L88-226Z', k.alpha(rock.deep, 0.3)),
    k.path('M-20-303L-8-276L-22-258L-12-240M-106-190L-88-182M70-272L52-254', k.stroke(k.alpha(rock.deep, 0.6), 2.5)),
    k.mirrored(
      0,
      k.path('M-14-196L-34-224L-74-228L-84-196L-66-170L-30-170Z', hollow),
      k.halo({ x: -48, y: -196, r: 30, colour: '#ffb020' }),
      k.circle(-48, -196, 6, '#fff6c0'),
    ),
    k.path('M0-180L16-146L0-152L-16-146Z', hollow),
    k.path('M-54-50V-112Q0-134 54-112V-50Z', hollow),
    k.halo({ y: -66, r: 62, colour: '#ffc030' }),
    k.times(5, (i) =>
      k.rect(
        -52 + i * 21,
        -130 + Math.abs(i - 2) * 3,
        20,
        27,
        { fill: i === 3 ? k.metal() : k.linear([rock.light, rock.shine]), ...k.stroke(rock.deep, 2.5) },
        5,
      ),
    ),
  ];
  return [
    beach(8),
    k.line(8, -300, 8, -396, '#3a1c0c', 5),
    k.path('M10-392Q36-402 56-390T96-388L88-366L96-342Q74-334 56-344T10-346Z', {
      fill: '#241830',
      ...k.stroke('#0c0614', 2),
    }),
    s.skull({ x: 48, y: -368, size: 36 }),
    palms([[-104, -70, 226, -16]], { colour: lush, crown: 70 }),
    boulders(
      [
        [-104, -46, 96],
        [104, -46, 96],
      ],
      { colour: rock, moss: 'green' },
    ),
    terrace({ y: -44, rx: 136, depth: 30, rock, top: ['#fff0c8', '#f0d090', '#d0a060'], seed: 8 }),
    skullRock,
    shrubs(
      [
        [-52, -294, 64],
        [-84, -268, 44],
      ],
      bright,
    ),
    k.coinPile({ y: -24, w: 132, h: 40, coinSize: 20, gems: 2 }),
    k.chest({ y: -62, size: 66, open: 1 }),
    [s.barrel({ x: -112, y: -22, h: 46 }), dweller('parrot', -110, -88, 54, { flip: true })],
    k.ellipse(122, 6, 62, 9, '#ffffffd0'),
    k.outline({ width: 1.2 }, s.ship({ x: 126, y: 4, w: 132, flip: true, sails: '#fffaf0' })),
  ];
}

export const ISLANDS = [
  ['JUNGLE', jungle],
  ['TEMPLE', temple],
  ['WATERFALL', waterfall],
  ['VOLCANO', volcano],
  ['CORAL REEF', reef],
  ['LAGOON', lagoon],
  ['IDOL BEACH', idolBeach],
  ['PIRATE COVE', pirateCove],
].map(([name, draw]) => ({ name, draw }));

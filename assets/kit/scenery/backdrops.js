// A whole view of each location, by its ordinary light and by the enchanted light of its free spins.
// The views keep their middle and their ground clear for whatever is played in front of them.
import { halo, tint, vignette } from '../effects.js';
import { emoji } from '../emoji.js';
import { times } from '../motion.js';
import { alpha } from '../palette.js';
import { medallion, surface } from '../panels.js';
import { across, at, clip, join, line, linear, mirrored, path, place, rect, stroke } from '../svg.js';
import { chest, coinPile, gem } from '../treasure.js';
import { barrel, fret, hut, idol, lantern, pillar, pyramid, sandstone, ship, tiki, torch } from './buildings.js';
import { cliff, ground, lavaFlow, mountain, rock, volcano } from './land.js';
import { bush, fern, flower, forest, frond, grass, greens, hangingVine, hazy, mushroom, palm, thicket, trunk } from './plants.js';
import { birds, cloud, lightShafts, litBy, mist, moon, motes, rainbow, sky, starField, sun } from './sky.js';
import { beach, brainCoral, bubbles, caustics, coral, sea, seaweed, shoal, sponges, waterfall } from './water.js';

export const VIEW = { w: 1920, h: 1200 };
const { w: W, h: H } = VIEW;
const MOONLIGHT = { colour: '#86a0ff', shadows: '#0c0626' };
const SPIRIT_FIRE = ['#5a2cf0', '#2ca8ff', '#8ff4ff', '#ffffff'];

const relit = (light, ...content) => (light ? litBy(light, content) : content);
const nightSky = (h, colours = ['#0b0a3c', '#32208a', '#a04cc0']) => [sky({ w: W, h, colours }), starField({ w: W, h })];
const clouds = (list, style) => list.map(([x, y, w], seed) => cloud({ x, y, w, seed, ...style }));
const peaks = (y, list, style) => list.map(([x, w, h], seed) => mountain({ x, y, w, h, seed: seed + y, ...style }));
const cornerThickets = ({ size = 400, blooms = [], ...style }) => [
  thicket({ x: 40, y: H - 30, size, angle: 18, blooms, seed: 3, ...style }),
  thicket({ x: W - 40, y: H - 30, size, angle: -18, blooms: [...blooms].reverse(), seed: 8, ...style }),
];
const overhang = (colour) => mirrored(W / 2, [[150, 420], [122, 500], [96, 540]].map(([angle, length]) => frond({ x: -40, y: -20, angle, length, droop: 0.2, colour })));

function jungle(enchanted) {
  const air = '#c4f2dc';
  return [
    enchanted ? [nightSky(760), moon({ x: 620, y: 230 })] : [sky({ w: W, h: 760, colours: ['#1f9be8', '#7fdcf5', '#f2ffd0'] }), sun({ x: 560, y: 210, r: 62 }), clouds([[1330, 270, 520], [860, 380, 340], [260, 420, 420]])],
    relit(enchanted && MOONLIGHT,
      peaks(740, [[420, 900, 330], [1560, 1000, 430], [1010, 900, 290]], { colour: '#4fa5b4', haze: air }),
      forest({ y: 650, w: W, crown: 130, colour: hazy(greens.lush, air, 0.55) }),
      pyramid({ x: 1200, y: 790, w: 460, colour: hazy(sandstone, air, 0.3) }),
      mist({ y: 740, w: W, h: 70, thickness: 70, colour: air }),
      [[400, 330, 50], [700, 260, -30], [1540, 350, -60]].map(([x, h, lean]) => palm({ x, y: 850, h, lean, seed: x, colour: hazy(greens.bright, air, 0.25), bark: '#8c8a62' })),
      forest({ y: 770, w: W, crown: 210, colour: hazy(greens.bright, air, 0.14), seed: 4 }),
      ground({ y: 940, w: W, h: 260, colours: ['#a8dc50', '#58ac34', '#1c6428'] }),
      times(14, (i, along) => grass({ x: along * W, y: 965 + (i % 3) * 14, size: 56, seed: i })),
      [trunk({ x: 50, y: 1100, lean: 10 }), trunk({ x: W - 50, y: 1100, lean: -10, seed: 3 })],
      [[150, 640], [270, 380], [430, 240], [1500, 270], [1660, 400], [1790, 660]].map(([x, length]) => hangingVine({ x, length, seed: x })),
      times(9, (i, along) => bush({ x: along * W, y: -70 + Math.abs(along - 0.5) * 220, w: 420, leaf: 52, colour: i % 2 ? greens.shaded : greens.lush, seed: i })),
      [rock({ x: 400, y: 1110, w: 190, moss: 'green' }), fern({ x: 1540, y: 1130, size: 200 })],
      mirrored(W / 2, thicket({ x: -30, y: 800, size: 250, angle: 50, colour: greens.bright, blooms: ['orange'] })),
      cornerThickets({ blooms: ['red', 'yellow', 'pink'] }),
    ),
    enchanted ? motes({ w: W, h: H, count: 130, size: 20, colour: '#d6ff6a' }) : [lightShafts({ x: 520, y: 60, length: 1300, from: 125, to: 200, opacity: 0.42 }), motes({ y: 300, w: W, h: 800, size: 9 })],
  ];
}

function temple(enchanted) {
  const fire = enchanted ? { colours: SPIRIT_FIRE, light: '#58b8ff' } : {};
  const arch = 'M640 900V430H700V350H780V270H1140V350H1220V430H1280V900Z';
  const archStones = [...times(6, (i) => [566, 822 - i * 78, 76, 76]), [604, 354, 98, 76], [666, 274, 116, 76], [744, 194, 216, 76]];
  const floor = [
    rect(0, 890, W, 310, linear(['#5a361c', '#a8743c', '#5c3519'])),
    times(21, (i) => line(960 + (i - 10) * 130, 890, 960 + (i - 10) * 300, H, '#2e190d80', 4)),
    [890, 925, 975, 1045, 1140].map((y) => [line(0, y, W, y, '#2e190d90', 4), line(0, y + 4, W, y + 4, '#ffe9b830', 2)]),
  ];
  return [
    relit(enchanted && { colour: '#9a8cf0', shadows: '#0a0630' },
      surface({ w: W, h: 900, material: 'stone', colour: hazy(sandstone, '#4a2410', 0.35), seed: 5 }),
      [fret({ y: 120, w: W, h: 80 }), fret({ y: 800, w: W, h: 60 })],
      rect(0, 0, W, 900, linear(['#1a0a04c0', '#1a0a0420', '#1a0a0470'])),
      path(arch, stroke('#1a0a0460', 170)),
      clip(path(arch, '#000'), sky({ y: 260, w: W, h: 640, colours: ['#2a1656', '#b0406a', '#ffb45c'] }), starField({ y: 260, w: W, h: 260 }), pyramid({ x: 960, y: 850, w: 560, colour: hazy(sandstone, '#6a2a54', 0.55), doorway: '#ffd970' }), forest({ x: 600, y: 800, w: 720, crown: 130, colour: hazy(greens.shaded, '#3a1440', 0.5) })),
      floor,
      mirrored(W / 2, archStones.map(([x, y, w, h]) => [rect(x - 3, y - 3, w + 6, h + 6, sandstone.deep, 5), fret({ x, y, w, h, colour: hazy(sandstone, sandstone.shine, 0.3) })])),
      medallion({ x: W / 2, y: 226, size: 150, colour: 'teal', studs: 12 }),
      gem({ x: W / 2, y: 226, size: 76, cut: 'round' }),
      mirrored(W / 2, pillar({ x: 450, y: 940, w: 130, h: 940, colour: hazy(sandstone, '#3a1c0c', 0.25) }), pillar({ x: 80, y: 1080, w: 200, h: 1100, seed: 2 }), tiki({ x: 80, y: 880, h: 230, colour: sandstone })),
      [[210, 330], [330, 460], [580, 250], [1370, 300], [1600, 420], [1720, 280]].map(([x, length]) => hangingVine({ x, length, colour: greens.lush, seed: x })),
      mirrored(W / 2, coinPile({ x: 300, y: 1130, w: 330, coinSize: 56, gems: 3 }), fern({ x: 40, y: 1210, size: 260, colour: greens.lush })),
    ),
    mirrored(W / 2, torch({ x: 450, y: 520, size: 100, ...fire }), torch({ x: 80, y: 450, size: 130, ...fire })),
    motes({ w: W, h: 1000, size: 10, count: 70, colour: fire.light ?? '#ffb347' }),
  ];
}

function falls(enchanted) {
  const [water, glow] = enchanted ? ['#e070f0', '#ffb0f0'] : ['#4cc4f5', '#d6ff6a'];
  const stone = hazy('stone', '#5a6c9c', 0.35);
  const light = enchanted ? { colour: '#c08cf0', shadows: '#14042a' } : { colour: '#78b0f0', shadows: '#020a26' };
  return [
    nightSky(700, enchanted ? ['#1c0640', '#6a1c96', '#ff7ab8'] : ['#050a34', '#123c8c', '#38a0c8']),
    moon({ x: 1260, y: 160, r: 76 }),
    litBy(light, peaks(560, [[620, 900, 340], [1400, 900, 260]], { colour: '#4a6a9c', haze: '#7ab0c8' }), forest({ y: 290, w: W, crown: 150, colour: hazy(greens.lush, '#6a9ac0', 0.35) }), cliff({ x: -60, y: 350, w: W + 120, h: 560, boulder: 230, colour: hazy(stone, '#203050', 0.3), moss: 'green' })),
    sea({ y: 870, w: W, h: 330, colours: enchanted ? ['#8a3cc8', '#4a1c96', '#1c0a4a'] : ['#1c8cc8', '#0e4c96', '#061c52'], light: '#c8f4ff', glitter: 960 }),
    [[960, 340, 380], [560, 520, 90], [1390, 480, 110]].map(([x, y, w]) => waterfall({ x, y, w, h: 885 - y, colour: water, seed: x })),
    litBy(light,
      [cliff({ x: -140, y: 120, w: 480, h: 960, colour: stone, moss: 'green', seed: 4 }), cliff({ x: W - 340, y: 120, w: 480, h: 960, colour: stone, moss: 'green', seed: 9 })],
      mirrored(W / 2, bush({ x: 90, y: 130, w: 480, leaf: 50 }), hangingVine({ x: 220, y: 180, length: 420 }), rock({ x: 400, y: 1090, w: 260, colour: stone, moss: 'green' })),
      overhang(greens.lush),
    ),
    mirrored(W / 2, waterfall({ x: 76, y: 330, w: 84, h: 480, colour: water })),
    litBy(light,
      [[76, 306], [750, 340], [1170, 336], [560, 500], [1390, 460], [W - 76, 306]].map(([x, y]) => bush({ x, y, w: 200, h: 100, leaf: 30, colour: greens.bright, seed: x })),
      mirrored(W / 2, rock({ x: 70, y: 900, w: 250, h: 100, colour: stone, moss: 'green' })),
      cornerThickets({ size: 360, colour: greens.bright }),
    ),
    mirrored(W / 2, halo({ x: 100, y: 930, r: 170, colour: '#5cf0d2', opacity: 0.6 }), [[70, 980, 110, -8], [136, 990, 72, 14], [400, 1010, 60, 6]].map(([x, y, size, rotate]) => mushroom({ x, y, size, rotate })), flower({ x: 210, y: 1090, colour: 'purple' })),
    motes({ y: 150, w: W, h: 1000, count: 90, size: 18, colour: glow }),
  ];
}

function crater(enchanted) {
  const lava = enchanted ? '#c03cff' : '#ff5a14';
  const basalt = { shine: '#e08a68', light: '#7c4648', base: '#4a2a36', dark: '#2c1624', deep: '#12060f' };
  const ash = enchanted ? { light: '#b060e0', shade: '#2c1256' } : { light: '#f08048', shade: '#5a1c30' };
  const charred = hazy(greens.shaded, '#240a14', 0.75);
  return [
    sky({ w: W, h: 860, colours: enchanted ? ['#0a0430', '#48148c', '#f060c0'] : ['#2a0820', '#a01c28', '#ff9a30'] }),
    clouds([[300, 260, 700], [1640, 220, 760], [1380, 460, 420], [520, 500, 380]], { ...ash, opacity: 0.75 }),
    peaks(860, [[160, 900, 380], [1780, 900, 430]], { colour: enchanted ? '#3c1a66' : '#6a2030', haze: enchanted ? '#a040b0' : '#d8502a' }),
    volcano({ x: 960, y: 880, w: 1500, h: 540, lava, fury: enchanted ? 1 : 0.6 }),
    sea({ y: 850, w: W, h: 140, colours: enchanted ? ['#ffc0ff', lava, '#5a14a0'] : ['#ffe060', lava, '#b01c08'], light: '#fff2a0' }),
    mist({ y: 830, w: W, h: 40, thickness: 90, colour: lava }),
    ground({ y: 960, w: W, h: 240, colours: ['#74383a', '#3a1c28', '#1a0a14'] }),
    mirrored(W / 2,
      lavaFlow({ points: [[520, 1260], [500, 1150], [400, 1090], [420, 1030], [360, 970]], width: 16, colour: lava }),
      palm({ x: 250, y: 900, h: 520, lean: 110, colour: charred, bark: '#3a1c20', coconuts: false }),
      cliff({ x: -150, y: 250, w: 380, h: 850, boulder: 220, colour: basalt, seed: 6 }),
      rect(0, 240, 250, 880, across([alpha(basalt.deep, 0.5), alpha(basalt.deep, 0)])),
      halo({ x: 72, y: 720, r: 170, ry: 520, colour: lava, opacity: 0.7 }),
      tint(enchanted ? 'purple' : 'red', waterfall({ x: 72, y: 440, w: 62, h: 600 })),
      halo({ x: 72, y: 520, r: 40, ry: 420, colour: enchanted ? '#ffb0f0' : '#ffd21f' }),
      tiki({ x: 72, y: 470, h: 210, colour: hazy(basalt, basalt.shine, 0.25), paint: enchanted ? 'purple' : 'orange' }),
      [[90, 1210, 380], [330, 1220, 220]].map(([x, y, w]) => rock({ x, y, w, colour: basalt, seed: x })),
    ),
    motes({ w: W, h: H, count: 140, size: 12, colour: enchanted ? '#f0a0ff' : '#ffa030' }),
  ];
}

function reef(enchanted) {
  const deep = enchanted ? '#3a2a9c' : '#1488c8';
  const stone = hazy('stone', enchanted ? '#30207c' : '#1c5c9c', 0.6);
  const garden = (x, side, colours) => at(x, 0, place({ flip: side < 0 },
    seaweed({ x: 150, y: 900, h: 700, seed: side + 3 }),
    cliff({ x: -170, y: 480, w: 370, h: 640, boulder: 210, colour: stone, seed: side + 5 }),
    coral({ x: 60, y: 540, size: 260, colour: colours[0], seed: side + 2 }),
    sponges({ x: 70, y: 810, size: 190, colour: colours[1] }),
    seaweed({ x: 420, y: 1130, h: 280, colour: '#8cd83c' }),
    coral({ x: 250, y: 1120, size: 330, colour: colours[2], seed: side + 7 }),
    rock({ x: 130, y: 1220, w: 400, h: 200, colour: stone }),
    brainCoral({ x: 80, y: 1040, size: 190, colour: colours[3] }),
    sponges({ x: 340, y: 1210, size: 150, colour: colours[0] }),
  ));
  return [
    sky({ w: W, h: H, colours: enchanted ? ['#7a4ce0', deep, '#160c5a', '#0a0630'] : ['#6ff0f0', '#1cb0e0', deep, '#0a4c96'] }),
    [halo({ x: 900, y: -40, r: 900, ry: 480, colour: '#e8ffff', opacity: 0.75 }), caustics({ x: -40, w: W + 80, h: 150, opacity: 0.35 })],
    peaks(960, [[300, 900, 420], [1650, 1000, 480], [980, 900, 220]], { colour: enchanted ? '#2a1c80' : '#1078b8', haze: enchanted ? '#1c1268' : '#1070b4' }),
    place({ x: 1240, y: 930, rotate: -13, opacity: 0.6 }, tint(hazy('blue', enchanted ? '#1c1268' : '#0a5ca0', 0.72), ship({ w: 560, lamps: false }))),
    [shoal({ x: 330, y: 330, w: 520, h: 220, count: 30, colour: '#0a5ca080' }), shoal({ x: 1150, y: 260, w: 380, h: 160, flip: true, colour: '#d8ffff70', seed: 4 })],
    times(9, (i, along) => coral({ x: 200 + along * 1520, y: 960, size: 110 + (i % 3) * 40, colour: hazy(['pink', 'purple', 'teal'][i % 3], deep, 0.6), seed: i })),
    ground({ y: 945, w: W, h: 255, colours: enchanted ? ['#4a3ca8', '#7a62c0', '#3a2878'] : ['#58b4c4', '#d8dcae', '#b8a878'] }),
    caustics({ x: -40, y: 990, w: W + 80, h: 210, seed: 3 }),
    lightShafts({ x: 860, y: -400, length: 1700, from: 148, to: 208, count: 9, colour: '#e0ffff', opacity: 0.6 }),
    [garden(0, 1, ['pink', 'purple', 'orange', 'yellow']), garden(W, -1, ['orange', 'yellow', 'red', 'pink'])],
    [emoji('tropical-fish', { x: 330, y: 560, size: 110, flip: true }), emoji(enchanted ? 'jellyfish' : 'fish', { x: 1600, y: 500, size: 110 })],
    [bubbles({ x: 20, y: 60, w: 260, h: 800 }), bubbles({ x: 1640, y: 60, w: 260, h: 800, seed: 5 })],
    enchanted && motes({ w: W, h: H, count: 130, size: 18, colour: '#6ffff0' }),
  ];
}

function lagoon(enchanted) {
  const dusk = enchanted ? MOONLIGHT : { colour: '#ffc8b0', shadows: '#140018' };
  return [
    enchanted ? [nightSky(720, ['#060a3c', '#1c3c9c', '#30c0c8']), moon({ x: 960, y: 470, r: 130 })] : [sky({ w: W, h: 720, colours: ['#3c1c80', '#c03c96', '#ff7a5c', '#ffd870'] }), sun({ x: 960, y: 640, r: 130, colour: '#ffc850' })],
    mist({ y: 330, w: W, h: 300, thickness: 26, count: 16, colour: enchanted ? '#8fc8ff' : '#ffd0a0', opacity: 0.6 }),
    clouds([[430, 420, 560], [1500, 350, 640], [1010, 200, 360]], enchanted ? { light: '#8fb0f0', shade: '#24348c', opacity: 0.8 } : { light: '#ffc0a0', shade: '#b0408c', opacity: 0.9 }),
    birds({ x: 1120, y: 400, colour: '#4a1450' }),
    peaks(722, [[250, 900, 240], [620, 460, 110], [1720, 800, 190]], enchanted ? { colour: '#182a70', haze: '#2468a0' } : { colour: '#6a2878', haze: '#c8507c' }),
    sea({ y: 720, w: W, h: 300, colours: enchanted ? ['#1c6cb0', '#143c8c', '#20b0c0'] : ['#f08060', '#a83c8c', '#4c68b8'], light: enchanted ? '#d8f8ff' : '#ffe9a8', glitter: 960 }),
    litBy(dusk,
      [hut({ x: 1470, y: 810, w: 250 }), hut({ x: 1270, y: 765, w: 130 })],
      beach({ y: 970, w: W, h: 230 }),
      [[150, 1080, 800, 190], [40, 1080, 560, 30], [1780, 1080, 820, -180], [1890, 1080, 540, -40]].map(([x, y, h, lean]) => palm({ x, y, h, lean, crown: 330, colour: hazy(greens.lush, '#00585c', 0.3), bark: '#7a4630', seed: x })),
      cornerThickets({ size: 300, blooms: ['pink', 'yellow'] }),
    ),
    mirrored(W / 2, torch({ x: 84, y: 770, size: 80, pole: 230, ...(enchanted && { colours: SPIRIT_FIRE, light: '#58b8ff' }) })),
    enchanted && motes({ w: W, h: H, count: 80, size: 16, colour: '#8ff4ff' }),
  ];
}

function shore(enchanted) {
  const eyes = enchanted ? '#5cffd0' : undefined;
  const storm = enchanted && { colour: '#b0a0e8', shadows: '#100828' };
  return [
    sky({ w: W, h: 700, colours: enchanted ? ['#140a40', '#5a2c96', '#ff9a70'] : ['#2a78d0', '#78c4f0', '#f4f6e0'] }),
    enchanted ? starField({ w: W, h: 400 }) : rainbow({ x: 1080, y: 900, r: 640, opacity: 0.3 }),
    clouds([[340, 690, 900], [1560, 690, 1000], [960, 690, 520], [620, 300, 560], [1420, 230, 640], [60, 210, 520], [1900, 330, 420]], enchanted ? { light: '#f0a0c0', shade: '#4a2c88' } : { shade: '#a4c4e8' }),
    birds({ x: 820, y: 330, colour: '#fff' }),
    relit(storm,
      peaks(702, [[1380, 560, 130], [1600, 420, 80]], { colour: '#4a9a8c', haze: '#8cc8d0' }),
      sea({ y: 700, w: W, h: 230 }),
      [[640, 800, 130], [730, 806, 70]].map(([x, y, w]) => rock({ x, y, w, seed: x })),
      beach({ y: 890, w: W, h: 310, seed: 4 }),
      mirrored(W / 2, palm({ x: 190, y: 980, h: 700, lean: -70, crown: 290 }), halo({ x: 230, y: 1030, r: 330, ry: 50, colour: '#5e3b17', opacity: 0.6 })),
    ),
    mirrored(W / 2, [[350, 990, 330, 4], [86, 1030, 560, -2]].map(([x, y, h, rotate]) => idol({ x, y, h, rotate, eyes, colour: enchanted ? hazy('stone', '#40307c', 0.45) : hazy('stone', '#b09468', 0.25) }))),
    relit(storm,
      mirrored(W / 2, grass({ x: 260, y: 1030, size: 110 }), grass({ x: 440, y: 1005, seed: 3 }), rock({ x: 90, y: 1130, w: 260, moss: 'green' }), fern({ x: 20, y: 1220, size: 260 })),
      [emoji('spiral-shell', { x: 400, y: 1130, size: 80, rotate: 20 }), emoji('crab', { x: 1540, y: 1120, size: 96 })],
    ),
    enchanted && motes({ w: W, h: H, count: 80, size: 16, colour: eyes }),
  ];
}

function cove(enchanted) {
  const lamp = enchanted ? '#7dffb0' : '#ffc94a';
  const stone = hazy('stone', enchanted ? '#0c3c40' : '#2c2058', 0.62);
  return [
    nightSky(740, enchanted ? ['#02141e', '#0a5054', '#60e0a0'] : ['#100c40', '#3c3094', '#f08c78']),
    moon({ x: 700, y: 300, r: 104, colour: enchanted ? '#a0ffd0' : '#ffe6c0' }),
    clouds([[520, 440, 520], [1380, 290, 620]], { opacity: 0.75, ...(enchanted ? { light: '#70d8b0', shade: '#0c4448' } : { light: '#c8a0d8', shade: '#3c2c80' }) }),
    peaks(742, [[330, 800, 260], [1680, 700, 330]], enchanted ? { colour: '#0a3038', haze: '#1c7868' } : { colour: '#2c2060', haze: '#74488c' }),
    sea({ y: 740, w: W, h: 280, colours: enchanted ? ['#1c8c78', '#0a4450', '#147070'] : ['#6a4c9c', '#1c2c78', '#1c6c9c'], light: enchanted ? '#c0ffe0' : '#ffe6c0', glitter: 700 }),
    [halo({ x: 1190, y: 830, r: 330, ry: 36, colour: '#08061e', opacity: 0.8 }), ship({ x: 1180, y: 820, w: 600, flip: true, lamps: lamp, colour: hazy('wood', stone.dark, 0.35), sails: enchanted ? '#8ce8c0' : '#d8c0c0' })],
    litBy({ colour: enchanted ? '#80d0b8' : '#c8a8d0', shadows: '#080418' }, beach({ y: 975, w: W, h: 225, seed: 7 })),
    mirrored(W / 2,
      cliff({ x: -170, y: -120, w: 400, h: 1180, colour: stone, seed: 2 }),
      place({ x: 0, y: 120, scaleY: -1 }, [[260, 380, 200], [520, 300, 130], [760, 280, 90]].map(([x, w, h]) => rock({ x, y: 130, w, h, colour: stone, seed: x }))),
      hangingVine({ x: 300, y: 60, length: 300, colour: greens.shaded }),
      path('M-10 250Q130 330 240 130', stroke(alpha('#c79a55', 0.8), 6)),
      lantern({ x: 84, y: 430, size: 110, cord: 100, light: lamp }),
    ),
    [barrel({ x: 80, y: 1010, h: 200 }), barrel({ x: 210, y: 1090, h: 170 }), coinPile({ x: 130, y: 1190, w: 380, coinSize: 60, gems: 3 })],
    [barrel({ x: 1850, y: 940, h: 190 }), chest({ x: 1790, y: 1020, size: 250, open: 1 }), coinPile({ x: 1740, y: 1190, w: 420, h: 120, coinSize: 60, gems: 4, seed: 4 })],
    motes({ y: 300, w: W, h: 900, count: enchanted ? 110 : 30, size: 14, colour: lamp }),
  ];
}

const VIEWS = [jungle, temple, falls, crater, reef, lagoon, shore, cove];

/** The view of a location (0 to 7), cropped to cover w by h. Its ground begins about four fifths of the way down. */
export function backdrop(location, { w = W, h = H, enchanted = false } = {}) {
  const scale = Math.max(w / W, h / H);
  const view = place({ x: (w - W * scale) / 2, y: (h - H * scale) * 0.65, scale }, VIEWS[location](enchanted));
  return join(clip(rect(0, 0, w, h, '#000'), view), vignette({ w, h, colour: '#0a0418', opacity: 0.4 }));
}

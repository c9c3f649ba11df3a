// The figures of the reel symbols, compared by their line work: a player tells the islands and the symbols of one
// island apart by what they show, whatever colour a plaque or a tint gives them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { CASTS, figure } from '../../assets/art/locations/kit/casts.js';
import { Cache } from '../../assets/baker/cache.js';
import { renderFile } from '../../assets/baker/raster.js';
import * as k from '../../assets/kit/index.js';

const KIT = new URL('../../assets/kit/index.js', import.meta.url);
const sharp = createRequire(KIT)('sharp');
const PLACES = ['jungle', 'temple', 'waterfall', 'volcano', 'reef', 'lagoon', 'idol beach', 'cove'];
const SIDE = 140;
const GRID = 48;
/**
 * Two figures whose line work correlates this well are one picture. A figure drawn twice, or tinted, scores above
 * 0.9; the most alike of the different figures score below 0.6.
 */
const SAME_PICTURE = 0.8;

/** What a location's pay table shows, each with a name for the messages. */
function payTableFigures(cast, location) {
  const named = (role, draw) => ({ name: `${PLACES[location]} ${role}`, draw });
  const plain = (who) => () => figure(who, { size: 110 });
  return [
    ...cast.lows.map((who, i) => named(`low ${i}`, plain(who))),
    ...cast.highs.map((member, i) =>
      named(`high ${i}`, member.pot ? () => k.place({ scale: 0.85 }, member.pot(0)) : plain(member[0])),
    ),
    ...['wild', 'freeSpins', 'bonus', 'jackpot'].map((role) => named(role, plain(cast[role]))),
  ];
}

/** The line work of a figure: how sharply its brightness changes at each cell of a GRID by GRID raster. */
async function lineWork(draw, cache) {
  const drawing = k.picture('figure', SIDE, SIDE, () => k.at(SIDE / 2, SIDE / 2, draw())).draw();
  const png = await renderFile(drawing, {}, cache);
  const grey = await sharp(png).flatten({ background: '#808080' }).greyscale().resize(GRID, GRID).raw().toBuffer();
  const at = (x, y) => grey[Math.min(GRID - 1, Math.max(0, y)) * GRID + Math.min(GRID - 1, Math.max(0, x))];
  return Array.from({ length: GRID * GRID }, (_, i) => {
    const [x, y] = [i % GRID, Math.floor(i / GRID)];
    return Math.hypot(at(x + 1, y) - at(x - 1, y), at(x, y + 1) - at(x, y - 1));
  });
}

function correlation(a, b) {
  const mean = (v) => v.reduce((sum, x) => sum + x, 0) / v.length;
  const [ma, mb] = [mean(a), mean(b)];
  let [ab, aa, bb] = [0, 0, 0];
  a.forEach((x, i) => {
    ab += (x - ma) * (b[i] - mb);
    aa += (x - ma) ** 2;
    bb += (b[i] - mb) ** 2;
  });
  return ab / Math.sqrt(aa * bb);
}

test('no two symbols of the pay tables, in one location or in two, show the same figure', async (context) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'figures-'));
  context.after(() => fs.rmSync(folder, { recursive: true }));
  const cache = new Cache(folder);
  const figures = await Promise.all(
    CASTS.flatMap(payTableFigures).map(async ({ name, draw }) => ({ name, lines: await lineWork(draw, cache) })),
  );
  const alike = figures.flatMap((a, i) =>
    figures
      .slice(i + 1)
      .filter((b) => correlation(a.lines, b.lines) >= SAME_PICTURE)
      .map((b) => `${a.name} and ${b.name}`),
  );
  assert.deepEqual(alike, []);
});

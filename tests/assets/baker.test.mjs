// The baker, run on small source trees of its own.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { bake } from '../../assets/baker/bake.js';
import { Cache } from '../../assets/baker/cache.js';

const KIT = new URL('../../assets/kit/index.js', import.meta.url);
const sharp = createRequire(KIT)('sharp');

function workshop(context) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'baker-'));
  context.after(() => fs.rmSync(folder, { recursive: true }));
  const [root, out] = ['source', 'out'].map((name) => path.join(folder, name));
  fs.mkdirSync(path.join(root, 'art'), { recursive: true });
  fs.writeFileSync(path.join(root, 'package.json'), '{"type": "module"}');
  const source = (name) => path.join(root, 'art', name);
  return {
    source,
    baked: (name) => path.join(out, name),
    write: (name, jobs, head = '') =>
      fs.writeFileSync(source(name), `import * as k from '${KIT}';${head}\nexport default ${jobs};`),
    async bake(filters) {
      const ran = [];
      const progress = { expect() {}, advance: (name) => ran.push(name) };
      const { errors } = await bake({ root, out, cache: new Cache(path.join(folder, 'cache')), filters, progress });
      return { errors, ran };
    },
  };
}

function frameIn(plist, name) {
  const entry = fs.readFileSync(plist, 'utf8').split(`<key>${name}</key>`)[1].split('</dict>')[0];
  return Object.fromEntries(
    [...entry.matchAll(/<key>(\w+)<\/key><\w+>([\d.]+)/g)].map(([, key, value]) => [key, Number(value)]),
  );
}

test('frames of several modules share a sheet, trimmed, where its list says they are', async (context) => {
  const shop = workshop(context);
  shop.write('a.js', `k.sheet('S', k.picture('red', 40, 30, k.rect(10, 5, 20, 10, '#f00'), { scale: 2 }))`);
  shop.write('b.js', `k.sheet('S', k.sequence('blue_%02d', 2, 8, 8, () => k.rect(0, 0, 8, 8, '#00f')))`);
  assert.deepEqual((await shop.bake()).errors, []);

  const [red, blue, twin] = ['red', 'blue_01', 'blue_02'].map((name) => frameIn(shop.baked('S.plist'), name));
  assert.deepEqual(
    { ...red, x: 0, y: 0 },
    { x: 0, y: 0, left: 20, top: 10, width: 40, height: 20, sourceWidth: 80, sourceHeight: 60, scale: 2 },
  );
  assert.deepEqual(twin, blue);
  const pixel = async (left, top) => [
    ...(await sharp(shop.baked('S.png')).extract({ left, top, width: 1, height: 1 }).raw().toBuffer()),
  ];
  assert.deepEqual(await pixel(red.x + red.width - 1, red.y + red.height - 1), [255, 0, 0, 255]);
  assert.deepEqual(await pixel(blue.x - 1, blue.y - 1), [0, 0, 255, 255], 'the edge is repeated outwards');
});

test('only what changed is baked again, and what is no longer made is removed', async (context) => {
  const shop = workshop(context);
  fs.writeFileSync(shop.source('helper.js'), 'export const word = "one";');
  shop.write('a.js', `k.textFile('a.txt', word)`, `import { word } from './helper.js';`);
  shop.write('b.js', `k.textFile('b.txt', 'b')`);
  await shop.bake();
  assert.deepEqual((await shop.bake()).ran, []);

  fs.appendFileSync(shop.source('helper.js'), '\n');
  assert.deepEqual((await shop.bake(['art/b'])).ran, []);
  assert.deepEqual((await shop.bake()).ran, ['a.txt']);

  fs.rmSync(shop.baked('a.txt'));
  fs.rmSync(shop.source('b.js'));
  await shop.bake();
  assert.equal(fs.readFileSync(shop.baked('a.txt'), 'utf8'), 'one');
  assert.equal(fs.existsSync(shop.baked('b.txt')), false);
});

test("what the pictures letter is listed with its capitals' height, for every module whether baked again or not", async (context) => {
  const shop = workshop(context);
  // Heights are in the picture's laid-out pixels: through every scale around the text, into what is flattened, and
  // whatever the resolution the picture is stored at.
  shop.write(
    'a.js',
    `k.sheet('S', [
      k.picture('sign', 200, 100, () => k.lettering('HELLO\\nWORLD', { size: 20 })),
      k.picture('fine', 100, 50, () => k.lettering('FINE', { size: 10 }), { scale: 2 }),
    ])`,
  );
  shop.write(
    'b.js',
    `[
      k.picture('note.png', 200, 100, () => k.place({ x: 100, y: 50, scale: 0.5, rotate: 90 }, k.caption('Thank you', { size: 20 }))),
      k.picture('flat.png', 100, 50, () =>
        k.place({ scale: 0.5 }, k.flatten({ w: 100, h: 50, scale: 2 }, k.place({ scale: 3 }, k.lettering('FLAT', { size: 10 })))),
      ),
    ]`,
  );
  const listed = () => fs.readFileSync(shop.baked('.lettered.txt'), 'utf8');
  const all = 'fine\t7\tFINE\nflat.png\t10.5\tFLAT\nnote.png\t7\tThank you\nsign\t14\tHELLO\nsign\t14\tWORLD\n';
  await shop.bake();
  assert.equal(listed(), all);
  await shop.bake(['art/b']);
  assert.equal(listed(), all);
  fs.rmSync(shop.source('a.js'));
  await shop.bake();
  assert.equal(listed(), 'flat.png\t10.5\tFLAT\nnote.png\t7\tThank you\n');
});

test('a broken module names itself at every run, keeps its last files and stops no other', async (context) => {
  const faults = [
    ['[oops', /art\/a\.js/],
    [`k.picture('p.png', 8, 8, () => k.circle(NaN, 0, 1, '#000'))`, /art\/a\.js: p\.png: a value is missing/],
    [`k.picture('p.png', 8, 8, () => k.emoji('no-such-thing'))`, /art\/a\.js: p\.png: there is no illustration/],
    ['[42]', /art\/a\.js: the default export/],
  ];
  const shop = workshop(context);
  shop.write('a.js', `k.textFile('a.txt', 'good')`);
  await shop.bake();
  for (const [jobs, message] of faults) {
    shop.write('a.js', jobs);
    shop.write('b.js', `k.textFile('b.txt', ${JSON.stringify(jobs)})`);
    for (const { errors } of [await shop.bake(), await shop.bake()]) assert.match(errors.join(), message);
    assert.equal(fs.readFileSync(shop.baked('a.txt'), 'utf8'), 'good');
    assert.equal(fs.readFileSync(shop.baked('b.txt'), 'utf8'), jobs);
  }
});

test('two modules may not make the same file', async (context) => {
  const shop = workshop(context);
  for (const name of ['a.js', 'b.js']) shop.write(name, `k.textFile('same.txt', '${name}')`);
  assert.deepEqual((await shop.bake()).errors, ['art/b.js: same.txt is also made by art/a.js']);
});

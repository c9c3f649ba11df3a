// The baker's command line.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { bake } from './bake.js';
import { Cache } from './cache.js';
import { Progress } from './progress.js';

const USAGE = `Usage: bake [options] [FILTER...]
Bakes the modules whose path holds one of the FILTERs (all of them without one).
  --out DIR       where the game's files go (default: build/release/share/zarnova)
  --preview FILE  also draw the pictures of those modules on one contact sheet
  --match REGEX   preview only the pictures whose name matches
  --cell PIXELS   size of a picture on the contact sheet (default: as large as fits)`;

function readArguments() {
  const text = { type: 'string' };
  const options = { out: text, preview: text, match: text, cell: text, help: { type: 'boolean' } };
  try {
    return parseArgs({ options, allowPositionals: true });
  } catch (error) {
    console.error(`${error.message}\n${USAGE}`);
    process.exit(2);
  }
}

const { values, positionals: filters } = readArguments();
if (values.help) {
  console.log(USAGE);
  process.exit(0);
}

const root = path.resolve(fileURLToPath(import.meta.url), '../..');
const out = path.resolve(values.out ?? path.join(root, '../build/release/share/zarnova'));
const cache = Cache.ofUser();
const progress = new Progress();
const { errors, entries } = await bake({ root, out, cache, filters, progress });
progress.finish();

if (values.preview) {
  const { writeContactSheet } = await import('./preview.js');
  const options = { match: new RegExp(values.match ?? ''), cell: Number(values.cell) };
  await writeContactSheet(values.preview, entries, cache, options).catch((error) => errors.push(error.message));
}
for (const error of errors) console.error(`bake: ${error}`);
process.exitCode = errors.length > 0 ? 1 : 0;

// One run of the baker. Changed modules are run and their products put in the cache; then the output folder
// is brought in line with the entries of all modules. An entry is {path, key} for a file or {sheet, name, key}
// for a frame, where the key finds the bytes in the cache.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { hash, writeWhole } from './cache.js';
import { findFiles, findModules, Fingerprints } from './modules.js';

const RECORD_FILE = '.baked.json';
/**
 * Every row of text that a picture letters, one a line: the picture (a frame's name, or a loose file's path), the
 * height of the row's capitals in the picture's laid-out pixels, and the text, apart by tabs.
 */
const LETTERED_FILE = '.lettered.txt';
const COPIED_FOLDERS = { config: '.', locations: 'locations' };
const ownFile = (name) => fileURLToPath(new URL(name, import.meta.url));

/** Gives the errors met (a broken module keeps its last good files) and the entries of the chosen modules. */
export async function bake({ root, out, cache, filters = [], progress }) {
  const prints = new Fingerprints();
  const run = { root, out, cache, progress, prints, errors: [], last: readRecord(out) };
  const names = findModules(root);
  const chosen = names.filter((name) => filters.length === 0 || filters.some((filter) => name.includes(filter)));
  if (filters.length > 0 && chosen.length === 0) run.errors.push(`no module matches ${filters.join(' or ')}`);

  const modules = Object.fromEntries(names.map((name) => [name, run.last.modules[name] ?? { entries: [] }]));
  await Promise.all(chosen.map(async (name) => (modules[name] = await refreshModule(run, name, modules[name]))));

  const entries = Object.entries(modules).flatMap(([source, module]) =>
    module.entries.map((entry) => ({ ...entry, source })),
  );
  const claimed = withoutClashes(run, [...copiedFiles(run), ...entries]);
  const files = [
    ...claimed.filter((entry) => entry.path),
    ...(await packSheets(
      run,
      claimed.filter((entry) => entry.sheet),
    )),
  ];
  writeWhole(path.join(out, RECORD_FILE), JSON.stringify({ modules, files: publish(run, files) }));
  writeWhole(path.join(out, LETTERED_FILE), letteredList(claimed));
  return { errors: run.errors, entries: entries.filter((entry) => chosen.includes(entry.source)) };
}

function letteredList(entries) {
  const lines = entries.flatMap((entry) =>
    // A record from before the heights were kept lists bare texts.
    (entry.lettered ?? [])
      .map((row) => (Array.isArray(row) ? row : [row, '']))
      .map(([text, height]) => `${entry.name ?? entry.path}\t${height}\t${text.replaceAll(/[\t\n]/g, ' ')}\n`),
  );
  return [...new Set(lines)].sort().join('');
}

function readRecord(out) {
  try {
    const { modules = {}, files = {} } = JSON.parse(fs.readFileSync(path.join(out, RECORD_FILE), 'utf8'));
    return { modules, files };
  } catch {
    return { modules: {}, files: {} }; // Without a readable record everything is simply baked again.
  }
}

async function refreshModule(run, name, last) {
  const file = path.join(run.root, name);
  const fingerprint = hash(
    run.prints.of(file),
    run.prints.of(ownFile('jobs.js')),
    run.prints.of(ownFile('../package-lock.json')),
  );
  if (last.fingerprint === fingerprint && last.entries.every((entry) => run.cache.has(entry.key))) return last;
  try {
    // Loaded late: the imaging library takes longer to start than a whole run with nothing to do.
    const { runModule } = await import('./jobs.js');
    return { fingerprint, entries: await runModule(file, run.prints.of(file), run) };
  } catch (error) {
    const place = error.stack?.split('\n').filter((line) => line.includes(run.root) && !line.includes('/baker/')) ?? [];
    run.errors.push([`${name}: ${error.message}`, ...place.slice(0, 3)].join('\n'));
    return { entries: last.entries };
  }
}

function copiedFiles({ root, cache }) {
  return Object.entries(COPIED_FOLDERS).flatMap(([from, to]) =>
    findFiles(root, from, '.plist').map((source) => {
      const bytes = fs.readFileSync(path.join(root, source));
      const key = hash(bytes);
      if (!cache.has(key)) cache.write(key, bytes);
      return { path: path.posix.join(to, path.posix.relative(from, source)), key, source };
    }),
  );
}

function withoutClashes(run, entries) {
  const owners = new Map();
  const sheetFiles = new Set(entries.flatMap(({ sheet }) => (sheet ? [`${sheet}.png`, `${sheet}.plist`] : [])));
  return entries.filter((entry) => {
    const what = entry.path ?? `frame ${entry.name} of sheet ${entry.sheet}`;
    const rival = sheetFiles.has(what) ? 'a sheet of that name' : owners.get(what);
    if (rival) run.errors.push(`${entry.source}: ${what} is also made by ${rival}`);
    else owners.set(what, entry.source);
    return !rival;
  });
}

/** Packs the frames that all modules gave to each sheet, and gives the entries of the sheets' files. */
async function packSheets(run, frames) {
  const { cache, progress } = run;
  const packOne = async (sheet) => {
    const members = frames.filter((frame) => frame.sheet === sheet);
    const key = hash(run.prints.of(ownFile('sheet.js')), ...members.flatMap((frame) => [frame.name, frame.key]));
    const [image, index] = ['png', 'plist'].map((ending) => ({ path: `${sheet}.${ending}`, key: hash(key, ending) }));
    if (cache.has(image.key) && cache.has(index.key)) return [image, index];
    progress.expect(1);
    try {
      const { packSheet } = await import('./sheet.js');
      const packed = await packSheet(members, cache);
      cache.write(image.key, packed.png);
      cache.write(index.key, packed.plist);
    } catch (error) {
      run.errors.push(`sheet ${sheet}: ${error.message}`);
    }
    progress.advance(image.path);
    return [image, index];
  };
  return (await Promise.all([...new Set(frames.map((frame) => frame.sheet))].map(packOne))).flat();
}

/** Writes the files that differ from last time and removes those no longer made. Gives each file's key. */
function publish({ out, cache, last }, files) {
  const published = {};
  for (const file of files) {
    const target = path.join(out, file.path);
    const current = last.files[file.path] === file.key && fs.existsSync(target);
    const replace = !current && cache.has(file.key);
    if (replace) writeWhole(target, cache.read(file.key));
    published[file.path] = replace ? file.key : (last.files[file.path] ?? '');
  }
  for (const stale of Object.keys(last.files).filter((name) => !(name in published)))
    fs.rmSync(path.join(out, stale), { force: true });
  return published;
}

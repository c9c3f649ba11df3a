// Finds the source modules and tells when one of them, or anything it imports, has changed.
import fs from 'node:fs';
import path from 'node:path';
import { hash } from './cache.js';

const SOURCE_FOLDERS = ['art', 'particles', 'sound'];
// A file that a module reads through `new URL(path, import.meta.url)` counts as an import.
const RELATIVE_IMPORT = /\b(?:from|import|new URL)\s*\(?\s*['"](\.{1,2}\/[^'"]+)['"]/g;

/**
 * The files below root/folder with the given ending, relative to root and sorted. Folders named "kit" hold helpers
 * only.
 */
export function findFiles(root, folder, ending) {
  if (!fs.existsSync(path.join(root, folder))) return [];
  return fs
    .readdirSync(path.join(root, folder), { withFileTypes: true })
    .flatMap((entry) => {
      const name = path.posix.join(folder, entry.name);
      if (entry.isDirectory()) return entry.name === 'kit' ? [] : findFiles(root, name, ending);
      return name.endsWith(ending) ? [name] : [];
    })
    .sort();
}

export function findModules(root) {
  return SOURCE_FOLDERS.flatMap((folder) => findFiles(root, folder, '.js'));
}

/** Hashes files together with all they import. Each file is read once. */
export class Fingerprints {
  #sources = new Map();

  of(file) {
    const reached = new Set([file]);
    for (const each of reached) this.#source(each).imports.forEach((next) => reached.add(next));
    return hash(...[...reached].map((each) => this.#source(each).hash));
  }

  #source(file) {
    if (!this.#sources.has(file)) {
      // A missing import is reported when the module is loaded.
      const text = fs.statSync(file, { throwIfNoEntry: false })?.isFile() ? fs.readFileSync(file, 'utf8') : '';
      const imports = [...text.matchAll(RELATIVE_IMPORT)].map((match) => path.resolve(path.dirname(file), match[1]));
      this.#sources.set(file, { hash: hash(text), imports });
    }
    return this.#sources.get(file);
  }
}

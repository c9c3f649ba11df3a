import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

/** A short name for the given strings or buffers. */
export function hash(...parts) {
  const digest = createHash('sha256');
  for (const part of parts) digest.update(part).update('\0');
  return digest.digest('hex').slice(0, 32);
}

/** Writes so that a reader, or a second baker, sees the old file or the new one and never a half. */
export function writeWhole(file, bytes) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const draft = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(draft, bytes);
  fs.renameSync(draft, file);
}

/**
 * Baked bytes, filed under a hash of what they were made from. Nothing in it names a checkout,
 * so all checkouts of a user share one, and it can be deleted at any time.
 */
export class Cache {
  #folder;
  #underWay = new Map();

  constructor(folder) {
    this.#folder = folder;
  }

  static ofUser() {
    return new Cache(path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'zarnova-bake'));
  }

  has(key) {
    return fs.existsSync(this.#file(key));
  }

  read(key) {
    return fs.readFileSync(this.#file(key));
  }

  write(key, bytes) {
    writeWhole(this.#file(key), bytes);
  }

  /** Files what `make` gives under the key, unless it is there or being made already. */
  async ensure(key, make) {
    if (this.has(key)) return;
    if (!this.#underWay.has(key)) this.#underWay.set(key, (async () => this.write(key, await make()))());
    try {
      await this.#underWay.get(key);
    } finally {
      this.#underWay.delete(key);
    }
  }

  #file(key) {
    return path.join(this.#folder, key.slice(0, 2), key.slice(2));
  }
}

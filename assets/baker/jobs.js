// Runs the jobs that a module exports (see kit/jobs.js), a few at a time.
import os from 'node:os';
import { pathToFileURL } from 'node:url';
import { hash } from './cache.js';
import { renderFile, renderFrame, RENDERER } from './raster.js';

let freeSlots = Number(process.env.UV_THREADPOOL_SIZE) || os.cpus().length;
const waiting = [];

async function inTurn(work) {
  if (freeSlots > 0) freeSlots -= 1;
  else await new Promise((resume) => waiting.push(resume));
  try {
    return await work();
  } finally {
    if (waiting.length > 0) waiting.shift()();
    else freeSlots += 1;
  }
}

/** What a job yields, and how to make its bytes if the cache lacks them. */
function plan(job, fingerprint, cache) {
  if (job.kind === 'file') {
    return { entry: { path: job.name, key: hash('file', job.name, job.key ?? fingerprint) }, make: job.make };
  }
  const drawing = job.draw();
  // What the picture says, and how tall, is kept with it for the reading tests.
  const rows = new Set((drawing.lettered ?? []).map(({ text, height }) => JSON.stringify([text, +height.toFixed(1)])));
  const lettered = rows.size ? { lettered: [...rows].map((row) => JSON.parse(row)) } : {};
  if (job.sheet) {
    const key = hash(RENDERER, 'frame', drawing.svg);
    return { entry: { sheet: job.sheet, name: job.name, key, ...lettered }, make: () => renderFrame(drawing, cache) };
  }
  const format = {
    jpeg: /\.jpe?g$/i.test(job.name) || job.opaque,
    quality: job.quality,
    indexed: job.indexed,
    scale: job.scale,
  };
  const key = hash(RENDERER, 'loose', JSON.stringify(format), drawing.svg);
  return {
    entry: { path: job.name, key, scale: drawing.scale, ...lettered },
    make: () => renderFile(drawing, format, cache),
  };
}

async function runJob(job, fingerprint, { cache, progress }) {
  try {
    const { entry, make } = plan(job, fingerprint, cache);
    await cache.ensure(entry.key, make);
    return entry;
  } catch (error) {
    error.message = `${job.name}: ${error.message}`;
    throw error;
  } finally {
    progress.advance(job.name);
  }
}

/** Bakes a module into the cache and gives its entries. A module with no default export is a helper and gives none. */
export async function runModule(file, fingerprint, run) {
  const { default: exported = [] } = await import(`${pathToFileURL(file)}?${fingerprint}`);
  const jobs = [typeof exported === 'function' ? await exported() : exported].flat(Infinity);
  if (!jobs.every((job) => job?.kind))
    throw new Error('the default export must be a list of jobs: picture(), sheet(), file() and the like');
  run.progress.expect(jobs.length);
  const results = await Promise.allSettled(jobs.map((job) => inTurn(() => runJob(job, fingerprint, run))));
  const failure = results.find((result) => result.status === 'rejected');
  if (failure) throw failure.reason;
  return results.map((result) => result.value);
}

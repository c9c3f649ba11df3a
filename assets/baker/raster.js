// Turns drawings into pixels. A drawing is {svg, scale, stamps}: each stamp is a drawing of its own,
// rasterised once and pasted wherever the SVG says "stamp:ID".
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import sharp from 'sharp';
import { hash } from './cache.js';

// Many pictures are drawn at once, so each gets one thread.
sharp.concurrency(1);
sharp.cache(false);

/** Part of every picture's cache key. Raise the number when this file changes what it produces. */
export const RENDERER = `1 ${sharp.versions.sharp}`;
export const CHANNELS = 4;
const PNG_HEADER_BYTES = 33;
const JPEG_HEADER_BYTES = 2;
const FAINTEST_KEPT_ALPHA = 2;

async function rasterise({ svg, stamps }, cache) {
  let text = svg;
  for (const [id, stamp] of stamps) {
    const key = hash(RENDERER, 'stamp', stamp.svg);
    await cache.ensure(key, async () => (await rasterise(stamp, cache)).png({ compressionLevel: 1 }).toBuffer());
    text = text.replace(`stamp:${id}`, `data:image/png;base64,${cache.read(key).toString('base64')}`);
  }
  return sharp(Buffer.from(text), { unlimited: true });
}

const inserted = (bytes, at, part) => Buffer.concat([bytes.subarray(0, at), part, bytes.subarray(at)]);

function commentedPng(png, comment) {
  const chunk = Buffer.from(`....tEXtComment\0${comment}....`);
  chunk.writeUInt32BE(chunk.length - 12);
  // A gzip stream ends with the very checksum that a chunk needs, followed by four bytes of length.
  const zipped = zlib.gzipSync(chunk.subarray(4, -4));
  chunk.writeUInt32BE(zipped.readUInt32LE(zipped.length - 8), chunk.length - 4);
  return inserted(png, PNG_HEADER_BYTES, chunk);
}

const commentedJpeg = (jpeg, comment) =>
  inserted(jpeg, JPEG_HEADER_BYTES, Buffer.from([0xff, 0xfe, 0, comment.length + 2, ...Buffer.from(comment)]));

/** A loose picture. The game learns its scale from a comment at the start of the file. */
export async function renderFile(drawing, { jpeg, quality = 90, indexed }, cache) {
  const image = await rasterise(drawing, cache);
  const bytes = await (
    jpeg
      ? image.flatten().jpeg({ quality, chromaSubsampling: '4:4:4' })
      : image.png(indexed && { palette: true, effort: 4 })
  ).toBuffer();
  return drawing.scale === 1 ? bytes : (jpeg ? commentedJpeg : commentedPng)(bytes, `Scale=${drawing.scale};`);
}

/** The smallest rectangle around all that can be seen; one pixel when nothing can. */
function visibleBounds(pixels, width, height) {
  let [left, top, right, bottom] = [width, height, -1, -1];
  for (let y = 0; y < height; y++) {
    const seen = (x) => pixels[(y * width + x) * CHANNELS + 3] >= FAINTEST_KEPT_ALPHA;
    let [first, last] = [0, width - 1];
    while (first < width && !seen(first)) first++;
    if (first === width) continue;
    while (!seen(last)) last--;
    [left, top, right, bottom] = [Math.min(left, first), Math.min(top, y), Math.max(right, last), y];
  }
  return right < 0
    ? { left: 0, top: 0, width: 1, height: 1 }
    : { left, top, width: right - left + 1, height: bottom - top + 1 };
}

/** A trimmed frame as the cache keeps it: a line of JSON with its geometry, then its deflated pixels. */
export async function renderFrame(drawing, cache) {
  const { data, info } = await (
    await rasterise(drawing, cache)
  )
    .ensureAlpha()
    .raw()
    .toBuffer({ resolveWithObject: true });
  const bounds = visibleBounds(data, info.width, info.height);
  const rows = Array.from({ length: bounds.height }, (_, y) => {
    const start = ((bounds.top + y) * info.width + bounds.left) * CHANNELS;
    return data.subarray(start, start + bounds.width * CHANNELS);
  });
  const geometry = { ...bounds, sourceWidth: info.width, sourceHeight: info.height, scale: drawing.scale };
  const pixels = await promisify(zlib.deflate)(Buffer.concat(rows), { level: 1 });
  return Buffer.concat([Buffer.from(`${JSON.stringify(geometry)}\n`), pixels]);
}

/** Reads back what renderFrame gave: the geometry, and a function that unpacks the pixels. */
export function readFrame(bytes) {
  const split = bytes.indexOf('\n');
  const geometry = JSON.parse(bytes.subarray(0, split));
  return { ...geometry, pixels: () => promisify(zlib.inflate)(bytes.subarray(split + 1), { chunkSize: 1 << 20 }) };
}

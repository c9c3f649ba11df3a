// The contact sheet: baked pictures side by side, each with its name, its size and its untrimmed outline.
import sharp from 'sharp';
import { CHANNELS, readFrame } from './raster.js';

const SHEET = { width: 1900, height: 1200 };
const CAPTION_HEIGHT = 30;
const GAP = 8;

async function load(entry, cache) {
  const bytes = cache.read(entry.key);
  if (entry.path) return { png: bytes, scale: entry.scale ?? 1, ...(await sharp(bytes).metadata()) };
  const { left, top, width, height, sourceWidth, sourceHeight, scale, pixels } = readFrame(bytes);
  const png = await sharp(await pixels(), { raw: { width, height, channels: CHANNELS } })
    .extend({ left, top, right: sourceWidth - left - width, bottom: sourceHeight - top - height, background: '#0000' })
    .png({ compressionLevel: 1 })
    .toBuffer();
  return { png, scale, width: sourceWidth, height: sourceHeight };
}

/** Sets the pictures in rows, each shrunk to fit a square cell. */
function layOut(pictures, cell) {
  let [x, y, rowHeight] = [GAP, GAP, 0];
  const tiles = pictures.map((picture) => {
    const shrink = Math.min(1 / picture.scale, cell / Math.max(picture.width, picture.height));
    const [width, height] = [picture.width, picture.height].map((side) => Math.max(1, Math.round(side * shrink)));
    if (x > GAP && x + width > SHEET.width) [x, y, rowHeight] = [GAP, y + rowHeight, 0];
    const tile = { picture, left: x, top: y, width, height };
    x += Math.max(width, Math.min(cell, 120)) + GAP;
    rowHeight = Math.max(rowHeight, height + CAPTION_HEIGHT + GAP);
    return tile;
  });
  return { tiles, height: y + rowHeight };
}

function largestFittingLayout(pictures) {
  let cell = SHEET.width - 2 * GAP;
  while (cell > 100 && layOut(pictures, cell).height > SHEET.height) cell = Math.floor(cell * 0.95);
  return layOut(pictures, cell);
}

function caption({ picture, left, top, width, height }) {
  const name = picture.name
    .split('/')
    .pop()
    .replace(/\.png$/, '')
    .replace(/[&<]/g, '_');
  const size = [picture.width, picture.height].map((side) => Math.round(side / picture.scale)).join('x');
  return `<rect x="${left}" y="${top}" width="${width}" height="${height}" fill="#3d4f5e"/>
    <text x="${left}" y="${top + height + 13}">${name}</text>
    <text x="${left}" y="${top + height + 26}" fill="#9ab">${size}</text>`;
}

export async function writeContactSheet(file, entries, cache, { match, cell }) {
  const shown = entries.filter(
    (entry) => (entry.sheet || /\.(png|jpe?g)$/i.test(entry.path)) && match.test(entry.path ?? entry.name),
  );
  if (shown.length === 0) throw new Error('there is no picture to preview');
  const pictures = await Promise.all(
    shown.map(async (entry) => ({ ...(await load(entry, cache)), name: entry.path ?? entry.name })),
  );
  const { tiles, height } = cell ? layOut(pictures, cell) : largestFittingLayout(pictures);
  const backdrop = `<svg xmlns="http://www.w3.org/2000/svg" width="${SHEET.width}" height="${height}"
    font-family="sans-serif" font-size="11" fill="#fff">
    <rect width="100%" height="100%" fill="#26323d"/>${tiles.map(caption).join('')}</svg>`;
  const thumbnail = async ({ picture, left, top, ...size }) => ({
    left,
    top,
    input: await sharp(picture.png)
      .resize({ ...size, fit: 'fill' })
      .png()
      .toBuffer(),
  });
  await sharp(Buffer.from(backdrop))
    .composite(await Promise.all(tiles.map(thumbnail)))
    .toFile(file);
}

// Packs trimmed frames into one picture and writes the property list that finds them again.
import { MaxRectsPacker } from 'maxrects-packer/dist/maxrects-packer.mjs';
import sharp from 'sharp';
import { propertyList, real } from '../kit/plist.js';
import { CHANNELS, readFrame } from './raster.js';

const MAX_SIDE = 4096;
/** Around each frame its edge pixels are repeated, so that filtering never picks up a neighbour. */
const BORDER = 2;

/** Tries several widths and keeps the arrangement with the least area. */
function arrange(frames) {
  const boxes = frames.map((frame) => ({ width: frame.width + 2 * BORDER, height: frame.height + 2 * BORDER, frame }));
  const area = boxes.reduce((sum, box) => sum + box.width * box.height, 0);
  const widest = Math.max(...boxes.map((box) => box.width));
  const widths = [1, 1.1, 1.25, 1.5, 2].map((factor) => Math.max(widest, Math.ceil(Math.sqrt(area) * factor)));
  const layouts = [...new Set([...widths.filter((width) => width < MAX_SIDE), MAX_SIDE])].flatMap((limit) => {
    const packer = new MaxRectsPacker(limit, MAX_SIDE, 0, { smart: true, pot: false });
    packer.addArray(boxes.map((box) => ({ ...box })));
    const [{ rects }] = packer.bins;
    const width = Math.max(...rects.map((rect) => rect.x + rect.width));
    const height = Math.max(...rects.map((rect) => rect.y + rect.height));
    return packer.bins.length === 1 && Math.max(width, height) <= MAX_SIDE ? [{ width, height, rects }] : [];
  });
  if (layouts.length === 0) {
    throw new Error(
      `${(area / 1e6).toFixed(1)} megapixels of frames do not fit ${MAX_SIDE}x${MAX_SIDE}; ` +
        `give the large ones a smaller scale`,
    );
  }
  return layouts.sort((a, b) => a.width * a.height - b.width * b.height)[0];
}

async function paste(canvas, canvasWidth, { x, y, frame }) {
  const pixels = await frame.pixels();
  const rowBytes = frame.width * CHANNELS;
  for (let row = 0; row < frame.height + 2 * BORDER; row++) {
    const from = Math.min(Math.max(row - BORDER, 0), frame.height - 1) * rowBytes;
    const to = ((y + row) * canvasWidth + x + BORDER) * CHANNELS;
    pixels.copy(canvas, to, from, from + rowBytes);
    canvas.fill(pixels.subarray(from, from + CHANNELS), to - BORDER * CHANNELS, to);
    canvas.fill(
      pixels.subarray(from + rowBytes - CHANNELS, from + rowBytes),
      to + rowBytes,
      to + rowBytes + BORDER * CHANNELS,
    );
  }
}

function describe({ x, y, frame: { pixels, scale, ...geometry } }) {
  return { x: x + BORDER, y: y + BORDER, ...geometry, ...(scale === 1 ? {} : { scale: real(scale) }) };
}

/** Row filters shrink shaded pictures by a sixth but swell flat ones by more, so both ways are tried. */
async function smallestPng(pixels, width, height) {
  const encode = (adaptiveFiltering) =>
    sharp(pixels, { raw: { width, height, channels: CHANNELS } })
      .png({ compressionLevel: 5, adaptiveFiltering })
      .toBuffer();
  const [plain, filtered] = await Promise.all([false, true].map(encode));
  return filtered.length < plain.length ? filtered : plain;
}

/** `members` are {name, key}; those with the same key share a rectangle. */
export async function packSheet(members, cache) {
  const frames = new Map([...new Set(members.map(({ key }) => key))].map((key) => [key, readFrame(cache.read(key))]));
  const { width, height, rects } = arrange([...frames.values()]);
  const canvas = Buffer.alloc(width * height * CHANNELS);
  await Promise.all(rects.map((rect) => paste(canvas, width, rect)));
  const places = new Map(rects.map((rect) => [rect.frame, describe(rect)]));
  return {
    png: await smallestPng(canvas, width, height),
    plist: propertyList({
      frames: Object.fromEntries(members.map(({ name, key }) => [name, places.get(frames.get(key))])),
    }),
  };
}

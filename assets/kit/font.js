// Bitmap fonts: one page of painted glyphs and its description in the BMFont text format.
import { picture, textFile } from './jobs.js';
import { CAP_HEIGHT, inkOf, paintGlyphs, typeface } from './lettering.js';
import { mix } from './palette.js';
import { at } from './svg.js';

const span = (first, last) => String.fromCodePoint(...Array.from({ length: last - first + 1 }, (_, i) => first + i));
export const ASCII = span(0x20, 0x7e);
export const LATIN = `${ASCII}${span(0xbf, 0xff)}¡£€–—‘’“”…`;
export const NUMERALS = ' 0123456789$.,:+-x%!/KMBT';

const LINE_HEIGHT = 1.15;
const GAP = 2;
const even = (length) => 2 * Math.ceil(length / 2);

/** A glyph's outline at `size`, its widths times `narrow`. */
function outlineOf(glyph, size, narrow) {
  const shape = glyph.getPath(0, 0, size);
  if (narrow !== 1)
    for (const command of shape.commands)
      for (const key of ['x', 'x1', 'x2']) if (key in command) command[key] *= narrow;
  return shape;
}

/** Gives each character its cell on the page, row by row. */
function layOut(characters, font, { size, margin, drop, narrow }) {
  const pageWidth = even(Math.sqrt(characters.length * 1.1) * size);
  let [x, y, rowHeight] = [GAP, GAP, 0];
  const cells = characters.map((character) => {
    const glyph = font.charToGlyph(character);
    const shape = outlineOf(glyph, size, narrow);
    const bounds = shape.getBoundingBox();
    const [left, top] = [Math.floor(bounds.x1 - margin), Math.floor(bounds.y1 - margin)];
    const [width, height] = [Math.ceil(bounds.x2 + margin) - left, Math.ceil(bounds.y2 + margin + drop) - top];
    if (x + width + GAP > pageWidth) [x, y, rowHeight] = [GAP, y + rowHeight + GAP, 0];
    const cell = { id: character.codePointAt(0), glyph, d: shape.toPathData(2), x, y, left, top, width, height };
    x += width + GAP;
    rowHeight = Math.max(rowHeight, height);
    return cell;
  });
  return { cells, width: pageWidth, height: even(y + rowHeight + GAP) };
}

const isDigit = ({ id }) => id >= 0x30 && id <= 0x39;

function kerningLines(cells, font, unit) {
  // Digits are not kerned, or a counter would jitter as it runs.
  const letters = cells.filter((cell) => cell.id < 0x7f && !isDigit(cell));
  return letters.flatMap((first) =>
    letters.flatMap((second) => {
      const amount = Math.round(font.getKerningValue(first.glyph, second.glyph) * unit);
      return amount ? [`kerning first=${first.id} second=${second.id} amount=${amount}`] : [];
    }),
  );
}

const hex = (colour) => mix(colour, colour, 0).slice(1, 7);
const figure = (value) => Number(value.toFixed(2));

/** How the game colours the letters that it draws from other faces, so that they stand beside these. */
function inkLine(ink, size) {
  const outline = ink.outline
    ? `outline=${hex(ink.outline)} width=${figure(ink.width)} drop=${figure(ink.drop)}`
    : 'width=0';
  return `ink top=${hex(ink.top)} bottom=${hex(ink.bottom)} ${outline} capitals=${figure(size * CAP_HEIGHT)}`;
}

/**
 * NAME.fnt, NAME.png and NAME_half.png for small text, in any style of lettering(). Capitals sit in the middle of a
 * line `lineHeight` sizes high. `narrow` below 1 condenses the face, for text that must say much in little room.
 * `substitutes` maps a character to the {character, style} that is drawn in its place.
 */
export function bitmapFont(
  name,
  {
    size,
    characters = ASCII,
    face,
    outlineWidth = 0.07,
    depth = 0.05,
    lineHeight: lineSizes = LINE_HEIGHT,
    narrow = 1,
    substitutes = {},
    ...paint
  },
) {
  const font = typeface(face);
  const unit = size / font.unitsPerEm;
  const ink = inkOf({ size, outlineWidth, depth, ...paint });
  const edge = ink.width;
  const wanted = [...new Set(characters)].filter((character) => font.charToGlyphIndex(character) > 0);
  const page = layOut(
    wanted.map((character) => substitutes[character]?.character ?? character),
    font,
    { size, margin: edge + 2, drop: size * depth, narrow },
  );
  page.cells.forEach((cell, i) =>
    Object.assign(cell, { id: wanted[i].codePointAt(0), style: substitutes[wanted[i]]?.style }),
  );

  const lineHeight = Math.round(size * lineSizes);
  const base = Math.round((lineHeight + size * (CAP_HEIGHT - depth)) / 2);
  // Letters stand a little apart, so that one's contour does not cover the face of the one before.
  const spacing = edge * 0.62;
  const charLine = (cell) =>
    `char id=${cell.id} x=${cell.x} y=${cell.y} width=${cell.width} ` +
    `height=${cell.height} xoffset=${Math.round(cell.left + spacing / 2)} ` +
    `yoffset=${base + cell.top} xadvance=${Math.round(cell.glyph.advanceWidth * unit * narrow + spacing)} page=0 chnl=15`;
  const kernings = kerningLines(page.cells, font, unit * narrow);
  const stem = name.replace(/\.fnt$/, '');
  const shortName = stem.split('/').pop();
  const description = [
    `info face="${shortName}" size=${size} unicode=1 padding=0,0,0,0 spacing=${GAP},${GAP}`,
    `common lineHeight=${lineHeight} base=${base} scaleW=${page.width} scaleH=${page.height} pages=1 packed=0`,
    `page id=0 file="${shortName}.png"`,
    `half file="${shortName}_half.png"`,
    inkLine(ink, size),
    `chars count=${page.cells.length}`,
    ...page.cells.map(charLine),
    `kernings count=${kernings.length}`,
    ...kernings,
  ];
  const paintCell = (cell) =>
    cell.d &&
    at(
      cell.x - cell.left,
      cell.y - cell.top,
      paintGlyphs(cell.d, { size, outlineWidth, depth, ...paint, ...cell.style }),
    );
  const pageFile = (ending, options) =>
    picture(`${stem}${ending}.png`, page.width, page.height, () => page.cells.map(paintCell), options);
  return [
    textFile(`${stem}.fnt`, `${description.join('\n')}\n`),
    pageFile(''),
    pageFile('_half', { scale: 0.5, indexed: true }),
  ];
}

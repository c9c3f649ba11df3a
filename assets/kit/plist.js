// Writes XML property lists.

class Real {
  constructor(value) {
    this.value = value;
  }
}

/** Marks a number as a real even when it is whole. */
export const real = (value) => new Real(value);

const escape = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');

function encode(value, indent) {
  if (value instanceof Real) return `<real>${value.value}</real>`;
  if (typeof value === 'boolean') return `<${value}/>`;
  if (typeof value === 'string') return `<string>${escape(value)}</string>`;
  if (typeof value === 'number') return Number.isInteger(value) ? `<integer>${value}</integer>` : encode(real(value));
  const inner = `${indent}\t`;
  if (Array.isArray(value))
    return `<array>${value.map((item) => inner + encode(item, inner)).join('')}${indent}</array>`;
  const pairs = Object.entries(value).map(([key, item]) => `${inner}<key>${escape(key)}</key>${encode(item, inner)}`);
  return `<dict>${pairs.join('')}${indent}</dict>`;
}

export function propertyList(root) {
  return `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${encode(root, '\n')}\n</plist>\n`;
}

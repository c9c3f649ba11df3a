// The shop's prices and amounts, read from the game's own tables so that a picture cannot promise what is not paid.
import fs from 'node:fs';

const tables = fs.readFileSync(new URL('../../../../Classes/core/Tables.h', import.meta.url), 'utf8');

function table(name) {
  const found = tables.match(new RegExp(`\\b${name}\\{([^}]+)\\}`));
  if (!found) throw new Error(`Tables.h has no table ${name}`);
  return found[1].split(',').map(Number);
}

const coins = table('iapCredits');

/** The monthly card, then the coin packs from the largest down. A product's pictures are numbered by its `tag`. */
export const products = table('iapPrices').map((price, index) => ({ tag: index + 1, price, coins: coins[index] }));

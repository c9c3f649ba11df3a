// A whole view of each location, by its ordinary light and by the enchanted light of its free spins.
// The views keep their middle and their ground clear for whatever is played in front of them.
import { vignette } from '../effects.js';
import { clip, join, place, rect } from '../svg.js';
import { cove } from './views/cove.js';
import { crater } from './views/crater.js';
import { falls } from './views/falls.js';
import { jungle } from './views/jungle.js';
import { lagoon } from './views/lagoon.js';
import { reef } from './views/reef.js';
import { H, W } from './views/shared.js';
import { shore } from './views/shore.js';
import { temple } from './views/temple.js';

export { VIEW } from './views/shared.js';

const VIEWS = [jungle, temple, falls, crater, reef, lagoon, shore, cove];

/** The view of a location (0 to 7), cropped to cover w by h. Its ground begins about four fifths of the way down. */
export function backdrop(location, { w = W, h = H, enchanted = false } = {}) {
  const scale = Math.max(w / W, h / H);
  const view = place({ x: (w - W * scale) / 2, y: (h - H * scale) * 0.65, scale }, VIEWS[location](enchanted));
  return join(clip(rect(0, 0, w, h, '#000'), view), vignette({ w, h, colour: '#0a0418', opacity: 0.4 }));
}

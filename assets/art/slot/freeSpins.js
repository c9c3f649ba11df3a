// The bottom display of the free spins: the console in night-time velvet, with its own win panel and button.
import * as k from '../../kit/index.js';
import {
  betButton,
  consoleBar,
  FIGURE_Y,
  figureWell,
  namePlate,
  PANEL_HEIGHT,
  SPIN_SIZE,
  spinSlab,
} from './fittings.js';

const winPanel = (w) => [
  figureWell({ x: 24, w: w - 48, colour: '#1b0a3c', light: '#e05cff' }),
  namePlate('FREE SPINS WIN', w / 2, { colour: 'pink' }),
  k.mirrored(w / 2, k.shadow({ dy: 4, blur: 3 }, k.star({ x: 46, y: FIGURE_Y, size: 90, rotate: -10 }))),
];

const counterButton = (name, state) => {
  const face = k.lettering('FREE SPINS', { y: -37, size: 40, colour: 'white', outline: k.ramps.blue.deep });
  return k.picture(name, ...SPIN_SIZE, () => spinSlab({ colour: 'blue', state, face }));
};

export default k.sheet('game_field', [
  consoleBar('free_console.png', { material: 'velvet', colour: '#6a2fc4' }),
  k.picture('CurrentWin.png', 620, PANEL_HEIGHT, winPanel),
  betButton('bet_button_03.png', 'minus', { state: 'disabled' }),
  betButton('bet_button_04.png', 'plus', { state: 'disabled' }),
  counterButton('FreeSpins_1.png', 'normal'),
  counterButton('FreeSpins_2.png', 'pressed'),
]);

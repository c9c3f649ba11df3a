// The fonts that all screens share.
import fs from 'node:fs';
import { file, liberationSans } from '../../kit/index.js';

export default [file('fonts/arial.ttf', () => fs.readFileSync(liberationSans('Regular')))];

// The credits and licence texts that must travel with the baked files.
import fs from 'node:fs';
import { file } from '../../kit/jobs.js';

const MIT = `\
Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated
documentation files (the "Software"), to deal in the Software without restriction, including without limitation the
rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit
persons to whom the Software is furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all copies or substantial portions of the
Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE
WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR
OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.`;

const CREDITS = `The pictures, fonts and sounds of Zarnova Slot are made with the following works.

Illustrations   Fluent Emoji, Copyright (c) Microsoft Corporation. MIT licence.
Display face    Lilita One, Copyright (c) 2011 Juan Montoreano. SIL Open Font License 1.1.
Plain face      Liberation Sans (fonts/arial.ttf, unmodified), digitized data copyright (c) 2010 Google Corporation,
                Copyright (c) 2012 Red Hat, Inc. SIL Open Font License 1.1.
Instruments     Fluid (R3) General MIDI SoundFont, Copyright (c) 2000-2002, 2008 Frank Wen. MIT licence.`;

const openFontLicence = () =>
  fs.readFileSync(new URL('../../node_modules/@expo-google-fonts/lilita-one/LICENSE_FONT', import.meta.url), 'utf8');

export default file('CREDITS.txt', () => [CREDITS, `MIT licence\n\n${MIT}`, openFontLicence()].join('\n\n\n'));

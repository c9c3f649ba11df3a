// Who sits in a room: the seat badge, the portraits of computer players and guests, and the chat board.
import * as k from '../../kit/index.js';

const PORTRAIT = 128;
// In the order of the names in server/rooms/ComputerPlayer.cpp.
const FACES = [
  'woman-medium',
  'man-medium',
  'woman-curly-hair-dark',
  'man-light',
  'woman-red-hair-light',
  'man-bald-medium-light',
  'woman-medium-dark',
  'man-beard-medium',
  'woman-blonde-hair-light',
  'man-curly-hair-medium',
  'woman-light',
  'man-dark',
  'old-woman-medium',
  'old-man-light',
  'woman-with-headscarf-medium-light',
  'man-curly-hair-medium-dark',
];
const GROUNDS = ['teal', 'orange', 'yellow', 'blue', 'green', 'purple', 'pink'];
const CHAT = { w: 500, h: 1280, body: 426, header: 160 };

function portrait(name, face, colour) {
  const { light, dark } = k.ramp(colour);
  const tile = k.rect(0, 0, PORTRAIT, PORTRAIT, k.radial([light, dark], { r: 0.75 }), 14);
  return k.picture(name, PORTRAIT, PORTRAIT, () => [
    tile,
    k.clip(tile, k.emoji(face, { x: PORTRAIT / 2, y: PORTRAIT / 2 + 4, size: 120, shadow: true })),
  ]);
}

const badge = (w, h) => [
  k.panel({ x: 100, y: 20, w: w - 110, h: 106, material: 'glass', border: 7, radius: 20 }),
  // As tall as the smallest window needs, and condensed, so that the word and the widest level beside it, 200, stand
  // clear of the portrait's frame, which ends at x = 126, and of the rim, which begins at x = 273.
  k.place(
    { x: 131.5, y: h - 75, scaleX: 0.85 },
    k.lettering('LEVEL', { size: 35, colour: '#9fd8ff', tracking: -0.03, align: 'left' }),
  ),
  k.well({ x: 148, y: h - 54 - 8, w: 122, h: 16, trim: false, colour: '#070a20' }),
  k.panel({ x: 20, y: h - 83 - 53, w: 106, h: 106, material: 'glass', border: 9, radius: 19 }),
];

// The handle's arrow stands at (450, 654) from the lower left, and its button reaches 95 above and below (476, 640).
// The word runs up the handle below the arrow, since the handle is too narrow for it to be read across.
const chatPanel = () => [
  k.panel({ x: CHAT.body - 60, y: CHAT.h - 654 - 80, w: 132, h: 190, border: 9, radius: 30 }),
  k.lettering('CHAT', { x: 459, y: CHAT.h - 654 + 64, size: 30, colour: 'white', rotate: -90 }),
  k.panel({ x: -40, w: CHAT.body + 40, h: CHAT.h, material: 'glass', border: 10, radius: 26, ornaments: false }),
];

export default [
  k.sheet('bot', [
    FACES.map((face, i) => portrait(`bot${i + 1}.png`, face, GROUNDS[i % GROUNDS.length])),
    k.picture('contact_01.png', 290, 160, badge),
    k.picture('contact_02.png', 128, 12, (w, h) => k.gloss({ w: w - 12, h, colour: 'blue' })),
    k.picture('WinMostCredits_coin_01.png', 72, 72, () => k.coin({ x: 36, y: 36, size: 70 }), { scale: 1.6 }),
  ]),
  portrait('guest1.png', 'monkey-face', 'blue'),
  k.sheet(
    'chat',
    [
      k.picture('TTE_01.png', CHAT.w, CHAT.h, chatPanel),
      k.picture('top_board.png', CHAT.w, CHAT.h, () =>
        k.panel({ x: -40, w: CHAT.body + 40, h: CHAT.header, border: 10, radius: 26 }),
      ),
      k.picture('str_bg.png', 412, 56, (w, h) => k.well({ w, h, radius: 16, border: 4 })),
      k.picture('send_chat_1.png', 56, 56, () =>
        k.roundButton({ x: 28, y: 28, size: 56, colour: 'green', sign: 'right' }),
      ),
      k.picture('TTE_arrow.png', 60, 80, () => k.sign('left', { x: 22, y: 32, size: 52, colour: 'gold' })),
      k.picture('chat_line.png', 380, 4, (w) => k.rect(0, 0, w, 3, k.across(['#ffe16800', '#ffe16890', '#ffe16800']))),
      // These two only lend their size, to the handle and to a message.
      k.picture('chat_btn.png', 120, 190, ''),
      k.picture('TTE_fill_02.png', 416, 130, ''),
    ],
    { scale: 0.85 },
  ),
];

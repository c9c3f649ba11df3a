// The map's pop-ups: the savings bank, free coins, gifts and the invitation. Each window paints its own close cross.
import * as k from '../../kit/index.js';
import { buttonPair, friends, illustration, windowGlow } from './kit/controls.js';

const ROW = { w: 650, h: 90 };
const STORED = { scale: 1.6 };
const OFFERS = [
  'Swap free gifts with your friends',
  'Log in to play with your friends',
  'Each friend raises your daily bonus',
  'Friends help to fill your bank',
];

const bankWindow = (w, h) => [
  k.panel({ x: 20, y: 64, w: w - 40, h: h - 64, material: 'velvet', ornaments: true }),
  k.well({ x: 420, y: h - 830 - 74, w: w - 840, h: 148 }),
  k.ribbon({ x: 360, w: w - 720, h: 160, text: 'SAVINGS BANK', arch: 0.06 }),
  k.closeCross({ x: 1524, y: h - 1082, size: 130 }),
  // The map sets a heap of its own on the left shelf.
  k.mirrored(
    w / 2,
    k.moulding(`M190 ${h - 684}Q270 ${h - 590} 350 ${h - 684}`, { width: 16 }),
    k.panel({ x: 112, y: h - 706, w: 316, h: 38, border: 7, radius: 14, ornaments: false }),
  ),
  k.coinPile({ x: w - 270, y: h - 697, w: 260, h: 190, gems: 2 }),
  k.lettering('PLAY MONEY:\nNOTHING IS\nEVER CHARGED', { x: w - 290, y: h - 440, size: 50, colour: 'white' }),
];

const bankLizard = (w, h) => [
  k.mirrored(w / 2, k.coinPile({ x: w / 2 - 280, y: h, w: 420, h: 170, gems: 3 })),
  illustration('lizard', { x: w / 2, y: 200, size: 380, rotate: 14 }),
  k.coinPile({ x: w / 2, y: h, w: 560, h: 150, gems: 4, seed: 3 }),
];

/** A window whose rows lie on dark glass below `header`; the cross is `cross` up from the foot. */
const listWindow = (header, cross, title) => (w, h) => [
  k.panel({ x: 8, y: 12, w: w - 16, h: h - 12, border: 15, radius: 36, ornaments: false }),
  k.well({ x: 32, y: header, w: w - 64, h: h - header - 34, radius: 18, colour: '#2a150c', trim: false }),
  title && k.ribbon({ x: 190, w: w - 380, h: 74, text: title, arch: 0.05 }),
  k.closeCross({ x: 687, y: h - cross, size: 70 }),
];

const row = (name, colour, h = ROW.h) =>
  k.picture(name, ROW.w, h, (w) =>
    k.rect(4, 4, w - 8, h - 8, { fill: k.linear([k.lighten(colour, 0.14), colour]), ...k.stroke('#ffe16850', 2) }, 16),
  );
const rule = (name) =>
  k.picture(name, ROW.w, 4, (w) => k.rect(0, 1, w, 2, k.across(['#ffe16800', '#ffe16870', '#ffe16800'])));
const rowText = (name, text) =>
  k.picture(name, 440, 60, (w, h) => k.lettering(text, { x: w / 2, y: h / 2, size: 36, maxWidth: w, colour: 'white' }));
const present = (size) => illustration('wrapped-gift', { size: size * 2, scale: 0.5 });
const iconButton = (names, w, colour, icon) =>
  buttonPair(names, w, 70, (state, _, h) => k.button({ w, h, colour, state, radius: 22, icon: icon() }));

// The window is shared with the friend zone and has no title, so the first offer's picture reaches up to carry one.
const offer = (text, i) =>
  k.picture(`login_text${i + 1}.png`, 480, i === 0 ? 320 : 60, (w, h) => [
    k.lettering(text, { x: 20, y: h / 2, size: 28, maxWidth: 420, align: 'left', colour: 'white' }),
    i === 0 && k.title('FREE COINS', { x: 277, y: h / 2 - 114, size: 58 }),
  ]);

const invitation = (w, h) => [
  k.title('FRIENDS', { x: w / 2, y: h / 2 - 150, size: 58 }),
  k.at(w / 2, h / 2 - 20, friends(120)),
  k.lettering('You have no friends here yet.\nInvite some and swap free gifts!', {
    x: w / 2,
    y: h / 2 + 74,
    size: 32,
    colour: 'white',
  }),
  k.coinPile({ x: w / 2, y: h - 4, w: 420, h: 56, coinSize: 34, gems: 3 }),
  [
    [-120, -12],
    [120, 12],
  ].map(([aside, rotate]) => k.place({ x: w / 2 + aside, y: h - 58, rotate }, present(74))),
];

export default [
  k.sheet(
    'special_iap0',
    [k.picture('windowIAP_01.png', 1592, 1200, bankWindow), windowGlow('glowIAP_01.png', 1800, 1380)],
    { scale: 0.8 },
  ),
  k.sheet(
    'special_iap1',
    [
      k.picture('lizardIAP_01.png', 1000, 480, bankLizard),
      k.picture('coinsIAP_01.png', 260, 190, (w, h) => k.coinPile({ x: w / 2, y: h, w, h, gems: 2, seed: 2 })),
      ['coinsGlowIAP_01.png', 'lizardGlowIAP_01.png'].map((name) =>
        k.picture(name, 256, 256, () => k.rays({ x: 128, y: 128, r: 128 })),
      ),
      buttonPair(['buttonIAP_01.png', 'buttonIAP_02.png'], 620, 150, (state, w, h) =>
        k.button({ w, h, state, text: 'BREAK IT FOR $2.99' }),
      ),
    ],
    { scale: 0.85 },
  ),
  k.sheet('map_cloud', [windowGlow('PopUp_glow_01.png', 830, 600), windowGlow('GetFreeCoins_glow_02.png', 830, 660)]),
  k.sheet(
    'menu_0',
    [
      k.picture('GetFreeCoins_window_02.png', 730, 580, listWindow(122, 540)),
      [
        rule('GetFreeCoins_object_01.png'),
        row('FrendZone_button_01c.png', '#5c3218'),
        row('FrendZone_button_02c.png', '#3a1e0e'),
      ],
      OFFERS.map(offer),
      k.picture('GetFreeCoins_1.png', 48, 48, () => k.coin({ x: 24, y: 24, size: 46 })),
      k.picture('GetFreeCoins_i_01.png', 36, 36, () => k.sign('right', { x: 18, y: 17, size: 28, colour: 'gold' })),
      iconButton(['GetFreeCoins_Gif_01.png', 'GetFreeCoins_Gif_02.png'], 92, 'green', () => present(46)),
      iconButton(['GetFreeCoins_F_01.png', 'GetFreeCoins_F_02.png'], 92, 'blue', () => friends(50)),
      k.picture(
        'FrendZone_rays_01.png',
        560,
        220,
        (w, h) => k.place({ x: w / 2, y: h / 2, scaleY: h / w }, k.rays({ r: w / 2, opacity: 0.5 })),
        { scale: 0.6 },
      ),
      k.picture('no_friends_text.png', 560, 650, invitation),
      buttonPair(['button_InviteFriends_01.png', 'button_InviteFriends_02.png'], 380, 80, (state, w, h) =>
        k.button({ w, h, state, text: 'INVITE FRIENDS' }),
      ),
    ],
    STORED,
  ),
  k.sheet(
    'menu_1',
    [
      k.picture('PopUp_window_01.png', 730, 516, listWindow(76, 467, 'GIFTS')),
      [rule('PopUp_object_01.png'), row('PopUp_button_03.png', '#5c3218'), row('PopUp_button_01.png', '#5a1430')],
      [
        rowText('receive_text.png', 'Collect your gifts'),
        rowText('send_text.png', 'Send a free gift'),
        rowText('login.png', 'Invite your friends'),
      ],
      iconButton(['PopUp_gift_01.png', 'PopUp_gift_02.png'], 130, 'green', () => [
        k.at(-20, 0, present(46)),
        k.sign('down', { x: 28, size: 30 }),
      ]),
      iconButton(['PopUp_gift_03.png', 'PopUp_gift_04.png'], 130, 'orange', () => [
        k.at(-20, 0, present(46)),
        k.sign('right', { x: 28, size: 30 }),
      ]),
      iconButton(['PopUp_F_01.png', 'PopUp_F_02.png'], 96, 'blue', () => friends(50)),
      k.picture('PopUp_tape_01.png', 80, 80, () => illustration('ribbon', { x: 40, y: 40, size: 140, scale: 0.5 })),
    ],
    STORED,
  ),
];

// node screenshots.mjs DRIVE FOLDER: plays to each of the README's scenes with zarnova-drive and saves it as a JPEG.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';

const sharp = createRequire(new URL('../assets/package.json', import.meta.url))('sharp');
const [drive, folder] = process.argv.slice(2);

/** The clock seeds the reels, so every run takes the same pictures. */
const CLOCK = 1803902400;
const PLAYER = { credits: 248500, stageCount: 41, locationsUnlocked: Array(8).fill(true) };
/** What comes of these runs of a new player is scripted. */
const RUNS = { noFeature: 0, bonusGame: 22, jackpot: 40 };
const [JUNGLE, VOLCANO, REEF, COVE] = [0, 3, 4, 7];
const SPIN = 'spin_01.png';

class Game {
  constructor(dataDir) {
    this.process = spawn(drive, ['--data-dir', dataDir, '--clock', CLOCK], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.answers = readline.createInterface(this.process.stdout)[Symbol.asyncIterator]();
  }

  /** Gives the last command's answer. */
  async run(...commands) {
    let answer;
    for (const command of commands) {
      this.process.stdin.write(`${command}\n`);
      answer = JSON.parse((await this.answers.next()).value ?? '{"error": "the game has ended"}');
      if (!answer.ok) throw new Error(`${command}: ${answer.error}`);
    }
    return answer;
  }

  async offers(button) {
    return (await this.run('look')).buttons.some(({ name }) => name === button);
  }

  enter(location) {
    return this.run(`enter ${location} 0`, 'until GameControllerView', 'wait 3');
  }

  /** Spins once as the run of this number, and waits for what comes of it. */
  spin(run, seconds) {
    return this.run(`state {"gameCount": ${run}}`, `press ${SPIN}`, `wait ${seconds}`);
  }

  async spinUntilWin() {
    for (let spins = 0; spins < 100; ++spins) {
      await this.spin(RUNS.noFeature, 15);
      if (await this.offers('yourwin_doublegame')) return;
    }
    throw new Error('no spin has won');
  }

  async quit() {
    this.process.stdin.end();
    if (this.process.exitCode === null) await once(this.process, 'exit');
  }
}

const machine = (location) => async (game) => {
  await game.enter(location);
  await game.spinUntilWin();
};

const jackpot = (location) => async (game) => {
  await game.enter(location);
  await game.spin(RUNS.jackpot, 11.3);
};

const bonusGame = (location) => async (game) => {
  await game.enter(location);
  await game.spin(RUNS.bonusGame, 25);
  await game.run('press start_bonus_game', 'wait 6');
};

const gamble = (location) => async (game) => {
  await machine(location)(game);
  await game.run('press yourwin_doublegame', 'wait 4');
};

async function map(game) {
  await game.enter(JUNGLE);
  await game.run('press menu_1.png', 'wait 1');
  const entries = (await game.run('look')).buttons.filter(({ name }) => name === 'menu_btn.png');
  const [, lobby] = entries.sort((a, b) => b.y - a.y);
  await game.run(`tap ${lobby.x} ${lobby.y}`, 'until WorldLayer', 'wait 5');
  await game.run('drag 1150 250 250 250 1', 'wait 2', 'drag 1150 250 650 250 1', 'wait 3');
}

const SHOTS = [
  { name: 'machine', width: 1200, play: jackpot(JUNGLE) },
  { name: 'map', width: 640, play: map },
  { name: 'cove', width: 640, play: machine(COVE) },
  { name: 'bonus', width: 640, play: bonusGame(REEF) },
  { name: 'gamble', width: 640, play: gamble(VOLCANO) },
];

fs.mkdirSync(folder, { recursive: true });
for (const { name, width, play } of SHOTS) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zarnova-'));
  const [frame, picture] = [path.join(scratch, 'frame.png'), path.join(folder, `${name}.jpg`)];
  const game = new Game(scratch);
  try {
    // Past the tutorial, and with no daily bonus waiting.
    await game.run('set Tutor 5', `set last_day ${2 * CLOCK}`, 'start', 'wait 6', `state ${JSON.stringify(PLAYER)}`);
    await play(game);
    await game.run(`shot ${frame}`);
    await sharp(frame).resize(width).jpeg({ quality: 80, mozjpeg: true }).toFile(picture);
    console.log(picture);
  } finally {
    await game.quit();
    fs.rmSync(scratch, { recursive: true });
  }
}

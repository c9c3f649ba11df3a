/** Tells how far the bake has come: one rewritten line on a terminal, a line every few seconds in a log. */
export class Progress {
  #total = 0;
  #done = 0;
  #started = Date.now();
  #shown = Date.now();
  #interval = process.stdout.isTTY ? 100 : 5000;

  expect(count) {
    this.#total += count;
  }

  advance(name) {
    this.#done += 1;
    if (Date.now() - this.#shown < this.#interval) return;
    this.#shown = Date.now();
    this.#show(`Baking [${this.#done}/${this.#total}] ${name}`, false);
  }

  finish() {
    const seconds = ((Date.now() - this.#started) / 1000).toFixed(1);
    if (this.#total > 0) this.#show(`Baked ${this.#total} items in ${seconds} s`, true);
  }

  #show(line, last) {
    process.stdout.write(process.stdout.isTTY ? `\r\x1b[K${line}${last ? '\n' : ''}` : `${line}\n`);
  }
}

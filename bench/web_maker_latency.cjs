// How fast "Make your own" follows the keys, in headless Chromium without a GPU:
// for each of a run of letters typed into the scroll text, the time the checker
// takes, the animation frames until the canvas holds the new intro's first
// picture, and the player's work in the animation frame that starts the intro
// again (start-up included) beside its work in an ordinary one.
// Usage: web_maker_latency.cjs dotwave.html CHROMIUM
'use strict';
const path = require('node:path');
const { launchChromium } = require('./web_cpu.cjs');

const kKeys = 40;
const kSettleFrames = 30;   // past the page's own start
const kBetweenKeysMs = 150;  // time for the run started by a key to settle

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1];
}

(async () => {
  const [page, chromium] = process.argv.slice(2);
  const browser = await launchChromium(chromium);
  const tab = await browser.newPage();
  await tab.goto('file://' + path.resolve(page));
  await tab.waitForFunction((n) => Number(document.getElementById('screen').dataset.frame) > n,
                            { polling: 'raf' }, kSettleFrames);
  await tab.click('#make');
  const r = await tab.evaluate(async (keys, betweenMs) => {
    const canvas = document.getElementById('screen');
    const text = document.getElementById('maker-text');
    // The player's work between waking at an animation frame and asking for the next.
    let wokeAt = null;
    const work = [];
    const next = dotwavePage.nextAnimationFrame;
    dotwavePage.nextAnimationFrame = function (wakeUp) {
      if (wokeAt !== null) work.push(performance.now() - wokeAt);
      next(function () {
        wokeAt = performance.now();
        wakeUp();
      });
    };
    const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    await sleep(betweenMs);
    const ordinary = work.splice(0);
    const checker = [], frames = [], restart = [];
    for (let k = 0; k < keys; ++k) {
      const shown = Number(canvas.dataset.frame);
      const before = performance.now();
      text.value += 'A';
      text.dispatchEvent(new Event('input'));
      checker.push(performance.now() - before);
      work.length = 0;
      // The first picture of the new run carries a lower frame number.
      let count = 0;
      await new Promise((resolve) => {
        const look = () => {
          ++count;
          if (Number(canvas.dataset.frame) < shown) resolve();
          else requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      });
      frames.push(count);
      restart.push(work[0] ?? 0);
      await sleep(betweenMs);
    }
    return { ordinary, checker, frames, restart };
  }, kKeys, kBetweenKeysMs);
  console.log(`"Make your own", ${kKeys} keys into the scroll text: the checker ${median(r.checker).toFixed(2)} ms ` +
              `(most ${Math.max(...r.checker).toFixed(2)}); the new intro on the canvas after ` +
              `${median(r.frames)} animation frame(s) (most ${Math.max(...r.frames)}); the frame that starts it again ` +
              `${median(r.restart).toFixed(1)} ms of work (most ${Math.max(...r.restart).toFixed(1)}), an ordinary ` +
              `frame ${median(r.ordinary).toFixed(1)} ms`);
  await browser.close();
})().catch((e) => {
  console.error(e);
  process.exit(1);
});

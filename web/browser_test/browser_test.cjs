// The dotwave page in Debian's Chromium, loaded from file:// with no server:
//   play            a frame the canvas shows equals the native player's frame of the
//                   same number, raster bars and all; the page keeps the intro's pace;
//                   a hidden tab pauses it, and it goes on from the present; F11,
//                   Alt+Enter and the button toggle fullscreen, where the picture
//                   fills the screen at 4:3, and are not "any key"; a key ends the
//                   intro with the native player's credits; the intro runs again,
//                   with the same frames
//   layout          the picture is 4:3, sharp, centred on black and as large as
//                   windows of several shapes allow; title and line say what it is
//   no-webassembly  without WebAssembly the page says so in a line of text
// Usage: browser_test.cjs CHECK --page dotwave.html --chromium PATH --dotwave PATH
'use strict';
const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { PNG } = require('pngjs');
const puppeteer = require('puppeteer-core');

const kFramesPerSecond = 70.09;
// Frames the page may be ahead of its clock: the one shown at the start, and rounding.
const kPaceSlack = 3;
// Far below the intro's pace: only a page that stopped falls under it.
const kSlowestFramesPerSecond = 10;
const kFirstCompared = 40;  // the letters and their bars are on screen well before
const kHiddenMs = 3000;

function options() {
  const args = process.argv.slice(2);
  const o = { check: args[0] };
  for (let i = 1; i + 1 < args.length; i += 2) o[args[i].replace(/^--/, '')] = args[i + 1];
  return o;
}

// The run's files, Chromium's profile and temporary files among them: in a folder of
// its own under TEST_TMPDIR (CTest's is in the build folder), removed at the end.
const workDir = (() => {
  const parent = process.env.TEST_TMPDIR || os.tmpdir();
  fs.mkdirSync(parent, { recursive: true });
  return fs.mkdtempSync(path.join(parent, 'dotwave-web-'));
})();
process.on('exit', () => fs.rmSync(workDir, { recursive: true, force: true }));

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// before: run in the page before its own scripts.
async function openPage(o, before) {
  const browser = await puppeteer.launch({
    executablePath: o.chromium,
    headless: true,
    // Root (as in CI) needs --no-sandbox; no GPU, as on a plain machine; shared
    // memory is small in containers, so Chromium keeps to its temporary folder.
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    userDataDir: fs.mkdtempSync(path.join(workDir, 'profile-')),
    env: { ...process.env, TMPDIR: workDir },
  });
  const page = await browser.newPage();
  if (before) await page.evaluateOnNewDocument(before);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.goto('file://' + path.resolve(o.page));
  return { browser, page, errors, requests };
}

// The frame the canvas holds, with its number, read in one go.
function readCanvas(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { number: Number(canvas.dataset.frame), width: canvas.width, height: canvas.height,
             rgba: Array.from(data) };
  });
}

function shownFrame(page) {
  return page.$eval('#screen', (e) => Number(e.dataset.frame));
}

async function waitForFrame(page, atLeast) {
  await page.waitForFunction((n) => Number(document.getElementById('screen').dataset.frame) >= n,
                             { timeout: 30000, polling: 'raf' }, atLeast);
}

function runDotwave(o, args) {
  return childProcess.execFileSync(o.dotwave, args, { encoding: 'utf8' });
}

function nativeFrame(o, number) {
  const file = path.join(workDir, `frame-${number}.png`);
  runDotwave(o, ['--headless', '--frames', String(number + 1), '--shot', `${number}:${file}`]);
  return PNG.sync.read(fs.readFileSync(file));
}

function differingPixels(canvas, png) {
  assert.equal(canvas.width, png.width);
  assert.equal(canvas.height, png.height);
  let differing = 0;
  for (let i = 0; i < canvas.width * canvas.height * 4; i += 4)
    for (let k = 0; k < 3; ++k)
      if (canvas.rgba[i + k] !== png.data[i + k]) {
        ++differing;
        break;
      }
  return differing;
}

// Waits for a frame well into the intro and checks it against the native one.
async function expectNativeFrame(o, page) {
  await waitForFrame(page, kFirstCompared);
  const shown = await readCanvas(page);
  const differing = differingPixels(shown, nativeFrame(o, shown.number));
  assert.equal(differing, 0, `frame ${shown.number}: ${differing} pixels differ from the native player's`);
}

function lines(text) {
  return text.split('\n').map((l) => l.trimEnd()).filter((l, i, all) => all.slice(i).some((x) => x !== ''));
}

async function checkPlay(o) {
  const { browser, page, errors, requests } = await openPage(o);
  try {
    // The same frame as the native player's, exactly.
    await expectNativeFrame(o, page);

    // The intro's own pace: never ahead of 70.09 frames a second, and moving.
    const first = await page.evaluate(() => [performance.now(), Number(document.getElementById('screen').dataset.frame)]);
    await sleep(2000);
    const last = await page.evaluate(() => [performance.now(), Number(document.getElementById('screen').dataset.frame)]);
    const seconds = (last[0] - first[0]) / 1000;
    const frames = last[1] - first[1];
    assert.ok(frames <= seconds * kFramesPerSecond + kPaceSlack, `${frames} frames in ${seconds} s: too fast`);
    assert.ok(frames >= seconds * kSlowestFramesPerSecond, `${frames} frames in ${seconds} s: stalled`);

    // A hidden tab does no work, and afterwards the intro goes on from the present
    // instead of racing through the frames it missed.
    await page.evaluate(() => document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') window.visibleAgainAt = performance.now();
    }));
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 10000 });
    const hiddenAt = await shownFrame(page);
    await sleep(kHiddenMs);
    assert.equal(await shownFrame(page), hiddenAt, 'frames went on in a hidden tab');
    await page.bringToFront();
    await page.waitForFunction(() => window.visibleAgainAt !== undefined, { timeout: 10000 });
    await waitForFrame(page, hiddenAt + 1);
    const resumed = await page.evaluate(() => [performance.now(), Number(document.getElementById('screen').dataset.frame)]);
    const back = await page.evaluate(() => window.visibleAgainAt);
    assert.ok(resumed[1] - hiddenAt <= (resumed[0] - back) / 1000 * kFramesPerSecond + kPaceSlack,
              `from frame ${hiddenAt} the page raced to ${resumed[1]} after the tab came back`);
    await other.close();

    // The page's own keys toggle fullscreen, as in the native player, and are not
    // "any key"; nor is a key that only modifies others.
    const fullscreen = () => page.evaluate(() => document.fullscreenElement?.id ?? null);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 10000 });
    assert.equal(await fullscreen(), 'stage');
    await page.keyboard.down('Alt');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Alt');
    await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 10000 });
    await page.keyboard.press('Shift');
    // The button does the same, and leaves Space to the intro.
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 10000 });
    const full = await page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return { width: r.width, height: r.height, screenWidth: innerWidth, screenHeight: innerHeight };
    });
    assert.ok(Math.abs(full.width * 3 - full.height * 4) <= 4 &&
              (full.width >= full.screenWidth - 2 || full.height >= full.screenHeight - 2),
              `fullscreen: ${full.width}x${full.height} on ${full.screenWidth}x${full.screenHeight}`);
    const before = await shownFrame(page);
    await page.waitForFunction(
        (n) => Number(document.getElementById('screen').dataset.frame) >= n ||
               !document.getElementById('credits').hidden,
        { timeout: 30000, polling: 'raf' }, before + 10);
    assert.equal(await page.$eval('#credits', (e) => e.hidden), true, 'a fullscreen key or Shift ended the intro');

    // Any other key ends it, with the credits as the native player prints them.
    await page.keyboard.press('Space');
    await page.waitForSelector('#credits:not([hidden])', { timeout: 10000 });
    const credits = await page.$eval('#credits-text', (e) => e.textContent);
    assert.deepEqual(lines(credits), lines(runDotwave(o, ['--headless', '--frames', '5'])));
    assert.equal(await page.$eval('#screen', (e) => e.hidden), true);

    // And it runs again from the start, the same frames again.
    await page.click('#again');
    await page.waitForFunction(() => !document.getElementById('screen').hidden, { timeout: 10000 });
    await waitForFrame(page, 1);
    const again = await shownFrame(page);
    assert.ok(again < before, `after "run it again" the canvas holds frame ${again}`);
    assert.equal(await page.$eval('#credits', (e) => e.hidden), true);
    await expectNativeFrame(o, page);

    assert.deepEqual(errors, []);
    assert.deepEqual(requests.filter((u) => !u.startsWith('file:') && !u.startsWith('data:')), []);
  } finally {
    await browser.close();
  }
}

async function checkNoWebAssembly(o) {
  // A browser of the kind that has no WebAssembly.
  const { browser, page } = await openPage(o, () => { delete globalThis.WebAssembly; });
  try {
    assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined');
    const line = await page.$eval('#status', (e) => e.textContent);
    assert.match(line, /cannot run WebAssembly/);
  } finally {
    await browser.close();
  }
}

// Window sizes, wide and tall, that the picture must fit at 4:3.
const kViewports = [{ width: 1280, height: 720 }, { width: 600, height: 900 }, { width: 333, height: 222 }];

async function checkLayout(o) {
  const { browser, page, errors } = await openPage(o);
  try {
    assert.match(await page.title(), /dotwave/);
    assert.match(await page.$eval('#status', (e) => e.textContent), /demo intro/);
    for (const viewport of kViewports) {
      await page.setViewport(viewport);
      const box = await page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const r = canvas.getBoundingClientRect();
        const line = document.getElementById('line').getBoundingClientRect();
        const room = document.getElementById('stage').getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height, lineBottom: line.bottom,
                 roomWidth: room.width, roomHeight: room.height,
                 rendering: getComputedStyle(canvas).imageRendering,
                 background: getComputedStyle(document.body).backgroundColor };
      });
      const at = `at ${viewport.width}x${viewport.height}`;
      assert.ok(Math.abs(box.width * 3 - box.height * 4) <= 4, `${at}: ${box.width}x${box.height} is not 4:3`);
      assert.ok(Math.abs(box.left * 2 + box.width - viewport.width) <= 2, `${at}: not centred`);
      // As large as the window allows: it fills the width or the height left beside the line.
      assert.ok(box.width >= viewport.width - 2 || box.height >= box.roomHeight - 2, `${at}: smaller than it could be`);
      assert.ok(box.left >= 0 && box.top >= 0 && box.width <= viewport.width && box.lineBottom <= viewport.height + 1,
                `${at}: does not fit`);
      assert.equal(box.rendering, 'pixelated');
      assert.equal(box.background, 'rgb(0, 0, 0)');
    }
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

const checks = { play: checkPlay, layout: checkLayout, 'no-webassembly': checkNoWebAssembly };

(async () => {
  const o = options();
  assert.ok(checks[o.check], `unknown check ${o.check}`);
  await checks[o.check](o);
  console.log(`${o.check}: passed`);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});

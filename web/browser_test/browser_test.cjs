// The dotwave page in Debian's Chromium, loaded from file:// with no server (but
// for sharing):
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
//   no-fullscreen   where a page cannot be shown fullscreen, it has no such button
//   touch           on a phone, a tap on the picture ends the intro (a long press
//                   in fullscreen too) and the line says so; the credits are as
//                   large as the page's text, upright and on its side; neither a
//                   second tap nor one on the credits runs it again, the button does
//   keys            a modifier or the menu key alone leaves the intro running; a
//                   second key in a hurry, a held key, a modifier or a click on
//                   the credits leaves the credits; a later key runs it again; a
//                   click on the picture ends it
//   beam            with #beam in its address the canvas shows the native beam
//                   view; P pauses on a frame that stays, period steps a frame,
//                   comma a scanline; the button turns the view off; the intro
//                   sees none of these keys
//   beam-phone      on a phone the beam view's legend is as large as the page's
//                   text, and the stage pans over the view to it, a finger's
//                   swipe too, which does not end the intro as a tap does
//   maker           "Make your own": what is typed goes to its fields, none of it to
//                   the intro or the page's keys; the intro starts again with each
//                   change, new credits end it to show them; a character the font
//                   lacks or a name that is no DOS name shows its checker's line
//                   beside the field, and nothing else changes
//   maker-frames    "Make your own" given the example intro's scroll text, credits
//                   and picture: the canvas shows the native player's frame of
//                   that made intro (--intro), and its credits are the native ones;
//                   so does the page that dotwave make writes of it, NAME.html
//   maker-saves     the example intro made in the page, saved: the DOS zip passes
//                   unzip -t and its NAME.EXE is dotwave make's, byte for byte; the
//                   saved NAME.html plays the made intro, named, its maker's fields
//                   filled in
//   maker-phone     "Make your own" on a phone, upright and on its side: nothing
//                   wider than the screen, letters as large as the page's, the
//                   picture above; a tap on a field and typing play the new intro
//   sharing         from a web server on localhost the page asks for nothing but
//                   itself; it has a description, the project's icon inside it and
//                   link-preview tags, with the preview picture beside it at the
//                   card's size
// Usage: browser_test.cjs CHECK --page dotwave.html --icon icon-32.png --chromium PATH --dotwave PATH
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
// The picture a link preview's large card asks for.
const kCardWidth = 1200, kCardHeight = 630;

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

// before: run in the page before its own scripts; viewport: the screen to open it
// on (a phone's, with touch); url: where to load it from instead of the file.
async function openPage(o, before, { viewport, url } = {}) {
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
  if (viewport) await page.setViewport(viewport);
  await page.goto(url ?? 'file://' + path.resolve(o.page));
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

// Frame n or later, or the credits if something ended the intro first.
async function waitForFrameOrCredits(page, n) {
  await page.waitForFunction(
      (n) => Number(document.getElementById('screen').dataset.frame) >= n ||
             !document.getElementById('credits').hidden,
      { timeout: 30000, polling: 'raf' }, n);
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
    await waitForFrameOrCredits(page, before + 10);
    assert.equal(await page.$eval('#credits', (e) => e.hidden), true, 'a fullscreen key or Shift ended the intro');

    // Any other key ends it, with the credits as the native player prints them.
    await page.keyboard.press('Space');
    await page.waitForSelector('#credits:not([hidden])', { timeout: 10000 });
    const credits = await page.$eval('#credits-text', (e) => e.textContent);
    assert.deepEqual(lines(credits), lines(runDotwave(o, ['--headless', '--frames', '5'])));
    assert.equal(await page.$eval('#screen', (e) => e.hidden), true);

    // And it runs again from the start, the same frames again.
    await waitForRunAgainButton(page);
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

async function checkNoFullscreen(o) {
  // A browser of the kind that cannot show a page fullscreen.
  const { browser, page, errors } = await openPage(o, () => {
    Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
  });
  try {
    assert.equal(await page.evaluate(() => document.fullscreenEnabled), false);
    assert.equal(await page.$('#fullscreen:not([hidden])'), null, 'a Fullscreen button that cannot work');
    assert.deepEqual(errors, []);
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

const kKeysWithNoCharacter = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'NumLock', 'ScrollLock',
                              'ContextMenu'];
// Enough frames for a key or tap the page took to have ended the intro.
const kFramesAfterKeys = 10;

// A phone held upright and on its side, with touch and no mouse.
const kPhone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kPhoneOnItsSide = { ...kPhone, width: kPhone.height, height: kPhone.width };

function centreOf(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
}

// What the page shows: the intro's picture or the credits.
function ending(page) {
  return page.evaluate(() => ({
    credits: !document.getElementById('credits').hidden,
    picture: !document.getElementById('screen').hidden,
  }));
}

async function waitForCredits(page) {
  await page.waitForSelector('#credits:not([hidden])', { timeout: 10000 });
}

// The button to run it again appears once the credits have been read a moment.
async function waitForRunAgainButton(page) {
  await page.waitForSelector('#again', { visible: true, timeout: 10000 });
}

async function expectCreditsStay(page, what) {
  assert.deepEqual(await ending(page), { credits: true, picture: false }, `${what} ran the intro again`);
}

// A new run, well into its picture: the frame number drops when it starts again.
async function waitForNewRun(page, lastFrame) {
  await page.waitForFunction((n) => Number(document.getElementById('screen').dataset.frame) < n,
                             { timeout: 30000, polling: 'raf' }, lastFrame);
  await waitForFrame(page, kFirstCompared);
}

// The credits as readable as the page's own line: no smaller text, every line
// within the screen's width (wrapped there), and all of them reachable by scrolling.
async function expectReadableCredits(page, at) {
  const c = await page.evaluate(() => {
    const credits = document.getElementById('credits');
    const text = document.getElementById('credits-text');
    const r = text.getBoundingClientRect();
    return { size: parseFloat(getComputedStyle(text).fontSize),
             lineSize: parseFloat(getComputedStyle(document.getElementById('status')).fontSize),
             left: r.left, right: r.right, width: innerWidth, pageWidth: document.documentElement.scrollWidth,
             textOverflows: text.scrollWidth > text.clientWidth,
             scrolls: credits.scrollHeight <= credits.clientHeight || getComputedStyle(credits).overflowY === 'auto',
             content: text.textContent };
  });
  assert.ok(c.size >= c.lineSize, `${at}: the credits' letters are ${c.size} px, the page's ${c.lineSize} px`);
  assert.ok(c.left >= 0 && c.right <= c.width && c.pageWidth <= c.width && !c.textOverflows,
            `${at}: the credits run from ${c.left} to ${c.right} px of ${c.width}` +
            (c.textOverflows ? ', and their lines beyond that' : ''));
  assert.ok(c.scrolls, `${at}: the credits are taller than the screen and do not scroll`);
  assert.match(c.content, /Bjørkeveien 14/);
}

async function checkTouch(o) {
  const { browser, page, errors } = await openPage(o, null, { viewport: kPhone });
  try {
    const line = await page.$eval('#status', (e) => e.textContent);
    assert.match(line, /tap on the picture ends it/);
    assert.doesNotMatch(line, /key/);

    // A tap on the picture ends it; a second tap there, in a hurry, does not run it
    // again, before the button appears or after.
    await waitForFrame(page, kFirstCompared);
    const picture = await centreOf(page, '#screen');
    await page.touchscreen.tap(picture.x, picture.y);
    await waitForCredits(page);
    await page.touchscreen.tap(picture.x, picture.y);
    await expectReadableCredits(page, 'upright');
    await waitForRunAgainButton(page);
    await expectCreditsStay(page, 'a second tap on the picture');
    const text = await centreOf(page, '#credits-text');
    await page.touchscreen.tap(text.x, text.y);
    await expectCreditsStay(page, 'a tap on the credits');
    await page.setViewport(kPhoneOnItsSide);
    await expectReadableCredits(page, 'on its side');

    // The button runs it again; in fullscreen a long press ends it at once, and the
    // credits and their button are in the fullscreen view.
    const lastFrame = await shownFrame(page);
    await page.tap('#again');
    await waitForNewRun(page, lastFrame);
    await page.tap('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 10000 });
    await waitForFrameOrCredits(page, await shownFrame(page) + kFramesAfterKeys);
    assert.deepEqual(await ending(page), { credits: false, picture: true }, 'the fullscreen button ended the intro');
    const full = await centreOf(page, '#screen');
    await page.touchscreen.touchStart(full.x, full.y);
    await waitForCredits(page);
    await page.touchscreen.touchEnd();
    await waitForRunAgainButton(page);
    assert.ok(await page.evaluate(() => document.fullscreenElement.contains(document.getElementById('again'))));
    await page.tap('#again');
    await page.waitForFunction(() => !document.getElementById('screen').hidden, { timeout: 10000 });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

async function checkKeys(o) {
  const { browser, page, errors } = await openPage(o);
  try {
    assert.match(await page.$eval('#status', (e) => e.textContent), /Any key or a click on the picture ends it/);

    // Keys that put nothing in a PC's keyboard buffer leave the intro running.
    await waitForFrame(page, kFirstCompared);
    for (const key of kKeysWithNoCharacter) await page.keyboard.press(key);
    await waitForFrameOrCredits(page, await shownFrame(page) + kFramesAfterKeys);
    assert.deepEqual(await ending(page), { credits: false, picture: true }, 'a key alone that modifies others ended it');

    // A key ends it, and a second one in a hurry leaves the credits on the page.
    await page.keyboard.press('Space');
    await waitForCredits(page);
    await page.keyboard.press('Space');
    await waitForRunAgainButton(page);
    await expectCreditsStay(page, 'a second key in a hurry');
    // Once the credits have been read a moment, a key runs it again.
    let lastFrame = await shownFrame(page);
    await page.keyboard.press('Enter');
    await waitForNewRun(page, lastFrame);

    // The key that ended it, still held and repeating, never runs it again; nor
    // does a key that only modifies others, or a click on the credits.
    await page.keyboard.down('KeyA');
    await waitForCredits(page);
    await waitForRunAgainButton(page);
    await page.keyboard.down('KeyA');
    await expectCreditsStay(page, 'a held key');
    await page.keyboard.up('KeyA');
    await page.keyboard.press('Shift');
    await expectCreditsStay(page, 'Shift');
    await page.click('#credits-text');
    await expectCreditsStay(page, 'a click on the credits');
    lastFrame = await shownFrame(page);
    await page.keyboard.press('KeyB');
    await waitForNewRun(page, lastFrame);

    // A click on the picture ends it as a key does.
    await page.click('#screen');
    await waitForCredits(page);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

// The page from a web server on localhost, which logs what it is asked for.
function servePage(o) {
  const http = require('node:http');
  const asked = [];
  const server = http.createServer((request, response) => {
    asked.push(request.url);
    if (request.url !== '/' + path.basename(o.page)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(fs.readFileSync(o.page));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ server, asked, url: `http://127.0.0.1:${server.address().port}/${path.basename(o.page)}` });
  }));
}

async function checkSharing(o) {
  const { server, asked, url } = await servePage(o);
  const { browser, page, errors, requests } = await openPage(o, null, { url });
  try {
    // Served, the page asks for nothing but itself: no icon file, no script.
    await waitForFrame(page, kFirstCompared);
    assert.deepEqual(asked, [new URL(url).pathname]);
    assert.deepEqual(requests.filter((u) => u !== url && !u.startsWith('data:')), []);

    // Its description, its icon inside it, and what a link preview shows.
    const head = await page.evaluate(() => {
      const content = (selector) => document.querySelector(selector)?.getAttribute('content') ?? null;
      return { description: content('meta[name="description"]'), icon: document.querySelector('link[rel="icon"]')?.href,
               title: content('meta[property="og:title"]'), ogDescription: content('meta[property="og:description"]'),
               image: content('meta[property="og:image"]'), card: content('meta[name="twitter:card"]') };
    });
    assert.match(head.description, /demo intro/);
    assert.equal(head.ogDescription, head.description);
    assert.equal(head.title, await page.title());
    assert.equal(head.card, 'summary_large_image');
    const icon = head.icon.match(/^data:image\/png;base64,(.*)$/);
    assert.ok(icon, `the icon is ${head.icon.slice(0, 40)}`);
    assert.ok(Buffer.from(icon[1], 'base64').equals(fs.readFileSync(o.icon)), 'the icon is not the project\'s');
    // The preview picture lies beside the page, at the size the large card asks
    // for (1.91:1), the intro's 4:3 picture in its middle.
    const preview = PNG.sync.read(fs.readFileSync(path.join(path.dirname(o.page), head.image)));
    assert.deepEqual([preview.width, preview.height], [kCardWidth, kCardHeight]);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
  }
}

// The native player's beam view of frame n: one PNG recorded at the moment the
// frame starts.
function nativeBeamView(o, n) {
  const file = path.join(workDir, `beam-${n}.png`);
  const from = ((n - 1) / (25175000 / (800 * 449))).toFixed(9);
  runDotwave(o, ['--record', file, '--from', from, '--beam-view']);
  return PNG.sync.read(fs.readFileSync(file));
}

// What the page says of its pause, once it matches the pattern: as it said it
// then, for a pause that lasted no longer.
async function waitForPause(page, pattern) {
  const seen = await page.waitForFunction((p) => {
    const paused = document.getElementById('screen').dataset.paused ?? '';
    return new RegExp(p).test(paused) && { paused };
  }, { timeout: 30000, polling: 'raf' }, pattern);
  return (await seen.jsonValue()).paused;
}

// A key held down as the keyboard repeats it: so many repeats after it went down.
const kHeldKeyRepeats = 3;

async function checkBeam(o) {
  const { browser, page, errors } = await openPage(o, null, { url: 'file://' + path.resolve(o.page) + '#beam' });
  try {
    assert.equal(await page.$eval('#beam', (e) => e.getAttribute('aria-pressed')), 'true');
    await waitForFrame(page, kFirstCompared);
    // P pauses on a frame, which stays, once however long it is held down (the
    // key repeating); it is the native player's beam view of it.
    await page.keyboard.down('p');
    for (let i = 0; i < kHeldKeyRepeats; ++i) await page.keyboard.down('p');
    await page.keyboard.up('p');
    const held = Number((await waitForPause(page, '^at frame \\d+$')).match(/\d+/)[0]);
    const shown = await readCanvas(page);
    assert.equal(shown.number, held);
    assert.equal(differingPixels(shown, nativeBeamView(o, held)), 0, `the beam view of frame ${held}`);
    await sleep(500);
    assert.equal(await shownFrame(page), held, 'a paused page stays on its frame');
    // Period shows one frame more, comma one scanline more.
    await page.keyboard.press('.');
    await waitForPause(page, `^at frame ${held + 1}$`);
    assert.equal(differingPixels(await readCanvas(page), nativeBeamView(o, held + 1)), 0,
                 `the beam view of frame ${held + 1}`);
    for (let line = 1; line <= 3; ++line) {
      await page.keyboard.press(',');
      await waitForPause(page, `^in frame ${held + 2} at line ${line}, dot \\d+$`);
    }
    // Without the beam view the intro's own frame comes back, at 4:3.
    await page.click('#beam');
    await page.waitForFunction(() => document.getElementById('screen').width === 320, { timeout: 30000 });
    assert.equal(await page.evaluate(() => location.hash), '');
    const r = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
    assert.ok(Math.abs(r.width / r.height - 4 / 3) < 0.01, `${r.width}x${r.height} is not 4:3`);
    // P goes on; none of the page's keys reached the intro.
    await page.keyboard.press('p');
    await waitForPause(page, '^$');
    await waitForFrame(page, held + 10);
    assert.ok(await page.$eval('#credits', (e) => e.hidden), 'a pause or step key ended the intro');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

// The beam view's legend letters: the player's 3x5 font at twice its size.
const kLegendLetterPixels = 10;
// A sans-serif capital's height, in its font's size.
const kCapitalHeight = 0.7;

// How far a finger moves between touch events as it swipes, in CSS pixels.
const kSwipeStep = 20;

// On a phone (390x844) the beam view keeps the width at which its legend's
// letters are as tall as the page's own capitals, the picture at the view's left
// shown first, and the stage pans over to the legend.
async function checkBeamOnAPhone(o) {
  const { browser, page, errors } = await openPage(o, null, {
    viewport: kPhone, url: 'file://' + path.resolve(o.page) + '#beam' });
  try {
    await waitForFrame(page, kFirstCompared);
    const measure = () => page.evaluate(() => {
      const canvas = document.getElementById('screen'), stage = document.getElementById('stage');
      const r = canvas.getBoundingClientRect();
      return { left: r.left, right: r.right, width: r.width, canvasWidth: canvas.width, viewport: innerWidth,
               textSize: parseFloat(getComputedStyle(document.getElementById('line')).fontSize),
               scrollWidth: stage.scrollWidth, clientWidth: stage.clientWidth };
    });
    const start = await measure();
    const letter = start.width / start.canvasWidth * kLegendLetterPixels;
    assert.ok(letter >= kCapitalHeight * start.textSize - 0.05,
              `the legend's letters are ${letter.toFixed(1)} px, the page's capitals ${kCapitalHeight * start.textSize} px`);
    assert.ok(start.left >= 0 && start.left < 1, `the view's left edge is at ${start.left}, not shown first`);
    assert.ok(start.scrollWidth > start.clientWidth, 'the stage does not pan');
    await page.evaluate(() => { const stage = document.getElementById('stage'); stage.scrollLeft = stage.scrollWidth; });
    const panned = await measure();
    assert.ok(Math.abs(panned.right - panned.viewport) <= 1, `panned, the view ends at ${panned.right} of ${panned.viewport}`);

    // A finger pans it too, and the intro goes on: a finger that comes down to pan
    // is no tap. A tap still ends it.
    await page.evaluate(() => { document.getElementById('stage').scrollLeft = 0; });
    const { y } = await centreOf(page, '#screen');
    await page.touchscreen.touchStart(start.clientWidth - 10, y);
    for (let x = start.clientWidth - 10; x >= 10; x -= kSwipeStep) await page.touchscreen.touchMove(x, y);
    await page.touchscreen.touchEnd();
    await waitForFrameOrCredits(page, await shownFrame(page) + kFramesAfterKeys);
    assert.deepEqual(await ending(page), { credits: false, picture: true }, 'a finger that panned ended the intro');
    const swiped = await measure();
    assert.ok(swiped.left < 0, `a finger did not pan the stage (the view's left edge at ${swiped.left})`);
    await page.touchscreen.tap(start.clientWidth / 2, y);
    await waitForCredits(page);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

// Frames enough for the intro to have started again after a change, twice over.
const kFramesForAChange = 10;

// Counts, from now on, the times the canvas's frame number drops: the runs that
// started again.
async function countNewRuns(page) {
  await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    let last = Number(canvas.dataset.frame);
    window.newRuns = 0;
    new MutationObserver(() => {
      const now = Number(canvas.dataset.frame);
      if (now < last) ++window.newRuns;
      last = now;
    }).observe(canvas, { attributes: true, attributeFilter: ['data-frame'] });
  });
}

async function typeInto(page, selector, text) {
  await page.focus(selector);
  await page.keyboard.type(text);
}

async function checkMaker(o) {
  const { browser, page, errors } = await openPage(o);
  try {
    await waitForFrame(page, kFirstCompared);
    await page.click('#make');
    assert.equal(await page.$eval('#maker', (e) => e.hidden), false);
    assert.equal(await page.$eval('#make', (e) => e.getAttribute('aria-expanded')), 'true');
    assert.equal(await page.$eval('#maker-name', (e) => e.value), 'MYINTRO');
    assert.match(await page.$eval('#maker-letters', (e) => e.textContent), /A-Z/);

    // What is typed goes to the field, the page's own keys among it (P pauses,
    // period steps): the intro starts again with every letter, and goes on.
    const before = await shownFrame(page);
    await typeInto(page, '#maker-text', 'Party.');
    await waitForNewRun(page, before);
    assert.deepEqual(await ending(page), { credits: false, picture: true }, 'typing ended the intro');
    assert.equal(await page.$eval('#screen', (e) => e.dataset.paused ?? ''), '', 'typing paused the intro');
    assert.equal(await page.$eval('#maker-text-error', (e) => e.textContent), '');

    // A character the font lacks: its line beside the field, and the intro goes
    // on as it was, not started again.
    await countNewRuns(page);
    await typeInto(page, '#maker-text', '~');
    await page.waitForFunction(() => document.getElementById('maker-text-error').textContent !== '', { timeout: 10000 });
    assert.match(await page.$eval('#maker-text-error', (e) => e.textContent), /^scroll\.txt:1:7: .*"~"/);
    assert.equal(await page.$eval('#maker-text', (e) => e.getAttribute('aria-invalid')), 'true');
    const held = await shownFrame(page);
    await waitForFrame(page, held + kFramesForAChange);
    assert.equal(await page.evaluate(() => window.newRuns), 0, 'a text refused started the intro again');
    await page.keyboard.press('Backspace');
    await waitForNewRun(page, held + kFramesForAChange);
    assert.equal(await page.$eval('#maker-text-error', (e) => e.textContent), '');

    // New credits end the intro at once, to show them.
    await typeInto(page, '#maker-credits', 'Made by Ola N\u00f8rd\nat the party');
    await waitForCredits(page);
    await page.waitForFunction(() => /at the party/.test(document.getElementById('credits-text').textContent),
                               { timeout: 10000 });
    assert.deepEqual(lines(await page.$eval('#credits-text', (e) => e.textContent)), ['Made by Ola N\u00f8rd', 'at the party']);
    // The scroll text again: the intro plays again.
    await typeInto(page, '#maker-text', '!');
    await page.waitForSelector('#credits', { hidden: true, timeout: 10000 });
    await waitForFrame(page, kFramesForAChange);

    // A name that is no DOS name is refused, and the last one stays.
    await page.click('#maker-name', { clickCount: 3 });
    await page.keyboard.type('---');
    await page.waitForFunction(() => document.getElementById('maker-name-error').textContent !== '', { timeout: 10000 });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

// The made intro kept in the repository, which the native player plays with --intro.
const kExampleIntro = path.join(__dirname, '..', '..', 'docs', 'example-intro', 'INVITE');

// The native player's frame of the made intro (--intro SOURCE) that the page
// shows, pixel for pixel, and not dotwave's own.
async function expectNativeFrameOfIntro(o, page, source) {
  const shown = await readCanvas(page);
  const file = path.join(workDir, `made-frame-${shown.number}.png`);
  runDotwave(o, ['--intro', source, '--headless', '--frames', String(shown.number + 1), '--shot', `${shown.number}:${file}`]);
  const differing = differingPixels(shown, PNG.sync.read(fs.readFileSync(file)));
  assert.equal(differing, 0, `frame ${shown.number}: ${differing} pixels differ from the native player's of --intro`);
  assert.ok(differingPixels(shown, nativeFrame(o, shown.number)) > 0, 'the canvas shows dotwave\'s own frame');
}

// The credits the page shows once a click on the picture ends the intro: those
// the native player prints of the made intro.
async function expectNativeCreditsOfIntro(o, page, source) {
  await page.click('#screen');
  await waitForCredits(page);
  const credits = await page.$eval('#credits-text', (e) => e.textContent);
  assert.deepEqual(lines(credits), lines(runDotwave(o, ['--intro', source, '--headless', '--frames', '5'])));
}

async function checkMakerFrames(o) {
  {
    const { browser, page, errors } = await openPage(o);
    try {
      await waitForFrame(page, kFirstCompared);
      await page.click('#make');
      // The picture first, then the credits (which end the intro, to show them),
      // then the scroll text, which runs the whole made intro from its start.
      const before = await shownFrame(page);
      await (await page.$('#maker-picture')).uploadFile(path.join(kExampleIntro, 'picture.png'));
      await waitForNewRun(page, before);
      const give = (field, file) => page.$eval(field, (e, text) => {
        e.value = text;
        e.dispatchEvent(new Event('input', { bubbles: true }));
      }, fs.readFileSync(path.join(kExampleIntro, file), 'utf8'));
      await give('#maker-credits', 'credits.txt');
      await waitForCredits(page);
      await give('#maker-text', 'scroll.txt');
      await page.waitForSelector('#credits', { hidden: true, timeout: 10000 });
      await waitForFrame(page, kFirstCompared);
      for (const id of ['maker-text', 'maker-credits', 'maker-picture'])
        assert.equal(await page.$eval(`#${id}-error`, (e) => e.textContent), '', id);
      await expectNativeFrameOfIntro(o, page, kExampleIntro);
      await expectNativeCreditsOfIntro(o, page, kExampleIntro);
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
    }
  }
  // The page dotwave make writes plays the made intro from its start.
  const made = path.join(workDir, 'made');
  runDotwave(o, ['make', kExampleIntro, made]);
  const { browser, page, errors } = await openPage(o, null, { url: 'file://' + path.join(made, 'INVITE.html') });
  try {
    await waitForFrame(page, kFirstCompared);
    await expectNativeFrameOfIntro(o, page, kExampleIntro);
    await expectNativeCreditsOfIntro(o, page, kExampleIntro);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

// "Make your own" on a phone: every field and button within the screen's width,
// none of the page wider than the screen, letters no smaller than the page's own
// (the fields' no smaller than 16 px, which a phone would zoom in on), the
// picture still above at 4:3; a tap on a field and typing start the intro again.
async function checkMakerOnAPhone(o) {
  const { browser, page, errors } = await openPage(o, null, { viewport: kPhone });
  try {
    await waitForFrame(page, kFirstCompared);
    await page.tap('#make');
    for (const viewport of [kPhone, kPhoneOnItsSide]) {
      await page.setViewport(viewport);
      const at = `at ${viewport.width}x${viewport.height}`;
      const m = await page.evaluate(() => {
        const pageSize = parseFloat(getComputedStyle(document.getElementById('status')).fontSize);
        const shown = [...document.querySelectorAll('#maker *')].filter((e) => e.getClientRects().length > 0);
        const boxes = shown.map((e) => {
          const r = e.getBoundingClientRect();
          return { what: e.id || e.tagName, left: r.left, right: r.right, size: parseFloat(getComputedStyle(e).fontSize),
                   field: e.matches('textarea, input') };
        });
        const screen = document.getElementById('screen').getBoundingClientRect();
        return { boxes, pageSize, width: innerWidth, pageWidth: document.documentElement.scrollWidth,
                 screen: { width: screen.width, height: screen.height, top: screen.top + scrollY } };
      });
      // A phone shows a page wider than its screen smaller, to fit: the layout
      // viewport then grows past the screen's width.
      assert.ok(m.pageWidth <= viewport.width && m.width === viewport.width,
                `${at}: the page is ${m.pageWidth} px wide, shown ${m.width} px wide`);
      for (const b of m.boxes) {
        assert.ok(b.left >= 0 && b.right <= viewport.width + 0.5, `${at}: ${b.what} runs from ${b.left} to ${b.right} px`);
        assert.ok(b.size >= (b.field ? 16 : m.pageSize), `${at}: ${b.what}'s letters are ${b.size} px`);
      }
      assert.ok(m.boxes.some((b) => b.what === 'maker-credits') && m.boxes.some((b) => b.what === 'maker-name'));
      assert.ok(Math.abs(m.screen.width * 3 - m.screen.height * 4) <= 4 && m.screen.top < 1,
                `${at}: the picture is ${m.screen.width}x${m.screen.height} at ${m.screen.top}`);
    }
    await page.setViewport(kPhone);
    const before = await shownFrame(page);
    await page.tap('#maker-text');
    await page.keyboard.type('Hei');
    await waitForNewRun(page, before);
    assert.equal(await page.$eval('#maker-text', (e) => e.value), 'Hei');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

// Saves go to the run's folder; waits for each file the page saves to be whole.
async function catchSaves(page) {
  const folder = fs.mkdtempSync(path.join(workDir, 'saved-'));
  const client = await page.createCDPSession();
  await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  const names = new Map();
  const done = new Map();
  client.on('Browser.downloadWillBegin', (e) => names.set(e.guid, e.suggestedFilename));
  client.on('Browser.downloadProgress', (e) => {
    if (e.state === 'completed') done.get(names.get(e.guid))?.();
  });
  return {
    // Clicks the button and gives the saved file's path once it is complete.
    save: (button, name) => new Promise((resolve, reject) => {
      done.set(name, () => resolve(path.join(folder, name)));
      page.click(button).catch(reject);
    }),
  };
}

// The letters typed with the keyboard at the end of each text: the rest is put in
// the field first, as pasted.
const kTypedLetters = 5;

async function enterText(page, selector, text) {
  await page.$eval(selector, (e, start) => { e.value = start; }, text.slice(0, -kTypedLetters));
  await page.focus(selector);
  await page.$eval(selector, (e) => e.setSelectionRange(e.value.length, e.value.length));
  await page.keyboard.type(text.slice(-kTypedLetters));
}

async function checkMakerSaves(o) {
  const name = path.basename(kExampleIntro);
  const made = path.join(workDir, 'made');
  let html;
  {
    const { browser, page, errors } = await openPage(o);
    try {
      const saves = await catchSaves(page);
      await waitForFrame(page, kFirstCompared);
      await page.click('#make');
      // The picture is taken once the browser has read its file and the maker has
      // said nothing against it.
      await (await page.$('#maker-picture')).uploadFile(path.join(kExampleIntro, 'picture.png'));
      await page.waitForFunction(() => document.getElementById('maker-picture').getAttribute('aria-invalid') === 'false',
                                 { timeout: 10000 });
      for (const [field, file] of [['#maker-credits', 'credits.txt'], ['#maker-text', 'scroll.txt']])
        await enterText(page, field, fs.readFileSync(path.join(kExampleIntro, file), 'utf8'));
      await page.click('#maker-name', { clickCount: 3 });
      await page.keyboard.type(name.toLowerCase());
      for (const id of ['maker-text', 'maker-credits', 'maker-picture', 'maker-name'])
        assert.equal(await page.$eval(`#${id}-error`, (e) => e.textContent), '', id);
      assert.equal(await page.$eval('#save-zip', (e) => e.textContent), `Save ${name}-dos.zip`);

      // The DOS zip whole, its program dotwave make's.
      runDotwave(o, ['make', kExampleIntro, made]);
      const zip = await saves.save('#save-zip', `${name}-dos.zip`);
      childProcess.execFileSync('unzip', ['-t', zip], { encoding: 'utf8' });
      const exe = childProcess.execFileSync('unzip', ['-p', zip, `${name}.EXE`], { maxBuffer: 1 << 24 });
      assert.ok(exe.equals(fs.readFileSync(path.join(made, `${name}.EXE`))), `${name}.EXE is not dotwave make's`);
      html = await saves.save('#save-page', `${name}.html`);
      assert.equal(await page.$eval('#save-error', (e) => e.textContent), '');
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
    }
  }
  // The saved page plays the made intro, named, its maker's fields as the intro has them.
  const { browser, page, errors } = await openPage(o, null, { url: 'file://' + html });
  try {
    await waitForFrame(page, kFirstCompared);
    await expectNativeFrameOfIntro(o, page, kExampleIntro);
    assert.match(await page.title(), new RegExp(`^${name}, made with dotwave`));
    await page.click('#make');
    assert.equal(await page.$eval('#maker-name', (e) => e.value), name);
    assert.match(await page.$eval('#maker-text', (e) => e.value), /FJELLDATA/);
    assert.match(await page.$eval('#maker-credits', (e) => e.value), /FJELLDATA 2027/);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

const checks = { play: checkPlay, maker: checkMaker, 'maker-frames': checkMakerFrames, 'maker-saves': checkMakerSaves,
                 'maker-phone': checkMakerOnAPhone, beam: checkBeam, 'beam-phone': checkBeamOnAPhone, layout: checkLayout, 'no-webassembly': checkNoWebAssembly, touch: checkTouch,
                 keys: checkKeys, sharing: checkSharing, 'no-fullscreen': checkNoFullscreen };

(async () => {
  const o = options();
  assert.ok(checks[o.check], `unknown check ${o.check}`);
  await checks[o.check](o);
  console.log(`${o.check}: passed`);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});

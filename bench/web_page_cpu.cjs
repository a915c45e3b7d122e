// The CPU that Chromium (every one of its processes) spends while the dotwave page
// plays for 20 seconds, headless and without a GPU.
// Usage: web_page_cpu.cjs dotwave.html CHROMIUM
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { launchChromium, treeCpuSeconds } = require('./web_cpu.cjs');

const kPlaySeconds = 20;
const kSettleMs = 2000;  // past the start-up

(async () => {
  const [page, chromium] = process.argv.slice(2);
  const browser = await launchChromium(chromium);
  const tab = await browser.newPage();
  await tab.goto('file://' + path.resolve(page));
  await new Promise((r) => setTimeout(r, kSettleMs));
  const pid = browser.process().pid;
  const cpuBefore = treeCpuSeconds(pid);
  const frameBefore = await tab.$eval('#screen', (e) => Number(e.dataset.frame));
  const wallBefore = Date.now();
  await new Promise((r) => setTimeout(r, kPlaySeconds * 1000));
  const cpu = treeCpuSeconds(pid) - cpuBefore;
  const wall = (Date.now() - wallBefore) / 1000;
  const frames = (await tab.$eval('#screen', (e) => Number(e.dataset.frame))) - frameBefore;
  console.log(`Chromium over ${wall.toFixed(1)} s of play: ${cpu.toFixed(2)} s of CPU, ` +
              `${(100 * cpu / wall).toFixed(1)}% of one core; ${frames} intro frames ` +
              `(${(frames / wall).toFixed(2)} a second)`);
  await browser.close();
})().catch((e) => {
  console.error(e);
  process.exit(1);
});

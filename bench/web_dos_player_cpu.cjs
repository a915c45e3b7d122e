// The CPU that Chromium (every one of its processes) spends while a browser DOS
// player (js-dos with DOSBox-X) plays DOTWAVE.EXE for 20 seconds, headless and
// without a GPU, served from a folder on a localhost server: the peer of the
// dotwave page's figure (web_page_cpu.cjs).
// Usage: web_dos_player_cpu.cjs FOLDER CHROMIUM
//   FOLDER holds player.html, DOTWAVE.EXE and js-dos's dist/ as js-dos/.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { launchChromium, treeCpuSeconds } = require('./web_cpu.cjs');

const kPlaySeconds = 20;
const kSettleMs = 8000;  // the player's start, DOSBox-X's and the intro's set-up
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
                 '.wasm': 'application/wasm' };

(async () => {
  const [given, chromium] = process.argv.slice(2);
  const folder = path.resolve(given);
  const server = http.createServer((request, response) => {
    const file = path.join(folder, decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const browser = await launchChromium(chromium);
  const tab = await browser.newPage();
  await tab.setViewport({ width: 800, height: 600 });
  await tab.goto(`http://127.0.0.1:${server.address().port}/player.html`);
  await new Promise((r) => setTimeout(r, kSettleMs));
  const pid = browser.process().pid;
  const cpuBefore = treeCpuSeconds(pid);
  const wallBefore = Date.now();
  await new Promise((r) => setTimeout(r, kPlaySeconds * 1000));
  const cpu = treeCpuSeconds(pid) - cpuBefore;
  const wall = (Date.now() - wallBefore) / 1000;
  // That the intro plays: its picture has many colours, a DOS prompt a few.
  const shot = await tab.screenshot({ encoding: 'base64' });
  const { PNG } = require('pngjs');
  const image = PNG.sync.read(Buffer.from(shot, 'base64'));
  const colours = new Set();
  for (let i = 0; i < image.data.length; i += 4) colours.add(image.data.readUInt32BE(i));
  console.log(`js-dos 8.4.1 (DOSBox-X) over ${wall.toFixed(1)} s of DOTWAVE.EXE: ${cpu.toFixed(2)} s of CPU, ` +
              `${(100 * cpu / wall).toFixed(1)}% of one core; ${colours.size} colours on its screen at the end`);
  await browser.close();
  server.close();
})().catch((e) => {
  console.error(e);
  process.exit(1);
});

// What the web benches share: the browser they start, and the CPU seconds of it
// and every process under it.
'use strict';
const fs = require('node:fs');
const puppeteer = require('puppeteer-core');

// Chromium headless and without a GPU, as every web bench measures it.
function launchChromium(chromium) {
  return puppeteer.launch({ executablePath: chromium, headless: true, args: ['--no-sandbox', '--disable-gpu'] });
}

const kClockTicks = 100;  // USER_HZ: /proc counts CPU time in these

// User and system time of a process and all its descendants, in seconds.
function treeCpuSeconds(root) {
  const parent = new Map();
  const ticks = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^[0-9]+$/.test(name)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue;
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parent.set(Number(name), Number(fields[1]));
    ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parent.get(p) ?? 0) {
      if (p === root) {
        total += t;
        break;
      }
    }
  }
  return total / kClockTicks;
}

module.exports = { launchChromium, treeCpuSeconds };

// Runs RUN.BAT of a folder in DOSBox-X (WebAssembly, npm's emulators package),
// the folder's files on C:, and puts the files that the run made back into it.
//   node run.js EMULATORS_DIST MACHINE_CONF DIR [CAPTURES GAP]
// CAPTURES frames of the running intro, GAP seconds apart, go to DIR/cap as
// dotwave_000.png and on, as DOSBox's own captures are named; the first is taken
// a while after the program switched to the 640x400 picture of mode 13h.
// DOSBOX_CYCLES=N runs it at cycles=fixed N instead of MACHINE_CONF's speed.
// DOSBOX_HELD_KEY_MS=N holds Space for N ms, as long after the picture as the first
// capture, lets it go, and after a user's pause presses A; DIR/ENDED.TXT then
// says whether RUN.BAT ended before or after that new key.
// Now and then the WebAssembly build itself fails with a RuntimeError (a null
// function): in its DOS_CloseFile, as DOS_Terminate closes the files of a program
// that ends after writing a file in many small writes, as DOTWAVE writes its
// "Runtime error 203" line to the redirected standard output, a character at a
// time. A 30-byte program that writes a line a byte at a time and ends fails the
// same way, with or without LOADFIX; one that writes the whole line at once never
// did (0 of 55). How often depends on the machine's load, not on the program: none
// in 15 runs at one time, 8 in 15 at another, beside 15 busy processors. Such a
// run is made again, in a process of its own, up to twenty attempts; a run that
// ends any other way is never made again.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [dist, machineConf, dir, capturesArg = '0', gapArg = '1'] = process.argv.slice(2);
const captures = Number(capturesArg);
const gapMs = Number(gapArg) * 1000;
const kTimeLimitMs = 120000;
const kFirstCaptureAfterMs = 3000;
const kDoneLine = 'end of RUN.BAT';
const kModeWidth = 640, kModeHeight = 400;
const heldKeyMs = Number(process.env.DOSBOX_HELD_KEY_MS || 0);
const kPauseBeforeTheNewKeyMs = 1000;
const kNewKeyHeldMs = 100;
// js-dos's key codes (those of GLFW: for these two, their ASCII codes).
const kKeySpace = 32, kKeyA = 65;

// The batch's lines reach the console stream too; the marker line is the last
// the autoexec writes, once RUN.BAT has returned.
const speed = process.env.DOSBOX_CYCLES ? `
[cpu]
cycles=fixed ${process.env.DOSBOX_CYCLES}` : '';
const conf = fs.readFileSync(machineConf, 'utf8') + speed + `
[autoexec]
mount c .
c:
CALL RUN.BAT
ECHO ${kDoneLine}
`;

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}
// An 8-bit RGB PNG, each row with filter type 0.
function png(width, height, rgb) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;   // bits per component
  header[9] = 2;   // RGB
  const rows = Buffer.alloc(height * (width * 3 + 1));
  for (let y = 0; y < height; y++) Buffer.from(rgb.buffer, rgb.byteOffset + y * width * 3, width * 3).copy(rows, y * (width * 3 + 1) + 1);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
                        chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

async function main() {
  require(path.join(dist, 'emulators.js'));
  const emulators = globalThis.emulators;
  emulators.pathPrefix = dist + '/';
  // Copies: small files share one pool buffer, which the emulator would take whole.
  const given = fs.readdirSync(dir).filter(n => fs.statSync(path.join(dir, n)).isFile());
  const files = given.map(n => ({ path: n, contents: new Uint8Array(fs.readFileSync(path.join(dir, n))) }));
  const ci = await emulators.dosboxXNode([{ dosboxConf: conf, jsdosConf: { version: '8' } }, ...files]);

  let width = 0, height = 0, modeSince = 0, taken = 0;
  fs.mkdirSync(path.join(dir, 'cap'), { recursive: true });
  ci.events().onFrameSize((w, h) => {
    width = w;
    height = h;
    modeSince = w === kModeWidth && h === kModeHeight ? Date.now() : 0;
  });
  let newKeySent = false, heldSince = 0;
  ci.events().onFrame(rgb => {
    if (heldKeyMs && modeSince && !heldSince && Date.now() >= modeSince + kFirstCaptureAfterMs) {
      heldSince = Date.now();
      ci.sendKeyEvent(kKeySpace, true);
      setTimeout(() => {
        ci.sendKeyEvent(kKeySpace, false);
        setTimeout(() => {
          newKeySent = true;
          ci.sendKeyEvent(kKeyA, true);
          setTimeout(() => ci.sendKeyEvent(kKeyA, false), kNewKeyHeldMs);
        }, kPauseBeforeTheNewKeyMs);
      }, heldKeyMs);
    }
    if (!rgb || !modeSince || taken >= captures) return;
    if (Date.now() < modeSince + kFirstCaptureAfterMs + taken * gapMs) return;
    const name = `dotwave_${String(taken).padStart(3, '0')}.png`;
    fs.writeFileSync(path.join(dir, 'cap', name), png(width, height, rgb));
    taken++;
  });
  const done = new Promise(resolve => ci.events().onStdout(line => { if (line.includes(kDoneLine)) resolve(true); }));
  const late = new Promise(resolve => setTimeout(() => resolve(false), kTimeLimitMs));
  if (!(await Promise.race([done, late]))) fail(`RUN.BAT did not end within ${kTimeLimitMs / 1000} s`);
  if (heldKeyMs) fs.writeFileSync(path.join(dir, 'ENDED.TXT'), newKeySent ? 'after the new key' : 'before the new key');
  const tree = await ci.fsTree();
  for (const node of tree.nodes) {
    if (node.nodes !== null || given.includes(node.name)) continue;
    fs.writeFileSync(path.join(dir, node.name), await ci.fsReadFile(node.name));
  }
  await ci.exit();
  process.exit(0);
}

const kAttemptEnv = 'DOTWAVE_DOSBOX_X_ATTEMPT';
const kAttempts = 20;

function attempts() {
  for (let attempt = 1; attempt <= kAttempts; attempt++) {
    fs.rmSync(path.join(dir, 'cap'), { recursive: true, force: true });
    const run = childProcess.spawnSync(process.execPath, process.argv.slice(1), {
      env: { ...process.env, [kAttemptEnv]: String(attempt) },
      stdio: ['ignore', 'inherit', 'pipe'],
      maxBuffer: 1 << 26,
    });
    const said = run.stderr.toString();
    if (run.status === 0) return 0;
    const failure = said.match(/^RuntimeError: .*$/m);
    if (!failure) {
      fs.writeSync(2, said);
      return run.status ?? 1;
    }
    fs.writeSync(2, `attempt ${attempt}: DOSBox-X failed: ${failure[0]}\n`);
  }
  return 1;
}

// An error is written at once, before the exit (a pipe takes console output
// later), as its name, message and stack alone.
function fail(e) {
  fs.writeSync(2, `${e && e.stack ? e.stack : e}\n`);
  process.exit(1);
}

if (process.env[kAttemptEnv]) {
  process.on('uncaughtException', fail);
  main().catch(fail);
} else {
  process.exit(attempts());
}

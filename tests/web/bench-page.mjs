// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page's benchmark, run by hand after building the page (npm run bench, in this
// folder): what the player downloads, how soon the first puzzle frame shows, and what a
// frame of an animated move costs the page's main thread in headless Chromium. Fails when
// the program (kelmory.wasm and kelmory.js, gzipped) outgrows its 100 KB.

import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, openPage, pageDir, servePage, settled } from './harness.mjs';

const ProgramBudget = 100 * 1024;
const Loads = 5;
const Turns = 10;
const FramesPerTurn = 15; // 14 on the way and the board at rest

async function gzipped(name) {
  return gzipSync(await readFile(path.join(pageDir, name)), { level: 9 }).length;
}

// From the page's first moment to the first animation frame that shows the puzzle (the
// splash's two seconds included).
function watchFirstPuzzleFrame() {
  window.firstPuzzleFrameAt = null;
  document.addEventListener('DOMContentLoaded', () => {
    const splash = document.getElementById('imgSplash');
    const canvas = document.getElementById('picPuzzle3D');
    const probe = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
    const look = () => {
      if (splash.hidden) {
        probe.drawImage(canvas, 0, 0);
        const [red, green, blue] = probe.getImageData(0, 0, 1, 1).data;
        if (red + green + blue > 0) { // the clear colour has reached the canvas
          window.firstPuzzleFrameAt = performance.now();
          return;
        }
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const server = await servePage();
const browser = await launchChromium();
try {
  const sizes = {
    wasm: await gzipped('kelmory.wasm'),
    js: await gzipped('kelmory.js'),
    page: (await gzipped('index.html')) + (await gzipped('style.css')) +
      (await gzipped('page.js')),
    splash: (await readFile(path.join(pageDir, 'splash.png'))).length,
  };

  const firstFrames = [];
  for (let load = 0; load < Loads; ++load) {
    const { page } = await openPage(browser, server.url, { beforeLoad: watchFirstPuzzleFrame });
    await page.waitForFunction(() => window.firstPuzzleFrameAt !== null, { timeout: 30000 });
    firstFrames.push(await page.evaluate(() => window.firstPuzzleFrameAt));
    await page.close();
  }

  // Top "L" and "R" by turns: the board ends where it began, no solution interrupts.
  const { page } = await openPage(browser, server.url);
  await page.waitForSelector('#imgSplash', { hidden: true, timeout: 30000 });
  await settled(page);
  const before = await page.metrics();
  // Nothing watches the page meanwhile: each turn (a quarter of a second at 60 frames a
  // second) is given time enough to end.
  for (let turn = 0; turn < Turns; ++turn) {
    await page.click(turn % 2 === 0 ? '#cmdTop_0' : '#cmdTop_1');
    await new Promise((resolve) => setTimeout(resolve, 1000));
  }
  const afterMoves = await page.metrics();
  const frames = Turns * FramesPerTurn;
  const perFrame = (name) => (afterMoves[name] - before[name]) * 1000 / frames;

  const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
  console.log(`program, gzipped:        ${kb(sizes.wasm + sizes.js)} ` +
    `(kelmory.wasm ${kb(sizes.wasm)}, kelmory.js ${kb(sizes.js)}; budget ${kb(ProgramBudget)})`);
  console.log(`page files, gzipped:     ${kb(sizes.page)}; splash.png ${kb(sizes.splash)}`);
  console.log(`first puzzle frame:      ${median(firstFrames).toFixed(0)} ms after navigation ` +
    `(median of ${Loads}; the splash takes 2000 ms of it)`);
  console.log(`main thread per frame:   ${perFrame('TaskDuration').toFixed(2)} ms busy, ` +
    `${perFrame('ScriptDuration').toFixed(2)} ms of it script ` +
    `(${frames} frames of ${Turns} turns)`);
  await page.close();
  if (sizes.wasm + sizes.js > ProgramBudget) {
    console.error('The program is over its budget.');
    process.exitCode = 1;
  }
} finally {
  await browser.close();
  await server.close();
}

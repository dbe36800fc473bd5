// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page's benchmark, run by hand after building the page (npm run bench, in this
// folder): what the player downloads, how soon the first puzzle frame shows, and what play
// costs the page's main thread in headless Chromium. Fails when the program (kelmory.wasm
// and kelmory.js, which the page and the solver's workers run, and the workers' script,
// gzipped) outgrows its 100 KB.
//
// Play is New Puzzle, a Hint, a Solve to the end and 20 turns, on a first visit (nothing
// kept in the browser) and on a second one. For each it reports:
//   - the main thread's tasks of 50 ms or more, as the Long Tasks API reports them;
//   - the frames of a move drawn later than 1.5 refreshes after the frame before, from
//     the time stamps requestAnimationFrame hands its callbacks;
//   - the main thread's time per drawn frame: each animation-frame callback in which the
//     game drew, timed round the callback. The page is served with cross-origin isolation
//     here (it needs none), for its clock to read to a few microseconds rather than to a
//     tenth of a millisecond; a performance trace would add more to each callback than the
//     callback costs.

import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { chooseMenu, launchChromium, openPage, pageDir, servePage } from './harness.mjs';

const ProgramBudget = 100 * 1024;
const Loads = Number(process.env.KELMORY_BENCH_LOADS ?? 5);
const Turns = 20;
const LateAfterRefreshes = 1.5;

async function gzipped(name) {
  const file = path.join(pageDir, name);
  return existsSync(file) ? gzipSync(await readFile(file), { level: 9 }).length : 0;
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

// Runs in the page before its own scripts: times each animation-frame callback in which the
// game drew (cleared its canvas), and notes the frame's time stamp; and keeps what the Long
// Tasks API reports.
function watchMainThread() {
  const seen = { frames: [], busy: [], longTasks: [] };
  window.mainThreadSeen = seen;
  new PerformanceObserver((list) => {
    for (const task of list.getEntries()) {
      seen.longTasks.push({ start: task.startTime, duration: task.duration });
    }
  }).observe({ type: 'longtask', buffered: true });
  let drew = false;
  const clear = WebGL2RenderingContext.prototype.clear;
  WebGL2RenderingContext.prototype.clear = function (...args) {
    drew = true;
    return clear.apply(this, args);
  };
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    drew = false;
    const start = performance.now();
    callback(time);
    const busy = performance.now() - start;
    if (drew) {
      seen.frames.push(time);
      seen.busy.push(busy);
    }
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length === 0 ? NaN : sorted[Math.floor(sorted.length / 2)];
}

function quantile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length === 0 ? NaN : sorted[Math.min(sorted.length - 1,
    Math.floor(sorted.length * share))];
}

const statusText = (page) => page.$eval('#lblStatus', (label) => label.textContent);

function waitForStatus(page, pattern, timeout = 60000) {
  return page.waitForFunction((source) =>
    new RegExp(source).test(document.getElementById('lblStatus').textContent),
  { polling: 100, timeout }, pattern.source);
}

// The moves made, as the status line counts them.
async function movesMade(page) {
  return Number((await statusText(page)).match(/^Moves (\d+)/)[1]);
}

// How long the canvas has drawn nothing: a move is over once a few refreshes pass without
// a frame.
function waitForRest(page) {
  return page.waitForFunction(() => {
    const frames = window.mainThreadSeen.frames;
    return frames.length > 0 && performance.now() - frames.at(-1) > 150;
  }, { polling: 100, timeout: 60000 });
}

// New Puzzle (Yes to its question), a Hint, a Solve to the end (Yes to another puzzle),
// then top "L" and "R" by turns. Returns the moves in order, each with when it was asked
// for, and how long the hint took to show its first frame.
async function play(page) {
  const moves = [];
  const framesSoFar = () => page.evaluate(() => window.mainThreadSeen.frames.length);
  const begin = async (name) => {
    moves.push({ name, firstFrame: await framesSoFar(), askedAt: await page.evaluate(() =>
      performance.now()) });
  };

  await chooseMenu(page, 'mnuFile', 'mnuNew');
  await page.waitForSelector('#messageBox[open]');
  await begin('new puzzle');
  await page.click('#messageBox .yes');
  await waitForStatus(page, /^Moves 0/);
  await waitForRest(page);

  await begin('hint');
  await chooseMenu(page, 'mnuPlay', 'mnuHint');
  await waitForStatus(page, /^Moves 1 .*with help/);
  await waitForRest(page);

  await begin('solve');
  await chooseMenu(page, 'mnuPlay', 'mnuSolve');
  await page.waitForSelector('#messageBox[open]', { timeout: 120000 });
  await page.click('#messageBox .yes');
  await waitForStatus(page, /^Moves 0/);
  await waitForRest(page);

  for (let turn = 0; turn < Turns; ++turn) {
    const before = await movesMade(page);
    await begin('turn');
    await page.click(turn % 2 === 0 ? '#cmdTop_0' : '#cmdTop_1');
    await page.waitForFunction((count) => Number(document.getElementById('lblStatus')
      .textContent.match(/^Moves (\d+)/)[1]) > count, { polling: 100 }, before);
    await waitForRest(page);
  }
  return moves;
}

// One visit: the page opened, its puzzle shown, its solver's tables awaited when it has
// a solver of its own, then play measured.
async function visit(browser, url, refresh) {
  const { page } = await openPage(browser, url, { beforeLoad: watchMainThread });
  await page.waitForSelector('#imgSplash', { hidden: true, timeout: 30000 });
  await new Promise((resolve) => setTimeout(resolve, 500));
  const started = await page.evaluate(() => {
    window.mainThreadSeen.frames.length = 0;
    window.mainThreadSeen.busy.length = 0;
    return performance.now();
  });
  const moves = await play(page);
  const seen = await page.evaluate(() => window.mainThreadSeen);
  // A later visit finds the tables this one made: they are awaited (Asps's: only Asps is
  // played, and Boa's tables are made once Boa is).
  if (existsSync(path.join(pageDir, 'kelmory-solver.js'))) {
    await page.waitForFunction(() => performance.getEntriesByName('kelmory-solver-tables')
      .some((mark) => mark.detail.kind === 'game' && mark.detail.mode === 'asps'),
    { polling: 1000, timeout: 600000 });
  }
  const tables = await page.evaluate(() => performance.getEntriesByName('kelmory-solver-tables')
    .map((mark) => ({ at: mark.startTime, ...mark.detail })));
  await page.close();

  // A move's frames: from its first to the first of the next move.
  let late = 0;
  let frames = 0;
  const lateGaps = [];
  moves.forEach((move, index) => {
    const end = index + 1 < moves.length ? moves[index + 1].firstFrame : seen.frames.length;
    const own = seen.frames.slice(move.firstFrame, end);
    frames += own.length;
    for (let i = 1; i < own.length; ++i) {
      const gap = own[i] - own[i - 1];
      if (gap > LateAfterRefreshes * refresh) {
        ++late;
        lateGaps.push(`${move.name}: ${gap.toFixed(1)} ms`);
      }
    }
  });
  const hint = moves.find((move) => move.name === 'hint');
  const hintFirstFrame = seen.frames[hint.firstFrame] - hint.askedAt;
  const busy = seen.busy;
  return {
    longTasks: seen.longTasks.filter((task) => task.start >= started),
    late, lateGaps, frames, hintFirstFrame, busy, tables,
  };
}

// The display's refresh interval, from a second of animation frames.
async function refreshInterval(browser, url) {
  const { page } = await openPage(browser, url);
  const interval = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const look = (time) => {
      times.push(time);
      if (times.length < 61) {
        requestAnimationFrame(look);
      } else {
        const gaps = times.slice(1).map((time, i) => time - times[i]).sort((a, b) => a - b);
        resolve(gaps[Math.floor(gaps.length / 2)]);
      }
    };
    requestAnimationFrame(look);
  }));
  await page.close();
  return interval;
}

const server = await servePage(pageDir, { isolated: true });
let browser = await launchChromium();
try {
  const program = ['kelmory.wasm', 'kelmory.js', 'kelmory-solver.js'];
  const sizes = Object.fromEntries(await Promise.all(program.map(async (name) =>
    [name, await gzipped(name)])));
  const programSize = Object.values(sizes).reduce((sum, size) => sum + size, 0);
  const pageSize = (await gzipped('index.html')) + (await gzipped('style.css')) +
    (await gzipped('page.js'));
  const splashSize = (await readFile(path.join(pageDir, 'splash.png'))).length;
  const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
  console.log(`page:                    ${pageDir}`);
  console.log(`program, gzipped:        ${kb(programSize)} (` +
    program.filter((name) => sizes[name] > 0).map((name) => `${name} ${kb(sizes[name])}`)
      .join(', ') + `; budget ${kb(ProgramBudget)})`);
  console.log(`page files, gzipped:     ${kb(pageSize)}; splash.png ${kb(splashSize)}`);

  const refresh = await refreshInterval(browser, server.url);
  console.log(`display refresh:         ${refresh.toFixed(2)} ms`);

  const firstFrames = [];
  for (let load = 0; load < Loads; ++load) {
    const { page } = await openPage(browser, server.url, { beforeLoad: watchFirstPuzzleFrame });
    await page.waitForFunction(() => window.firstPuzzleFrameAt !== null, { timeout: 30000 });
    firstFrames.push(await page.evaluate(() => window.firstPuzzleFrameAt));
    await page.close();
  }
  if (Loads > 0) {
    console.log(`first puzzle frame:      ${median(firstFrames).toFixed(0)} ms after ` +
      `navigation (median of ${Loads}; the splash takes 2000 ms of it)`);
  }

  // A first visit needs a browser that has kept nothing.
  await browser.close();
  browser = await launchChromium();
  for (const name of ['first visit', 'second visit']) {
    const seen = await visit(browser, server.url, refresh);
    console.log(`${name}:`);
    console.log(`  long tasks in play:    ${seen.longTasks.length}` + (seen.longTasks.length ?
      ` (${seen.longTasks.map((task) => `${task.duration.toFixed(0)} ms`).join(', ')})` : ''));
    console.log(`  late frames:           ${seen.late} of ${seen.frames} drawn` +
      (seen.late ? ` (${seen.lateGaps.join('; ')})` : ''));
    console.log(`  main thread per frame: median ${median(seen.busy).toFixed(3)} ms, ` +
      `90th percentile ${quantile(seen.busy, 0.9).toFixed(3)} ms, ` +
      `longest ${Math.max(...seen.busy).toFixed(3)} ms (${seen.busy.length} frames)`);
    console.log(`  hint's first frame:    ${seen.hintFirstFrame.toFixed(0)} ms after asking`);
    for (const tables of seen.tables) {
      console.log(`  tables, ${`${tables.mode}, ${tables.kind}:`.padEnd(16)}${tables.made} in ` +
        `${tables.milliseconds.toFixed(0)} ms, there ${tables.at.toFixed(0)} ms after ` +
        'navigation');
    }
  }
  if (programSize > ProgramBudget) {
    console.error('The program is over its budget.');
    process.exitCode = 1;
  }
} finally {
  await browser.close();
  await server.close();
}

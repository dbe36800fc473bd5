// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The player's record in the page: each puzzle solved is kept in the browser's storage and
// summed up by Levels › Records; a damaged record is kept aside and a new one begun; where
// the browser keeps nothing the page says so and keeps the record while it is open; two pages
// in one browser both keep what they add. Build the page first (cmake --preset web &&
// cmake --build --preset web).

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  chooseMenu, finish, launchChromium, openPage, servePage, waitForMessage, waitForPuzzle,
} from './harness.mjs';

const recordsKey = 'kelmory-records';

// The solved Boa with its top layer turned "R", as a link: top "L" solves it, par 1.
const oneMoveFromSolved = '#mode=1&grid=12,1,2,3,0,5,6,7,4,9,10,11,8,13,14,15';

let server;
let browser;

before(async () => {
  server = await servePage();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A page whose puzzle shows, with its storage as `beforeLoad` leaves it. Every page shares
// one browser profile, and with it the solver's tables, once made.
async function startGame(options = {}) {
  const game = await openPage(browser, server.url, options);
  await waitForPuzzle(game.page);
  return game;
}

// Opens the puzzle one move from solved, once its par is proven, and solves it: the game
// asks for another puzzle (answered by the caller).
async function solveOneMovePuzzle(page) {
  // A link opens when the address changes: the same link again after another one.
  await page.evaluate((hash) => {
    window.location.hash = '';
    window.location.hash = hash;
  }, oneMoveFromSolved);
  // On a first visit the solver proves par once its tables are built: a while on a busy machine.
  await page.waitForFunction(() =>
    document.getElementById('lblStatus').textContent === 'Moves 0 · par 1', { timeout: 120000 });
  await page.click('#cmdTop_0');
  assert.equal((await waitForMessage(page)).title, 'Congratulations!');
}

async function anotherPuzzle(page) {
  await page.click('#messageBox .yes');
  await page.waitForSelector('#messageBox:not([open])');
}

// The Records window's figures, mode by mode, and its charts in words.
async function openRecords(page) {
  await chooseMenu(page, 'mnuLevels', 'mnuRecords');
  await page.waitForSelector('#frmRecords[open]');
  return page.evaluate(() => {
    const figures = {};
    for (const row of document.querySelectorAll('#recordsFigures tbody tr')) {
      figures[row.dataset.figure] = Array.from(row.querySelectorAll('td'), (cell) => cell.textContent);
    }
    return {
      figures,
      charts: Array.from(document.querySelectorAll('.recordsChart .spoken'),
        (words) => words.textContent),
      bars: Array.from(document.querySelectorAll('.recordsChart svg'),
        (chart) => chart.querySelectorAll('rect').length),
      parLines: Array.from(document.querySelectorAll('.recordsChart svg'),
        (chart) => chart.querySelectorAll('line.par').length),
      notKept: !document.getElementById('recordsNotKept').hidden,
    };
  });
}

function storedRecords(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
    .filter((key) => key.startsWith('kelmory-records'))
    .map((key) => [key, localStorage.getItem(key)])));
}

// The box the page shows of its own (a notice about the record): its text.
async function pageNotice(page) {
  await page.waitForSelector('#aboutMessageBox[open]', { timeout: 15000 });
  return page.$eval('#aboutMessageBox .text', (text) => text.textContent);
}

const pad = (number) => String(number).padStart(2, '0');
const dateOf = (day) => `${day.getFullYear()}-${pad(day.getMonth() + 1)}-${pad(day.getDate())}`;

// A record of `count` puzzles over the last days, as the game writes it: both modes, the
// puzzle of the day every other one, one par not proven; today's puzzle of the day among them.
function recordOfDays(count) {
  const today = new Date();
  const lines = ['Kelmory records 1'];
  for (let i = 0; i < count; i++) {
    const day = new Date(today.getFullYear(), today.getMonth(),
                         today.getDate() - Math.floor((count - 1 - i) / 2));
    const par = 20 + (i * 7) % 25;
    const start = i % 2 === 1 ? `day:${dateOf(day)}` : (i % 5 === 0 ? 'new' : 'level:3');
    lines.push(`${dateOf(day)} 1${i % 10}:0${i % 6}:00 ${i % 3 === 2 ? 'Boa' : 'Asps'} ${start} ` +
               `moves=${par + (i * 5) % 9} par=${i === 7 ? '-' : par} help=no time=${60 + i}.500`);
  }
  return lines.join('\n') + '\n';
}

// Runs in a page before its own scripts: the storage holds `text` as the record.
function storingRecord(text) {
  return `localStorage.setItem(${JSON.stringify(recordsKey)}, ${JSON.stringify(text)});`;
}

const noRecord = `localStorage.removeItem(${JSON.stringify(recordsKey)});`;

describe('The record of puzzles solved', () => {
  test('a puzzle solved is kept in the browser\'s storage and counted by Levels › Records, ' +
       'whose Esc gives the keyboard back to the Levels menu', async () => {
    const game = await startGame({ beforeLoad: noRecord });
    const { page } = game;
    await solveOneMovePuzzle(page);
    await anotherPuzzle(page);
    const stored = await storedRecords(page);
    assert.match(stored[recordsKey], /^Kelmory records 1\n\d{4}-\d\d-\d\d \d\d:\d\d:\d\d Boa loaded moves=1 par=1 help=no time=\d+\.\d{3}\n$/);
    assert.equal(stored[recordsKey].slice(18, 28), dateOf(new Date()), 'the browser\'s date');

    assert.deepEqual(await openRecords(page), {
      figures: {
        solved: ['0', '1'], bestOverPar: ['none yet', '0'], averageOverPar: ['none yet', '0.0'],
        dailySolved: ['0', '0'], longestRun: ['0', '0'], presentRun: ['0', '0'],
      },
      charts: ['No puzzle solved yet.', 'The one puzzle solved: moves 1, par 1.'],
      bars: [0, 1],
      parLines: [0, 1],
      notKept: false,
    });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'cmdRecordsClose');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#frmRecords:not([open])');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'mnuLevels');
    await finish(game);
  });

  test('the figures and the chart of a record of many days', async () => {
    const game = await startGame({ beforeLoad: storingRecord(recordOfDays(50)) });
    const records = await openRecords(game.page);
    // Two puzzles a day, the day's one of them, every third one Boa's: each mode solved the
    // day's puzzle on runs of two days at most; Asps's today, Boa's yesterday.
    assert.deepEqual(records.figures, {
      solved: ['34', '16'], bestOverPar: ['0', '+1'], averageOverPar: ['3.8', '3.8'],
      dailySolved: ['17', '8'], longestRun: ['2', '1'], presentRun: ['1', '1'],
    });
    // Asps's last thirty, from its fifth entry on; the next one's par is not proven. A bar for
    // each, a line at par across each but that one.
    const asps = records.charts[0].replace(/\.$/, '').split('first: ')[1].split('; ');
    assert.ok(records.charts[0].startsWith('The last 30 puzzles solved, the oldest first: '));
    assert.equal(asps.length, 30);
    assert.deepEqual(asps.slice(0, 2), ['moves 40, par 37', 'moves 52, no par']);
    assert.deepEqual([records.bars[0], records.parLines[0]], [30, 29]);
    await finish(game);
  });

  test('a damaged record is kept aside with a message, and a new one begun', async () => {
    const damaged = 'Kelmory records 1\n2026-12-18 14:03:22 Asps day:2026-12-18 moves=34 par=3';
    const game = await startGame({ beforeLoad: storingRecord(damaged) });
    const { page } = game;
    const notice = await pageNotice(page);
    const stored = await storedRecords(page);
    const [aside] = Object.keys(stored).filter((key) => key !== recordsKey);
    assert.match(aside, /^kelmory-records\.damaged-\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$/);
    assert.deepEqual(stored, { [aside]: damaged });
    assert.equal(notice, 'Your record of puzzles solved could not be read. It has been kept as ' +
                         `it was, as ${aside}, and a new record has begun.`);
    await page.click('#aboutMessageBox .ok');

    await solveOneMovePuzzle(page);
    await anotherPuzzle(page);
    assert.equal((await openRecords(page)).figures.solved.join(), '0,1');
    assert.equal(Object.keys(await storedRecords(page)).length, 2, 'the damaged one stays');
    await finish(game);
  });

  const notKept =
    'Your record of puzzles solved cannot be kept here: it lasts only until the game ends.';
  // A browser may have no storage for the page, refuse every touch of it, or be full.
  const refusals = [
    {
      what: 'no storage at all',
      script: `Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('The page may not use storage', 'SecurityError'); } });`,
    },
    {
      what: 'a full storage',
      script: `${noRecord} Storage.prototype.setItem = function () {
        throw new DOMException('The quota has been exceeded', 'QuotaExceededError'); };`,
    },
  ];
  for (const { what, script } of refusals) {
    test(`with ${what} the page says that records are not kept, and keeps them while it is ` +
         'open', async () => {
      const game = await startGame({ beforeLoad: script });
      const { page } = game;
      // Told over the game's question, as the desktop tells it first.
      await solveOneMovePuzzle(page);
      assert.equal(await pageNotice(page), notKept);
      await page.click('#aboutMessageBox .ok');
      await anotherPuzzle(page);
      await solveOneMovePuzzle(page);
      await anotherPuzzle(page);
      const records = await openRecords(page);
      assert.deepEqual([records.figures.solved, records.notKept], [['0', '2'], true]);
      assert.equal(await page.$eval('#recordsNotKept', (line) => line.textContent), notKept);
      assert.equal(await page.$('#aboutMessageBox[open]'), null, 'told once');
      await finish(game);
    });
  }

  test('two pages open in one browser both keep what they add', async () => {
    const first = await startGame({ beforeLoad: noRecord });
    const second = await startGame({ beforeLoad: noRecord });
    // The player goes from one tab to the other: a tab behind draws no frames.
    for (const { page } of [first, second, first]) {
      await page.bringToFront();
      await solveOneMovePuzzle(page);
      await anotherPuzzle(page);
    }
    for (const game of [first, second]) {
      await game.page.bringToFront();
      assert.equal((await openRecords(game.page)).figures.solved.join(), '0,3');
      await finish(game);
    }
  });
});

describe('The Records window for everybody', () => {
  const layouts = [
    { what: 'with a mouse', options: { width: 1280, height: 800 } },
    ...[[320, 568], [390, 844], [844, 390]].map(([width, height]) => ({
      what: `on a ${width} x ${height} phone`, options: { width, height, scale: 2, mobile: true },
    })),
  ];

  test('axe finds nothing wrong with it open, and it stays on the screen at every size',
    async () => {
      const axe = new URL('node_modules/axe-core/axe.min.js', import.meta.url).pathname;
      for (const { what, options } of layouts) {
        const game = await startGame({ ...options, beforeLoad: storingRecord(recordOfDays(24)) });
        const { page } = game;
        await openRecords(page);
        await page.addScriptTag({ path: axe });
        const { violations } = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map((violation) => `${violation.id}: ${violation.nodes
          .map((node) => node.target.join(' ')).join(', ')}`), [], what);
        const box = await page.$eval('#frmRecords', (records) => {
          const { left, top, right, bottom } = records.getBoundingClientRect();
          return { left, top, right, bottom, width: innerWidth, height: innerHeight,
                   wide: document.documentElement.scrollWidth };
        });
        assert.ok(box.left >= 0 && box.top >= 0 && box.right <= box.width &&
                  box.bottom <= box.height && box.wide <= box.width, `${what}: ${JSON.stringify(box)}`);
        await finish(game);
      }
    });

  test('in German it reads as the game\'s translations', async () => {
    const speakGerman = `
      Object.defineProperty(Navigator.prototype, 'language', { get: () => 'de-DE' });
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['de-DE', 'de'] });`;
    const game = await startGame({ beforeLoad: speakGerman + storingRecord(recordOfDays(6)) });
    const { page } = game;
    await chooseMenu(page, 'mnuLevels', 'mnuRecords');
    await page.waitForSelector('#frmRecords[open]');
    const texts = await page.evaluate(() => ({
      caption: document.getElementById('recordsCaption').textContent,
      rows: Array.from(document.querySelectorAll('#recordsFigures tbody th'), (th) => th.textContent),
      average: document.querySelector('#recordsFigures tr[data-figure=averageOverPar] td').textContent,
      chart: document.querySelector('.recordsChart .spoken').textContent,
      close: document.getElementById('cmdRecordsClose').textContent,
    }));
    assert.deepEqual([texts.caption, texts.rows[0], texts.close],
                     ['Rekorde', 'Gelöste Puzzles:', 'Schließen']);
    assert.match(texts.average, /^\d+,\d$/, 'a decimal comma');
    assert.match(texts.chart, /^Die letzten \d+ gelösten Puzzles, das älteste zuerst: Züge \d+, Par \d+/);
    await finish(game);
  });
});

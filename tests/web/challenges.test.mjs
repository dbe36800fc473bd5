// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page's challenges in headless Chromium: the Levels menu as the desktop has it, a
// puzzle of a level made by the solver's workers with its par in the level's band, the
// puzzle of a day the same board as the desktop's for that date, and Copy Result. Build the
// page first (cmake --preset web && cmake --build --preset web).

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  chooseMenu, finish, launchChromium, openPage, servePage, settled, waitForPuzzle,
} from './harness.mjs';

let server;
let browser;

before(async () => {
  server = await servePage();
  browser = await launchChromium();
  await browser.defaultBrowserContext().overridePermissions(server.url.slice(0, -1),
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Runs in the page before its own scripts: "today" is the date in window.testToday (year,
// month, day), whatever the machine's clock says; every other use of Date is left alone.
function fixToday() {
  const RealDate = Date;
  window.testToday = [2026, 12, 18];
  window.Date = class extends RealDate {
    constructor(...args) {
      if (args.length === 0) {
        const [year, month, day] = window.testToday;
        super(year, month - 1, day, 12);
      } else {
        super(...args);
      }
    }
  };
}

// Runs in the page before its own scripts: the Clipboard API refuses every text, and each
// command the page gives the document is noted with the value of what has the focus.
function refuseClipboardApi() {
  window.copiedByCommand = [];
  navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused'));
  const execCommand = document.execCommand.bind(document);
  document.execCommand = (command, ...rest) => {
    window.copiedByCommand.push([command, document.activeElement.value]);
    return execCommand(command, ...rest);
  };
}

// A browser whose language is German, as Chromium's --lang=de reports it.
function speakGerman() {
  Object.defineProperty(Navigator.prototype, 'language', { get: () => 'de-DE' });
  Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['de-DE', 'de'] });
}

async function startGame(beforeLoad = fixToday) {
  const game = await openPage(browser, server.url, { beforeLoad });
  await waitForPuzzle(game.page);
  return game;
}

const status = (page) => page.$eval('#lblStatus', (label) => label.textContent);
const statusMatches = (page, pattern, timeout = 300000) => page.waitForFunction((source) =>
  new RegExp(source).test(document.getElementById('lblStatus').textContent),
{ timeout, polling: 100 }, pattern.source);

// The puzzle on the board, as its link's fragment says it.
const boardLink = (page) => page.evaluate(() =>
  window.Module.ccall('kelmory_puzzle_link', 'string', [], []));

// A menu's items as shown (in an open menu: with the spaces the layout keeps, its parts on
// lines of their own joined), each its caption and its underlined access key.
const captions = (page, ids) => page.evaluate((wanted) => wanted.map((id) => {
  const item = document.getElementById(id);
  return [item.innerText.replaceAll('\n', ''), item.querySelector('u')?.textContent ?? null];
}), ids);

const levelsMenu = ['mnuLevel_0', 'mnuLevel_1', 'mnuLevel_2', 'mnuLevel_3', 'mnuLevel_4',
  'mnuDaily', 'mnuCopyResult', 'mnuRecords'];

// Chooses a menu item that starts a new puzzle; Yes when the game asks about the puzzle that
// would be lost.
async function startNewPuzzle(page, titleId, itemId) {
  await chooseMenu(page, titleId, itemId);
  await page.waitForFunction(() => document.getElementById('messageBox').open ||
    /…|Moves 0/.test(document.getElementById('lblStatus').textContent), { polling: 50 });
  if (await page.$('#messageBox[open]')) {
    await page.click('#messageBox .yes');
  }
}

// The boards the desktop's game makes for these dates (tests/solver/PuzzleMakerTest.cpp):
// the sixteen codes in hexadecimal, column by column, as a link holds them.
const pinnedDays = [
  { mode: 0, date: [2026, 12, 18], board: 'da63ee0751af96b2' },
  { mode: 0, date: [2027, 1, 1], board: 'd967603b5eefaa12' },
  { mode: 0, date: [2028, 2, 29], board: '61ab5eaf9e23d067' },
  { mode: 1, date: [2026, 12, 18], board: 'd9ae247380f6c15b' },
  { mode: 1, date: [2027, 1, 1], board: '4dea82b30c57196f' },
  { mode: 1, date: [2028, 2, 29], board: '4c538d962efb017a' },
];
const linkOf = ({ mode, board }) =>
  `mode=${mode}&grid=${Array.from(board, (code) => parseInt(code, 16)).join(',')}`;
const dateText = ([year, month, day]) =>
  `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;

describe('The Levels menu', () => {
  test('stands after Play with the desktop\'s items, in its order and with its access keys, ' +
    'in English and in German', async () => {
    const titles = (page) => page.$$eval('.menuTitle', (items) => items.map((item) => item.id));
    for (const [beforeLoad, expected] of [
      [fixToday, [['Levels', 'L'], ['1 Beginner, par 6 to 10', '1'], ['2 Easy, par 12 to 18', '2'],
        ['3 Medium, par 20 to 26', '3'], ['4 Hard, par 30 to 36', '4'],
        ['5 Expert, par 40 to 46', '5'], ['Puzzle of the Day', 'D'], ['Copy Result', 'C'],
        ['Records ...', 'R']]],
      [speakGerman, [['Stufen', 'f'], ['1 Anfänger, Par 6 bis 10', '1'],
        ['2 Leicht, Par 12 bis 18', '2'], ['3 Mittel, Par 20 bis 26', '3'],
        ['4 Schwer, Par 30 bis 36', '4'], ['5 Experte, Par 40 bis 46', '5'],
        ['Puzzle des Tages', 'T'], ['Ergebnis kopieren', 'k'], ['Rekorde ...', 'R']]],
    ]) {
      const game = await startGame(beforeLoad);
      const { page } = game;
      assert.deepEqual(await titles(page),
        ['mnuFile', 'mnuMode', 'mnuPlay', 'mnuLevels', 'mnuView', 'mnuHelp']);
      await page.click('#mnuLevels');
      assert.deepEqual(await captions(page, ['mnuLevels', ...levelsMenu]), expected);
      assert.deepEqual(await page.$$eval('#mnuLevels + .dropdown > *', (items) =>
        items.map((item) => item.id)), [...levelsMenu.slice(0, 5), 'mnuLevelsSep',
        'mnuDaily', 'mnuCopyResult', 'mnuRecordsSep', 'mnuRecords']);
      // With the solver the levels and the day's puzzle are there; a result only once the
      // day's puzzle is solved.
      assert.deepEqual(await page.$$eval('#mnuLevels + .dropdown button', (items) =>
        items.map((item) => item.disabled)),
      [false, false, false, false, false, false, true, false]);
      await finish(game);
    }
  });
});

describe('A puzzle of a level', () => {
  test('is made by the solver with its par in the level\'s band, chosen with the mouse or ' +
    'its access keys; the status line says so meanwhile', async () => {
    const game = await startGame();
    const { page } = game;
    await startNewPuzzle(page, 'mnuLevels', 'mnuLevel_0');
    const beginner = await statusMatches(page, /^Moves 0 · par \d+$/);
    assert.ok(beginner);
    const par = Number((await status(page)).match(/par (\d+)$/)[1]);
    assert.ok(par >= 6 && par <= 10, `par ${par}`);
    assert.equal(await page.$eval('#sbrStatus', (bar) => bar.hasAttribute('data-making')), false);
    const first = await boardLink(page);

    // Alt+L opens the menu, 4 chooses the fourth level.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyL');
    await page.keyboard.up('Alt');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'mnuLevel_0');
    await page.keyboard.press('4');
    await page.waitForFunction(() => document.getElementById('messageBox').open ||
      /…/.test(document.getElementById('lblStatus').textContent), { polling: 50 });
    if (await page.$('#messageBox[open]')) {
      await page.click('#messageBox .yes');
    }
    const making = await status(page);
    if (making !== 'Making a puzzle of level 4, par 30 to 36 …') {
      assert.match(making, /^Moves 0 · par 3\d$/, 'made at once, or still being made');
    }
    await statusMatches(page, /^Moves 0 · par \d+$/);
    const hard = Number((await status(page)).match(/par (\d+)$/)[1]);
    assert.ok(hard >= 30 && hard <= 36, `par ${hard}`);
    assert.notEqual(await boardLink(page), first);
    await finish(game);
  });

  test('on a first visit, while the solver\'s tables are made, the status line says the ' +
    'puzzle is being made and the page plays on', async () => {
    const fresh = await launchChromium();
    try {
      const game = await openPage(fresh, server.url, { beforeLoad: fixToday });
      const { page } = game;
      await waitForPuzzle(page);
      await startNewPuzzle(page, 'mnuLevels', 'mnuLevel_2');
      assert.equal(await status(page), 'Making a puzzle of level 3, par 20 to 26 …');
      const gameTables = () => page.evaluate(() =>
        performance.getEntriesByName('kelmory-solver-tables').filter((mark) =>
          mark.detail.kind === 'game').length);
      assert.equal(await gameTables(), 0, 'the game\'s tables are still being made');
      // A wheel turns beside the words, and the view still turns.
      assert.deepEqual(await page.evaluate(() => [
        document.getElementById('sbrStatus').hasAttribute('data-making'),
        document.getAnimations().some((animation) => animation.animationName === 'kelmory-turn'),
      ]), [true, true]);
      const rotate = await page.$eval('#hsbRotate', (bar) => bar.value);
      await page.focus('#hsbRotate');
      await page.keyboard.press('ArrowRight');
      assert.notEqual(await page.$eval('#hsbRotate', (bar) => bar.value), rotate);

      await statusMatches(page, /^Moves 0 · par \d+$/);
      const par = Number((await status(page)).match(/par (\d+)$/)[1]);
      assert.ok(par >= 20 && par <= 26, `par ${par}`);
      assert.equal(await gameTables(), 1);
      await finish(game);
    } finally {
      await fresh.close();
    }
  });
});

describe('The puzzle of the day', () => {
  test('is the desktop\'s board for the browser\'s date, in each mode, and the status line ' +
    'names it', async () => {
    const game = await startGame();
    const { page } = game;
    for (const day of pinnedDays) {
      const shown = dateText(day.date);
      await page.evaluate((date) => {
        window.testToday = date;
      }, day.date);
      if (await page.$(`#mnoMode_${day.mode}[aria-checked=false]`)) {
        await startNewPuzzle(page, 'mnuMode', `mnoMode_${day.mode}`);
        await statusMatches(page, /^Moves 0/);
      }
      await startNewPuzzle(page, 'mnuLevels', 'mnuDaily');
      await statusMatches(page, new RegExp(`^Puzzle of the day ${shown} · Moves 0 · par \\d+$`));
      assert.equal(await boardLink(page), linkOf(day), `${day.mode} ${shown}`);
      const par = Number((await status(page)).match(/par (\d+)$/)[1]);
      assert.ok(par >= 20 && par <= 26, `par ${par}`);
    }
    await finish(game);
  });

  // Copy Result as the player uses it: once the day's puzzle is solved (here by Solve), the
  // result and the puzzle's link go to the clipboard, and the status line says so for a
  // moment. Where the Clipboard API refuses, the text is copied from a selected text instead.
  for (const { what, beforeLoad, copied } of [
    { what: 'in English', beforeLoad: fixToday, copied: 'The result is on the clipboard.' },
    {
      what: 'in German, where the Clipboard API refuses',
      beforeLoad: `(${fixToday})(); (${speakGerman})(); (${refuseClipboardApi})();`,
      copied: 'Das Ergebnis liegt in der Zwischenablage.',
    },
  ]) {
    test(`Copy Result puts the result and the puzzle's link on the clipboard once it is ` +
      `solved, ${what}`, async () => {
      const game = await startGame(beforeLoad);
      const { page } = game;
      await page.evaluate(() => {
        window.testToday = [2027, 1, 1];
      });
      await startNewPuzzle(page, 'mnuLevels', 'mnuDaily');
      await statusMatches(page, /^(Puzzle of the day|Puzzle des Tages) 2027-01-01 /);
      const day = await boardLink(page);
      assert.equal(day, linkOf(pinnedDays[1]));
      const par = Number((await status(page)).match(/Par (\d+)$/i)[1]);
      assert.equal(await page.$eval('#mnuCopyResult', (item) => item.disabled), true);

      await chooseMenu(page, 'mnuPlay', 'mnuSolve');
      await page.waitForSelector('#messageBox[open]', { timeout: 120000 });
      await page.click('#messageBox .yes'); // another puzzle: the result stays
      await statusMatches(page, /^(Moves|Züge) 0 · (par|Par) \d+$/); // exact par: the line rests
      await settled(page);
      assert.notEqual(await boardLink(page), day);
      await chooseMenu(page, 'mnuLevels', 'mnuCopyResult');
      await page.waitForFunction((note) =>
        document.getElementById('lblStatus').textContent === note, {}, copied);
      assert.equal(await page.$eval('#puzzleNews', (news) => news.textContent), copied);
      const text = `Kelmory · Asps · 2027-01-01 · ${par} moves (par ${par}) · with help\n` +
        `${server.url}#${day}`;
      const command = await page.evaluate(() => window.copiedByCommand);
      if (command) {
        assert.deepEqual(command, [['copy', text]]);
      } else {
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), text);
      }
      // The status line goes back to the game's words.
      await statusMatches(page, /^(Moves|Züge) 0/, 15000);

      // The link opens the day's puzzle.
      const linked = await openPage(browser, `${server.url}#${day}`);
      await waitForPuzzle(linked.page);
      assert.equal(await boardLink(linked.page), day);
      await finish(linked);
      await finish(game);
    });
  }
});

// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The game's page in real headless Chromium: it starts, plays, loads and saves as the
// desktop game does. Build the page first (cmake --preset web && cmake --build --preset
// web); KELMORY_SNAPSHOT names the desktop's kelmory-snapshot for the comparison of
// pictures, which then runs under the display in DISPLAY.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  chooseMenu, differenceFromDesktop, frontCell, launchChromium, loadFile, openMessage, openPage,
  pageDir, picture, picturesRecorded, recordPictures, servePage, settled, swipe, waitForMessage,
  waitForPuzzle,
} from './harness.mjs';

// A Boa puzzle part of the way solved, as a file holds it: the signature, mode 1, then the
// tiles column by column.
const boaPuzzle = Uint8Array.from([
  0xAF, 0x7A, 0x0F, 0x00, 0x01, 0x00,
  0x09, 0x01, 0x0E, 0x03, 0x04, 0x00, 0x06, 0x0F, 0x08, 0x02, 0x0A, 0x0B, 0x0C, 0x0D, 0x05, 0x07,
]);

// The solved Boa with its top layer turned "R": top "L" solves it.
const boaOneTurnFromSolved = Uint8Array.from([
  0xAF, 0x7A, 0x0F, 0x00, 0x01, 0x00,
  0x0C, 0x01, 0x02, 0x03, 0x00, 0x05, 0x06, 0x07, 0x04, 0x09, 0x0A, 0x0B, 0x08, 0x0D, 0x0E, 0x0F,
]);

let server;
let browser;
let files;

before(async () => {
  server = await servePage();
  browser = await launchChromium();
  files = await mkdtemp(path.join(tmpdir(), 'kelmory-web-test-'));
});

after(async () => {
  await browser?.close();
  await server?.close();
  await rm(files, { recursive: true, force: true });
});

// A fresh game whose puzzle shows; every test ends by checking that the page reported no
// problem of any kind.
async function startGame(options) {
  const game = await openPage(browser, server.url, options);
  await waitForPuzzle(game.page);
  return game;
}

async function finish({ page, problems }) {
  await page.close();
  assert.deepEqual(problems, []);
}

async function craftedFile(name, bytes) {
  const file = path.join(files, name);
  await writeFile(file, bytes);
  return file;
}

function checkedMode(page) {
  return page.$eval('#menuBar', (bar) =>
    Array.from(bar.querySelectorAll('[role=menuitemradio]'))
      .findIndex((item) => item.getAttribute('aria-checked') === 'true'));
}

// Notes, from the page's first moment, when the splash goes and whether the view scroll
// bars were disabled until then.
function watchSplash() {
  window.splashSeen = { endedAt: null, barsDisabledMeanwhile: true };
  document.addEventListener('DOMContentLoaded', () => {
    const splash = document.getElementById('imgSplash');
    const bar = document.getElementById('hsbRotate');
    new MutationObserver(() => {
      if (window.splashSeen.endedAt === null) {
        if (splash.hidden) {
          window.splashSeen.endedAt = performance.now();
        } else if (!bar.disabled) {
          window.splashSeen.barsDisabledMeanwhile = false;
        }
      }
    }).observe(document.getElementById('client'), { attributes: true, subtree: true });
  });
}

describe('Starting the page', () => {
  test('shows the splash, then the puzzle, with nothing reported wrong', async () => {
    const game = await openPage(browser, server.url, { beforeLoad: watchSplash });
    const { page } = game;
    await waitForPuzzle(page);
    // The splash showed for its two seconds, with the view scroll bars disabled.
    const splash = await page.evaluate(() => window.splashSeen);
    assert.ok(splash.endedAt >= 2000, `the splash ended after ${splash.endedAt} ms`);
    assert.equal(splash.barsDisabledMeanwhile, true);
    // The board at rest: the grey background and more colours than the splash's grey.
    const colours = await page.evaluate(() => {
      const copy = document.createElement('canvas');
      const canvas = document.getElementById('picPuzzle3D');
      copy.width = canvas.width;
      copy.height = canvas.height;
      const context = copy.getContext('2d');
      context.drawImage(canvas, 0, 0);
      const { data } = context.getImageData(0, 0, copy.width, copy.height);
      const seen = new Set();
      for (let i = 0; i < data.length; i += 4) {
        seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      }
      return { corner: Array.from(data.slice(0, 3)), count: seen.size };
    });
    assert.deepEqual(colours.corner, [127, 127, 127]);
    assert.ok(colours.count >= 4, `only ${colours.count} colours on the canvas`);
    assert.equal(await page.$eval('#hsbRotate', (bar) => bar.disabled), false);
    assert.equal(await checkedMode(page), 0);
    assert.equal(await page.title(), 'Morvane 3D Puzzles:\u00A0 Kelmory');
    await finish(game);
  });
});

describe('The window', () => {
  // Left, top, width and height in CSS pixels within the client area: the window's twips
  // divided by 15.
  const layout = {
    picPuzzle: [8, 8, 480, 360],
    hsbRotate: [8, 368, 481, 17],
    vsbView: [488, 8, 17, 361],
    fraRotate: [512, 8, 81, 153],
    lblTop: [520, 32, 65, 17],
    cmdTop_0: [520, 56, 25, 25],
    cmdTop_1: [560, 56, 25, 25],
    lblBottom: [520, 96, 65, 17],
    cmdBottom_0: [520, 120, 25, 25],
    cmdBottom_1: [560, 120, 25, 25],
    fraSlide: [512, 200, 81, 113],
    cmdSlide_0: [528, 224, 49, 25],
    cmdSlide_1: [528, 272, 49, 25],
    cmdUndo: [512, 360, 81, 25],
    client: [0, 0, 602, 392],
  };

  test('holds every control at its place, and the 3D view has a pixel for each of the ' +
    'display\'s', async () => {
    const game = await openPage(browser, server.url, { scale: 2 });
    const { page } = game;
    await waitForPuzzle(page);
    const places = await page.evaluate((ids) => {
      const client = document.getElementById('client').getBoundingClientRect();
      return Object.fromEntries(ids.map((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return [id, [box.left - client.left, box.top - client.top, box.width, box.height]
          .map(Math.round)];
      }));
    }, Object.keys(layout));
    assert.deepEqual(places, layout);
    assert.deepEqual(await page.$eval('#picPuzzle3D', (canvas) => [canvas.width, canvas.height]),
      [952, 712]);
    await finish(game);
  });

  test('the About box tells the game\'s name and version; System Info is unavailable',
    async () => {
      const game = await startGame();
      const { page } = game;
      await chooseMenu(page, 'mnuHelp', 'mnuAbout');
      await page.waitForSelector('#frmAbout[open]');
      const shown = await page.evaluate(() => ['aboutCaption', 'lblTitle', 'lblVersion']
        .map((id) => document.getElementById(id).textContent));
      assert.deepEqual(shown, ['About Kelmory', 'Kelmory', 'Version 1.0.0']);
      await page.click('#cmdSysInfo');
      await page.waitForSelector('#aboutMessageBox[open]');
      assert.deepEqual(await page.evaluate(() => {
        const box = document.getElementById('aboutMessageBox');
        return [box.querySelector('.title').textContent, box.querySelector('.text').textContent];
      }), ['Kelmory', 'System Information Is Unavailable At This Time']);
      await page.click('#aboutMessageBox .ok');
      await page.click('#cmdOK');
      await page.waitForSelector('#frmAbout:not([open])');
      await finish(game);
    });
});

describe('The view', () => {
  test('the scroll bars hold their largest values at the left and top ends, and the view ' +
    'follows a dragged thumb', async () => {
    const game = await startGame();
    const { page } = game;
    const value = (id) => page.$eval(`#${id}`, (bar) => Number(bar.value));
    const atRest = await picture(page);

    // Dragged: the view turns while the thumb is still held.
    const rotate = await page.$('#hsbRotate');
    const box = await rotate.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 2 - 120, box.y + box.height / 2, { steps: 4 });
    await settled(page);
    assert.ok(await value('hsbRotate') > 0);
    assert.notEqual(await picture(page), atRest);
    await page.mouse.up();

    // Clicked at the ends.
    await page.mouse.click(box.x + 2, box.y + box.height / 2);
    assert.equal(await value('hsbRotate'), 314);
    await page.mouse.click(box.x + box.width - 2, box.y + box.height / 2);
    assert.equal(await value('hsbRotate'), -314);
    const tilt = await (await page.$('#vsbView')).boundingBox();
    await page.mouse.click(tilt.x + tilt.width / 2, tilt.y + 2);
    assert.equal(await value('vsbView'), 105);
    await page.mouse.click(tilt.x + tilt.width / 2, tilt.y + tilt.height - 2);
    assert.equal(await value('vsbView'), -105);

    // The keys: an arrow moves by the small change, towards the end it points at.
    await page.focus('#hsbRotate');
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowRight');
    assert.equal(await value('hsbRotate'), 309);
    await page.focus('#vsbView');
    await page.keyboard.press('ArrowUp');
    assert.equal(await value('vsbView'), -101);
    await page.keyboard.press('PageUp');
    assert.equal(await value('vsbView'), -91);
    await finish(game);
  });
});

describe('Playing on the puzzle itself', () => {
  // An Asps puzzle with the empty cell in column 0, row 1; no single move solves it.
  const gapInRowOne = Uint8Array.from([
    0xAF, 0x7A, 0x0F, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x02, 0x07, 0x05, 0x06, 0x06, 0x03, 0x09, 0x0A, 0x0A, 0x0B, 0x0D, 0x0E, 0x0E, 0x0F,
  ]);

  // The picture of the same board after a move made with its button.
  async function pictureAfterButton(page, button) {
    await loadFile(page, await craftedFile('gap-in-row-one.mvn', gapInRowOne));
    await settled(page);
    await page.click(`#${button}`);
    await page.waitForSelector('#cmdUndo:not([disabled])');
    await settled(page);
    return picture(page);
  }

  async function startWithTheBoard(options) {
    const game = await startGame(options);
    await loadFile(game.page, await craftedFile('gap-in-row-one.mvn', gapInRowOne));
    await settled(game.page);
    return game;
  }

  test('a tap on the tile below the empty cell slides it up, as "Up" does', async () => {
    const game = await startWithTheBoard({ touch: true });
    const { page } = game;
    const below = await frontCell(page, 2);
    await page.touchscreen.tap(below.x, below.y);
    await page.waitForSelector('#cmdUndo:not([disabled])');
    await settled(page);
    assert.equal(await page.$eval('#lblStatus', (label) => label.textContent.split(' ·')[0]),
      'Moves 1');
    const tapped = await picture(page);
    assert.equal(await pictureAfterButton(page, 'cmdSlide_0'), tapped);
    await finish(game);
  });

  test('a swipe of the top layer to the left turns it as its "L" does', async () => {
    const game = await startWithTheBoard({ touch: true });
    const { page } = game;
    await swipe(page, await frontCell(page, 0), -72, -10);
    await page.waitForSelector('#cmdUndo:not([disabled])');
    await settled(page);
    const swiped = await picture(page);
    assert.equal(await pictureAfterButton(page, 'cmdTop_0'), swiped);
    await finish(game);
  });

  test('a swipe on the puzzle never scrolls the page', async () => {
    // A page taller than the window: it scrolls, but not from the puzzle.
    const game = await startWithTheBoard({ touch: true });
    const { page } = game;
    await page.evaluate(() => { document.body.style.minHeight = '300vh'; });
    const scrolled = () => page.evaluate(() => [window.scrollX, window.scrollY]);
    await swipe(page, await frontCell(page, 1), 0, -80);
    await settled(page);
    assert.deepEqual(await scrolled(), [0, 0]);
    assert.equal(await page.$eval('#cmdUndo', (button) => button.disabled), true,
      'a vertical swipe makes no move');
    // The same swipe on the window's caption scrolls it.
    const caption = await (await page.$('.caption')).boundingBox();
    await swipe(page, { x: caption.x + 60, y: caption.y + 10 }, 0, -80);
    await page.waitForFunction(() => window.scrollY > 0, { timeout: 5000 });
    await finish(game);
  });

  test('a drag off the puzzle turns and tilts the view, and both bars follow', async () => {
    const game = await startGame();
    const { page } = game;
    const canvas = await (await page.$('#picPuzzle3D')).boundingBox();
    const atRest = await picture(page);
    await page.mouse.move(canvas.x + 20, canvas.y + 20);
    await page.mouse.down();
    await page.mouse.move(canvas.x + 60, canvas.y + 30, { steps: 5 });
    await page.mouse.up();
    await settled(page);
    const bars = await page.evaluate(() => ['hsbRotate', 'vsbView']
      .map((id) => Number(document.getElementById(id).value)));
    assert.ok(bars[0] < 0, `hsbRotate ${bars[0]}: the front turns to the right`);
    assert.ok(bars[1] > 0, `vsbView ${bars[1]}: the eye rises`);
    assert.notEqual(await picture(page), atRest);
    assert.equal(await page.$eval('#cmdUndo', (button) => button.disabled), true);
    await finish(game);
  });

  test('with the view focused, Left turns the top layer; Ctrl+Z takes it back', async () => {
    const game = await startWithTheBoard();
    const { page } = game;
    const before = await picture(page);
    const canvas = await (await page.$('#picPuzzle3D')).boundingBox();
    await page.mouse.click(canvas.x + 20, canvas.y + 20);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'picPuzzle');
    await page.keyboard.press('ArrowLeft');
    await page.waitForSelector('#cmdUndo:not([disabled])');
    await settled(page);
    const turned = await picture(page);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyZ');
    await page.keyboard.up('Control');
    await page.waitForSelector('#cmdUndo[disabled]');
    await settled(page);
    assert.equal(await picture(page), before);
    assert.equal(await pictureAfterButton(page, 'cmdTop_0'), turned);
    await finish(game);
  });

  test('the view says in words what faces the player, after every move', async () => {
    const game = await startWithTheBoard();
    const { page } = game;
    const words = () => page.$eval('#puzzleWords', (text) => text.textContent);
    assert.equal(await page.$eval('#picPuzzle', (view) =>
      document.getElementById(view.getAttribute('aria-describedby')).id), 'puzzleWords');
    assert.equal(await words(), 'Side 1 faces you, from the top: white snake\'s head, the ' +
      'empty cell, white snake\'s body, red snake\'s tail.');
    await page.click('#cmdSlide_0');
    await page.waitForFunction(() => document.getElementById('puzzleWords').textContent
      .includes('body, the empty cell'));
    await finish(game);
  });
});

describe('Access keys', () => {
  test('a caption\'s key moves the focus without pressing; a menu\'s key opens it', async () => {
    const game = await startGame();
    const { page } = game;
    const focused = () => page.evaluate(() => document.activeElement.id);
    const keys = async (...pressed) => {
      for (const key of pressed.slice(0, -1)) {
        await page.keyboard.down(key);
      }
      await page.keyboard.press(pressed.at(-1));
      for (const key of pressed.slice(0, -1).reverse()) {
        await page.keyboard.up(key);
      }
    };
    await keys('Alt', 'KeyT');
    assert.equal(await focused(), 'cmdTop_0');
    await keys('Alt', 'KeyB');
    assert.equal(await focused(), 'cmdBottom_0');
    assert.equal(await page.$eval('#cmdUndo', (button) => button.disabled), true);

    await keys('Alt', 'KeyM');
    assert.equal(await focused(), 'mnoMode_0');
    await keys('KeyB');
    assert.equal((await waitForMessage(page)).title, 'Mode Change?');
    await page.keyboard.press('Escape'); // No
    await page.waitForSelector('#messageBox:not([open])');
    assert.equal(await checkedMode(page), 0);
    await finish(game);
  });
});

describe('Marks on the tiles', () => {
  // One tile of each snake down the front column: white, red, yellow and green plates.
  const fourSnakes = [1, 6, 11, 15, 0, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14];

  test('View › Marks on the Tiles draws the dots as the desktop does, and the browser keeps ' +
    'the choice', async (context) => {
    const address = `${server.url}#mode=0&grid=${fourSnakes.join(',')}`;
    const marksChecked = (page) =>
      page.$eval('#mnuMarks', (item) => item.getAttribute('aria-checked'));
    const first = await openPage(browser, address);
    await waitForPuzzle(first.page);
    assert.equal(await marksChecked(first.page), 'false');
    const plain = await picture(first.page);
    await chooseMenu(first.page, 'mnuView', 'mnuMarks');
    await settled(first.page);
    assert.equal(await marksChecked(first.page), 'true');
    assert.notEqual(await picture(first.page), plain);
    await finish(first);

    // The next visit starts with them.
    const next = await openPage(browser, address);
    const { page } = next;
    await waitForPuzzle(page);
    assert.equal(await marksChecked(page), 'true');
    const snapshot = process.env.KELMORY_SNAPSHOT;
    if (snapshot && existsSync(snapshot)) {
      const differing = await differenceFromDesktop(page, snapshot,
        { mode: 0, grid: fourSnakes, marks: true }, path.join(files, 'marks-reference.png'));
      const share = `${(differing * 100).toFixed(3)} % of the pixels differ`;
      context.diagnostic(share);
      assert.ok(differing <= 0.005, share);
    }
    await chooseMenu(page, 'mnuView', 'mnuMarks');
    await settled(page);
    assert.equal(await marksChecked(page), 'false');
    assert.equal(await picture(page), plain);
    await finish(next);
  });
});

describe('The page in German', () => {
  // A browser whose language is German, as Chromium's --lang=de reports it.
  function speakGerman() {
    Object.defineProperty(Navigator.prototype, 'language', { get: () => 'de-DE' });
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['de-DE', 'de'] });
  }
  // An Asps puzzle with the empty cell in column 0, row 1.
  const gapInRowOne = Uint8Array.from([
    0xAF, 0x7A, 0x0F, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x02, 0x07, 0x05, 0x06, 0x06, 0x03, 0x09, 0x0A, 0x0A, 0x0B, 0x0D, 0x0E, 0x0E, 0x0F,
  ]);

  test('menus, captions, the status line, the messages and the puzzle in words read as on ' +
    'the German desktop', async () => {
    const game = await startGame({ beforeLoad: speakGerman });
    const { page } = game;
    // A caption as shown, without its shortcut; its access key is the underlined letter.
    const captions = (ids) => page.evaluate((wanted) => wanted.map((id) => {
      const copy = document.getElementById(id).cloneNode(true);
      copy.querySelector('.shortcut')?.remove();
      return [copy.textContent, copy.querySelector('u')?.textContent ?? null];
    }), ids);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.deepEqual(await captions(['mnuFile', 'mnuMode', 'mnuPlay', 'mnuView', 'mnuHelp']), [
      ['Datei', 'D'], ['Modus', 'M'], ['Spiel', 'p'], ['Ansicht', 'i'], ['Hilfe', 'H'],
    ]);
    assert.deepEqual(await captions(['mnuNew', 'mnuLoad', 'mnuSave', 'mnuExit', 'mnoMode_0',
      'mnoMode_1', 'mnuHint', 'mnuSolve', 'mnuMarks', 'mnuAbout']), [
      ['Neues Puzzle', 'N'], ['Puzzle laden', 'l'], ['Puzzle speichern', 's'], ['Beenden', 'B'],
      ['Asps', 'A'], ['Boa', 'B'], ['Tipp', 'T'], ['Lösen', 'L'],
      ['Markierungen auf den Steinen', 'M'], ['Über Morvane 3D Puzzles ...', 'Ü'],
    ]);
    assert.deepEqual(await captions(['fraRotateCaption', 'lblTop', 'cmdTop_0', 'cmdTop_1',
      'lblBottom', 'fraSlideCaption', 'cmdSlide_0', 'cmdSlide_1', 'cmdUndo']), [
      ['Drehen', 'r'], ['Oben', 'O'], ['L', null], ['R', null], ['Unten', 'n'],
      ['Schieben', 'S'], ['Auf', 'A'], ['Ab', 'b'], ['Rückgängig', 'g'],
    ]);

    // The access keys follow the German captions: Alt+I opens Ansicht.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyI');
    await page.keyboard.up('Alt');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'mnuMarks');
    await page.keyboard.press('Escape');
    await chooseMenu(page, 'mnuMode', 'mnoMode_1');
    assert.deepEqual(await waitForMessage(page), {
      title: 'Modus wechseln?',
      text: 'Wenn Sie zu diesem Modus wechseln, geht das aktuelle Puzzle verloren.  ' +
        'Möchten Sie fortfahren?',
      buttons: ['Ja', 'Nein'],
    });
    await page.click('#messageBox .no');
    await page.waitForSelector('#messageBox:not([open])');

    // The same board and words as the desktop's German test (German.TheMenusAndThePuzzle...).
    await loadFile(page, await craftedFile('gap-in-row-one.mvn', gapInRowOne));
    await settled(page);
    assert.equal(await page.$eval('#puzzleWords', (text) => text.textContent),
      'Seite 1 ist Ihnen zugewandt, von oben: Kopf der weißen Schlange, das leere Feld, ' +
      'Rumpf der weißen Schlange, Schwanz der roten Schlange.');
    assert.match(await page.$eval('#lblStatus', (status) => status.textContent),
      /^Züge 0( · Par (≤ )?\d+)?$/);
    await finish(game);
  });
});

describe('Moves', () => {
  test('top "L" turns the layer through several frames; Undo turns it back', async () => {
    const game = await startGame();
    const { page } = game;
    const before = await picture(page);
    await recordPictures(page);
    await page.click('#cmdTop_0');
    await page.waitForSelector('#cmdUndo:not([disabled])');
    await settled(page);
    const turned = await picture(page);
    const shown = await picturesRecorded(page);
    assert.notEqual(turned, before);
    // Between the board before and the board after, the layer on its way.
    const between = shown.filter((shot) => shot !== before && shot !== turned);
    assert.ok(between.length >= 4, `only ${between.length} frames of the turn were seen`);

    await page.click('#cmdUndo');
    await page.waitForSelector('#cmdUndo[disabled]');
    await settled(page);
    assert.equal(await picture(page), before);
    await finish(game);
  });

  test('the move that solves the puzzle offers another; No ends the game', async () => {
    const game = await startGame();
    const { page } = game;
    await loadFile(page, await craftedFile('nearly.mvn', boaOneTurnFromSolved));
    await page.waitForSelector('#mnoMode_1[aria-checked=true]');
    await page.click('#cmdTop_0');
    assert.deepEqual(await waitForMessage(page), {
      title: 'Congratulations!',
      text: 'You solved it!  Would you like to try another?',
      buttons: ['Yes', 'No'],
    });
    await page.click('#messageBox .no');
    await page.waitForSelector('#endScreen:not([hidden])');
    assert.equal(await page.$eval('#endText', (text) => text.textContent), 'Kelmory has ended.');
    await finish(game);
  });

  test('leaving the page with an unsaved puzzle asks first', async () => {
    const game = await startGame();
    const { page } = game;
    await page.click('#cmdTop_0');
    await page.waitForSelector('#cmdUndo:not([disabled])');
    const asked = new Promise((resolve) => page.once('dialog', async (dialog) => {
      resolve(dialog.type());
      await dialog.accept();
    }));
    await page.close({ runBeforeUnload: true });
    const none = new Promise((resolve) => setTimeout(() => resolve('no question'), 5000));
    assert.equal(await Promise.race([asked, none]), 'beforeunload');
    assert.deepEqual(game.problems, []);
  });

  test('Exit asks about the unsaved puzzle; Yes ends the game with a way to play again',
    async () => {
      const game = await startGame();
      const { page } = game;
      await chooseMenu(page, 'mnuFile', 'mnuExit');
      assert.deepEqual(await waitForMessage(page), {
        title: 'Are You Sure?',
        text: 'The current puzzle has not been saved.\nDo you still want to exit Kelmory?',
        buttons: ['Yes', 'No'],
      });
      await page.click('#messageBox .yes');
      await page.waitForSelector('#endScreen:not([hidden])');
      assert.equal(await page.$eval('#cmdPlayAgain', (button) => button.textContent),
        'Play Again');
      await Promise.all([page.waitForNavigation(), page.click('#cmdPlayAgain')]);
      await waitForPuzzle(page);
      await finish(game);
    });
});

describe('Hint and Solve', () => {
  test('the status line counts the moves and gives par; Hint makes a move, Solve the rest',
    async () => {
      const game = await startGame();
      const { page } = game;
      const status = () => page.$eval('#lblStatus', (label) => label.textContent);
      const statusBecomes = (text) => page.waitForFunction(
        (wanted) => document.getElementById('lblStatus').textContent === wanted, {}, text);
      assert.match(await status(), /^Moves 0 · par (≤ )?\d+$/, 'par of the scramble');

      await loadFile(page, await craftedFile('nearly.mvn', boaOneTurnFromSolved));
      await statusBecomes('Moves 0 · par 1');
      await page.click('#cmdSlide_0'); // off the way
      await statusBecomes('Moves 1 · par 1');
      await chooseMenu(page, 'mnuPlay', 'mnuHint');
      await statusBecomes('Moves 2 · par 1 · with help');
      await page.waitForSelector('#cmdUndo:not([disabled])');

      await chooseMenu(page, 'mnuPlay', 'mnuSolve');
      assert.deepEqual(await waitForMessage(page), {
        title: 'Congratulations!',
        text: 'You solved it!  Would you like to try another?',
        buttons: ['Yes', 'No'],
      });
      assert.equal(await status(), 'Moves 3 · par 1 · with help', 'the final figures stay');
      await finish(game);
    });
});

// Runs in a page before its own scripts: WebGL offers no WEBGL_multi_draw there, as some
// browsers do not.
function hideMultiDraw() {
  const getExtension = WebGL2RenderingContext.prototype.getExtension;
  WebGL2RenderingContext.prototype.getExtension = function (name) {
    return name === 'WEBGL_multi_draw' ? null : getExtension.call(this, name);
  };
}

describe('Puzzle files', () => {
  // The page draws a frame in one call to WebGL where it has WEBGL_multi_draw, and draw by
  // draw where it has not; the same picture either way.
  const drawings = [
    { how: '', beforeLoad: undefined },
    { how: ', also where WebGL makes one draw a call', beforeLoad: hideMultiDraw },
  ];
  for (const drawing of drawings) {
    test(`a loaded puzzle shows as the desktop draws the same board${drawing.how}`,
      async (context) => {
        const game = await startGame({ beforeLoad: drawing.beforeLoad });
        const { page } = game;
        await loadFile(page, await craftedFile('boa.mvn', boaPuzzle));
        await page.waitForSelector('#mnoMode_1[aria-checked=true]');
        await settled(page);
        assert.equal(await page.$eval('#cmdUndo', (button) => button.disabled), true);
        assert.equal(await openMessage(page), null);

        const snapshot = process.env.KELMORY_SNAPSHOT;
        if (!snapshot || !existsSync(snapshot)) {
          await finish(game);
          context.skip('no kelmory-snapshot to compare with (set KELMORY_SNAPSHOT)');
          return;
        }
        const size = await page.$eval('#picPuzzle3D', (canvas) => [canvas.width, canvas.height]);
        assert.deepEqual(size, [476, 356]);
        const differing = await differenceFromDesktop(page, snapshot,
          { mode: 1, grid: Array.from(boaPuzzle.slice(6)) }, path.join(files, 'boa-reference.png'));
        const share = `${(differing * 100).toFixed(3)} % of the pixels differ`;
        context.diagnostic(share);
        assert.ok(differing <= 0.005, share);
        await finish(game);
      });
  }

  const badFiles = [
    {
      name: 'letter.mvn',
      bytes: new TextEncoder().encode('Dear player, hello!!!!'),
      title: 'Invalid Puzzle Save File',
      text: 'letter.mvn is not a valid save file for Kelmory.\n' +
        'This may be a valid save file for another Morvane 3D Puzzle, however.',
    },
    {
      name: 'empty.mvn',
      bytes: new Uint8Array(0),
      title: 'Invalid Puzzle Save File',
      text: 'empty.mvn is not a valid save file for Kelmory.\n' +
        'This may be a valid save file for another Morvane 3D Puzzle, however.',
    },
    {
      name: 'mode-two.mvn',
      bytes: Uint8Array.from([...boaPuzzle.slice(0, 4), 0x02, 0x00, ...boaPuzzle.slice(6)]),
      title: 'Corrupt Puzzle Save File',
      text: 'mode-two.mvn may be corrupt.',
    },
    {
      name: 'short.mvn',
      bytes: boaPuzzle.slice(0, 12),
      title: 'Corrupt Puzzle Save File',
      text: 'short.mvn may be corrupt.',
    },
    {
      name: 'two-gaps.mvn',
      bytes: Uint8Array.from([...boaPuzzle.slice(0, 6), 0x00, ...boaPuzzle.slice(7)]),
      title: 'Corrupt Puzzle Save File',
      text: 'two-gaps.mvn may be corrupt.',
    },
  ];

  test('a file that holds no puzzle says why and changes nothing', async () => {
    const game = await startGame();
    const { page } = game;
    const before = await picture(page);
    for (const bad of badFiles) {
      await loadFile(page, await craftedFile(bad.name, bad.bytes));
      assert.deepEqual(await waitForMessage(page),
        { title: bad.title, text: bad.text, buttons: ['OK'] }, bad.name);
      await page.click('#messageBox .ok');
      await page.waitForSelector('#messageBox:not([open])');
      await settled(page);
      assert.equal(await picture(page), before, bad.name);
      assert.equal(await checkedMode(page), 0, bad.name);
    }
    // Still unsaved: leaving asks first.
    await chooseMenu(page, 'mnuFile', 'mnuExit');
    assert.equal((await waitForMessage(page)).title, 'Are You Sure?');
    await finish(game);
  });

  test('Save offers exactly the board\'s 22 bytes, and the puzzle counts as saved',
    async () => {
      const downloads = await mkdtemp(path.join(files, 'downloads-'));
      const game = await startGame({ downloads });
      const { page } = game;
      await loadFile(page, await craftedFile('offered.mvn', boaPuzzle));
      await page.waitForSelector('#mnoMode_1[aria-checked=true]');
      // A move and its undo: the same board, but unsaved again.
      await page.click('#cmdBottom_1');
      await page.waitForSelector('#cmdUndo:not([disabled])');
      await page.click('#cmdUndo');
      await page.waitForSelector('#cmdUndo[disabled]');

      await chooseMenu(page, 'mnuFile', 'mnuSave');
      const saved = path.join(downloads, 'Kelmory.mvn');
      for (let wait = 0; !existsSync(saved) && wait < 100; ++wait) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      assert.deepEqual(await readdir(downloads), ['Kelmory.mvn']);
      assert.deepEqual(new Uint8Array(await readFile(saved)), boaPuzzle);
      // Saved: New Puzzle asks nothing.
      const before = await picture(page);
      await chooseMenu(page, 'mnuFile', 'mnuNew');
      await settled(page);
      assert.equal(await openMessage(page), null);
      assert.notEqual(await picture(page), before);
      await finish(game);
    });
});

describe('The 3D device', () => {
  // The picture of the device's render states that the desktop's pixel tests draw too
  // (tests/render/DeviceStates.h), on a test page of its own beside the game's page: its
  // program draws it on the canvas, reads it back and leaves what it found in
  // window.deviceStates. Both ways the device draws: many draws a call, and one.
  const drawings = [
    { how: 'many draws a call', manyDraws: true, beforeLoad: undefined },
    { how: 'one draw a call', manyDraws: false, beforeLoad: hideMultiDraw },
  ];
  for (const drawing of drawings) {
    test(`the device culls, tests depth and lights as Direct3D does, drawing ${drawing.how}`,
      async () => {
        const states = await servePage(path.join(pageDir, '..', 'device-states'));
        try {
          const game = await openPage(browser, states.url, { beforeLoad: drawing.beforeLoad });
          await game.page.waitForFunction(() => window.deviceStates !== undefined,
            { timeout: 30000 });
          assert.deepEqual(await game.page.evaluate(() => window.deviceStates),
            { made: true, manyDraws: drawing.manyDraws, faults: [] });
          await finish(game);
        } finally {
          await states.close();
        }
      });
  }

  // Loses the canvas's context through WEBGL_lose_context, as a reset of the GPU would.
  const loseContext = (page) => page.evaluate(() => document.getElementById('picPuzzle3D')
    .getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
  const failure = {
    title: 'Kelmory',
    text: 'The 3D device failed while drawing the puzzle:\nClear failed: ' +
      'DriverInternalError\nThe game has to end.',
    buttons: ['OK'],
  };
  const moments = [
    { when: 'while the splash shows', async lose(page) {
      await page.waitForFunction(() => window.Module?.calledRun === true, { timeout: 30000 });
      await loseContext(page);
    } },
    { when: 'with the puzzle at rest', async lose(page) {
      await waitForPuzzle(page);
      await loseContext(page);
    } },
    { when: 'while a move is on its way', async lose(page) {
      await waitForPuzzle(page);
      await page.click('#cmdTop_0');
      await loseContext(page);
    } },
  ];
  for (const moment of moments) {
    test(`a context the browser takes away ${moment.when} ends the game with the device's ` +
      'failure', async () => {
      const game = await openPage(browser, server.url);
      const { page } = game;
      await moment.lose(page);
      assert.deepEqual(await waitForMessage(page), failure);
      await page.click('#messageBox .ok');
      await page.waitForSelector('#endScreen:not([hidden])');
      // Chromium reports the lost context itself, as a warning; nothing else is amiss.
      game.problems = game.problems.filter((problem) => !/CONTEXT_LOST/.test(problem));
      await finish(game);
    });
  }
});

describe('The solver', () => {
  // A browser that has kept nothing yet: the solver's tables are made on its first visit.
  let fresh;
  before(async () => {
    fresh = await launchChromium();
  });
  after(async () => {
    await fresh?.close();
  });

  const status = (page) => page.$eval('#lblStatus', (label) => label.textContent);
  const statusMatches = (page, pattern, timeout) => page.waitForFunction((source) =>
    new RegExp(source).test(document.getElementById('lblStatus').textContent),
  { timeout, polling: 200 }, pattern.source);
  // How the page's tables came so far: the marks SolverBridge.js leaves.
  const tablesMade = (page) => page.evaluate(() =>
    performance.getEntriesByName('kelmory-solver-tables').map((mark) => mark.detail));

  test('on a first visit Hint and Solve answer on the first tables while the game\'s are ' +
    'made, in workers of the page\'s own with no cross-origin isolation, and par becomes ' +
    'exact once they are', async () => {
    const game = await openPage(fresh, server.url);
    const { page } = game;
    await waitForPuzzle(page);
    // Served as any static server serves it: no isolation, so no memory shared with workers.
    assert.deepEqual(await page.evaluate(() =>
      [self.crossOriginIsolated, typeof SharedArrayBuffer]), [false, 'undefined']);
    assert.deepEqual(page.workers().map((worker) => new URL(worker.url()).pathname),
      ['/kelmory-solver.js', '/kelmory-solver.js', '/kelmory-solver.js']);

    await chooseMenu(page, 'mnuPlay', 'mnuHint');
    await statusMatches(page, /^Moves 1 · par (≤ )?\d+ · with help$/, 30000);
    assert.deepEqual((await tablesMade(page)).filter((tables) => tables.kind === 'game'), [],
      'the hint came before the game\'s tables');

    await chooseMenu(page, 'mnuPlay', 'mnuSolve');
    assert.equal((await waitForMessage(page, 120000)).title, 'Congratulations!');
    await page.click('#messageBox .yes');
    await statusMatches(page, /^Moves 0 · par \d+$/, 300000);
    assert.equal((await tablesMade(page)).find((tables) =>
      tables.mode === 'asps' && tables.kind === 'game')?.made, 'built');
    await finish(game);
  });

  test('a later visit takes the game\'s tables from the browser\'s storage', async () => {
    const game = await openPage(fresh, server.url);
    await waitForPuzzle(game.page);
    await statusMatches(game.page, /^Moves 0 · par \d+$/, 120000);
    const asps = (await tablesMade(game.page)).filter((tables) => tables.mode === 'asps');
    assert.deepEqual(asps.map((tables) => [tables.kind, tables.made]), [['game', 'kept']]);
    await finish(game);
  });

  test('without its workers the page plays on, with neither hint nor par, and starts no ' +
    'more of them', async () => {
    const withoutSolver = await mkdtemp(path.join(files, 'page-'));
    await cp(pageDir, withoutSolver, { recursive: true });
    await rm(path.join(withoutSolver, 'kelmory-solver.js'));
    const bare = await servePage(withoutSolver);
    try {
      const game = await openPage(browser, bare.url);
      const { page } = game;
      await waitForPuzzle(page);
      assert.equal(await status(page), 'Moves 0');
      await page.click('#cmdTop_0');
      await statusMatches(page, /^Moves 1$/, 15000);
      await chooseMenu(page, 'mnuPlay', 'mnuHint');
      await new Promise((resolve) => setTimeout(resolve, 1000));
      assert.equal(await status(page), 'Moves 1', 'no hint was made');
      await page.click('#cmdTop_1');
      await statusMatches(page, /^Moves 2$/, 15000);
      // The three workers failed once each; none was started again.
      const expected = (problem) => /kelmory-solver\.js/.test(problem) ||
        /The solver's .* failed/.test(problem);
      assert.equal(game.problems.filter((problem) => /The solver's/.test(problem)).length, 3);
      game.problems = game.problems.filter((problem) => !expected(problem));
      await finish(game);
    } finally {
      await bare.close();
    }
  });
});

// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page on phones and tablets, offline, and by link, in headless Chromium: every control
// within reach of a finger on every screen, the game kept for playing without the network,
// and a puzzle opened from its address. KELMORY_SNAPSHOT names the desktop's
// kelmory-snapshot for the comparison of pictures.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { appendFile, cp, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';
import {
  chooseMenu, differenceFromDesktop, finish, frontCell, launchChromium, openMessage, openPage,
  pageDir, picture, servePage, settled, swipe, viewZoom, waitForMessage, waitForPuzzle,
} from './harness.mjs';

let server;
let browser;
let files;

before(async () => {
  server = await servePage();
  browser = await launchChromium();
  files = await mkdtemp(path.join(tmpdir(), 'kelmory-phone-test-'));
});

// The servers of the pages' private copies, closed here too when a test fails before it
// closes its own: an open server would keep this test file from ending.
const copyServers = [];

after(async () => {
  await browser?.close();
  await server?.close();
  await Promise.all(copyServers.map((copyServer) => copyServer.close()));
  await rm(files, { recursive: true, force: true });
});

// The solved Boa, its empty cell's column slid up once and its top layer then turned "L":
// top "R" and a slide down solve it.
const twoMovesFromSolved = { mode: 1, grid: [4, 0, 2, 3, 8, 5, 6, 7, 12, 9, 10, 11, 1, 13, 14, 15] };
const linkTo = ({ mode, grid }) => `#mode=${mode}&grid=${grid.join(',')}`;

describe('Phones and tablets', () => {
  const screens = [
    { width: 360, height: 740, scale: 3 },
    { width: 390, height: 844, scale: 3 },
    { width: 844, height: 390, scale: 3 },
    { width: 320, height: 568, scale: 2 },
    { width: 568, height: 320, scale: 2 },
    { width: 768, height: 1024, scale: 2 },
    { width: 1280, height: 800, scale: 2 },
  ];
  // What playing needs: the view, the six move buttons, Undo and the menu titles; and the
  // view scroll bars where they show.
  const controls = ['picPuzzle', 'cmdTop_0', 'cmdTop_1', 'cmdBottom_0', 'cmdBottom_1',
    'cmdSlide_0', 'cmdSlide_1', 'cmdUndo', 'mnuFile', 'mnuMode', 'mnuPlay', 'mnuLevels',
    'mnuView', 'mnuHelp', 'hsbRotate', 'vsbView'];

  for (const { width, height, scale } of screens) {
    test(`${width} x ${height} at ${scale} pixels a CSS pixel: every control on screen at once ` +
      'and a finger\'s size, the view 4 : 3 at the display\'s pixels', async () => {
      const game = await openPage(browser, server.url, { mobile: true, width, height, scale });
      const { page } = game;
      await waitForPuzzle(page);
      const seen = await page.evaluate((ids) => ({
        screen: [window.screen.width, window.screen.height],
        documentWidth: document.documentElement.scrollWidth,
        scrolled: [window.scrollX, window.scrollY],
        boxes: Object.fromEntries(ids.map((id) => {
          const element = document.getElementById(id);
          const box = element.getBoundingClientRect();
          return [id, getComputedStyle(element).display === 'none' ? null
            : [box.left, box.top, box.right, box.bottom]];
        })),
        // What a finger pressing the middle of each control would press.
        pressed: Object.fromEntries(ids.map((id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          const under = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
          return [id, under?.closest('[id]')?.id ?? null];
        })),
        canvas: (() => {
          const canvas = document.getElementById('picPuzzle3D');
          const box = canvas.getBoundingClientRect();
          return { css: [box.width, box.height], pixels: [canvas.width, canvas.height] };
        })(),
        ratio: window.devicePixelRatio,
      }), controls);
      assert.deepEqual(seen.screen, [width, height]);
      assert.ok(seen.documentWidth <= width, `the page is ${seen.documentWidth} wide`);
      assert.deepEqual(seen.scrolled, [0, 0]);
      for (const [id, box] of Object.entries(seen.boxes)) {
        if (box === null) {
          assert.ok(id === 'hsbRotate' || id === 'vsbView', `${id} is hidden`);
          continue;
        }
        const [left, top, right, bottom] = box;
        assert.ok(left >= 0 && top >= 0 && right <= width && bottom <= height,
          `${id} lies at ${box.map(Math.round)}, off the screen`);
        assert.ok(right - left >= 44 && bottom - top >= 44,
          `${id} is ${Math.round(right - left)} x ${Math.round(bottom - top)}`);
        const pressed = seen.pressed[id];
        assert.ok(pressed === id || (id === 'picPuzzle' && pressed === 'picPuzzle3D'),
          `a press on the middle of ${id} reaches ${pressed}`);
      }
      const [cssWidth, cssHeight] = seen.canvas.css;
      assert.ok(Math.abs(cssWidth * 3 - cssHeight * 4) <= 8, `the view is ${cssWidth} x ${cssHeight}`);
      assert.deepEqual(seen.canvas.pixels,
        [Math.round(cssWidth * seen.ratio), Math.round(cssHeight * seen.ratio)]);
      await finish(game);
    });
  }

  test('a game played to its end by a swipe and a tap on a phone', async () => {
    const game = await openPage(browser, server.url + linkTo(twoMovesFromSolved),
      { mobile: true, width: 390, height: 844, scale: 3 });
    const { page } = game;
    await waitForPuzzle(page);
    assert.equal(await openMessage(page), null);
    await swipe(page, await frontCell(page, 0), 80, 6); // top "R"
    await page.waitForSelector('#cmdUndo:not([disabled])');
    await settled(page);
    await page.touchscreen.tap(...Object.values(await frontCell(page, 0))); // slides it down
    assert.deepEqual(await waitForMessage(page), {
      title: 'Congratulations!',
      text: 'You solved it!  Would you like to try another?',
      buttons: ['Yes', 'No'],
    });
    const yes = await (await page.$('#messageBox .yes')).boundingBox();
    assert.ok(yes.width >= 44 && yes.height >= 44, 'the box\'s buttons are a finger\'s size');
    await page.tap('#messageBox .yes');
    await page.waitForSelector('#messageBox:not([open])');
    await finish(game);
  });

  test('with a mouse, at the window\'s width or wider, the page keeps the window\'s layout',
    async () => {
      const game = await openPage(browser, server.url, { width: 1280, height: 800 });
      const { page } = game;
      await waitForPuzzle(page);
      const boxes = await page.evaluate(() => {
        const client = document.getElementById('client').getBoundingClientRect();
        return ['picPuzzle', 'cmdTop_0', 'cmdUndo'].map((id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          return [box.left - client.left, box.top - client.top, box.width, box.height]
            .map(Math.round);
        });
      });
      assert.deepEqual(boxes, [[8, 8, 480, 360], [520, 56, 25, 25], [512, 360, 81, 25]]);
      await finish(game);
    });
});

// The tile of the side facing the eye at the view's rest, in CSS pixels: a square two units
// across, 14.98 units from the eye, through the camera's quarter-turn field of view (y scale
// 1 / tan(3.1415 / 8), x scale that over 0.75), magnified by the view's zoom.
async function facingTile(page) {
  const canvas = await (await page.$('#picPuzzle3D')).boundingBox();
  const zoom = await viewZoom(page);
  const yScale = 1 / Math.tan(3.1415 / 8);
  const share = (scale) => 2 * scale * zoom / (16 - 1.02) / 2;
  return { width: canvas.width * share(yScale / 0.75), height: canvas.height * share(yScale) };
}

// Fingers on the touch screen, each {x, y, id}: a pinch needs two at once.
const sessions = new WeakMap();
async function fingers(page, type, points) {
  if (!sessions.has(page)) {
    sessions.set(page, await page.createCDPSession());
  }
  await sessions.get(page).send('Input.dispatchTouchEvent', { type, touchPoints: points });
}

// Two fingers from `from` (two points) to `to`, in steps.
async function pinch(page, from, to) {
  const at = (step) => from.map((point, i) => ({
    id: i + 1,
    x: point.x + (to[i].x - point.x) * step / 8,
    y: point.y + (to[i].y - point.y) * step / 8,
  }));
  await fingers(page, 'touchStart', at(0).slice(0, 1));
  await fingers(page, 'touchStart', at(0));
  for (let step = 1; step <= 8; step++) {
    await fingers(page, 'touchMove', at(step));
  }
  await fingers(page, 'touchEnd', []);
}

const barValues = (page) => page.evaluate(() =>
  [Number(document.getElementById('hsbRotate').value),
    Number(document.getElementById('vsbView').value)]);

const movesCounted = (page) =>
  page.$eval('#lblStatus', (label) => label.textContent.split(' ·')[0]);

describe('A phone in the hand', () => {
  const phones = [
    { width: 320, height: 568, scale: 2 },
    { width: 360, height: 740, scale: 3 },
    { width: 390, height: 844, scale: 3 },
    { width: 844, height: 390, scale: 3 },
  ];

  for (const { width, height, scale } of phones) {
    test(`${width} x ${height}: every tile of the facing side is a finger's size; a pinch ` +
      'zooms between the design\'s picture and the closest view and makes no move; a double ' +
      'tap on the background zooms back', async () => {
      const game = await openPage(browser, server.url + linkTo(twoMovesFromSolved),
        { mobile: true, width, height, scale });
      const { page } = game;
      await waitForPuzzle(page);
      const tile = await facingTile(page);
      assert.ok(tile.width >= 44 && tile.height >= 44,
        `a tile is ${tile.width.toFixed(1)} x ${tile.height.toFixed(1)}`);
      const rest = await viewZoom(page);
      assert.ok(rest > 1, 'the touch layout shows the puzzle larger than the design');

      const canvas = await (await page.$('#picPuzzle3D')).boundingBox();
      const top = await frontCell(page, 0); // on the top layer
      const at = (x, y) => ({ x: canvas.x + canvas.width * x, y: canvas.y + canvas.height * y });
      const below = at(0.5, 0.55);
      const middle = { x: (top.x + below.x) / 2, y: (top.y + below.y) / 2 };
      const apart = (point, by) => ({
        x: middle.x + (point.x - middle.x) * by, y: middle.y + (point.y - middle.y) * by,
      });
      // Fingers spread apart, the first on the top layer, and again: the closest view, and
      // no closer.
      await pinch(page, [top, below], [apart(top, 1.8), apart(below, 1.8)]);
      await settled(page);
      const closest = await viewZoom(page);
      assert.ok(closest >= rest && closest > 1, `spread, the zoom went from ${rest} to ${closest}`);
      await pinch(page, [at(0.45, 0.4), at(0.55, 0.6)], [at(0.35, 0.2), at(0.65, 0.8)]);
      assert.equal(await viewZoom(page), closest);
      const near = await facingTile(page);
      assert.ok(Math.abs(near.height * 4 - canvas.height) <= 1,
        `the four rows are ${near.height * 4} high in a view ${canvas.height} high`);
      // Pinched together: the design's picture, no smaller.
      await pinch(page, [at(0.3, 0.15), at(0.7, 0.85)], [at(0.46, 0.43), at(0.54, 0.57)]);
      await settled(page);
      assert.equal(await viewZoom(page), 1);
      assert.equal(await movesCounted(page), 'Moves 0', 'a pinch makes no move');
      assert.deepEqual(await barValues(page), [0, 0], 'a pinch neither turns nor tilts');

      // Kept while playing; a double tap on the background brings the touch layout's zoom.
      await page.click('#cmdTop_1');
      await settled(page);
      assert.equal(await viewZoom(page), 1);
      const background = { x: canvas.x + 8, y: canvas.y + 8 };
      await page.touchscreen.tap(background.x, background.y);
      await page.touchscreen.tap(background.x, background.y);
      await settled(page);
      assert.equal(await viewZoom(page), rest);
      await finish(game);
    });
  }

  // A slow drag on the background, a CSS pixel at a time: nothing within the drag distance,
  // then the view follows the finger steadily, without a jump, the whole tilt range taking
  // half the view's height. Sideways the bars are hidden, and dragging is the only way.
  for (const { width, height } of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
    test(`${width} x ${height}: a slow drag on the background tilts the view steadily`,
      async () => {
        const game = await openPage(browser, server.url, { mobile: true, width, height, scale: 3 });
        const { page } = game;
        await waitForPuzzle(page);
        const canvas = await (await page.$('#picPuzzle3D')).boundingBox();
        const from = { x: canvas.x + 8, y: canvas.y + 8 };
        const distance = 60;
        await page.touchscreen.touchStart(from.x, from.y);
        let [, before] = await barValues(page);
        const rate = 2 * 105 / (canvas.height / 2); // the whole range in half the height
        for (let step = 1; step <= distance; step++) {
          await page.touchscreen.touchMove(from.x, from.y + step);
          const [rotate, view] = await barValues(page);
          assert.equal(rotate, 0);
          if (step <= 10) {
            assert.equal(view, 0, `within the drag distance, at ${step}`);
          }
          // Never behind where it was, never ahead of the finger.
          assert.ok(view >= before && view <= rate * step + 1,
            `the tilt went from ${before} to ${view} at ${step}`);
          before = view;
        }
        await page.touchscreen.touchEnd();
        const expected = distance * rate;
        assert.ok(Math.abs(before - expected) <= 3,
          `after ${distance} pixels the tilt is ${before}, not ${expected.toFixed(1)}`);
        assert.equal(await movesCounted(page), 'Moves 0');
        await finish(game);
      });
  }

  test('a drag on the background turns the puzzle round past half a turn, without end',
    async () => {
      const game = await openPage(browser, server.url,
        { mobile: true, width: 390, height: 844, scale: 3 });
      const { page } = game;
      await waitForPuzzle(page);
      await page.evaluate(() => {
        const bar = document.getElementById('hsbRotate');
        bar.value = '280';
        bar.dispatchEvent(new Event('input'));
      });
      const canvas = await (await page.$('#picPuzzle3D')).boundingBox();
      const from = { x: canvas.x + canvas.width * 0.95, y: canvas.y + 8 };
      const seen = [];
      await page.touchscreen.touchStart(from.x, from.y);
      for (let step = 1; step <= 24; step++) {
        await page.touchscreen.touchMove(from.x - step * canvas.width * 0.75 / 24, from.y);
        seen.push((await barValues(page))[0]);
      }
      await page.touchscreen.touchEnd();
      // Three quarters of the view's width are three quarter turns, on through the bar's end.
      // (The browser may keep the first step of a touch to itself.)
      assert.ok(Math.abs(seen.at(-1) - (280 + 471 - 628)) <= 25, `the turn ends at ${seen.at(-1)}`);
      const wrapped = seen.findIndex((value, i) => i > 0 && value < seen[i - 1]);
      assert.ok(wrapped > 0 && seen[wrapped - 1] > 250 && seen[wrapped] < -250,
        `the turn went ${seen.join(', ')}`);
      assert.equal(await movesCounted(page), 'Moves 0');
      await finish(game);
    });

  test('with a mouse, the pointer shows what a press would do after each move and turn',
    async () => {
      const game = await openPage(browser, server.url + linkTo(twoMovesFromSolved),
        { width: 1280, height: 800 });
      const { page } = game;
      await waitForPuzzle(page);
      const cursor = () => page.$eval('#picPuzzle3D', (canvas) => canvas.style.cursor);
      const above = await frontCell(page, 0); // above the empty cell
      await page.mouse.move(above.x, above.y);
      assert.equal(await cursor(), 'pointer');
      await page.mouse.click(above.x, above.y); // it slides down
      await settled(page);
      assert.equal(await movesCounted(page), 'Moves 1');
      assert.equal(await cursor(), 'ew-resize', 'the empty top cell, which a drag turns');
      const middle = await frontCell(page, 2);
      await page.mouse.move(middle.x, middle.y);
      assert.equal(await cursor(), 'pointer');
      await page.focus('#hsbRotate');
      await page.keyboard.press('Home'); // the side at the back comes round under the pointer
      await settled(page);
      assert.equal(await cursor(), 'default');
      await finish(game);
    });
});

describe('Offline', () => {
  // The built page in a folder of its own, served by a server of its own, so that a test
  // can change it, or stop serving it.
  async function privateCopy() {
    const dir = await mkdtemp(path.join(files, 'page-'));
    await cp(pageDir, dir, { recursive: true });
    const copyServer = await servePage(dir);
    copyServers.push(copyServer);
    return { dir, server: copyServer };
  }
  const keptBuilds = (page) => page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return (await caches.keys()).filter((name) => name.startsWith('kelmory-'));
  });

  test('after one visit the game loads and plays with the network gone', async () => {
    const copy = await privateCopy();
    const game = await openPage(browser, copy.server.url);
    const { page } = game;
    await waitForPuzzle(page);
    assert.equal((await keptBuilds(page)).length, 1);
    await copy.server.close(); // no network from here on

    page.on('dialog', (dialog) => dialog.accept()); // leave the scrambled puzzle unsaved
    await page.reload();
    await waitForPuzzle(page);
    const before = await picture(page);
    await page.click('#cmdTop_0');
    await page.waitForSelector('#cmdUndo:not([disabled])');
    await settled(page);
    assert.notEqual(await picture(page), before);
    await finish(game);
  });

  test('a new build\'s page replaces the old one\'s kept files whole', async () => {
    const copy = await privateCopy();
    const first = await openPage(browser, copy.server.url);
    await waitForPuzzle(first.page);
    const [oldBuild] = await keptBuilds(first.page);
    await finish(first);

    // A second build: one file changed, and its worker written for it as the build does.
    await appendFile(path.join(copy.dir, 'page.js'), '\n// a second build\n');
    await promisify(execFile)('cmake', [
      `-DPAGE_DIR=${copy.dir}`,
      `-DTEMPLATE=${new URL('../../web/page/sw.js.in', import.meta.url).pathname}`,
      '-P', new URL('../../web/ServiceWorker.cmake', import.meta.url).pathname,
    ]);
    const servedPage = (page) => page.evaluate(async () => (await fetch('page.js')).text());
    const isSecondBuild = (text) => text.endsWith('// a second build\n');

    // A page of the old build, still open while the new build's worker installs: all of it
    // stays the old build's.
    const second = await openPage(browser, copy.server.url);
    await waitForPuzzle(second.page);
    await second.page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration?.waiting !== null && registration?.waiting !== undefined;
    }, { polling: 200, timeout: 20000 });
    assert.equal(isSecondBuild(await servedPage(second.page)), false);
    const meanwhile = await keptBuilds(second.page);
    assert.ok(meanwhile.length === 2 && meanwhile.includes(oldBuild), meanwhile.join(', '));
    await finish(second);

    // Once no page of the old build is open, the new build's worker takes over, and only its
    // files are kept. (A closed page's solver workers end a moment after it: a page opened
    // meanwhile is still the old build's, and is closed and opened again.)
    let third;
    for (let tries = 0; ; ++tries) {
      third = await openPage(browser, copy.server.url);
      await waitForPuzzle(third.page);
      if (isSecondBuild(await servedPage(third.page)) || tries === 20) {
        break;
      }
      await finish(third);
      await new Promise((resolve) => setTimeout(resolve, 500));
    }
    const { page } = third;
    await page.waitForFunction(async (old) => {
      const names = (await caches.keys()).filter((name) => name.startsWith('kelmory-'));
      return names.length === 1 && names[0] !== old;
    }, { polling: 200, timeout: 20000 }, oldBuild);
    assert.equal(isSecondBuild(await servedPage(page)), true);
    await finish(third);
    await copy.server.close();
  });
});

describe('A puzzle by link', () => {
  test('a link opens its puzzle once the splash is over, as the desktop draws it',
    async (context) => {
      const game = await openPage(browser, server.url + linkTo(twoMovesFromSolved));
      const { page } = game;
      await waitForPuzzle(page);
      assert.equal(await openMessage(page), null);
      assert.equal(await page.$eval('#mnoMode_1', (item) => item.getAttribute('aria-checked')),
        'true');
      assert.equal(await page.$eval('#cmdUndo', (button) => button.disabled), true);
      const snapshot = process.env.KELMORY_SNAPSHOT;
      if (!snapshot || !existsSync(snapshot)) {
        await finish(game);
        context.skip('no kelmory-snapshot to compare with (set KELMORY_SNAPSHOT)');
        return;
      }
      const differing = await differenceFromDesktop(page, snapshot, twoMovesFromSolved,
        path.join(files, 'link-reference.png'));
      const share = `${(differing * 100).toFixed(3)} % of the pixels differ`;
      context.diagnostic(share);
      assert.ok(differing <= 0.005, share);
      await finish(game);
    });

  test('a link that holds no whole puzzle says so, and the scramble stays', async () => {
    const twoEmptyCells = { mode: 1, grid: [0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15] };
    for (const link of [linkTo(twoEmptyCells), '#mode=7&grid=1,2', '#mode=1&grid=x']) {
      const game = await openPage(browser, server.url + link);
      const { page } = game;
      assert.deepEqual(await waitForMessage(page), {
        title: 'Corrupt Puzzle Save File',
        text: 'This link may be corrupt.',
        buttons: ['OK'],
      }, link);
      await page.click('#messageBox .ok');
      await page.waitForSelector('#messageBox:not([open])');
      assert.equal(await page.$eval('#mnoMode_0', (item) => item.getAttribute('aria-checked')),
        'true', 'the scrambled Asps puzzle stays');
      assert.match(await page.$eval('#puzzleWords', (words) => words.textContent), /snake/);
      await finish(game);
    }
  });

  test('a link opened while the page plays is taken as Load takes a file', async () => {
    const game = await openPage(browser, server.url);
    const { page } = game;
    await waitForPuzzle(page);
    await page.click('#cmdTop_0');
    await page.waitForSelector('#cmdUndo:not([disabled])');
    await page.evaluate((link) => { window.location.hash = link; }, linkTo(twoMovesFromSolved));
    await page.waitForSelector('#mnoMode_1[aria-checked=true]');
    await page.waitForSelector('#cmdUndo[disabled]');
    assert.equal(await page.$eval('#puzzleWords', (words) => words.textContent),
      'Side 1 faces you, from the top: piece 4 of 15, the empty cell, piece 2 of 15, piece 3 ' +
      'of 15. Pieces where they belong: 2 on side 1, 3 on side 2, 3 on side 3, 3 on side 4.');
    await finish(game);
  });

  test('Copy Link to Puzzle puts the link of the puzzle as it stands on the clipboard',
    async () => {
      await browser.defaultBrowserContext().overridePermissions(server.url.slice(0, -1),
        ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      const game = await openPage(browser, server.url + linkTo(twoMovesFromSolved));
      const { page } = game;
      await waitForPuzzle(page);
      await page.click('#cmdSlide_1'); // the empty cell's column: 0, 4, 2, 3
      await page.waitForSelector('#cmdUndo:not([disabled])');
      await chooseMenu(page, 'mnuFile', 'mnuCopyLink');
      await page.waitForSelector('#aboutMessageBox[open]');
      assert.equal(await page.$eval('#aboutMessageBox .text', (text) => text.textContent),
        'The link to this puzzle is on the clipboard.');
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(copied, server.url + linkTo({ mode: 1,
        grid: [0, 4, 2, 3, 8, 5, 6, 7, 12, 9, 10, 11, 1, 13, 14, 15] }));
      await page.click('#aboutMessageBox .ok');
      await finish(game);
    });
});

// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// What the page's tests and its benchmark share: a server for the built page on the
// loopback address, headless Chromium, and a way to watch the page for problems and to
// read its canvas.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import puppeteer from 'puppeteer-core';

// The built page: build/web/page unless KELMORY_PAGE_DIR says otherwise.
export const pageDir = path.resolve(
  process.env.KELMORY_PAGE_DIR ?? new URL('../../build/web/page', import.meta.url).pathname);

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves the page's folder, and nothing outside it, on 127.0.0.1 at a free port. The page
// needs no cross-origin isolation; `isolated` asks for it all the same (the benchmark's
// clock then reads to a few microseconds, not to a tenth of a millisecond).
export async function servePage(dir = pageDir, { isolated = false } = {}) {
  const isolation = isolated ? {
    'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp',
  } : {};
  const server = createServer(async (request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(dir, wanted.endsWith('/') ? wanted + 'index.html' : wanted);
    const type = contentTypes[path.extname(file)];
    if (request.method !== 'GET' || !file.startsWith(dir + path.sep) || !type) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store', ...isolation })
        .end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    // Stops serving at once, as a network that goes away would.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// Debian's Chromium, headless, drawing WebGL with SwiftShader, with a profile of its own
// and no traffic of its own to the network.
export async function launchChromium() {
  const profile = await mkdtemp(path.join(tmpdir(), 'kelmory-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: [
      '--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--disable-gpu-sandbox', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run',
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page in a new tab, at `scale` device pixels to the CSS pixel (1 unless given),
// in a window of `width` x `height` CSS pixels, with a touch screen when `touch` is true and
// as a phone's or a tablet's browser when `mobile` is.
// `problems` collects every console error, uncaught exception, failed request and error
// status. `beforeLoad` runs in the page before any of its own scripts.
export async function openPage(browser, url, {
  downloads, beforeLoad, scale = 1, touch = false, mobile = false, width = 800, height = 600,
} = {}) {
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(`console: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`exception: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) {
      problems.push(`${response.status()}: ${response.url()}`);
    }
  });
  await page.setViewport({
    width, height, deviceScaleFactor: scale, hasTouch: touch || mobile, isMobile: mobile,
  });
  if (downloads) {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', {
      behavior: 'allow', downloadPath: downloads, eventsEnabled: true,
    });
  }
  if (beforeLoad) {
    await page.evaluateOnNewDocument(beforeLoad);
  }
  await page.goto(url);
  return { page, problems };
}

// Closes a page opened by openPage: every test ends by checking that the page reported no
// problem of any kind.
export async function finish({ page, problems }) {
  await page.close();
  assert.deepEqual(problems, []);
}

// Waits until the splash has given way to the puzzle.
export async function waitForPuzzle(page) {
  await page.waitForSelector('#imgSplash', { hidden: true, timeout: 30000 });
  await settled(page);
}

// Waits until the canvas has stayed the same for a few animation frames: a move is over.
export async function settled(page) {
  await page.evaluate(() => new Promise((resolve) => {
    const canvas = document.getElementById('picPuzzle3D');
    let last = null;
    let same = 0;
    const look = () => {
      const now = canvas.toDataURL();
      same = now === last ? same + 1 : 0;
      last = now;
      if (same >= 6) {
        resolve();
      } else {
        requestAnimationFrame(look);
      }
    };
    requestAnimationFrame(look);
  }));
}

// The canvas's picture as a data URL: equal URLs are equal pictures.
export function picture(page) {
  return page.evaluate(() => document.getElementById('picPuzzle3D').toDataURL());
}

// Starts recording every different picture the canvas shows, one look each animation
// frame; picturesRecorded() returns them in order.
export async function recordPictures(page) {
  await page.evaluate(() => {
    const canvas = document.getElementById('picPuzzle3D');
    window.recordedPictures = [];
    const look = () => {
      const now = canvas.toDataURL();
      if (window.recordedPictures.at(-1) !== now) {
        window.recordedPictures.push(now);
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
}

export function picturesRecorded(page) {
  return page.evaluate(() => window.recordedPictures);
}

// Chooses a menu item with the mouse: the menu's title, then the item.
export async function chooseMenu(page, titleId, itemId) {
  await page.click(`#${titleId}`);
  await page.click(`#${itemId}`);
}

// Loads `file` through the File menu and the page's file input.
export async function loadFile(page, file) {
  const [chooser] = await Promise.all([
    page.waitForFileChooser({ timeout: 15000 }),
    chooseMenu(page, 'mnuFile', 'mnuLoad'),
  ]);
  await chooser.accept([file]);
}

// The message box the game has open: its title, its text and its buttons.
export function openMessage(page) {
  return page.evaluate(() => {
    const box = document.getElementById('messageBox');
    if (!box.open) {
      return null;
    }
    return {
      title: box.querySelector('.title').textContent,
      text: box.querySelector('.text').textContent,
      buttons: Array.from(box.querySelectorAll('.buttons button'))
        .filter((button) => !button.hidden).map((button) => button.textContent),
    };
  });
}

export async function waitForMessage(page, timeout = 15000) {
  await page.waitForSelector('#messageBox[open]', { timeout });
  return openMessage(page);
}

// Where the middle of a front tile of row 0 to 3 shows on the page at the view's rest: the
// puzzle's front column faces the eye, 16 units away, through a field of view of a quarter
// turn of 3.1415 (the y scale 1 / tan(3.1415 / 8)), magnified by the view's zoom about the
// view's centre; a little right of the middle and above it, on the tile's plate.
export async function frontCell(page, row) {
  const canvas = await (await page.$('#picPuzzle3D')).boundingBox();
  const zoom = await viewZoom(page);
  const yScale = 1 / Math.tan(3.1415 / 8);
  const height = 3 - 2 * row + 0.3;
  const down = (1 - height * yScale * zoom / (16 - 1.02)) / 2;
  return { x: canvas.x + canvas.width * (0.5 + 0.025 * zoom), y: canvas.y + canvas.height * down };
}

// How far the view is zoomed in: 1 for the design's picture.
export function viewZoom(page) {
  return page.$eval('#picPuzzle3D', (canvas) => Number(canvas.dataset.zoom ?? 1));
}

// A swipe in steps, as a finger reports it.
export async function swipe(page, from, dx, dy) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let step = 1; step <= 6; step++) {
    await page.touchscreen.touchMove(from.x + dx * step / 6, from.y + dy * step / 6);
  }
  await page.touchscreen.touchEnd();
}

// The share of the canvas's pixels that differ (by more than 2 in a channel) from the
// desktop's picture of the same board (with the tiles' marks when `marks` is true), drawn by
// kelmory-snapshot (KELMORY_SNAPSHOT) at the canvas's size into `reference`.
export async function differenceFromDesktop(page, snapshot, { mode, grid, marks = false },
  reference) {
  const size = await page.$eval('#picPuzzle3D', (canvas) => [canvas.width, canvas.height]);
  await promisify(execFile)(snapshot, [
    '--mode', String(mode), '--grid', grid.join(','), '--size', `${size[0]}x${size[1]}`,
    '--marks', marks ? '1' : '0', '--out', reference,
  ]);
  const png = (await readFile(reference)).toString('base64');
  return page.evaluate(async (referencePng) => {
    const pixels = (source, width, height) => {
      const copy = document.createElement('canvas');
      copy.width = width;
      copy.height = height;
      const context = copy.getContext('2d');
      context.drawImage(source, 0, 0);
      return context.getImageData(0, 0, width, height).data;
    };
    const canvas = document.getElementById('picPuzzle3D');
    const image = new Image();
    image.src = 'data:image/png;base64,' + referencePng;
    await image.decode();
    const ours = pixels(canvas, canvas.width, canvas.height);
    const theirs = pixels(image, canvas.width, canvas.height);
    let count = 0;
    for (let i = 0; i < ours.length; i += 4) {
      const apart = Math.max(Math.abs(ours[i] - theirs[i]), Math.abs(ours[i + 1] - theirs[i + 1]),
        Math.abs(ours[i + 2] - theirs[i + 2]));
      count += apart > 2 ? 1 : 0;
    }
    return count / (canvas.width * canvas.height);
  }, png);
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The game's page in real headless Chromium: it starts, plays, loads and saves as the
// desktop game does. Build the page first (cmake --preset web && cmake --build --preset
// web); KELMORY_SNAPSHOT names the desktop's kelmory-snapshot for the comparison of
// pictures, which then runs under the display in DISPLAY.

import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { appendFile, cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import {
  chooseMenu, differenceFromDesktop, finish, frontCell, launchChromium, loadFile, openMessage,
  openPage, pageDir, picture, picturesRecorded, recordPictures, servePage, settled, swipe,
  waitForMessage, waitForPuzzle,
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

// ---- Serving ---------------------------------------------------------------------------------

// `./run.sh web`'s server (web/ServePage.py) on the built page (or `dir`), at a free port;
// `requests` lists the method, the path and the status of each request answered so far.
async function startPageServer(dir = pageDir) {
  const script = new URL('../../web/ServePage.py', import.meta.url).pathname;
  const child = spawn('python3', [script, dir, '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  const requests = [];
  child.stderr.setEncoding('utf8');
  child.stderr.on('data', (lines) => {
    for (const [, method, target, status] of lines.matchAll(/"(\w+) (\S+) HTTP\/[\d.]+" (\d+)/g)) {
      requests.push({ method, target, status: Number(status) });
    }
  });
  const url = await new Promise((resolve, reject) => {
    child.stdout.setEncoding('utf8');
    child.stdout.once('data', (line) => resolve(line.trim()));
    child.once('exit', (code) => reject(new Error(`ServePage.py ended with ${code}`)));
  });
  return { url, requests, close: () => child.kill() };
}

// One request as it goes over the wire: the path as given, the body as sent.
function request(url, target, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(url);
    http.request({ hostname, port, path: target, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({
        status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks),
      }));
    }).on('error', reject).end();
  });
}

describe('Serving the page', () => {
  let pageServer;
  before(async () => {
    pageServer = await startPageServer();
  });
  after(() => pageServer?.close());

  test('every file but the pictures goes out compressed, as the browser prefers, with its ' +
       'type and a cache lifetime that suits the build\'s service worker', async () => {
    const names = (await readdir(pageDir)).filter((name) => !/\.(gz|br|map)$/.test(name));
    assert.ok(names.includes('kelmory.wasm') && names.includes('sw.js'));
    const types = {
      '.html': 'text/html; charset=utf-8', '.css': 'text/css; charset=utf-8',
      '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
      '.png': 'image/png', '.webmanifest': 'application/manifest+json',
    };
    const decoders = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync };
    for (const name of names) {
      const original = await readFile(path.join(pageDir, name));
      const picture = name.endsWith('.png');
      for (const [accepted, coding] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'],
                                          ['br;q=0, gzip;q=0.5', 'gzip'], [null, undefined]]) {
        const headers = accepted === null ? {} : { 'Accept-Encoding': accepted };
        const sent = await request(pageServer.url, '/' + name, { headers });
        const what = `${name} for "${accepted}"`;
        assert.equal(sent.status, 200, what);
        assert.equal(sent.headers['content-type'], types[path.extname(name)], what);
        assert.equal(sent.headers['content-encoding'], picture ? undefined : coding, what);
        assert.equal(sent.headers.vary, picture ? undefined : 'Accept-Encoding', what);
        assert.equal(sent.headers['x-content-type-options'], 'nosniff', what);
        const body = coding && !picture ? decoders[coding](sent.body) : sent.body;
        assert.ok(body.equals(original), `${what}: not the file's bytes`);
        if (coding && !picture) {
          assert.ok(sent.body.length < original.length, `${what}: not smaller`);
        }
        // What leads to a build is read again each time; the rest is kept.
        const revalidated = ['index.html', 'sw.js'].includes(name);
        assert.equal(sent.headers['cache-control'],
                     revalidated ? 'no-cache' : 'public, max-age=31536000', what);
      }
    }
    // The folder's address is its index.html.
    const index = await request(pageServer.url, '/', { headers: { 'Accept-Encoding': 'gzip' } });
    assert.equal(index.headers['cache-control'], 'no-cache');
    assert.ok(zlib.gunzipSync(index.body).equals(await readFile(path.join(pageDir, 'index.html'))));
  });

  test('HEAD, a tag that still holds, and byte ranges of the representation sent', async () => {
    const wasm = await readFile(path.join(pageDir, 'kelmory.wasm'));
    const gzip = { 'Accept-Encoding': 'gzip' };
    const whole = await request(pageServer.url, '/kelmory.wasm', { headers: gzip });
    const head = await request(pageServer.url, '/kelmory.wasm', { method: 'HEAD', headers: gzip });
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(head.headers['content-length'], String(whole.body.length));
    assert.equal(head.headers.etag, whole.headers.etag);
    // Another representation, another tag.
    const plain = await request(pageServer.url, '/kelmory.wasm');
    assert.notEqual(plain.headers.etag, whole.headers.etag);
    const again = await request(pageServer.url, '/kelmory.wasm', {
      headers: { ...gzip, 'If-None-Match': whole.headers.etag },
    });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);

    const cases = [
      { range: 'bytes=0-9', status: 206, part: [0, 10] },
      { range: 'bytes=-4', status: 206, part: [wasm.length - 4, wasm.length] },
      { range: `bytes=${wasm.length - 2}-`, status: 206, part: [wasm.length - 2, wasm.length] },
      { range: `bytes=${wasm.length}-`, status: 416 },
      { range: 'bytes=5-2', status: 200 }, // not a range: the whole file
      { range: 'bytes=0-1,4-5', status: 200 }, // several are not served: the whole file
      { range: 'bytes=0-9', ifRange: '"another build"', status: 200 },
    ];
    for (const { range, ifRange, status, part } of cases) {
      const headers = { Range: range, ...(ifRange ? { 'If-Range': ifRange } : {}) };
      const sent = await request(pageServer.url, '/kelmory.wasm', { headers });
      assert.equal(sent.status, status, range);
      if (status === 206) {
        assert.ok(sent.body.equals(wasm.subarray(...part)), range);
        assert.equal(sent.headers['content-range'],
                     `bytes ${part[0]}-${part[1] - 1}/${wasm.length}`, range);
      } else if (status === 416) {
        assert.equal(sent.headers['content-range'], `bytes */${wasm.length}`);
      } else {
        assert.ok(sent.body.equals(wasm), range);
      }
    }
  });

  test('nothing outside the page\'s folder, and nothing but its kinds of file', async () => {
    await writeFile(path.join(pageDir, '..', 'outside.js'), 'secret');
    try {
      for (const target of ['/../outside.js', '/%2e%2e/outside.js', '/..%2foutside.js',
                            '/%2E%2E%2Foutside.js', '//outside.js', '/./outside.js',
                            '/page/../outside.js', '/..\\outside.js', '/CMakeCache.txt',
                            '/kelmory.wasm.gz', '/nothing.js', '/%00index.html',
                            '/%ff.js', '/.hidden.js']) {
        const sent = await request(pageServer.url, target);
        assert.equal(sent.status, 404, target);
        assert.ok(!sent.body.toString().includes('secret'), target);
      }
      const post = await request(pageServer.url, '/index.html', { method: 'POST' });
      assert.ok(post.status >= 400, `POST answered ${post.status}`);
    } finally {
      await rm(path.join(pageDir, '..', 'outside.js'));
    }
  });
});

// ---- The page as a finished web app -----------------------------------------------------

const phoneSizes = [[320, 568], [360, 740], [390, 844], [844, 390]];
// The window's layout with a mouse, then the touch layout at each phone's size.
const layouts = [
  { what: 'with a mouse', options: {} },
  ...phoneSizes.map(([width, height]) => ({
    what: `on a ${width} x ${height} phone`, options: { width, height, scale: 3, mobile: true },
  })),
];

// The contrast of white on the lightest pixel behind a caption's text.
async function captionContrast(page, selector) {
  const heading = await page.$(selector);
  await heading.evaluate((text) => { text.style.color = 'transparent'; });
  const behind = await page.screenshot({ clip: await heading.boundingBox(), encoding: 'base64' });
  await heading.evaluate((text) => { text.style.color = ''; });
  return page.evaluate(async (png) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const copy = document.createElement('canvas');
    copy.width = image.width;
    copy.height = image.height;
    const context = copy.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, copy.width, copy.height);
    const linear = (value) => (value / 255 <= 0.04045 ? value / 255 / 12.92 :
      ((value / 255 + 0.055) / 1.055) ** 2.4);
    let lightest = 0;
    for (let i = 0; i < data.length; i += 4) {
      lightest = Math.max(lightest, 0.2126 * linear(data[i]) + 0.7152 * linear(data[i + 1]) +
                                    0.0722 * linear(data[i + 2]));
    }
    return 1.05 / (lightest + 0.05);
  }, behind);
}

// axe-core's verdict on the page as it stands: the rules it breaks, with the nodes.
async function axeViolations(page) {
  await page.addScriptTag({ path: new URL('node_modules/axe-core/axe.min.js', import.meta.url).pathname });
  const { violations } = await page.evaluate(() => window.axe.run(document));
  return violations.map((violation) =>
    `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

describe('The page as a finished web app', () => {
  test('axe finds nothing wrong, on the puzzle, in an open menu and in the About box, at ' +
       'every size; the page has a description, a main landmark and one heading',
  async () => {
    for (const { what, options } of layouts) {
      const game = await startGame(options);
      const { page } = game;
      assert.deepEqual(await axeViolations(page), [], what);
      await page.click('#mnuFile');
      assert.deepEqual(await axeViolations(page), [], `${what}, the File menu open`);
      await page.click('#mnuFile');
      await page.click('#mnuLevels');
      assert.deepEqual(await axeViolations(page), [], `${what}, the Levels menu open`);
      await page.click('#mnuLevels');
      await chooseMenu(page, 'mnuHelp', 'mnuAbout');
      assert.deepEqual(await axeViolations(page), [], `${what}, the About box open`);
      assert.match(await page.$eval('meta[name=description]', (meta) => meta.content),
                   /^Kelmory, a 3D sliding puzzle/);
      assert.deepEqual(await page.$$eval('h1', (headings) =>
        headings.map((heading) => [heading.closest('main').id, heading.textContent])),
      [['frmSlider', 'Morvane 3D Puzzles:  Kelmory']]);
      await finish(game);
    }
  });

  test('the captions\' white text reads at 4.5 : 1 or better at every size', async () => {
    for (const { what, options } of layouts) {
      const game = await startGame(options);
      const contrast = await captionContrast(game.page, '.caption h1');
      assert.ok(contrast >= 4.5, `${what}: ${contrast.toFixed(2)} : 1`);
      await chooseMenu(game.page, 'mnuHelp', 'mnuAbout');
      const about = await captionContrast(game.page, '#aboutCaption');
      assert.ok(about >= 4.5, `${what}, the About box: ${about.toFixed(2)} : 1`);
      await finish(game);
    }
  });

  test('every menu item is one line, and no menu opens past the screen\'s edge', async () => {
    for (const { what, options } of layouts) {
      const game = await startGame(options);
      const { page } = game;
      for (const title of ['mnuFile', 'mnuMode', 'mnuPlay', 'mnuLevels', 'mnuView', 'mnuHelp']) {
        await page.click(`#${title}`);
        const menu = await page.$eval(`#${title} + .dropdown`, (dropdown) => {
          const box = dropdown.getBoundingClientRect();
          return {
            left: box.left, right: box.right, width: document.documentElement.clientWidth,
            heights: Array.from(dropdown.querySelectorAll('button'),
              (item) => item.getBoundingClientRect().height),
          };
        });
        assert.ok(menu.left >= 0 && menu.right <= menu.width,
                  `${what}: ${title} spans ${menu.left} to ${menu.right} of ${menu.width}`);
        assert.equal(new Set(menu.heights).size, 1, `${what}: ${title}'s items ${menu.heights}`);
        assert.ok(menu.heights[0] < 2 * 15 + 4 || options.mobile, `${what}: ${menu.heights}`);
        await page.click(`#${title}`);
      }
      await finish(game);
    }
  });

  test('the service worker keeps the build\'s files, each fetched once, from the browser\'s ' +
       'cache where it holds them; a file of another build there is fetched again', async () => {
    const dir = await mkdtemp(path.join(files, 'page-'));
    await cp(pageDir, dir, { recursive: true });
    const served = await startPageServer(dir);
    const kept = (page) => page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const [name] = (await caches.keys()).filter((key) => key.startsWith('kelmory-'));
      return (await (await caches.open(name)).keys()).map((request) =>
        new URL(request.url).pathname);
    });
    try {
      const first = await openPage(browser, served.url);
      await waitForPuzzle(first.page);
      const keptFiles = await kept(first.page);
      const listed = (await readdir(dir)).filter((name) => !/\.(gz|br|map)$|^sw\.js$/.test(name));
      assert.deepEqual(keptFiles.sort(), ['/', ...listed.map((name) => '/' + name)].sort());
      // Every file went over the wire whole once, for the page or for its worker; index.html
      // was only asked about again.
      const whole = served.requests.filter((request) => request.status === 200)
        .map((request) => request.target);
      assert.deepEqual(whole.filter((target, i) => whole.indexOf(target) !== i), [],
                       whole.join(' '));
      assert.ok(!whole.includes('/index.html'));
      await first.page.close();

      // A new build whose page.js the browser's cache still holds as the old build's.
      await appendFile(path.join(dir, 'page.js'), '\n// a second build\n');
      await rm(path.join(dir, 'page.js.br'));
      await rm(path.join(dir, 'page.js.gz'));
      await promisify(execFile)('cmake', [
        `-DPAGE_DIR=${dir}`,
        `-DTEMPLATE=${new URL('../../web/page/sw.js.in', import.meta.url).pathname}`,
        '-P', new URL('../../web/ServiceWorker.cmake', import.meta.url).pathname,
      ]);
      await rm(path.join(dir, 'sw.js.br'));
      await rm(path.join(dir, 'sw.js.gz'));
      const second = await openPage(browser, served.url);
      await waitForPuzzle(second.page);
      const newBuild = await second.page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const waiting = registration?.waiting ?? null;
        return waiting && (await caches.keys()).length === 2;
      }, { polling: 200, timeout: 20000 });
      assert.ok(await newBuild.jsonValue());
      const script = await second.page.evaluate(async () => {
        for (const name of await caches.keys()) {
          const text = await (await (await caches.open(name)).match('page.js')).text();
          if (text.endsWith('// a second build\n')) {
            return text;
          }
        }
        return null;
      });
      assert.ok(script, 'the new build kept the old build\'s page.js');
      await second.page.close();
    } finally {
      served.close();
    }
  });

  // A slow network: index.html stops after the splash for a while, the program comes
  // three seconds late.
  async function serveSlowly() {
    const html = await readFile(path.join(pageDir, 'index.html'), 'utf8');
    const cut = html.indexOf('\n', html.indexOf('id="imgSplash"')) + 1;
    const server = http.createServer(async (request, response) => {
      const name = new URL(request.url, 'http://localhost').pathname.slice(1) || 'index.html';
      const types = { html: 'text/html', css: 'text/css', js: 'text/javascript',
        wasm: 'application/wasm', png: 'image/png', webmanifest: 'application/manifest+json' };
      if (!/^[\w.-]+$/.test(name) || !existsSync(path.join(pageDir, name))) {
        response.writeHead(404).end();
        return;
      }
      const headers = { 'Content-Type': types[name.split('.').pop()], 'Cache-Control': 'no-store' };
      if (name === 'index.html') {
        response.writeHead(200, headers);
        response.write(html.slice(0, cut));
        await new Promise((resolve) => setTimeout(resolve, 800));
        response.end(html.slice(cut));
        return;
      }
      if (name === 'kelmory.wasm') {
        await new Promise((resolve) => setTimeout(resolve, 3000));
      }
      response.writeHead(200, headers).end(await readFile(path.join(pageDir, name)));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
    };
  }

  // Notes, from the page's first moment, every layout shift, where the splash shows in each
  // frame, when it first and last shows, and when the program arrived.
  function watchLoading() {
    const seen = { shifts: [], boxes: [], firstShown: null, ended: null, programAt: null };
    window.loading = seen;
    new PerformanceObserver((list) => seen.shifts.push(...list.getEntries().map((shift) =>
      shift.value))).observe({ type: 'layout-shift', buffered: true });
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (entry.name.endsWith('/kelmory.wasm')) {
          seen.programAt = entry.responseEnd;
        }
      }
    }).observe({ type: 'resource', buffered: true });
    const look = (time) => {
      const splash = document.getElementById('imgSplash');
      if (splash?.hidden) {
        seen.ended = time;
        return;
      }
      if (splash?.complete && splash.naturalWidth > 0) {
        const box = splash.getBoundingClientRect();
        seen.boxes.push([box.x, box.y, box.width, box.height].join(' '));
        seen.firstShown ??= time;
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }

  test('loading slowly, nothing shifts: the splash shows in its place from its first frame, ' +
       'for two seconds from then, and goes as soon as the game is ready after that',
  async () => {
    for (const { what, options } of layouts) {
      // An origin of its own each time: no service worker has kept the page there yet.
      const slow = await serveSlowly();
      try {
        const game = await openPage(browser, slow.url, { ...options, beforeLoad: watchLoading });
        await waitForPuzzle(game.page);
        const seen = await game.page.evaluate(() => window.loading);
        assert.deepEqual(seen.shifts, [], what);
        assert.equal(new Set(seen.boxes).size, 1, `${what}: the splash at ${[...new Set(seen.boxes)]}`);
        assert.ok(seen.ended - seen.firstShown >= 2000, `${what}: shown ${seen.ended - seen.firstShown} ms`);
        // Two seconds had passed when the program came: the splash went with its start.
        assert.ok(seen.programAt - seen.firstShown >= 2000, `${what}: the program came too soon`);
        assert.ok(seen.ended - seen.programAt < 2000,
                  `${what}: the splash went ${seen.ended - seen.programAt} ms after the program came`);
        await finish(game);
      } finally {
        await slow.close();
      }
    }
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
    // A screen reader hears the move unasked, with the puzzle as it now faces the player and
    // the new status line, from a live region of its own.
    assert.equal(await page.$eval('#puzzleNews', (news) => news.getAttribute('aria-live')),
      'polite');
    await page.waitForFunction(() => /^Tile slid up\. Side 1 faces you, .* Moves 1/
      .test(document.getElementById('puzzleNews').textContent));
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

// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The solver's worker, kelmory-solver.js in the page: it loads the page's own program
// (kelmory.js and kelmory.wasm) without starting the game, takes the page's messages in order
// and hands them to the program's solver (SolverWorkerMain.cpp).
// The page runs three of these workers: one for each lane of questions, and one that makes
// the tables. What the workers say back:
//   {type: 'ready'}                                   the program runs
//   {type: 'found', advice}                           a way found (bytes: SolverMessages.h)
//   {type: 'answered'}                                the question is answered in full
//   {type: 'tables', mode, kind, blob, made, milliseconds}
//                                                     a mode's tables, first (kind 0) or
//                                                     the game's (1), kept or built
//   {type: 'broken', reason}                          the program cannot go on
// What the page says:
//   {type: 'prepare', mode}                           make the mode's tables
//   {type: 'tables', mode, kind, blob}                a mode's tables, to search on
//   {type: 'ask', request}                            a question (bytes) instead of the last
//
// The game's tables take seconds to build, so the worker that makes them keeps them in the
// browser's IndexedDB, under the build of the program (a hash of its code): a later visit
// of the same build takes them from there. Tables travel as Blobs, which cross from one
// thread to another without a copy.

var Module = { noInitialRun: true }; // the page's program, as this worker runs it

(function () {
  const waiting = []; // messages that came before the program was ready
  let ready = false;
  let chain = Promise.resolve();
  let build = ''; // this program's build, as the kept tables are marked

  function broken(error) {
    postMessage({ type: 'broken', reason: String(error && error.message || error) });
    close();
  }

  // FNV-1a over the program's bytes, with their number: the same build gives the same mark.
  function markOf(bytes) {
    let hash = 0x811c9dc5;
    for (let i = 0; i < bytes.length; ++i) {
      hash = Math.imul(hash ^ bytes[i], 0x01000193);
    }
    return `${bytes.length}-${(hash >>> 0).toString(16)}`;
  }

  // The program is fetched here rather than by Emscripten, to mark its build.
  Module['instantiateWasm'] = function (imports, receiveInstance) {
    fetch(new URL('kelmory.wasm', self.location.href)).then((response) => {
      if (!response.ok) {
        throw new Error(`kelmory.wasm: ${response.status}`);
      }
      return response.arrayBuffer();
    }).then((bytes) => {
      build = markOf(new Uint8Array(bytes));
      return WebAssembly.instantiate(bytes, imports);
    }).then((made) => receiveInstance(made.instance, made.module), broken);
    return {};
  };
  Module['onRuntimeInitialized'] = function () {
    ready = true;
    postMessage({ type: 'ready' });
    waiting.splice(0).forEach(take);
  };
  Module['onAbort'] = broken;
  self.onmessage = (event) => (ready ? take(event.data) : waiting.push(event.data));

  function take(message) {
    if (message.type === 'prepare') {
      prepare(message.mode);
      return;
    }
    chain = chain.then(() => (message.type === 'tables' ? takeTables(message) :
      ask(message.request))).catch(broken);
  }

  // ---- A lane: questions, and the tables to answer them on ------------------------------

  // Calls the program with a copy of `bytes` in its memory.
  function withBytes(bytes, call) {
    const at = Module['_malloc'](Math.max(bytes.length, 1));
    try {
      Module['HEAPU8'].set(bytes, at);
      return call(at, bytes.length);
    } finally {
      Module['_free'](at);
    }
  }

  // Whether a question is asked and not yet answered in full: the page hears when it is.
  let asked = false;
  function sayIfAnswered() {
    if (asked && Module['_kelmory_worker_answered']()) {
      asked = false;
      postMessage({ type: 'answered' });
    }
  }

  function ask(request) {
    asked = true;
    withBytes(request, (at, size) => Module['_kelmory_worker_ask'](at, size));
    sayIfAnswered();
  }

  async function takeTables(message) {
    const bytes = new Uint8Array(await message.blob.arrayBuffer());
    const taken = withBytes(bytes, (at, size) =>
      Module['_kelmory_worker_take_tables'](message.mode, message.kind, at, size));
    if (!taken) {
      throw new Error('tables that do not fit this program');
    }
    sayIfAnswered();
  }

  // ---- The tables' maker ------------------------------------------------------------------

  const First = 0;
  const Game = 1;
  const prepared = new Set();
  // What is left to do, each a mode and a step: whether the game's tables are kept, the
  // first tables, the game's tables. Every mode's earlier steps come before any later one,
  // so that each mode has tables to search on soon.
  const Steps = ['kept', 'first', 'game'];
  const jobs = [];
  let working = false;

  function prepare(mode) {
    if (!prepared.has(mode)) {
      prepared.add(mode);
      jobs.push({ mode, step: 'kept' });
      work();
    }
  }

  async function work() {
    if (working) {
      return;
    }
    working = true;
    try {
      while (jobs.length > 0) {
        jobs.sort((a, b) => Steps.indexOf(a.step) - Steps.indexOf(b.step));
        await doJob(jobs.shift());
        // A message that came meanwhile (another mode wanted) is heard before the next job.
        await new Promise((resolve) => setTimeout(resolve, 0));
      }
    } catch (error) {
      broken(error);
    }
    working = false;
  }

  async function doJob({ mode, step }) {
    const started = performance.now();
    if (step === 'kept') {
      const blob = await kept(mode);
      if (blob) {
        sendTables(mode, Game, blob, 'kept', started);
      } else {
        jobs.push({ mode, step: 'first' }, { mode, step: 'game' });
      }
      return;
    }
    const kind = step === 'first' ? First : Game;
    const blob = built(mode, kind);
    if (kind === Game) {
      await keep(mode, blob);
    }
    sendTables(mode, kind, blob, 'built', started);
  }

  function built(mode, kind) {
    const at = Module['_kelmory_worker_build'](mode, kind);
    const size = Module['_kelmory_worker_table_bytes'](mode, kind);
    const blob = new Blob([Module['HEAPU8'].subarray(at, at + size)]);
    Module['_kelmory_worker_drop_built']();
    return blob;
  }

  function sendTables(mode, kind, blob, made, started) {
    postMessage({ type: 'tables', mode, kind, blob, made,
      milliseconds: performance.now() - started });
  }

  // ---- The tables kept in the browser -----------------------------------------------------
  // One record for each mode: {build, blob}. A record of another build, or of another size
  // than this build's tables, is not taken, and the next one kept replaces it. Where the
  // browser keeps nothing (storage turned off, full), the tables are built on every visit.

  let store = null;
  function openStore() {
    if (!store) {
      store = new Promise((resolve) => {
        try {
          const request = indexedDB.open('kelmory-solver', 1);
          request.onupgradeneeded = () => request.result.createObjectStore('tables');
          request.onsuccess = () => resolve(request.result);
          request.onerror = () => resolve(null);
          request.onblocked = () => resolve(null);
        } catch {
          resolve(null);
        }
      });
    }
    return store;
  }

  function inStore(database, mode, access, use) {
    return new Promise((resolve) => {
      try {
        const transaction = database.transaction('tables', access);
        const request = use(transaction.objectStore('tables'), `mode-${mode}`);
        transaction.oncomplete = () => resolve(request.result);
        transaction.onerror = () => resolve(null);
        transaction.onabort = () => resolve(null);
      } catch {
        resolve(null);
      }
    });
  }

  async function kept(mode) {
    const database = await openStore();
    const record = database && await inStore(database, mode, 'readonly',
      (tables, key) => tables.get(key));
    const blob = record && record.build === build ? record.blob : null;
    return blob instanceof Blob &&
      blob.size === Module['_kelmory_worker_table_bytes'](mode, Game) ? blob : null;
  }

  async function keep(mode, blob) {
    const database = await openStore();
    if (database) {
      await inStore(database, mode, 'readwrite', (tables, key) => tables.put({ build, blob }, key));
    }
  }
})();

importScripts('kelmory.js');

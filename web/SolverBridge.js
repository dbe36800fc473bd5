// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page's side of the solver's workers (web/PageWorkers.h): three workers on the script
// kelmory-solver.js, each running the page's own program for its solver (SolverWorker.js
// tells what they say), beside the page's thread. One makes the tables; each of the other
// two answers one lane's questions. A worker busy with
// a question that is stopped or replaced is ended, and a fresh one takes its place: a search
// cannot be told to stop halfway (that would need memory shared between threads, which a
// page may only have where its server sends cross-origin isolation headers). The page keeps
// each mode's best tables, as Blobs (a Blob crosses to a worker without a copy), for the
// workers it starts later. A lane's worker gets a mode's tables once it is asked about that
// mode, or when it starts in the mode played last, so that each holds what it uses.
mergeInto(LibraryManager.library, {
  $SolverWorkers__deps: ['malloc', 'free'],
  $SolverWorkers: {
    url: 'kelmory-solver.js',
    prepared: [false, false], // by mode
    tables: [[null, null], [null, null]], // by mode, then kind (0 first, 1 the game's)
    maker: null, // the worker making tables
    lanes: [null, null], // by lane (0 par, 1 hint): {worker, asked, modes}
    lastMode: null, // the mode of the last question, or the first mode wanted
    // No worker program could be started: the page plays on without a solver.
    broken: false,

    start: function (onMessage, onFailure) {
      const worker = new Worker(SolverWorkers.url);
      let ran = false;
      worker.onmessage = (event) => {
        if (event.data.type === 'ready') {
          ran = true;
        } else if (event.data.type === 'broken') {
          worker.terminate();
          onFailure(event.data.reason, ran);
        } else {
          onMessage(event.data);
        }
      };
      worker.onerror = (event) => {
        event.preventDefault();
        worker.terminate();
        onFailure(event.message || 'its program did not load', ran);
      };
      return worker;
    },

    failed: function (what, reason, ran) {
      console.error(`The solver's ${what} failed: ${reason}`);
      if (!ran) {
        SolverWorkers.broken = true;
      }
    },

    // ---- The tables ---------------------------------------------------------------------

    startMaker: function () {
      const maker = SolverWorkers.start((message) => SolverWorkers.tablesMade(message),
        (reason, ran) => {
          if (SolverWorkers.maker === maker) {
            SolverWorkers.maker = null;
            SolverWorkers.failed('table maker', reason, ran);
          }
        });
      SolverWorkers.maker = maker;
      SolverWorkers.prepared.forEach((wanted, mode) => {
        if (wanted && !SolverWorkers.tables[mode][1]) {
          maker.postMessage({ type: 'prepare', mode: mode });
        }
      });
    },

    // New tables go to every lane's worker; the game's replace the first ones. Once every
    // mode wanted has the game's tables, the maker has done its work and goes.
    tablesMade: function (message) {
      const own = SolverWorkers.tables[message.mode];
      if (own[1]) {
        return;
      }
      own[message.kind] = message.blob;
      if (message.kind === 1) {
        own[0] = null;
      }
      // For the benchmark: how each mode's tables came, and when.
      performance.mark('kelmory-solver-tables', { detail: {
        mode: message.mode === 0 ? 'asps' : 'boa', kind: message.kind === 0 ? 'first' : 'game',
        made: message.made, milliseconds: message.milliseconds,
      } });
      for (const lane of SolverWorkers.lanes) {
        if (lane && lane.modes[message.mode]) {
          SolverWorkers.sendTables(lane.worker, message.mode, message.kind, message.blob);
        }
      }
      const done = SolverWorkers.prepared.every((wanted, mode) =>
        !wanted || SolverWorkers.tables[mode][1]);
      if (done && SolverWorkers.maker) {
        SolverWorkers.maker.terminate();
        SolverWorkers.maker = null;
      }
    },

    sendTables: function (worker, mode, kind, blob) {
      worker.postMessage({ type: 'tables', mode: mode, kind: kind, blob: blob });
    },

    // The lane's worker has the mode's best tables now, and gets better ones as they come.
    sendModeTables: function (state, mode) {
      const own = SolverWorkers.tables[mode];
      const kind = own[1] ? 1 : 0;
      if (own[kind]) {
        SolverWorkers.sendTables(state.worker, mode, kind, own[kind]);
      }
      state.modes[mode] = true;
    },

    prepare: function (mode) {
      if (SolverWorkers.broken || SolverWorkers.prepared[mode]) {
        return;
      }
      SolverWorkers.prepared[mode] = true;
      if (SolverWorkers.lastMode === null) {
        SolverWorkers.lastMode = mode;
      }
      if (SolverWorkers.maker) {
        SolverWorkers.maker.postMessage({ type: 'prepare', mode: mode });
      } else {
        SolverWorkers.startMaker();
      }
      // The lanes' workers start now, to be ready when the first question comes.
      [0, 1].forEach((lane) => SolverWorkers.lanes[lane] || SolverWorkers.startLane(lane));
    },

    // ---- The lanes ----------------------------------------------------------------------

    startLane: function (lane) {
      const state = { worker: null, asked: false, modes: [false, false] };
      const current = () => SolverWorkers.lanes[lane] === state;
      state.worker = SolverWorkers.start((message) => {
        if (current()) {
          SolverWorkers.heard(lane, state, message);
        }
      }, (reason, ran) => {
        if (current()) {
          SolverWorkers.lanes[lane] = null;
          SolverWorkers.failed(lane === 0 ? 'par lane' : 'hint lane', reason, ran);
          if (state.asked) {
            _kelmory_solver_answered(lane); // no more will come
          }
        }
      });
      SolverWorkers.lanes[lane] = state;
      if (SolverWorkers.lastMode !== null) {
        SolverWorkers.sendModeTables(state, SolverWorkers.lastMode);
      }
      return state;
    },

    heard: function (lane, state, message) {
      if (message.type === 'found') {
        const bytes = message.advice;
        const at = _malloc(Math.max(bytes.length, 1));
        HEAPU8.set(bytes, at);
        _kelmory_solver_found(at, bytes.length);
        _free(at);
      } else if (message.type === 'answered') {
        state.asked = false;
        _kelmory_solver_answered(lane);
      }
    },

    // A worker busy with a question is ended, and a fresh one takes its place.
    idleLane: function (lane) {
      const state = SolverWorkers.lanes[lane];
      if (state && state.asked) {
        state.worker.terminate();
        SolverWorkers.lanes[lane] = null;
      }
      return SolverWorkers.lanes[lane] || SolverWorkers.startLane(lane);
    },

    ask: function (lane, mode, request) {
      if (SolverWorkers.broken) {
        return false;
      }
      SolverWorkers.lastMode = mode;
      const state = SolverWorkers.idleLane(lane);
      if (!state.modes[mode]) {
        SolverWorkers.sendModeTables(state, mode);
      }
      state.worker.postMessage({ type: 'ask', request: request });
      state.asked = true;
      return true;
    },

    stop: function (lane) {
      if (!SolverWorkers.broken && SolverWorkers.lanes[lane] &&
          SolverWorkers.lanes[lane].asked) {
        SolverWorkers.idleLane(lane);
      }
    },
  },

  kelmory_solver_prepare__deps: ['$SolverWorkers'],
  kelmory_solver_prepare: function (mode) {
    SolverWorkers.prepare(mode);
  },
  kelmory_solver_ask__deps: ['$SolverWorkers'],
  kelmory_solver_ask: function (lane, mode, request, size) {
    return SolverWorkers.ask(lane, mode, HEAPU8.slice(request, request + size)) ? 1 : 0;
  },
  kelmory_solver_stop__deps: ['$SolverWorkers'],
  kelmory_solver_stop: function (lane) {
    SolverWorkers.stop(lane);
  },
});

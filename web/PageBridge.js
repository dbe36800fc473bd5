// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page's side of web/Page.h: each call is handed to the page's own code (page/page.js,
// which sets Module.page), with the game's UTF-8 texts and bytes turned into JavaScript's.
mergeInto(LibraryManager.library, {
  kelmory_page_show_splash: function (showing) {
    Module['page'].showSplash(showing !== 0);
  },
  kelmory_page_splash_shown_at: function () {
    return Module['page'].splashShownAt();
  },
  kelmory_page_show_controls: function (slideUp, slideDown, undo, viewBars, checkedMode,
                                        unsaved, hint, solve, levels, result, making,
                                        status) {
    Module['page'].showControls({
      slideUp: slideUp !== 0,
      slideDown: slideDown !== 0,
      undo: undo !== 0,
      viewBars: viewBars !== 0,
      checkedMode: checkedMode,
      unsaved: unsaved !== 0,
      hint: hint !== 0,
      solve: solve !== 0,
      levels: levels !== 0,
      result: result !== 0,
      making: making !== 0,
      status: UTF8ToString(status),
    });
  },
  kelmory_page_show_dialog: function (title, text, question) {
    if (title === 0) {
      Module['page'].closeDialog();
    } else {
      Module['page'].showDialog(UTF8ToString(title), UTF8ToString(text), question !== 0);
    }
  },
  kelmory_page_offer_download: function (bytes, size, fileName) {
    Module['page'].offerDownload(HEAPU8.slice(bytes, bytes + size), UTF8ToString(fileName));
  },
  kelmory_page_choose_file: function () {
    Module['page'].chooseFile();
  },
  kelmory_page_show_end: function (success) {
    Module['page'].showEnd(success !== 0);
  },
  kelmory_page_set_view: function (rotate, view, zoom) {
    Module['page'].setView(rotate, view, zoom);
  },
  kelmory_page_show_pointer: function (cursor) {
    Module['page'].showPointer(UTF8ToString(cursor));
  },
  kelmory_page_describe: function (words) {
    Module['page'].describe(UTF8ToString(words));
  },
  kelmory_page_announce: function (words) {
    Module['page'].announce(UTF8ToString(words));
  },
  kelmory_page_set_about: function (caption, title, version, credit, disclaimer,
                                    noSystemInfo) {
    Module['page'].setAbout({
      caption: UTF8ToString(caption),
      title: UTF8ToString(title),
      version: UTF8ToString(version),
      credit: UTF8ToString(credit),
      disclaimer: UTF8ToString(disclaimer),
      noSystemInfo: UTF8ToString(noSystemInfo),
    });
  },
  // The browser's storage: a page may find it missing, or throwing at a touch (turned off,
  // or full); either way it keeps nothing.
  kelmory_page_stored_text__deps: ['$stringToNewUTF8'],
  kelmory_page_stored_text: function (key, failed) {
    try {
      const text = window.localStorage.getItem(UTF8ToString(key));
      return text === null ? 0 : stringToNewUTF8(text);
    } catch {
      HEAP32[failed >> 2] = 1;
      return 0;
    }
  },
  kelmory_page_store_text: function (key, text) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 1;
    } catch {
      return 0;
    }
  },
  kelmory_page_remove_text: function (key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
      return 1;
    } catch {
      return 0;
    }
  },
  kelmory_page_records_of_mode: function (mode, solved, hasBest, bestOverPar, hasAverage,
                                          averageOverPar, dailySolved, longestRun, presentRun,
                                          moves, pars, count) {
    const points = [];
    for (let i = 0; i < count; i++) {
      const par = HEAP32[(pars >> 2) + i];
      points.push({ moves: HEAP32[(moves >> 2) + i], par: par < 0 ? null : par });
    }
    Module['page'].recordsOfMode(mode, {
      solved: solved,
      bestOverPar: hasBest !== 0 ? bestOverPar : null,
      averageOverPar: hasAverage !== 0 ? averageOverPar : null,
      dailySolved: dailySolved,
      longestRun: longestRun,
      presentRun: presentRun,
      lastSolved: points,
    });
  },
  kelmory_page_show_records: function (notKept) {
    Module['page'].showRecords(UTF8ToString(notKept));
  },
  kelmory_page_records_notice: function (text) {
    Module['page'].recordsNotice(UTF8ToString(text));
  },
});

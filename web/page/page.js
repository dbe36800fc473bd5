// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page's side of the game: each control gives the game (kelmory.js) its command, and
// the game tells the page what to show through Module.page. The game decides everything;
// the page only maps.
'use strict';

(function () {
  const element = (id) => document.getElementById(id);

  // ---- The player's language --------------------------------------------------------------
  // The browser's first language that the game speaks: English, the texts' source, or one of
  // the translations the desktop has too (translations/*.ts, written into texts.js when the
  // page is built). The names below are the desktop's own texts, looked up as Qt looks them
  // up, by context and English source; the page's own are in the context "Page".

  const translations = self.kelmoryTranslations ?? {};
  const language = (() => {
    const wanted = navigator.languages?.length ? navigator.languages : [navigator.language];
    for (const tag of wanted) {
      const lower = String(tag).toLowerCase();
      for (const candidate of [lower, lower.split('-')[0]]) {
        if (candidate === 'en' || candidate in translations) {
          return candidate;
        }
      }
    }
    return 'en';
  })();
  const translated = translations[language] ?? {};
  function qsTranslate(context, source) {
    return translated[context]?.[source] ?? source;
  }

  // A caption with its access key after "&", shown underlined, as the desktop shows it; a
  // menu item's letter chooses it in its open menu.
  function showCaption(id, caption) {
    const control = element(id);
    const shortcut = control.querySelector('.shortcut');
    const at = caption.indexOf('&');
    control.replaceChildren();
    if (at < 0 || at + 1 >= caption.length) {
      control.append(caption);
    } else {
      const key = document.createElement('u');
      key.textContent = caption[at + 1];
      control.append(caption.slice(0, at), key, caption.slice(at + 2));
      control.dataset.key = caption[at + 1].toUpperCase();
    }
    if (shortcut) {
      control.append(shortcut);
    }
  }
  const captions = {
    mnuFile: qsTranslate('kelmory::GameWindow', '&File'),
    mnuNew: qsTranslate('kelmory::GameWindow', '&New Puzzle'),
    mnuLoad: qsTranslate('kelmory::GameWindow', '&Load Puzzle'),
    mnuSave: qsTranslate('kelmory::GameWindow', '&Save Puzzle'),
    mnuCopyLink: qsTranslate('Page', '&Copy Link to Puzzle'),
    mnuExit: qsTranslate('kelmory::GameWindow', 'E&xit'),
    mnuMode: qsTranslate('kelmory::GameWindow', '&Mode'),
    mnoMode_0: qsTranslate('kelmory::GameWindow', '&Asps'),
    mnoMode_1: qsTranslate('kelmory::GameWindow', '&Boa'),
    mnuPlay: qsTranslate('kelmory::GameWindow', '&Play'),
    mnuHint: qsTranslate('kelmory::GameWindow', '&Hint'),
    mnuSolve: qsTranslate('kelmory::GameWindow', '&Solve'),
    mnuLevels: qsTranslate('kelmory::GameWindow', '&Levels'),
    mnuDaily: qsTranslate('kelmory::GameWindow', 'Puzzle of the &Day'),
    mnuCopyResult: qsTranslate('kelmory::GameWindow', '&Copy Result'),
    mnuRecords: qsTranslate('kelmory::GameWindow', '&Records ...'),
    mnuView: qsTranslate('kelmory::GameWindow', '&View'),
    mnuMarks: qsTranslate('kelmory::GameWindow', '&Marks on the Tiles'),
    mnuHelp: qsTranslate('kelmory::GameWindow', '&Help'),
    mnuAbout: qsTranslate('kelmory::GameWindow', '&About Morvane 3D Puzzles ...'),
    fraRotateCaption: qsTranslate('kelmory::GameWindow', '&Rotate'),
    lblTop: qsTranslate('kelmory::GameWindow', '&Top'),
    cmdTop_0: qsTranslate('kelmory::GameWindow', 'L'),
    cmdTop_1: qsTranslate('kelmory::GameWindow', 'R'),
    lblBottom: qsTranslate('kelmory::GameWindow', '&Bottom'),
    cmdBottom_0: qsTranslate('kelmory::GameWindow', 'L'),
    cmdBottom_1: qsTranslate('kelmory::GameWindow', 'R'),
    fraSlideCaption: qsTranslate('kelmory::GameWindow', '&Slide'),
    cmdSlide_0: qsTranslate('kelmory::GameWindow', '&Up'),
    cmdSlide_1: qsTranslate('kelmory::GameWindow', '&Down'),
    cmdUndo: qsTranslate('kelmory::GameWindow', '&Undo'),
    cmdOK: qsTranslate('kelmory::AboutBox', 'OK'),
    cmdSysInfo: qsTranslate('kelmory::AboutBox', '&System Info...'),
    cmdPlayAgain: qsTranslate('Page', 'Play Again'),
  };
  if (language !== 'en') {
    document.documentElement.lang = language;
    document.title = qsTranslate('kelmory::GameWindow', 'Morvane 3D Puzzles:  Kelmory');
    document.querySelector('#frmSlider > .caption h1').textContent = document.title;
    for (const [id, caption] of Object.entries(captions)) {
      showCaption(id, caption);
    }
    element('cmdUndo').title =
      qsTranslate('kelmory::GameWindow', 'Undo (%1)').replace('%1', 'Ctrl+Z');
    element('picPuzzle').setAttribute('aria-label', qsTranslate('kelmory::GameWindow', 'Puzzle'));
    element('hsbRotate').setAttribute('aria-label',
                                      qsTranslate('kelmory::GameWindow', 'Turn the puzzle'));
    element('vsbView').setAttribute('aria-label', qsTranslate('Page', 'Raise or lower the eye'));
    const buttons = [
      ['yes', qsTranslate('Page', 'Yes')], ['no', qsTranslate('Page', 'No')],
      ['ok', qsTranslate('Page', 'OK')], ['choose', qsTranslate('Page', 'Choose File...')],
      ['cancel', qsTranslate('Page', 'Cancel')],
    ];
    for (const [name, text] of buttons) {
      for (const button of document.querySelectorAll('dialog .' + name)) {
        button.textContent = text;
      }
    }
    document.querySelector('#fileBox .title').textContent = qsTranslate('Page', 'Load Puzzle');
    // The Records window's, as the desktop's Records window words them.
    element('recordsCaption').textContent = qsTranslate('kelmory::RecordsWindow', 'Records');
    const figureNames = {
      solved: qsTranslate('kelmory::RecordsWindow', 'Puzzles solved:'),
      bestOverPar: qsTranslate('kelmory::RecordsWindow', 'Best moves over par:'),
      averageOverPar: qsTranslate('kelmory::RecordsWindow', 'Average moves over par:'),
      dailySolved: qsTranslate('kelmory::RecordsWindow', 'Puzzles of the day solved:'),
      longestRun: qsTranslate('kelmory::RecordsWindow', 'Longest run of days:'),
      presentRun: qsTranslate('kelmory::RecordsWindow', 'Present run of days:'),
    };
    for (const [figure, name] of Object.entries(figureNames)) {
      document.querySelector(`#recordsFigures tr[data-figure=${figure}] th`).textContent = name;
    }
    for (const chart of document.querySelectorAll('.recordsChart svg')) {
      chart.setAttribute('aria-label',
                         qsTranslate('kelmory::RecordsChart', 'Chart of the last puzzles solved'));
    }
    element('legendMoves').textContent = qsTranslate('kelmory::RecordsChart', 'Moves');
    element('legendPar').textContent = qsTranslate('kelmory::RecordsChart', 'Par');
    element('legendUnproven').textContent =
      qsTranslate('kelmory::RecordsChart', 'Moves, par not proven');
    // The desktop's button says Qt's own "Close".
    element('cmdRecordsClose').textContent = qsTranslate('Page', 'Close');
    element('cmdRecordsClose').setAttribute('aria-label',
                                            qsTranslate('kelmory::RecordsWindow', 'Close the records'));
  }

  // The levels' items, with the bands of par the game has once it runs; until then, those
  // the page's HTML holds.
  const levelNames = ['&1 Beginner, par %1 to %2', '&2 Easy, par %1 to %2',
    '&3 Medium, par %1 to %2', '&4 Hard, par %1 to %2', '&5 Expert, par %1 to %2'];
  function showLevelCaptions(parOf) {
    levelNames.forEach((name, level) => {
      showCaption(`mnuLevel_${level}`, qsTranslate('kelmory::GameWindow', name)
        .replace('%1', parOf(level, 0)).replace('%2', parOf(level, 1)));
    });
  }
  if (language !== 'en') {
    showLevelCaptions((level, highest) =>
      element(`mnuLevel_${level}`).textContent.match(/(\d+)\D+(\d+)$/)[highest + 1]);
  }

  // Calls into the game once it is running; before that a click does nothing, as it does
  // during the splash.
  let running = false;
  function game(name, ...args) {
    if (running) {
      Module['_kelmory_' + name](...args);
    }
  }
  function gameWithText(name, types, args) {
    if (running) {
      Module.ccall('kelmory_' + name, null, types, args);
    }
  }

  // ---- The controls -----------------------------------------------------------------------

  const rotateBar = element('hsbRotate');
  const viewBar = element('vsbView');
  const undoButton = element('cmdUndo');
  const slideButtons = [element('cmdSlide_0'), element('cmdSlide_1')];
  const modeItems = [element('mnoMode_0'), element('mnoMode_1')];
  let unsaved = false;

  for (const button of document.querySelectorAll('button.move')) {
    button.addEventListener('click', () =>
      gameWithText('press', ['string'], [button.dataset.move]));
  }
  undoButton.addEventListener('click', () => game('undo'));

  // The view follows a dragged thumb ("input") as well as a click or a key ("change").
  function viewChanged() {
    game('view', Number(rotateBar.value), Number(viewBar.value));
  }
  // The bars' steps: an arrow key moves by the small change, Page Up and Page Down by the
  // large one, Home and End to the ends, each in the direction its key points on screen.
  function stepWithKeys(bar, small, large, towardsLargestKeys, towardsSmallestKeys) {
    bar.addEventListener('input', viewChanged);
    bar.addEventListener('change', viewChanged);
    bar.addEventListener('keydown', (event) => {
      const steps = {
        [towardsLargestKeys[0]]: small, [towardsLargestKeys[1]]: small,
        [towardsSmallestKeys[0]]: -small, [towardsSmallestKeys[1]]: -small,
        PageUp: large, PageDown: -large,
        Home: Number(bar.max) * 2, End: -Number(bar.max) * 2,
      };
      if (!(event.key in steps) || event.altKey || event.ctrlKey || event.metaKey) {
        return;
      }
      event.preventDefault();
      const value = Math.max(Number(bar.min),
                             Math.min(Number(bar.max), Number(bar.value) + steps[event.key]));
      if (value !== Number(bar.value)) {
        bar.value = String(value);
        viewChanged();
      }
    });
  }
  // 314 lies at the left end of hsbRotate, 105 at the top of vsbView.
  stepWithKeys(rotateBar, 5, 20, ['ArrowLeft', 'ArrowUp'], ['ArrowRight', 'ArrowDown']);
  stepWithKeys(viewBar, 4, 10, ['ArrowUp', 'ArrowLeft'], ['ArrowDown', 'ArrowRight']);

  // ---- Playing on the puzzle itself --------------------------------------------------------
  // Pointer Events, for mouse, touch and pen alike; the game makes of them what it will. The
  // canvas takes every touch for itself (touch-action: none): a swipe never scrolls the page.

  const puzzleView = element('picPuzzle');
  const canvas = element('picPuzzle3D');

  // Where the pointer is, in the canvas's own pixels: the game's picture is drawn at the
  // display's pixel ratio, and picked in the same pixels.
  // Every pointer goes to the game, each with its number: a second finger pinches.
  function pointerOnCanvas(action, event) {
    const box = canvas.getBoundingClientRect();
    const x = (event.clientX - box.left) * canvas.width / box.width;
    const y = (event.clientY - box.top) * canvas.height / box.height;
    gameWithText('pointer', ['string', 'number', 'number', 'number', 'number'],
      [action, x, y, event.pointerId, event.timeStamp]);
  }
  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) {
      return;
    }
    event.preventDefault(); // no selection, no emulated mouse events
    closeMenu();
    puzzleView.focus({ preventScroll: true });
    canvas.setPointerCapture(event.pointerId);
    pointerOnCanvas('down', event);
  });
  canvas.addEventListener('pointermove', (event) => pointerOnCanvas('move', event));
  canvas.addEventListener('pointerup', (event) => {
    if (event.button === 0) {
      pointerOnCanvas('up', event);
    }
  });
  canvas.addEventListener('pointercancel', (event) => pointerOnCanvas('cancel', event));
  // A notch of a wheel is 100 pixels, or 3 lines, in the browser's measure. With Ctrl held
  // (as a touchpad's pinch comes) the wheel zooms.
  canvas.addEventListener('wheel', (event) => {
    event.preventDefault();
    const perNotch = [100, 3, 1][event.deltaMode] ?? 100;
    game('wheel', -event.deltaY / perNotch, event.ctrlKey ? 1 : 0);
  }, { passive: false });
  // The layout for fingers (style.css's) shows the puzzle larger.
  const touchLayout = window.matchMedia('(pointer: coarse), (max-width: 605px)');
  touchLayout.addEventListener('change', () => game('touch_layout', touchLayout.matches ? 1 : 0));
  // The cursor keys move while the view has the focus, as the buttons do.
  puzzleView.addEventListener('keydown', (event) => {
    const arrows = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'];
    if (!arrows.includes(event.key) || event.altKey || event.ctrlKey || event.metaKey) {
      return;
    }
    event.preventDefault();
    gameWithText('arrow_key', ['string', 'number'], [event.key, event.shiftKey ? 1 : 0]);
  });

  // ---- Menus ------------------------------------------------------------------------------

  const menuTitles = Array.from(document.querySelectorAll('.menuTitle'));
  let openTitle = null;

  function dropdownOf(title) {
    return title.nextElementSibling;
  }
  function closeMenu() {
    if (openTitle) {
      dropdownOf(openTitle).hidden = true;
      openTitle.setAttribute('aria-expanded', 'false');
      openTitle = null;
    }
  }
  function openMenu(title, focusFirst) {
    closeMenu();
    openTitle = title;
    title.setAttribute('aria-expanded', 'true');
    const dropdown = dropdownOf(title);
    dropdown.hidden = false;
    keepOnScreen(dropdown);
    (focusFirst ? dropdown.querySelector('button') : title).focus();
  }
  // A menu opens by its title, moved along only as far as it must to stay on the screen.
  function keepOnScreen(dropdown) {
    dropdown.style.transform = '';
    const box = dropdown.getBoundingClientRect();
    const width = document.documentElement.clientWidth;
    const shift = Math.max(-box.left, Math.min(0, width - box.right));
    if (shift !== 0) {
      dropdown.style.transform = `translateX(${shift}px)`;
    }
  }
  for (const title of menuTitles) {
    title.addEventListener('click', () => {
      openTitle === title ? closeMenu() : openMenu(title, false);
    });
    // With one menu open, pointing at another title opens that one instead.
    title.addEventListener('mouseenter', () => {
      if (openTitle && openTitle !== title) {
        openMenu(title, false);
      }
    });
  }
  document.addEventListener('mousedown', (event) => {
    if (openTitle && !openTitle.parentElement.contains(event.target)) {
      closeMenu();
    }
  });
  function menuItem(id, command) {
    element(id).addEventListener('click', () => {
      closeMenu();
      command();
    });
  }
  menuItem('mnuNew', () => game('new_puzzle'));
  menuItem('mnuLoad', () => game('load'));
  menuItem('mnuSave', () => game('save'));
  menuItem('mnuCopyLink', copyLink);
  menuItem('mnuExit', () => game('close'));
  for (const item of modeItems) {
    menuItem(item.id, () => game('choose_mode', Number(item.dataset.mode)));
  }
  menuItem('mnuHint', () => game('hint'));
  menuItem('mnuSolve', () => game('solve'));
  const levelItems = Array.from(document.querySelectorAll('[id^=mnuLevel_]'));
  levelItems.forEach((item, level) => menuItem(item.id, () => game('level_puzzle', level)));
  // Today in the player's own calendar, as the desktop takes it from the system's.
  menuItem('mnuDaily', () => {
    const today = new Date();
    game('puzzle_of_the_day', today.getFullYear(), today.getMonth() + 1, today.getDate());
  });
  menuItem('mnuCopyResult', copyResult);
  menuItem('mnuRecords', () => game('show_records'));
  menuItem('mnuAbout', showAbout);

  // View › Marks on the Tiles: each Asps tile's dots, for a player who cannot tell the
  // plates' colours apart; kept in the browser between visits.
  const marksItem = element('mnuMarks');
  const marksKey = 'kelmory-marks';
  function storedMarks() {
    try {
      return window.localStorage.getItem(marksKey) === '1';
    } catch {
      return false; // storage turned off: the marks last as long as the page
    }
  }
  function showMarks(on) {
    marksItem.setAttribute('aria-checked', String(on));
    game('show_marks', on ? 1 : 0);
  }
  menuItem('mnuMarks', () => {
    const on = marksItem.getAttribute('aria-checked') !== 'true';
    try {
      window.localStorage.setItem(marksKey, on ? '1' : '0');
    } catch {
      // kept for this visit only
    }
    showMarks(on);
  });

  // In an open menu: the arrow keys move between items, a letter chooses its item, Esc
  // closes the menu.
  function keyInMenu(event) {
    const dropdown = dropdownOf(openTitle);
    const items = Array.from(dropdown.querySelectorAll('button'));
    const at = items.indexOf(document.activeElement);
    if (event.key === 'Escape') {
      const title = openTitle;
      closeMenu();
      title.focus();
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
      items[(Math.max(at, 0) + step) % items.length].focus();
    } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
      const step = event.key === 'ArrowRight' ? 1 : menuTitles.length - 1;
      openMenu(menuTitles[(menuTitles.indexOf(openTitle) + step) % menuTitles.length], true);
    } else if (!event.altKey && !event.ctrlKey && !event.metaKey &&
               items.some((item) => item.dataset.key === event.key.toUpperCase())) {
      items.find((item) => item.dataset.key === event.key.toUpperCase()).click();
    } else {
      return;
    }
    event.preventDefault();
  }

  // ---- Access keys ------------------------------------------------------------------------
  // Alt with the underlined letter, as on the desktop. Alt+F, Alt+E and Alt+D stay the
  // browser's own (its menu and its address bar): the File menu opens with F10 instead, and
  // "Down" is reached with Tab.

  function enabled(control) {
    return !control.disabled;
  }
  // A caption that is no control moves the focus to the next control that can take it.
  function focusFirst(...controls) {
    const control = controls.find(enabled);
    if (control) {
      control.focus();
    }
  }
  // Keys shared by several controls move the focus round them; a key of one control alone
  // presses it.
  function pressOrCycle(...controls) {
    const ready = controls.filter(enabled);
    if (ready.length === 1) {
      ready[0].focus();
      ready[0].click();
    } else if (ready.length > 1) {
      ready[(ready.indexOf(document.activeElement) + 1) % ready.length].focus();
    }
  }
  // Each caption's underlined letter, in the page's language: Alt with it opens its menu or
  // moves the focus to its controls; a button's presses it, or, where buttons share the
  // letter, moves round them. F, E and D stay the browser's.
  const browserKeys = ['F', 'E', 'D'];
  const topButtons = [element('cmdTop_0'), element('cmdTop_1')];
  const bottomButtons = [element('cmdBottom_0'), element('cmdBottom_1')];
  const accessKeys = {};
  function accessKey(id, action) {
    const letter = element(id).dataset.key ?? element(id).querySelector('u')?.textContent;
    const code = letter && /^[A-Z]$/i.test(letter) ? 'Key' + letter.toUpperCase() : null;
    if (code && !browserKeys.includes(letter.toUpperCase()) && !(code in accessKeys)) {
      accessKeys[code] = action;
    }
  }
  for (const menu of ['mnuMode', 'mnuPlay', 'mnuLevels', 'mnuView', 'mnuHelp']) {
    accessKey(menu, () => openMenu(element(menu), true));
  }
  accessKey('fraRotateCaption', () => focusFirst(...topButtons));
  accessKey('lblTop', () => focusFirst(...topButtons));
  accessKey('lblBottom', () => focusFirst(...bottomButtons));
  accessKey('fraSlideCaption', () => focusFirst(...slideButtons, undoButton));
  const pressedByKey = {};
  for (const button of [...slideButtons, undoButton]) {
    const letter = button.querySelector('u')?.textContent.toUpperCase();
    if (letter) {
      (pressedByKey[letter] ??= []).push(button);
    }
  }
  for (const buttons of Object.values(pressedByKey)) {
    accessKey(buttons[0].id, () => pressOrCycle(...buttons));
  }
  function anyBoxOpen() {
    return document.querySelector('dialog[open]') !== null || !element('endScreen').hidden;
  }
  // The platform's shortcuts that the browser leaves to a page (it keeps Ctrl+N and Ctrl+Q
  // for its own windows): shown in the menus and on Undo.
  const shortcuts = {
    'Ctrl+KeyO': () => game('load'),
    'Ctrl+KeyS': () => game('save'),
    'Ctrl+KeyZ': () => game('undo'),
    KeyH: () => game('hint'),
  };
  function shortcutOf(event) {
    if (event.altKey || event.metaKey || event.shiftKey) {
      return null;
    }
    return shortcuts[(event.ctrlKey ? 'Ctrl+' : '') + event.code] ?? null;
  }
  document.addEventListener('keydown', (event) => {
    if (anyBoxOpen()) {
      return;
    }
    if (!openTitle && shortcutOf(event)) {
      event.preventDefault();
      shortcutOf(event)();
    } else if (openTitle) {
      keyInMenu(event);
    } else if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      openMenu(element('mnuFile'), true);
    } else if (event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey &&
               event.code in accessKeys) {
      event.preventDefault();
      accessKeys[event.code]();
    }
  });

  // ---- Message boxes ----------------------------------------------------------------------

  // Shows a message (OK) or a question (Yes, No) in `box`; `answer` hears which button was
  // pressed (Esc is No, or OK).
  function openBox(box, title, text, question, answer) {
    box.querySelector('.title').textContent = title;
    box.querySelector('.text').textContent = text.replace(/\r\n/g, '\n');
    const yes = box.querySelector('.yes');
    const no = box.querySelector('.no');
    const ok = box.querySelector('.ok');
    if (yes) {
      yes.hidden = !question;
      no.hidden = !question;
    }
    ok.hidden = question;
    box.answer = answer;
    if (!box.open) {
      box.showModal();
    }
    (question ? yes : ok).focus();
  }
  for (const box of document.querySelectorAll('dialog.messageBox')) {
    const reply = (yes) => {
      if (box.answer) {
        box.answer(yes);
      }
    };
    for (const [name, yes] of [['yes', true], ['no', false], ['ok', true]]) {
      const button = box.querySelector('.' + name);
      if (button) {
        button.addEventListener('click', () => reply(yes));
      }
    }
    box.addEventListener('cancel', (event) => {
      event.preventDefault();
      reply(box.querySelector('.yes') && !box.querySelector('.yes').hidden ? false : true);
    });
  }
  const messageBox = element('messageBox');

  // ---- Files ------------------------------------------------------------------------------

  const fileInput = element('dlgFile');
  const fileBox = element('fileBox');

  // A puzzle has 22 bytes: no more of the file is read.
  async function readChosenFile() {
    const file = fileInput.files[0];
    fileInput.value = '';
    if (!file) {
      game('file_choice_cancelled');
      return;
    }
    try {
      const bytes = new Uint8Array(await file.slice(0, 22).arrayBuffer());
      gameWithText('file_chosen', ['string', 'array', 'number'], [file.name, bytes, bytes.length]);
    } catch (error) {
      gameWithText('file_unreadable', ['string', 'string'], [file.name, String(error.message)]);
    }
  }
  fileInput.addEventListener('change', readChosenFile);
  fileInput.addEventListener('cancel', () => game('file_choice_cancelled'));

  // The browser opens its file chooser only at a click of the player's.
  function chooseFile() {
    if (!navigator.userActivation || navigator.userActivation.isActive) {
      fileInput.click();
      return;
    }
    fileBox.showModal();
    fileBox.querySelector('.choose').focus();
  }
  fileBox.querySelector('.choose').addEventListener('click', () => {
    fileBox.close();
    fileInput.click();
  });
  const cancelChoice = () => {
    fileBox.close();
    game('file_choice_cancelled');
  };
  fileBox.querySelector('.cancel').addEventListener('click', cancelChoice);
  fileBox.addEventListener('cancel', (event) => {
    event.preventDefault();
    cancelChoice();
  });

  function offerDownload(bytes, fileName) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // Leaving the page with an unsaved puzzle asks first, as closing the window does.
  window.addEventListener('beforeunload', (event) => {
    if (unsaved) {
      event.preventDefault();
      event.returnValue = '';
    }
  });

  // ---- A puzzle by link ------------------------------------------------------------------
  // An address ending in #mode=M&grid=C0,...,C15 opens that puzzle, as loading its file would:
  // once the splash is over, or at once when the address changes while the page plays.

  function openLink() {
    let fragment = '';
    try {
      fragment = decodeURIComponent(window.location.hash.slice(1));
    } catch {
      fragment = window.location.hash.slice(1); // not percent-encoding: taken as it stands
    }
    gameWithText('open_link', ['string'], [fragment]);
  }
  window.addEventListener('hashchange', openLink);

  // The page's own address with a puzzle's link as its fragment.
  function linkTo(fragment) {
    return window.location.href.split('#')[0] + '#' + fragment;
  }

  // Puts `text` on the clipboard: by the Clipboard API, or where the browser has none or
  // refuses it (a page not served securely, an older browser), by copying a selected text
  // as Ctrl+C would. False when neither worked.
  async function toClipboard(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      // the older way below
    }
    const focused = document.activeElement;
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.className = 'spoken';
    document.body.append(area);
    area.select();
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } catch {
      copied = false;
    }
    area.remove();
    focused?.focus({ preventScroll: true });
    return copied;
  }

  // The link of the puzzle as it stands, on the clipboard.
  async function copyLink() {
    if (!running) {
      return;
    }
    const link = linkTo(Module.ccall('kelmory_puzzle_link', 'string', [], []));
    const said = await toClipboard(link)
      ? qsTranslate('Page', 'The link to this puzzle is on the clipboard.')
      : qsTranslate('Page', 'The link could not be put on the clipboard:\n%1').replace('%1', link);
    const box = element('aboutMessageBox');
    openBox(box, aboutTexts.title, said, false, () => box.close());
  }

  // Levels › Copy Result: how the day's puzzle went, and its link, to post anywhere. The
  // status line says for a moment that it is on the clipboard (and a screen reader hears it);
  // where nothing could be put there, a box shows the text to copy by hand.
  async function copyResult() {
    const result = running ? Module.ccall('kelmory_daily_result', 'string', [], []) : '';
    if (!result) {
      return;
    }
    const text = result + '\n' + linkTo(Module.ccall('kelmory_daily_link', 'string', [], []));
    if (await toClipboard(text)) {
      showNote(qsTranslate('Page', 'The result is on the clipboard.'));
    } else {
      const box = element('aboutMessageBox');
      openBox(box, aboutTexts.title,
              qsTranslate('Page', 'The result could not be put on the clipboard:\n%1')
                .replace('%1', text), false, () => box.close());
    }
  }

  // ---- Playing offline --------------------------------------------------------------------
  // The page's files are kept by a service worker once the page has loaded.

  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) =>
        console.warn('The page cannot be kept for playing offline:', error.message));
    });
  }

  // ---- The About box ----------------------------------------------------------------------

  const about = element('frmAbout');
  let aboutTexts = null;
  function showAbout() {
    if (!aboutTexts) {
      return; // the game is not running yet
    }
    about.showModal();
    element('cmdOK').focus();
  }
  element('cmdOK').addEventListener('click', () => about.close());
  element('cmdSysInfo').addEventListener('click', () => {
    openBox(element('aboutMessageBox'), aboutTexts.title, aboutTexts.noSystemInfo, false,
            () => element('aboutMessageBox').close());
  });
  about.addEventListener('keydown', (event) => {
    if (event.altKey && event.code === 'KeyS') {
      event.preventDefault();
      element('cmdSysInfo').click();
    }
  });

  // ---- The player's record ----------------------------------------------------------------
  // The game sums up each mode's record (recordsOfMode), then opens the window (showRecords).
  // Esc closes it, as Close does; the keyboard goes back to the Levels menu's title.

  const recordsWindow = element('frmRecords');
  const recordsOfModes = [];
  const svgNamespace = 'http://www.w3.org/2000/svg';
  const averageFormat = new Intl.NumberFormat(language,
                                              { minimumFractionDigits: 1, maximumFractionDigits: 1 });

  function svgElement(name, attributes, text) {
    const made = document.createElementNS(svgNamespace, name);
    for (const [attribute, value] of Object.entries(attributes)) {
      made.setAttribute(attribute, String(value));
    }
    if (text !== undefined) {
      made.textContent = text;
    }
    return made;
  }

  // A mode's figure as the desktop shows it: moves over par with their sign, the average
  // with one decimal in the player's language, "none yet" where there is none.
  function figureText(figure, value) {
    if (value === null) {
      return qsTranslate('kelmory::RecordsWindow', 'none yet');
    }
    if (figure === 'averageOverPar') {
      return averageFormat.format(value);
    }
    return figure === 'bestOverPar' && value > 0 ? '+' + value : String(value);
  }

  // The chart in words, as a screen reader hears the desktop's.
  function chartWords(points) {
    if (points.length === 0) {
      return qsTranslate('kelmory::RecordsChart', 'No puzzle solved yet.');
    }
    const each = points.map((point) => (point.par === null
      ? qsTranslate('kelmory::RecordsChart', 'moves %1, no par').replace('%1', point.moves)
      : qsTranslate('kelmory::RecordsChart', 'moves %1, par %2').replace('%1', point.moves)
        .replace('%2', point.par)));
    if (points.length === 1) {
      return qsTranslate('kelmory::RecordsChart', 'The one puzzle solved: %1.')
        .replace('%1', each[0]);
    }
    return qsTranslate('kelmory::RecordsChart',
                       'The last %1 puzzles solved, the oldest first: %2.')
      .replace('%1', points.length).replace('%2', each.join('; '));
  }

  // The chart of one mode's last puzzles solved, as the desktop draws it: from the left the
  // oldest, a bar of its moves with a red line across at its par, a grey bar where par was not
  // proven; thirty places wide whatever their number. Drawn at the chart's own size once it
  // shows, its figures as large as the window's.
  function drawChart(figure, mode, points) {
    const svg = figure.querySelector('svg');
    const width = Math.round(svg.getBoundingClientRect().width) || 300;
    const height = window.innerHeight < 640 ? 84 : 110; // on a low screen, all of it at once
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    const [left, right, top, bottom] = [26, width - 6, 8, height - 8];
    let highest = Math.max(10, ...points.map((point) => Math.max(point.moves, point.par ?? 0)));
    const step = highest <= 20 ? 5 : highest <= 60 ? 10 : highest <= 150 ? 25
      : (Math.floor(highest / 5 / 50) + 1) * 50;
    highest = Math.ceil(highest / step) * step;
    const y = (moves) => bottom - (bottom - top) * moves / highest;
    const slot = (right - left) / 30;
    const drawn = [];
    if (points.length === 0) {
      drawn.push(svgElement('text', { class: 'empty', x: width / 2, y: height / 2 + 4 },
                            chartWords(points)));
    } else {
      for (let moves = 0; moves <= highest; moves += step) {
        drawn.push(svgElement('line', { class: 'grid', x1: left, x2: right, y1: y(moves), y2: y(moves) }));
        drawn.push(svgElement('text', { class: 'axis', x: left - 4, y: y(moves) + 4 }, moves));
      }
      points.forEach((point, at) => {
        const x = left + at * slot + slot * 0.15;
        const barWidth = slot * 0.7;
        drawn.push(svgElement('rect', {
          class: point.par === null ? 'unproven' : 'moves', x, width: barWidth, y: y(point.moves),
          height: bottom - y(point.moves),
        }));
        if (point.par !== null) {
          drawn.push(svgElement('line', {
            class: 'par', x1: x - slot * 0.1, x2: x + barWidth + slot * 0.1,
            y1: y(point.par), y2: y(point.par),
          }));
        }
      });
      drawn.push(svgElement('line', { class: 'base', x1: left, x2: right, y1: bottom, y2: bottom }));
    }
    svg.replaceChildren(...drawn);
    element(`recordsChartWords_${mode}`).textContent = chartWords(points);
  }

  // `notKept` says that the browser keeps no record, or is empty.
  function showRecords(notKept) {
    for (const row of document.querySelectorAll('#recordsFigures tbody tr')) {
      const figure = row.dataset.figure;
      row.querySelectorAll('td').forEach((cell, mode) => {
        cell.textContent = figureText(figure, recordsOfModes[mode]?.[figure] ?? null);
      });
    }
    element('recordsNotKept').textContent = notKept;
    element('recordsNotKept').hidden = notKept === '';
    closeMenu();
    if (!recordsWindow.open) {
      element('mnuLevels').focus({ preventScroll: true }); // where the keyboard comes back to
      recordsWindow.showModal();
    }
    for (const figure of document.querySelectorAll('.recordsChart')) {
      const mode = Number(figure.dataset.mode);
      drawChart(figure, mode, recordsOfModes[mode]?.lastSolved ?? []);
    }
    element('cmdRecordsClose').focus({ preventScroll: true });
  }
  element('cmdRecordsClose').addEventListener('click', () => recordsWindow.close());

  // What the game tells of the record, once, over whatever is open: under the game's name,
  // as the page's own messages are.
  function recordsNotice(text) {
    const box = element('aboutMessageBox');
    openBox(box, aboutTexts.title, text, false, () => box.close());
  }

  // ---- The end ----------------------------------------------------------------------------

  element('cmdPlayAgain').addEventListener('click', () => window.location.reload());

  // ---- The splash ---------------------------------------------------------------------------
  // Its two seconds count from its first picture: the frame after the one that drew it once
  // it was decoded (or could not be). The game starts only then.

  let splashShownAt = null;
  const splashShown = element('imgSplash').decode().catch(() => {}).then(() =>
    new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame((time) => {
      splashShownAt = time;
      resolve();
    }))));

  // ---- What the game shows ----------------------------------------------------------------

  // The status line: the game's words, or for a few seconds a note of the page's own, until
  // the game's words change.
  const statusLabel = element('lblStatus');
  let gameStatus = '';
  let noteTimer = null;
  function showStatus(status) {
    gameStatus = status;
    clearTimeout(noteTimer);
    noteTimer = null;
    statusLabel.textContent = status;
  }
  function showNote(note) {
    clearTimeout(noteTimer);
    statusLabel.textContent = note;
    element('puzzleNews').textContent = note;
    noteTimer = setTimeout(() => showStatus(gameStatus), 5000);
  }

  window.Module = {
    page: {
      showSplash(showing) {
        element('imgSplash').hidden = !showing;
      },
      splashShownAt() {
        return splashShownAt;
      },
      showControls(state) {
        slideButtons[0].disabled = !state.slideUp;
        slideButtons[1].disabled = !state.slideDown;
        undoButton.disabled = !state.undo;
        rotateBar.disabled = !state.viewBars;
        viewBar.disabled = !state.viewBars;
        modeItems.forEach((item, mode) =>
          item.setAttribute('aria-checked', String(state.checkedMode === mode)));
        element('mnuHint').disabled = !state.hint;
        element('mnuSolve').disabled = !state.solve;
        for (const item of [...levelItems, element('mnuDaily')]) {
          item.disabled = !state.levels;
        }
        element('mnuCopyResult').disabled = !state.result;
        element('sbrStatus').toggleAttribute('data-making', state.making);
        if (state.status !== gameStatus || noteTimer === null) {
          showStatus(state.status);
        }
        unsaved = state.unsaved;
      },
      showDialog(title, text, question) {
        closeMenu();
        openBox(messageBox, title, text, question, (yes) => game('reply', yes ? 1 : 0));
      },
      closeDialog() {
        if (messageBox.open) {
          messageBox.close();
        }
      },
      offerDownload,
      chooseFile,
      setView(rotate, view, zoom) {
        rotateBar.value = String(rotate);
        viewBar.value = String(view);
        canvas.dataset.zoom = String(zoom);
      },
      showPointer(cursor) {
        canvas.style.cursor = cursor;
      },
      describe(words) {
        element('puzzleWords').textContent = words;
      },
      announce(words) {
        element('puzzleNews').textContent = words;
      },
      showEnd(success) {
        unsaved = false;
        for (const box of document.querySelectorAll('dialog[open]')) {
          box.close();
        }
        element('endText').textContent = (success ? qsTranslate('Page', '%1 has ended.')
          : qsTranslate('Page', '%1 had to end.')).replace('%1', aboutTexts.title);
        element('endScreen').hidden = false;
        element('cmdPlayAgain').focus();
      },
      recordsOfMode(mode, figures) {
        recordsOfModes[mode] = figures;
      },
      showRecords,
      recordsNotice,
      setAbout(texts) {
        aboutTexts = texts;
        element('aboutCaption').textContent = texts.caption;
        element('lblTitle').textContent = texts.title;
        element('lblVersion').textContent = texts.version;
        element('lblDescription').textContent = texts.credit.replace(/\r\n/g, '\n');
        element('lblDisclaimer').textContent = texts.disclaimer;
      },
    },
    // The program is compiled while it downloads, as Emscripten does it, but started only
    // once the splash has shown.
    instantiateWasm(imports, receiveInstance) {
      WebAssembly.instantiateStreaming(fetch('kelmory.wasm'), imports)
        .catch(() => fetch('kelmory.wasm').then((response) => response.arrayBuffer())
          .then((bytes) => WebAssembly.instantiate(bytes, imports)))
        .then((made) => splashShown.then(() => receiveInstance(made.instance, made.module)))
        .catch((error) => console.error('The game could not be started:', error.message));
      return {};
    },
    onRuntimeInitialized() {
      running = true;
      for (const [source, text] of Object.entries(translated.Game ?? {})) {
        gameWithText('translation', ['string', 'string'], [source, text]);
      }
      showLevelCaptions((level, highest) => Module['_kelmory_level_par'](level, highest));
      showMarks(storedMarks());
      game('touch_layout', touchLayout.matches ? 1 : 0);
      openLink();
    },
    print(text) {
      console.log(text);
    },
    printErr(text) {
      console.error(text);
    },
  };
})();

// The page: the rules engine (the same C++ as the desktop window, built as
// WebAssembly) holds the character; every gesture goes to it and the sheet is
// drawn again from the state it gives back. No rule and no message of the
// program is written here.

import createEngine from './zelmor-engine.mjs';
import { readLayout } from './layout.mjs';
import { SheetView } from './sheet.mjs';
import * as files from './files.mjs';
import * as store from './store.mjs';

const $ = (id) => document.getElementById(id);

const module = await createEngine();
const engine = new module.Engine();
const layout = readLayout(module.layout());

let state = null;
let typing = null; // the box being typed into, until it is left

// --- speech ---------------------------------------------------------------

const spokenRegion = $('spoken');
let spokenTurn = 0;

// Says the text through the live region; the same text said twice is heard twice.
function speak(text) {
  if (!text) return;
  const turn = ++spokenTurn;
  spokenRegion.textContent = '';
  requestAnimationFrame(() => {
    if (turn === spokenTurn) spokenRegion.textContent = text;
  });
}

// --- the character --------------------------------------------------------

let keepPending = false;

// Kept after the sheet is drawn, so that the gesture's frame is not held up;
// a page being closed keeps it at once.
function keepSoon() {
  if (keepPending) return;
  keepPending = true;
  setTimeout(keepNow, 0);
}

function keepNow() {
  if (!keepPending) return;
  keepPending = false;
  const saved = JSON.parse(engine.save());
  if (!saved.error) store.keep(engine.savedBytes(), Boolean(state?.profession?.ticked));
}

function redraw() {
  state = JSON.parse(engine.state());
  view.show(state);
  $('undo').disabled = !state.history.canUndo;
  $('redo').disabled = !state.history.canRedo;
}

function changed() {
  redraw();
  keepSoon();
}

function endTyping() {
  if (typing === null) return;
  typing = null;
  engine.endTyping();
}

const view = new SheetView($('sheet'), layout, (control) => layout.names.get(control) ?? module.controlName(control), {
  step(name, up) {
    endTyping();
    const outcome = JSON.parse(engine.step(name, up));
    changed();
    speak(outcome.spoken);
  },
  type(name, text) {
    typing = name;
    engine.type(name, text);
    changed();
  },
  endTyping,
  tick(on) {
    endTyping();
    engine.tickProfession(on);
    changed();
  },
  press(button) {
    endTyping();
    const action = BUTTONS[button];
    if (action) action();
  },
});

// What a step back or forward left is spoken, as after a step.
function undo() {
  endTyping();
  if (!engine.undo()) return;
  changed();
  speak(engine.spokenBudgets());
}

function redo() {
  endTyping();
  if (!engine.redo()) return;
  changed();
  speak(engine.spokenBudgets());
}

// --- messages -------------------------------------------------------------

const messageDialog = $('message-dialog');

// The window's message box: the program's title, the text, OK. The text is
// also spoken.
function tell(text) {
  $('message-text').textContent = text;
  speak(text);
  if (!messageDialog.open) messageDialog.showModal();
  return new Promise((resolve) => messageDialog.addEventListener('close', resolve, { once: true }));
}

// --- the small windows ----------------------------------------------------

const texts = JSON.parse(module.texts());

// The small windows' texts, the window's own from the engine.
function fillWindowTexts() {
  $('race-title').textContent = texts.race.title;
  $('race-prompt').textContent = texts.race.prompt;
  $('CZezwalaj-text').textContent = texts.race.aboveFour;
  $('notes-title').textContent = texts.notes.title;
  $('MInfo').setAttribute('aria-label', texts.notes.memoName);
  $('CDolacz-text').textContent = texts.notes.inReport;
  $('about-title').textContent = texts.about.title;
  // The about window's captions top to bottom, a new paragraph where the
  // window leaves a gap between two.
  const captions = $('about-captions');
  let paragraph = null;
  let lastY = -Infinity;
  for (const caption of texts.about.captions) {
    if (!paragraph || caption.at.y - lastY > 20) {
      paragraph = captions.appendChild(document.createElement('p'));
    } else {
      paragraph.append(document.createElement('br'));
    }
    lastY = caption.at.y;
    const text = caption.text + (caption.version ? captions.dataset.version : '');
    let line = document.createTextNode(text);
    if (caption.link) {
      line = document.createElement('a');
      line.href = caption.link;
      line.textContent = text;
      if (!caption.link.startsWith('mailto:')) {
        line.target = '_blank';
        line.rel = 'noopener noreferrer';
      }
    }
    if (caption.bold) {
      const strong = document.createElement('strong');
      strong.append(line);
      line = strong;
    }
    paragraph.append(line);
  }
  const memo = $('about-memo');
  texts.about.memo.forEach((line, at) => {
    if (at > 0) memo.append(document.createElement('br'));
    memo.append(line);
  });
}
fillWindowTexts();

const raceDialog = $('race-dialog');
const raceList = $('wrasy');
for (const [row, text] of JSON.parse(module.races()).entries()) {
  const option = document.createElement('option');
  option.value = String(row);
  option.textContent = text;
  raceList.append(option);
}
// The chooser shows what it held when it was last closed, as the window's.
function chooseRace() {
  raceList.selectedIndex = state.race.row;
  $('CZezwalaj').checked = state.race.above4;
  raceDialog.returnValue = '';
  raceDialog.showModal();
  raceList.focus();
}

raceDialog.addEventListener('close', () => {
  if (raceDialog.returnValue !== 'ok') return;
  engine.resetRace(raceList.selectedIndex, $('CZezwalaj').checked);
  changed();
  speak(engine.spokenBudgets());
});
// A row taken by a double click or Enter, as the chooser's OK.
raceList.addEventListener('dblclick', () => raceDialog.close('ok'));
raceList.addEventListener('keydown', (event) => {
  if (event.key !== 'Enter') return;
  event.preventDefault();
  raceDialog.close('ok');
});

const notesDialog = $('notes-dialog');
const notesMemo = $('MInfo');
const notesCheck = $('CDolacz');

function showNotes() {
  notesMemo.value = state.notes.text;
  notesCheck.checked = state.notes.inReport;
  notesDialog.showModal();
  notesMemo.focus();
}

// However the notes window is closed, what it holds is kept.
notesDialog.addEventListener('close', () => {
  if (notesMemo.value === state.notes.text && notesCheck.checked === state.notes.inReport) return;
  const refusal = engine.setNotes(notesMemo.value, notesCheck.checked);
  changed();
  if (refusal) tell(refusal);
});

function showAbout() {
  $('about-dialog').showModal();
  $('about-ok').focus();
}

// --- files ----------------------------------------------------------------

async function saveCharacter() {
  endTyping();
  const saved = JSON.parse(engine.save());
  if (saved.error) return tell(saved.error);
  try {
    await files.saveFile(engine.savedBytes(), saved.name, files.CHARACTER_TYPES);
  } catch (error) {
    if (!files.cancelled(error)) tell(error.message);
  }
}

function pickCharacterFile() {
  endTyping();
  $('pick-file').value = '';
  $('pick-file').click();
}

const limits = {
  get maxFileSize() { return module.maxFileSize(); },
  tooLarge: (name) => module.tooLargeToLoad(name),
  unreadable: (name) => module.notARegularFile(name),
};

// A refusal leaves the sheet as it was, and the kept character with it.
async function loadCharacterFile(file, folder = false) {
  endTyping();
  const read = folder ? { refusal: limits.unreadable(file.name) } : await files.readCharacterFile(file, limits);
  if ('refusal' in read) {
    if (read.refusal) tell(read.refusal);
    return;
  }
  const refusal = engine.load(read.bytes, file.name);
  if (refusal) return tell(refusal);
  changed();
  speak(engine.spokenBudgets());
}

$('pick-file').addEventListener('change', () => {
  const file = $('pick-file').files[0];
  if (file) loadCharacterFile(file);
});

document.addEventListener('dragover', (event) => {
  const items = event.dataTransfer?.items;
  if (!items || items.length !== 1 || items[0].kind !== 'file' || anyDialogOpen()) return;
  event.preventDefault();
  event.dataTransfer.dropEffect = 'copy';
});

document.addEventListener('drop', (event) => {
  event.preventDefault();
  const dropped = files.draggedCharacterFile(event.dataTransfer);
  if (dropped) loadCharacterFile(dropped.file, dropped.folder);
});

function reportNow() {
  const now = new Date();
  const date = now.toLocaleDateString(undefined, { dateStyle: 'short' });
  const time = now.toLocaleTimeString(undefined, { timeStyle: 'medium' });
  return JSON.parse(engine.report(date, time));
}

async function appendReport() {
  endTyping();
  const report = reportNow();
  if (report.error) return tell(report.error);
  try {
    const how = await files.appendToFile(engine.reportBytes(), report.name, files.REPORT_TYPES);
    if (how === 'appended') await tell(texts.reportAppended);
  } catch (error) {
    if (!files.cancelled(error)) tell(error.message);
  }
}

// The printout is the sheet and its report: the report's lines go under the
// sheet with the printed margin before each.
const PRINT_MARGIN = '     ';

function preparePrintout() {
  endTyping();
  const report = reportNow();
  if (report.error) {
    $('printout-report').textContent = '';
    return report.error;
  }
  $('printout-report').textContent = report.lines.map((line) => PRINT_MARGIN + line).join('\n');
  return '';
}

function print() {
  const refusal = preparePrintout();
  if (refusal) return tell(refusal);
  window.print();
}

window.addEventListener('beforeprint', preparePrintout);

const BUTTONS = {
  Binfo: showNotes,
  BSave: saveCharacter,
  BLoad: pickCharacterFile,
  BitBtn1: chooseRace,
  Boprog: showAbout,
  GPdf: print,
  GDrukuj: print,
  Gzapisz: appendReport,
};

// --- keys -----------------------------------------------------------------

function anyDialogOpen() {
  return Boolean(document.querySelector('dialog[open]'));
}

const KEYS = {
  z: undo,
  y: redo,
  Z: redo, // Ctrl+Shift+Z
  s: saveCharacter,
  o: pickCharacterFile,
  p: print,
};

document.addEventListener('keydown', (event) => {
  if (!(event.ctrlKey || event.metaKey) || event.altKey || anyDialogOpen()) return;
  const action = KEYS[event.key];
  if (!action) return;
  event.preventDefault();
  action();
});

$('undo').addEventListener('click', undo);
$('redo').addEventListener('click', redo);

// --- start ----------------------------------------------------------------

// The character of the last visit comes back; one the engine no longer
// reads is left in storage and the sheet starts fresh.
const kept = store.kept();
if (kept && !engine.load(kept.bytes, "") && kept.professionTicked) engine.tickProfession(true);
engine.forgetHistory();
redraw();
addEventListener('pagehide', keepNow);
document.addEventListener('visibilitychange', keepNow);

$('starting').remove();
$('sheet').hidden = false;
document.documentElement.dataset.ready = 'true';
performance.mark('sheet-ready');

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});

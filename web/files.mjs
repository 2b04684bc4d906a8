// The player's files: a character saved where the player chooses, a report
// added at the end of a text file, both through the browser's File System
// Access where it has it, and as a download where it has not. Reading a file
// is bounded: one past the cap is refused by its size before it is read.

export const CHARACTER_TYPES = [{ description: 'Pliki programu (*.tmr)', accept: { 'application/octet-stream': ['.tmr'] } }];
export const REPORT_TYPES = [{ description: 'Pliki textowe (*.txt)', accept: { 'text/plain': ['.txt'] } }];

export function canPickFiles() {
  return typeof window.showSaveFilePicker === 'function';
}

// A cancelled picker ends the action with no output and no message.
export function cancelled(error) {
  return error && error.name === 'AbortError';
}

export function download(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  a.hidden = true;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// Writes the whole file; returns 'written', or 'downloaded' where the browser
// has no save picker. A cancel throws AbortError.
export async function saveFile(bytes, name, types) {
  if (!canPickFiles()) {
    download(bytes, name, 'application/octet-stream');
    return 'downloaded';
  }
  const handle = await window.showSaveFilePicker({ suggestedName: name, types, id: 'zelmor-character' });
  const writable = await handle.createWritable();
  await writable.write(bytes);
  await writable.close();
  return 'written';
}

// Adds the bytes after the last byte of the file the player picks, which
// keeps all it held; a new file is created empty first.
export async function appendToFile(bytes, name, types) {
  if (!canPickFiles()) {
    download(bytes, name, 'text/plain;charset=windows-1250');
    return 'downloaded';
  }
  const handle = await window.showSaveFilePicker({ suggestedName: name, types, id: 'zelmor-report' });
  const writable = await handle.createWritable({ keepExistingData: true });
  try {
    const size = (await handle.getFile()).size;
    await writable.seek(size);
    await writable.write(bytes);
  } finally {
    await writable.close();
  }
  return 'appended';
}

// One character file from a pick or a drop: its bytes, or the refusal's
// text. A folder cannot be read; a file past the cap is not read at all.
export async function readCharacterFile(file, limits) {
  if (file.size > limits.maxFileSize) return { refusal: limits.tooLarge(file.name) };
  try {
    return { bytes: new Uint8Array(await file.arrayBuffer()) };
  } catch {
    return { refusal: limits.unreadable(file.name) };
  }
}

// The one character file a drag carries, as the window takes one: a single
// file named *.tmr, in either letter case. Anything else is not taken.
export function draggedCharacterFile(dataTransfer) {
  if (!dataTransfer || dataTransfer.items.length !== 1) return null;
  const item = dataTransfer.items[0];
  if (item.kind !== 'file') return null;
  const entry = item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
  const file = item.getAsFile();
  if (!file || !/\.tmr$/i.test(file.name)) return null;
  return { file, folder: Boolean(entry && entry.isDirectory) };
}

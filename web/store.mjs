// The working character in the browser's own storage, kept after every
// change as the bytes of its character file (which hold the notes and their
// report flag) and whether the profession box was ticked, which a file does
// not hold. Nothing leaves the player's machine.

const KEY = 'zelmor.character';

function toBase64(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}

function fromBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

export function keep(bytes, professionTicked) {
  try {
    localStorage.setItem(KEY, JSON.stringify({ bytes: toBase64(bytes), professionTicked }));
    return true;
  } catch {
    return false; // storage full or switched off: the sheet itself goes on
  }
}

export function kept() {
  try {
    const text = localStorage.getItem(KEY);
    if (!text) return null;
    const { bytes, professionTicked } = JSON.parse(text);
    return { bytes: fromBase64(bytes), professionTicked: Boolean(professionTicked) };
  } catch {
    return null;
  }
}

// A stand-in for the File System Access save picker, put into the page before
// its scripts run: the picker hands out a file handle kept in the page's
// memory, so that a test sees what the page writes and can give a file old
// content. A writable keeps the existing data only when asked to, seeks and
// writes at its position and commits on close, as the browser's does.
(() => {
  const files = (window.__fakeFiles = window.__fakeFiles || {});
  window.__pickerCalls = [];
  const concat = (a, b, at) => {
    const out = new Uint8Array(Math.max(a.length, at + b.length));
    out.set(a, 0);
    out.set(b, at);
    return out;
  };
  const bytesOf = async (data) => {
    if (data instanceof Uint8Array) return data;
    if (data instanceof ArrayBuffer) return new Uint8Array(data);
    if (ArrayBuffer.isView(data)) return new Uint8Array(data.buffer, data.byteOffset, data.byteLength);
    if (data instanceof Blob) return new Uint8Array(await data.arrayBuffer());
    return new TextEncoder().encode(String(data));
  };
  window.showSaveFilePicker = async (options = {}) => {
    window.__pickerCalls.push(options);
    if (window.__cancelPicker) throw new DOMException('The user aborted a request.', 'AbortError');
    const name = window.__pickedName || options.suggestedName;
    return {
      kind: 'file',
      name,
      async getFile() {
        return new File([files[name] || new Uint8Array(0)], name);
      },
      async createWritable(how = {}) {
        let content = how.keepExistingData ? new Uint8Array(files[name] || []) : new Uint8Array(0);
        let position = 0;
        return {
          async seek(at) { position = at; },
          async write(data) {
            const bytes = await bytesOf(data);
            content = concat(content, bytes, position);
            position += bytes.length;
          },
          async close() { files[name] = content; },
          async abort() {},
        };
      },
    };
  };
})();

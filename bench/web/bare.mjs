// The floor of the page's start: the same files fetched, nothing compiled,
// nothing drawn.
const files = ['app.mjs', 'layout.mjs', 'sheet.mjs', 'files.mjs', 'store.mjs', 'zelmor-engine.mjs',
  'zelmor-engine.wasm', 'manifest.webmanifest', 'icons/zelmor.svg'];
await Promise.all(files.map((f) => fetch(f).then((r) => r.arrayBuffer())));
document.documentElement.dataset.ready = 'true';
performance.mark('sheet-ready');

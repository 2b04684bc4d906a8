// The WebAssembly engine as a page uses it, under Node's test runner: every
// call of docs/engine-api.md answers, bad bytes are refused with the
// desktop's texts and leave the character as it was, nothing throws.
//   node engine_node_test.js ENGINE_MODULE.js FIXTURES_FOLDER
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const [modulePath, fixtures] = process.argv.slice(2);
const zelmor = require(path.resolve(modulePath))();
const fixture = (name) => new Uint8Array(fs.readFileSync(path.join(fixtures, name)));

// An engine with a character of its own: a race, some steps and a name.
function Edited() {
    const engine = new zelmor.Engine();
    engine.resetRace(4, true);
    engine.step('SKondycja', true);
    engine.step('SPlywanie', true);
    engine.type('Eimie', 'Mirek');
    engine.endTyping();
    return engine;
}

// Bytes a file loader meets that are no character file.
const cap = zelmor.maxFileSize();
const good = fixture('nbsp-memo.tmr');
const withByte = (bytes, at, byte) => {
    const copy = new Uint8Array(bytes.length + 1);
    copy.set(bytes.subarray(0, at));
    copy[at] = byte;
    copy.set(bytes.subarray(at), at + 1);
    return copy;
};
const crOnly = Uint8Array.from(good.filter((byte) => byte !== 0x0a));
const mixed = Uint8Array.from(Buffer.from(Buffer.from(good).toString('latin1').replace('\r\n', '\n'), 'latin1'));
const refused = [
    ['empty', new Uint8Array(0)],
    ['binary', Uint8Array.from({length: 4096}, (_, i) => (i * 7919 + 13) % 256)],
    ['NULs', new Uint8Array(300)],
    ['a NUL in a number', withByte(good, 0, 0)],
    ['CR line ends only', crOnly],
    ['Windows-1250 holes in a number', withByte(good, 1, 0x81)],
    ['one byte over the cap', new Uint8Array(cap + 1).fill(0x31)],
];

test('bad bytes get a refusal and leave the character as it was', () => {
    for (const [name, bytes] of refused) {
        const engine = Edited();
        const before = engine.state();
        const answer = engine.load(bytes, 'postać.tmr');
        assert.match(answer, /.\.$/, name);
        assert.equal(engine.state(), before, name);
        engine.delete();
    }
});

test('a buffer of 100 MB is refused as the desktop refuses the file', () => {
    const engine = Edited();
    const before = engine.state();
    const answer = engine.load(new Uint8Array(100 << 20).fill(0x30), 'postać.tmr');
    assert.equal(answer, "'postać.tmr' jest za duży na plik postaci.");
    assert.equal(answer, zelmor.tooLargeToLoad('postać.tmr'));
    assert.equal(engine.state(), before);
    engine.delete();
});

test('a dropped folder gets the desktop\'s text for what is no regular file', () => {
    assert.equal(zelmor.notARegularFile('postacie.tmr'), "'postacie.tmr' nie jest zwykłym plikiem.");
});

test('a mix of CR LF and LF line ends loads as the desktop loads it', () => {
    const engine = Edited();
    assert.equal(engine.load(mixed, 'postać.tmr'), '');
    const loaded = engine.state();
    assert.equal(engine.load(good, 'postać.tmr'), '');
    assert.equal(engine.state().replace(/"canRedo":(true|false)/, ''), loaded.replace(/"canRedo":(true|false)/, ''));
    engine.delete();
});

test('a load, a save and a report are whole steps and bytes', () => {
    const engine = Edited();
    assert.equal(engine.load(good, 'postać.tmr'), '');
    const saved = JSON.parse(engine.save());
    assert.equal(saved.error, '');
    assert.match(saved.name, /\.tmr$/);
    const bytes = engine.savedBytes();
    assert.ok(bytes instanceof Uint8Array && bytes.length > 1000);
    assert.ok(engine.undo(), 'the load is one undo step');
    assert.equal(engine.load(bytes, saved.name), '');
    assert.deepEqual(engine.savedBytes(), bytes);
    const report = JSON.parse(engine.report('14.12.2026', '18:45:07'));
    assert.equal(report.error, '');
    assert.match(report.name, /\.txt$/);
    assert.ok(report.lines.length > 20);
    assert.ok(report.lines.some((line) => line.includes('14.12.2026')));
    const reportBytes = Buffer.from(engine.reportBytes()).toString('latin1');
    assert.equal(reportBytes.split('\r\n').length, report.lines.length + 1);
    engine.delete();
});

test('steps say what a screen reader says, and refusals are values', () => {
    const engine = new zelmor.Engine();
    assert.deepEqual(JSON.parse(engine.step('SKondycja', true)), {level: 2, refused: '', spoken: '2. Pozostało: 24'});
    assert.equal(JSON.parse(engine.step('SKondycja', false)).level, 1);
    assert.deepEqual(JSON.parse(engine.step('SNikt', true)), {error: 'no spinner: SNikt'});
    assert.equal(engine.type('EPM', '7'), false);
    assert.equal(engine.type('Eimie', 'Żółw 😀'), true);
    assert.equal(JSON.parse(engine.state()).texts.Eimie, 'Żółw ?', 'what Windows-1250 lacks becomes "?"');
    assert.equal(engine.setNotes('a\nb', true), '');
    assert.deepEqual(JSON.parse(engine.state()).notes, {text: 'a\nb\n', inReport: true});
    engine.delete();
});

test('the tables a page draws from', () => {
    const layout = JSON.parse(zelmor.layout());
    assert.equal(layout.width, 790);
    assert.equal(layout.height, 550);
    const spinners = layout.rows.filter((row) => row.kind === 'spinner' || row.kind === 'slot');
    const state = JSON.parse(new zelmor.Engine().state());
    assert.deepEqual(spinners.map((row) => row.name).sort(), Object.keys(state.spinners).sort());
    for (const row of layout.rows)
        for (const control of row.controls)
            assert.equal(control.accessibleName, zelmor.controlName(control.name));
    assert.equal(JSON.parse(zelmor.races()).length, 14);
    assert.equal(JSON.parse(zelmor.texts()).reportAppended, 'Zapis został dodany do pliku.');
    assert.equal(cap, 1 << 20);
});

test("the page's ES module answers as the Node build does", async () => {
    const folder = path.dirname(path.resolve(modulePath));
    const {default: createEngine} = await import(path.join(folder, 'zelmor-engine.mjs'));
    // Node cannot fetch the .wasm beside it as a page does: it is handed over.
    const page = await createEngine({wasmBinary: fs.readFileSync(path.join(folder, 'zelmor-engine.wasm'))});
    const [a, b] = [new page.Engine(), new zelmor.Engine()];
    for (const engine of [a, b]) {
        engine.resetRace(7, false);
        engine.step('SWola', true);
        engine.type('Eimie', 'Ola');
    }
    assert.equal(a.state(), b.state());
    assert.equal(page.layout(), zelmor.layout());
    a.delete();
    b.delete();
});

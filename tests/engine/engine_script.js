// Runs gesture scripts (gesture_scripts.py writes them) through the
// WebAssembly engine under Node and prints every answer, as engine_script
// (engine_script.cpp) prints the native engine's: the two outputs must be
// equal byte for byte.
//   node engine_script.js ENGINE_MODULE.js SCRIPT_FILE
'use strict';
const fs = require('fs');
const path = require('path');

const [modulePath, scriptPath] = process.argv.slice(2);
const zelmor = require(path.resolve(modulePath))();

// Bytes are hexadecimal words, "-" for none.
const hexBytes = (hex) => Uint8Array.from(hex === '-' ? [] : hex.match(/../g), (pair) => parseInt(pair, 16));
const hexText = (hex) => new TextDecoder('utf-8', {fatal: true}).decode(hexBytes(hex));
const toHex = (bytes) => Buffer.from(bytes).toString('hex');
// An answer on one line: its line ends written out.
const oneLine = (text) => String(text).replace(/\r/g, '\\r').replace(/\n/g, '\\n');

// The bytes a "last" load starts from: the last saved file, changed as asked.
function Changed(bytes, op, arg, value) {
    const n = bytes.length;
    switch (op) {
    case 'same':
        return bytes;
    case 'lines': { // the first arg lines, each with its CR LF
        let at = 0;
        for (let line = 0; line < arg && at < n; ++line) {
            const end = bytes.indexOf(0x0a, at);
            at = end < 0 ? n : end + 1;
        }
        return bytes.slice(0, at);
    }
    case 'lf':
        return bytes.filter((byte) => byte !== 0x0d);
    case 'byte': {
        const copy = bytes.slice();
        if (n > 0)
            copy[arg % n] = value;
        return copy;
    }
    case 'cut':
        return bytes.slice(0, n > 0 ? arg % n : 0);
    }
    throw new Error(`no change ${op}`);
}

let engine = new zelmor.Engine();
let saved = new Uint8Array(0);
const out = [];
for (const line of fs.readFileSync(scriptPath, 'utf8').split('\n')) {
    if (line === '')
        continue;
    const [command, ...args] = line.split(' ');
    let answer;
    switch (command) {
    case 'new':
        engine.delete();
        engine = new zelmor.Engine();
        answer = '';
        break;
    case 'step':
        answer = engine.step(args[0], args[1] === 'up');
        break;
    case 'type':
        answer = engine.type(args[0], hexText(args[1]));
        break;
    case 'end':
        engine.endTyping();
        answer = '';
        break;
    case 'tick':
        engine.tickProfession(args[0] === '1');
        answer = '';
        break;
    case 'race':
        engine.resetRace(Number(args[0]), args[1] === '1');
        answer = '';
        break;
    case 'notes':
        answer = engine.setNotes(hexText(args[0]), args[1] === '1');
        break;
    case 'undo':
        answer = engine.undo();
        break;
    case 'redo':
        answer = engine.redo();
        break;
    case 'load':
        answer = engine.load(hexBytes(args[0]), hexText(args[1]));
        break;
    case 'last':
        answer = engine.load(Changed(saved, args[0], Number(args[1]), Number(args[2])), 'ostatni.tmr');
        break;
    case 'big':
        answer = engine.load(new Uint8Array(Number(args[0])).fill(Number(args[1])), 'duży.tmr');
        break;
    case 'save':
        answer = engine.save();
        saved = engine.savedBytes();
        answer += ' ' + toHex(saved);
        break;
    case 'report':
        answer = engine.report(hexText(args[0]), hexText(args[1]));
        answer += ' ' + toHex(engine.reportBytes());
        break;
    case 'state':
        answer = engine.state();
        break;
    default:
        throw new Error(`no command ${command}`);
    }
    out.push(`${command}: ${oneLine(answer)}\n`);
}
engine.delete();
process.stdout.write(out.join(''));

// The WebAssembly engine's time under Node for a gesture and a full read of
// the sheet's state: the workload of bench/engine_bench.cpp, run through the
// calls a page makes (scripts/web/bench-engine.sh runs both).
//   node engine_bench.js ENGINE_MODULE.js ROUNDS BATCHES
// Times BATCHES batches of ROUNDS rounds each, as engine_bench does, and
// prints the nanoseconds a gesture took in the fastest batch and in the
// median one: the calls alone, then with the state parsed as a page parses it.
'use strict';
const path = require('path');

const [modulePath, roundsText, batchesText] = process.argv.slice(2);
const rounds = Number(roundsText);
const batches = Number(batchesText);
if (!modulePath || !(rounds >= 1) || !(batches >= 1)) {
    console.error('usage: node engine_bench.js ENGINE_MODULE.js ROUNDS BATCHES');
    process.exit(2);
}
const zelmor = require(path.resolve(modulePath))();
const engine = new zelmor.Engine();
// The spinners in sheet order, as the native benchmark steps them.
const spinners = Object.keys(JSON.parse(engine.state()).spinners);

let checksum = 0;
function Round(parse) {
    let gestures = 0;
    const read = () => {
        const state = engine.state();
        checksum += parse ? Object.keys(JSON.parse(state).spinners).length : state.length;
        ++gestures;
    };
    for (const name of spinners) {
        checksum += engine.step(name, true).length;
        read();
        checksum += engine.step(name, false).length;
        read();
    }
    engine.type('Eimie', 'Mirek Żółw');
    engine.endTyping();
    read();
    engine.undo();
    read();
    engine.redo();
    read();
    return gestures;
}

// The fastest and the median batch's nanoseconds a gesture.
function Time(parse) {
    for (let i = 0; i < 10; ++i) // warm up, and let the engine's code tier up
        Round(parse);
    const perGesture = [];
    for (let b = 0; b < batches; ++b) {
        let gestures = 0;
        const start = process.hrtime.bigint();
        for (let i = 0; i < rounds; ++i)
            gestures += Round(parse);
        perGesture.push(Number(process.hrtime.bigint() - start) / gestures);
    }
    perGesture.sort((a, b) => a - b);
    return [perGesture[0], perGesture[Math.floor(perGesture.length / 2)]].map(ns => ns.toFixed(0));
}

const calls = Time(false);
const parsed = Time(true);
console.log(`${calls.join(' ')} ${parsed.join(' ')} ${checksum % 10}`);
engine.delete();

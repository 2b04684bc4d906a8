// The WebAssembly engine's time under Node for a gesture and a full read of
// the sheet's state: the workload of bench/engine_bench.cpp, run through the
// calls a page makes (scripts/web/bench-engine.sh runs both).
//   node engine_bench.js ENGINE_MODULE.js ROUNDS REPETITIONS
// Prints the median nanoseconds a gesture of each repetition took: the calls
// alone, then with the state parsed as a page parses it.
'use strict';
const path = require('path');

const [modulePath, roundsText, repetitionsText] = process.argv.slice(2);
const zelmor = require(path.resolve(modulePath))();
const rounds = Number(roundsText);
const repetitions = Number(repetitionsText);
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

function Median(parse) {
    for (let i = 0; i < rounds / 10 + 1; ++i) // warm up, and let the engine's code tier up
        Round(parse);
    const perGesture = [];
    for (let r = 0; r < repetitions; ++r) {
        let gestures = 0;
        const start = process.hrtime.bigint();
        for (let i = 0; i < rounds; ++i)
            gestures += Round(parse);
        perGesture.push(Number(process.hrtime.bigint() - start) / gestures);
    }
    perGesture.sort((a, b) => a - b);
    return perGesture[Math.floor(perGesture.length / 2)];
}

const calls = Median(false);
const parsed = Median(true);
console.log(`${calls.toFixed(0)} ${parsed.toFixed(0)} ${checksum % 10}`);
engine.delete();

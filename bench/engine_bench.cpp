// The native engine's time for a gesture and a full read of the sheet's
// state, the workload that bench/engine_bench.js runs through the
// WebAssembly engine under Node: scripts/web/bench-engine.sh runs both and
// sets one against the other.
//   engine_bench ROUNDS BATCHES
// Times BATCHES batches of ROUNDS rounds each and prints the nanoseconds a
// gesture took in the fastest batch, then in the median one. Batches of a few
// milliseconds let the fastest show the code's own time on a machine that is
// busy now and then.
#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zelmor {
namespace {

// One round: every spinner stepped up and down again (a click each), a name
// typed, undone and redone; each gesture followed by a full read of the state.
// Returns how many gestures it ran and a byte of what it read, so that the
// reads are not optimised away.
size_t Round(Engine& engine, size_t& checksum)
{
    size_t gestures = 0;
    const auto read = [&] {
        checksum += engine.State().size();
        ++gestures;
    };
    for (const Sheet::SpinnerInfo& spinner : Sheet::Spinners()) {
        checksum += engine.Step(spinner.Name, true).size();
        read();
        checksum += engine.Step(spinner.Name, false).size();
        read();
    }
    (void)engine.Type("Eimie", "Mirek Żółw");
    engine.EndTyping();
    read();
    (void)engine.Undo();
    read();
    (void)engine.Redo();
    read();
    return gestures;
}

} // namespace
} // namespace zelmor

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: engine_bench ROUNDS BATCHES\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int batches = std::atoi(argv[2]);
    if (rounds < 1 || batches < 1) {
        std::fprintf(stderr, "engine_bench: ROUNDS and BATCHES are counts from 1\n");
        return 2;
    }
    zelmor::Engine engine;
    size_t checksum = 0;
    for (int i = 0; i < 10; ++i) // warm up
        zelmor::Round(engine, checksum);
    std::vector<double> perGesture;
    for (int b = 0; b < batches; ++b) {
        size_t gestures = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i)
            gestures += zelmor::Round(engine, checksum);
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        perGesture.push_back(took.count() / static_cast<double>(gestures));
    }
    std::sort(perGesture.begin(), perGesture.end());
    std::printf("%.0f %.0f %zu\n", perGesture.front(), perGesture[perGesture.size() / 2], checksum % 10);
    return 0;
}

// The engine for JavaScript (embind): the calls of Engine as they are, with
// bytes as Uint8Array. Only the WebAssembly build compiles this file.
#include "engine/engine.h"

#include "engine/layout_json.h"
#include "core/accessible_names.h"

#include <emscripten/bind.h>

#include <string>

namespace zelmor {

namespace {

std::string Step(Engine& engine, const std::string& name, bool up) { return engine.Step(name, up); }
bool Type(Engine& engine, const std::string& name, const std::string& text) { return engine.Type(name, text); }
// The tables are the same for every engine: each is written once.
std::string Layout()
{
    static const std::string json = LayoutJson();
    return json;
}

std::string Races()
{
    static const std::string json = RaceRowsJson();
    return json;
}

std::string ControlName(const std::string& control) { return std::string(layout::AccessibleName(control)); }

void SetNotes(Engine& engine, const std::string& text, bool inReport) { engine.SetNotes(text, inReport); }

} // namespace

EMSCRIPTEN_BINDINGS(zelmor_engine)
{
    emscripten::class_<Engine>("Engine")
        .constructor<>()
        .function("state", &Engine::State)
        .function("step", &Step)
        .function("type", &Type)
        .function("endTyping", &Engine::EndTyping)
        .function("tickProfession", &Engine::TickProfession)
        .function("resetRace", &Engine::ResetRace)
        .function("setNotes", &SetNotes)
        .function("undo", &Engine::Undo)
        .function("redo", &Engine::Redo);
    emscripten::function("layout", &Layout);
    emscripten::function("races", &Races);
    emscripten::function("controlName", &ControlName);
}

} // namespace zelmor

// The engine for JavaScript (embind): the calls of Engine as they are, with
// bytes as Uint8Array. Only the WebAssembly build compiles this file.
#include "engine/engine.h"

#include "engine/layout_json.h"
#include "core/accessible_names.h"
#include "core/character_codec.h"
#include "core/messages.h"
#include "core/report_lines.h"
#include "engine/json_writer.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace zelmor {

namespace {

using emscripten::val;

// A copy of the bytes in a new Uint8Array, which stays valid when the
// module's memory grows.
val ToUint8Array(const std::string& bytes)
{
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

// A file's bytes from a Uint8Array. Only so much is copied as shows that a
// file is past the cap (the cap and one byte), so that a buffer of any size
// is refused as the desktop refuses the file, without being copied in.
std::string Load(Engine& engine, const val& bytes, const std::string& name)
{
    const auto length = bytes["length"].as<double>();
    constexpr auto kEnough = static_cast<double>(CharacterCodec::kMaxFileSize + 1);
    const val part = length > kEnough ? bytes.call<val>("subarray", 0, kEnough) : bytes;
    std::string copy(part["length"].as<size_t>(), '\0');
    val(emscripten::typed_memory_view(copy.size(), reinterpret_cast<unsigned char*>(copy.data())))
        .call<void>("set", part);
    return engine.Load(copy, name);
}

val SavedBytes(const Engine& engine) { return ToUint8Array(engine.SavedBytes()); }
val ReportBytes(const Engine& engine) { return ToUint8Array(engine.ReportBytes()); }
std::string Report(Engine& engine, const std::string& date, const std::string& time)
{
    return engine.Report(date, time);
}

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

std::string SetNotes(Engine& engine, const std::string& text, bool inReport) { return engine.SetNotes(text, inReport); }

double MaxFileSize() { return static_cast<double>(CharacterCodec::kMaxFileSize); }
std::string TooLargeToLoad(const std::string& name) { return TooLargeToLoadText(name) + "."; }

// The fixed texts a page shows that are the core's.
std::string Texts()
{
    JsonWriter json;
    json.BeginObject().Key("reportAppended").String(kReportAppended).EndObject();
    return json.Take();
}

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
        .function("redo", &Engine::Redo)
        .function("load", &Load)
        .function("save", &Engine::Save)
        .function("savedBytes", &SavedBytes)
        .function("report", &Report)
        .function("reportBytes", &ReportBytes);
    emscripten::function("layout", &Layout);
    emscripten::function("races", &Races);
    emscripten::function("controlName", &ControlName);
    emscripten::function("maxFileSize", &MaxFileSize);
    emscripten::function("tooLargeToLoad", &TooLargeToLoad);
    emscripten::function("texts", &Texts);
}

} // namespace zelmor

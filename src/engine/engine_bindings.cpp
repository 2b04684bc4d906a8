// The engine for JavaScript (embind): the calls of Engine as they are, with
// bytes as Uint8Array and texts as JavaScript strings. Only the WebAssembly
// build compiles this file.
#include "core/accessible_names.h"
#include "core/character_codec.h"
#include "core/messages.h"
#include "engine/engine.h"
#include "engine/layout_json.h"
#include "engine/texts_json.h"

#include <string>
#include <string_view>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace zelmor {

namespace {

using emscripten::val;

// A UTF-8 text as a JavaScript string, decoded by the platform's own decoder
// straight from the module's memory: embind's conversion of a std::string
// reads it a byte at a time in JavaScript, which made reading a state cost
// more than building it. A page has TextDecoder; under Node a Buffer over the
// memory (made again when the memory grows) decodes in a third of its time.
//
// A JSON answer is ASCII (JsonWriter escapes the rest), which Node's Buffer
// decodes as Latin-1 in half the time UTF-8 takes; a page's TextDecoder
// takes ASCII quickly as it is.
// clang-format off
EM_JS(void*, Decode, (const char* data, size_t size, bool ascii), {
    if (typeof Buffer != "undefined") {
        if (!Decode.heap || Decode.heap.buffer !== HEAPU8.buffer)
            Decode.heap = Buffer.from(HEAPU8.buffer);
        return Emval.toHandle(Decode.heap.toString(ascii ? "latin1" : "utf8", data, data + size));
    }
    return Emval.toHandle(UTF8Decoder.decode(HEAPU8.subarray(data, data + size)));
});
// clang-format on

val Text(std::string_view text)
{
    return val::take_ownership(static_cast<emscripten::EM_VAL>(Decode(text.data(), text.size(), false)));
}

val Json(std::string_view json)
{
    return val::take_ownership(static_cast<emscripten::EM_VAL>(Decode(json.data(), json.size(), true)));
}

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
val Load(Engine& engine, const val& bytes, const std::string& name)
{
    const auto length = bytes["length"].as<double>();
    constexpr auto kEnough = static_cast<double>(CharacterCodec::kMaxFileSize + 1);
    const val part = length > kEnough ? bytes.call<val>("subarray", 0, kEnough) : bytes;
    std::string copy(part["length"].as<size_t>(), '\0');
    val(emscripten::typed_memory_view(copy.size(), reinterpret_cast<unsigned char*>(copy.data())))
        .call<void>("set", part);
    return Text(engine.Load(copy, name));
}

val State(const Engine& engine) { return Json(engine.State()); }
val SpokenBudgets(const Engine& engine) { return Text(engine.SpokenBudgets()); }
val Step(Engine& engine, const std::string& name, bool up) { return Json(engine.Step(name, up)); }
bool Type(Engine& engine, const std::string& name, const std::string& text) { return engine.Type(name, text); }
val SetNotes(Engine& engine, const std::string& text, bool inReport) { return Text(engine.SetNotes(text, inReport)); }
val Save(Engine& engine) { return Json(engine.Save()); }
val SavedBytes(const Engine& engine) { return ToUint8Array(engine.SavedBytes()); }
val Report(Engine& engine, const std::string& date, const std::string& time) { return Json(engine.Report(date, time)); }
val ReportBytes(const Engine& engine) { return ToUint8Array(engine.ReportBytes()); }

// The tables are the same for every engine: each is written once.
val Layout()
{
    static const std::string json = LayoutJson();
    return Json(json);
}

val Races()
{
    static const std::string json = RaceRowsJson();
    return Json(json);
}

val ControlName(const std::string& control) { return Text(layout::AccessibleName(control)); }
double MaxFileSize() { return static_cast<double>(CharacterCodec::kMaxFileSize); }
val TooLargeToLoad(const std::string& name) { return Text(TooLargeToLoadText(name) + "."); }
val NotARegularFile(const std::string& name) { return Text(NotARegularFileText(name) + "."); }

val Texts()
{
    static const std::string json = FixedTextsJson();
    return Json(json);
}

} // namespace

EMSCRIPTEN_BINDINGS(zelmor_engine)
{
    emscripten::class_<Engine>("Engine")
        .constructor<>()
        .function("state", &State)
        .function("spokenBudgets", &SpokenBudgets)
        .function("step", &Step)
        .function("type", &Type)
        .function("endTyping", &Engine::EndTyping)
        .function("tickProfession", &Engine::TickProfession)
        .function("resetRace", &Engine::ResetRace)
        .function("setNotes", &SetNotes)
        .function("undo", &Engine::Undo)
        .function("redo", &Engine::Redo)
        .function("forgetHistory", &Engine::ForgetHistory)
        .function("load", &Load)
        .function("save", &Save)
        .function("savedBytes", &SavedBytes)
        .function("report", &Report)
        .function("reportBytes", &ReportBytes);
    emscripten::function("layout", &Layout);
    emscripten::function("races", &Races);
    emscripten::function("controlName", &ControlName);
    emscripten::function("maxFileSize", &MaxFileSize);
    emscripten::function("tooLargeToLoad", &TooLargeToLoad);
    emscripten::function("notARegularFile", &NotARegularFile);
    emscripten::function("texts", &Texts);
}

} // namespace zelmor

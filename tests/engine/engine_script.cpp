// Runs gesture scripts (gesture_scripts.py writes them) through the native
// engine and prints every answer, as engine_script.js prints the WebAssembly
// engine's under Node: the two outputs must be equal byte for byte.
//   engine_script SCRIPT_FILE     the answers, one line a command
//   engine_script --names         the spinners and the boxes typed into, for the generator
#include "engine/engine.h"

#include "core/layout_table.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace zelmor {
namespace {

// Bytes are hexadecimal words, "-" for none.
std::string FromHex(std::string_view hex)
{
    // "-" stands for no bytes, so an empty value still fills one word of the script line.
    std::string bytes;
    if (hex == "-")
        return bytes;
    // Reads two hex digits per byte; a lone last digit is dropped because the loop needs a full
    // pair.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Writes the high half of each byte first, in lower case, e.g. byte 0x0A gives "0a"; no bytes give
// "" rather than "-".
std::string ToHex(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += kHex[static_cast<unsigned char>(c) >> 4];
        hex += kHex[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

// An answer on one line: its line ends written out.
std::string OneLine(std::string_view text)
{
    // Each CR or LF becomes the two characters "\r" or "\n", so one answer never spans more than
    // one output line.
    std::string line;
    for (const char c : text)
        line += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
    return line;
}

// The bytes a "last" load starts from: the last saved file, changed as asked.
std::string Changed(std::string bytes, const std::string& op, long arg, int value)
{
    // op picks the change. "lines" keeps the first arg lines with their line ends, e.g. "a\nb\nc"
    // with 2 gives "a\nb\n". "lf" drops every CR. "byte" sets the byte at arg mod size to value.
    // "cut" keeps arg mod size bytes, always fewer than the whole. Any other op returns the bytes
    // unchanged.
    const size_t n = bytes.size();
    if (op == "lines") {
        size_t at = 0;
        for (long line = 0; line < arg && at < n; ++line) {
            const size_t end = bytes.find('\n', at);
            at = end == std::string::npos ? n : end + 1;
        }
        bytes.resize(at);
    } else if (op == "lf") {
        std::erase(bytes, '\r');
    } else if (op == "byte") {
        // An empty file has no byte to change, and the modulo would divide by zero.
        if (n > 0)
            bytes[static_cast<size_t>(arg) % n] = static_cast<char>(value);
    } else if (op == "cut") {
        bytes.resize(n > 0 ? static_cast<size_t>(arg) % n : 0);
    }
    return bytes;
}

// Prints every spinner, then each box that can be typed into, in layout row order: TextEdit rows
// by their Name, slot rows by their NameEdit. Rows of other kinds print nothing.
int Names()
{
    for (const Sheet::SpinnerInfo& spinner : Sheet::Spinners())
        std::cout << "spinner " << spinner.Name << '\n';
    for (const layout::SheetRow& row : layout::Rows()) {
        if (const auto* edit = std::get_if<layout::TextEdit>(&row))
            std::cout << "box " << edit->Name << '\n';
        else if (const auto* slot = std::get_if<layout::SlotRow>(&row))
            std::cout << "box " << slot->NameEdit << '\n';
    }
    return 0;
}

int Run(const char* scriptPath)
{
    // Binary mode keeps the script's bytes as written, with no line-end translation.
    std::ifstream script(scriptPath, std::ios::binary);
    if (!script) {
        std::cerr << "cannot read " << scriptPath << '\n';
        return 2;
    }
    // Held by pointer so that "new" can replace it with a fresh engine mid-script.
    auto engine = std::make_unique<Engine>();
    // Bytes of the latest "save"; "last" loads a changed copy of them, and stays empty until the
    // first save.
    std::string saved;
    // All answers are gathered and written only at the end, so an unknown command exits with 2 and
    // prints no answers at all.
    std::string out;
    for (std::string line; std::getline(script, line);) {
        // Blank lines are skipped and give no output line.
        if (line.empty())
            continue;
        std::istringstream words(line);
        std::string command;
        std::vector<std::string> args;
        words >> command;
        for (std::string arg; words >> arg;)
            args.push_back(arg);
        // Pads the arguments to three empty strings, so args[0] to args[2] can always be indexed;
        // extra words are dropped.
        args.resize(3);
        // Only "1" counts as true.
        const auto flag = [](const std::string& arg) { return arg == "1"; };
        const auto boolean = [](bool value) { return std::string(value ? "true" : "false"); };
        std::string answer;
        if (command == "new") {
            engine = std::make_unique<Engine>();
        } else if (command == "step") {
            // Any direction but "up" steps down.
            answer = engine->Step(args[0], args[1] == "up");
        } else if (command == "type") {
            answer = boolean(engine->Type(args[0], FromHex(args[1])));
        } else if (command == "end") {
            engine->EndTyping();
        } else if (command == "tick") {
            engine->TickProfession(flag(args[0]));
        } else if (command == "race") {
            engine->ResetRace(std::stoi(args[0]), flag(args[1]));
        } else if (command == "notes") {
            answer = engine->SetNotes(FromHex(args[0]), flag(args[1]));
        } else if (command == "undo") {
            answer = boolean(engine->Undo());
        } else if (command == "redo") {
            answer = boolean(engine->Redo());
        } else if (command == "load") {
            answer = engine->Load(FromHex(args[0]), FromHex(args[1]));
        } else if (command == "last") {
            // "last" takes a line end count or a byte position in args[1] and a byte value in
            // args[2], both parsed as numbers.
            answer = engine->Load(Changed(saved, args[0], std::stol(args[1]), std::stoi(args[2])), "ostatni.tmr");
        } else if (command == "big") {
            // "big" loads a file of args[0] copies of one byte value, to drive loads of any size.
            answer = engine->Load(std::string(std::stoul(args[0]), static_cast<char>(std::stoi(args[1]))), "duży.tmr");
        } else if (command == "save") {
            answer = engine->Save();
            // The saved bytes are read right after Save and kept for later "last" commands.
            saved = engine->SavedBytes();
            answer += ' ' + ToHex(saved);
        } else if (command == "report") {
            answer = engine->Report(FromHex(args[0]), FromHex(args[1]));
            answer += ' ' + ToHex(engine->ReportBytes());
        } else if (command == "state") {
            answer = engine->State();
        } else {
            std::cerr << "no command " << command << '\n';
            return 2;
        }
        // Every command prints "command: answer", even with an empty answer, e.g. "new: ".
        out += command + ": " + OneLine(answer) + '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace
} // namespace zelmor

int main(int argc, char** argv)
{
    // "--names" takes no script; any other single argument is a script path.
    if (argc == 2 && std::string(argv[1]) == "--names")
        return zelmor::Names();
    if (argc != 2) {
        std::cerr << "usage: engine_script SCRIPT_FILE | --names\n";
        // Exit code 2 is used for bad usage, an unreadable script and an unknown command alike.
        return 2;
    }
    return zelmor::Run(argv[1]);
}

// The character file on disk: loading a full 1.4+ file into a sheet against
// reading its lines into strings, and saving the character against writing
// the same lines with plain stream output. The files live in a folder of the
// current directory, on the disk the program would use.
#include "played.h"
#include "ratio_reporter.h"

#include "character_file.h"

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zelmor::AdditionalInfo;
using zelmor::CharacterFile;
using zelmor::Sheet;
using zelmor::bench::Played;

const fs::path kFolder = fs::current_path() / "file_bench.files";

QString QPath(const fs::path& path) { return QString::fromStdString(path.string()); }

// The played character's file, written once.
const fs::path& FullFile()
{
    static const fs::path path = [] {
        const fs::path p = kFolder / "full.tmr";
        const auto c = Played();
        if (CharacterFile::Save(QPath(p), c.sheet, c.info))
            std::abort();
        return p;
    }();
    return path;
}

std::vector<std::string> ReadLines(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void BM_Load(benchmark::State& state)
{
    const QString path = QPath(FullFile());
    const Sheet fresh;
    for (auto _ : state) {
        Sheet sheet = fresh;
        AdditionalInfo info;
        if (CharacterFile::Load(path, sheet, info)) {
            state.SkipWithError("the file does not load");
            break;
        }
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_Load);

void BM_ReadLines(benchmark::State& state)
{
    const fs::path& path = FullFile();
    for (auto _ : state) {
        auto lines = ReadLines(path);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReadLines);

void BM_Save(benchmark::State& state)
{
    const QString path = QPath(kFolder / "save.tmr");
    const auto c = Played();
    for (auto _ : state)
        if (CharacterFile::Save(path, c.sheet, c.info)) {
            state.SkipWithError("the file is not saved");
            break;
        }
}
BENCHMARK(BM_Save);

// The same lines as the save writes, each with its CR LF.
void BM_WriteLines(benchmark::State& state)
{
    std::vector<std::string> lines = ReadLines(FullFile());
    for (std::string& line : lines)
        line.pop_back(); // the CR that getline leaves
    const fs::path path = kFolder / "write.tmr";
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << "\r\n";
    }
}
BENCHMARK(BM_WriteLines);

} // namespace

int main(int argc, char** argv)
{
    fs::create_directories(kFolder);
    const int status = zelmor::bench::RunWithRatios(
        argc, argv, {{"BM_Load", "BM_ReadLines", 3.0}, {"BM_Save", "BM_WriteLines", 2.0}});
    fs::remove_all(kFolder);
    return status;
}

// The character file on disk: loading a full 1.4+ file into a sheet against
// reading its lines into strings; loading the worst file under the size cap
// (time, and the process's peak memory); saving the character against the
// same durable work done by hand (write, fdatasync, rename, folder sync) and
// against writing the same lines with plain stream output. The files live in
// a folder of the current directory, on the disk the program would use.
#include "played.h"
#include "ratio_reporter.h"
#include "io/character_file.h"

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The costliest file the loader accepts for the window: at the size cap, and
// nothing but empty memo lines after the fresh sheet's lines. Their line ends
// are CR LF, as a save writes them: a file of LF alone holds twice the lines,
// but its saved form would pass the cap, so the loader refuses it.
const fs::path& WorstFile()
{
    static const fs::path path = [] {
        QByteArray bytes = CharacterFile::Write(Sheet(), AdditionalInfo());
        bytes.chop(6); // the memo's count "0" and the check box "0"
        const qint64 lines = (CharacterFile::kMaxFileSize - bytes.size() - 6 - 2 - 3) / 2;
        bytes += QByteArray::number(lines) + "\r\n" + QByteArray("\r\n").repeated(lines) + "0\r\n";
        if (bytes.size() > CharacterFile::kMaxFileSize || bytes.size() < CharacterFile::kMaxFileSize - 1)
            std::abort();
        const fs::path p = kFolder / "worst.tmr";
        std::ofstream(p, std::ios::binary).write(bytes.constData(), bytes.size());
        return p;
    }();
    return path;
}

// The peak resident memory, in MB, of a process forked from this one that
// runs work and ends: the pages of this process it holds count from the start.
double PeakMegabytes(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || status != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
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

void LoadWorst()
{
    Sheet sheet;
    AdditionalInfo info;
    if (CharacterFile::Load(QPath(WorstFile()), sheet, info))
        std::abort();
    benchmark::DoNotOptimize(info);
}

// Peak memory of one load of the worst file, measured before anything else
// runs: a process that has loaded it before keeps freed pages that a second
// load reuses unseen.
struct {
    double Peak = 0, Baseline = 0;
} worstMemory;

void BM_LoadWorst(benchmark::State& state)
{
    for (auto _ : state)
        LoadWorst();
    state.counters["peak_MB"] = worstMemory.Peak;
    state.counters["load_MB"] = worstMemory.Peak - worstMemory.Baseline;
}
BENCHMARK(BM_LoadWorst)->Unit(benchmark::kMillisecond);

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

// The durable floor: the bytes the save writes, already made, through a
// temporary file beside the target, fdatasync, rename and a sync of the folder.
void BM_DurableWrite(benchmark::State& state)
{
    const auto c = Played();
    const QByteArray bytes = CharacterFile::Write(c.sheet, c.info);
    const std::string target = (kFolder / "durable.tmr").string();
    const std::string temporary = (kFolder / ".durable.tmr.tmp").string();
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 || ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size() ||
            ::fdatasync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
            state.SkipWithError("the floor's file is not written");
            break;
        }
        const int folder = ::open(kFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(folder);
        ::close(folder);
    }
}
BENCHMARK(BM_DurableWrite);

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
    WorstFile();
    worstMemory.Baseline = PeakMegabytes([] {});
    worstMemory.Peak = PeakMegabytes(LoadWorst);
    const int status = zelmor::bench::RunWithRatios(
        argc, argv,
        {{"BM_Load", "BM_ReadLines", 3.0}, {"BM_Save", "BM_DurableWrite", 1.2}, {"BM_Save", "BM_WriteLines", 0}});
    fs::remove_all(kFolder);
    return status;
}

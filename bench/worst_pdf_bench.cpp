// The worst character files under the loader's cap as PDFs, made by the
// program itself (zelmor --pdf, sheet page and report pages), each in a run of
// its own: notes of one line of form feeds, notes of empty lines (LF alone,
// so that every byte is a line), notes of one long line. Each run is timed by
// the clock on the wall, and its peak memory is the process's own
// (ru_maxrss); its processor time (user and system) shows how much of the
// wall clock a machine busy with other work took. Then eight of them in one run, the three kinds in turn, and
// eight of the one that makes the most report lines. Goals: each PDF within
// 10 s and 300 MB in Release, eight in one run within 300 MB.
//
// Last, the played character's file with a megabyte of notes that are not
// printed ("Dołącz do pliku/wydruku" unticked), 1, 8 and 256 different such
// files in one run: the peak memory must not grow with their number.
#include "played.h"
#include "program_run.h"
#include "ratio_reporter.h"
#include "worst_files.h"
#include "io/character_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zelmor::bench::kEmptyLines;
using zelmor::bench::kFormFeeds;
using zelmor::bench::kLongLine;
using zelmor::bench::kWorstKinds;
using zelmor::bench::WorstKind;

const fs::path kFolder = fs::current_path() / "worst_pdf_bench.files";

// The three files, written once and checked to load.
const std::vector<std::string>& Files()
{
    static const std::vector<std::string> files = [] {
        std::vector<std::string> paths;
        for (WorstKind kind : kWorstKinds)
            paths.push_back(zelmor::bench::WriteWorstFile(kFolder, kind).string());
        return paths;
    }();
    return files;
}

struct Run {
    double wall = -1; // negative when the run failed
    double cpu = 0;   // user and system
    double peakMB = 0;
    double pdfMB = 0;
    int pages = 0;
};

// The pages of a PDF as Qt writes them: one "/Type /Page" object each, besides
// the one "/Type /Pages" tree.
int Pages(const QByteArray& pdf)
{
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        pages += pdf.at(at + 11) != 's';
    return pages;
}

// One run of zelmor --pdf over the files.
Run RunPdf(const std::vector<std::string>& files)
{
    const std::string output = (kFolder / "worst.pdf").string();
    std::vector<std::string> arguments{"--pdf", output};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const zelmor::bench::ProgramRun program = zelmor::bench::RunProgram(ZELMOR_PROGRAM, arguments);
    if (!program.ok)
        return {};
    Run run{program.wall, program.cpu, program.peakMB};
    QFile pdf(QString::fromStdString(output));
    if (!pdf.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = pdf.readAll();
    run.pdfMB = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
    run.pages = Pages(bytes);
    return run;
}

void Measure(benchmark::State& state, const std::vector<std::string>& files)
{
    Run last;
    for (auto _ : state) {
        last = RunPdf(files);
        if (last.wall < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(last.wall);
    }
    state.counters["cpu_s"] = last.cpu;
    state.counters["peak_MB"] = last.peakMB;
    state.counters["pdf_MB"] = last.pdfMB;
    state.counters["pages"] = last.pages;
}

void BM_WorstPdf(benchmark::State& state)
{
    const auto kind = static_cast<WorstKind>(state.range(0));
    state.SetLabel(zelmor::bench::WorstName(kind));
    Measure(state, {Files()[kind]});
}
BENCHMARK(BM_WorstPdf)
    ->DenseRange(kFormFeeds, kLongLine)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_WorstPdfEightInTurn(benchmark::State& state)
{
    std::vector<std::string> files;
    for (int i = 0; i < 8; ++i)
        files.push_back(Files()[static_cast<size_t>(i % 3)]);
    Measure(state, files);
}
BENCHMARK(BM_WorstPdfEightInTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WorstPdfEightEmptyLines(benchmark::State& state)
{
    Measure(state, std::vector<std::string>(8, Files()[kEmptyLines]));
}
BENCHMARK(BM_WorstPdfEightEmptyLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The played character with a megabyte of unprinted notes, lines of 64
// letters, as count files of their own; written once.
std::vector<std::string> UnprintedNotesFiles(int count)
{
    static std::vector<std::string> files;
    if (static_cast<int>(files.size()) >= count)
        return {files.begin(), files.begin() + count};
    zelmor::bench::Character c = zelmor::bench::Played();
    c.info.CDolacz = false;
    c.info.MInfo.clear();
    const qint64 room = zelmor::CharacterFile::kMaxFileSize - zelmor::CharacterFile::Write(c.sheet, c.info).size() - 16;
    for (qint64 i = 0; i < room / 66; ++i)
        c.info.MInfo.push_back(std::string(64, 'x'));
    const fs::path folder = kFolder / "unprinted";
    fs::create_directories(folder);
    while (static_cast<int>(files.size()) < count) {
        const std::string path = (folder / ("notatki-" + std::to_string(files.size()) + ".tmr")).string();
        if (zelmor::CharacterFile::Save(QString::fromStdString(path), c.sheet, c.info) ||
            fs::file_size(path) < static_cast<uintmax_t>(zelmor::CharacterFile::kMaxFileSize) * 99 / 100)
            std::abort();
        files.push_back(path);
    }
    return files;
}

void BM_PdfUnprintedNotes(benchmark::State& state)
{
    Measure(state, UnprintedNotesFiles(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PdfUnprintedNotes)
    ->Arg(1)
    ->Arg(8)
    ->Arg(256)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    Files();
    return zelmor::bench::RunWithRatios(argc, argv, {});
}

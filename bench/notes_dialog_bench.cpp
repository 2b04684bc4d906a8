// Opening the notes window on the worst files under the loader's cap, as the
// user meets it after loading one: the window made, given the loaded notes,
// shown, the events of its showing handled and its contents painted. Each
// worst file's notes in turn, and the played character's three lines beside
// them. Goal: under a second in Release.
//
// The floor of each is what any plain text view of the same notes must do: a
// text document with the plain text layout given the same text in the same
// font, and the blocks that fill the memo's height laid out once.
//
// The counters give the processor time of the last opening (the wall clock
// is the time column), the time until the memo holds all of long notes and
// can be edited, the heap the open window then holds, the time one blink of
// the memo's cursor takes to paint (the cursor blinks while the window is
// open), a repaint of the whole memo, a key typed at the cursor until the
// memo has painted it, the share of a core the open window takes while it
// waits for the user (its cursor blinking, over two seconds), and the time
// the window takes to read the notes back when it closes with "OK".
#include "heap.h"
#include "played.h"
#include "ratio_reporter.h"
#include "worst_files.h"
#include "io/character_file.h"
#include "ui/notes_dialog/notes_dialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPixmap>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using zelmor::AdditionalInfo;
using zelmor::NotesDialog;
using zelmor::bench::WorstKind;
using Clock = std::chrono::steady_clock;

// The processor time of the process, user and system.
double ProcessorSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Times one piece of work by the wall clock, and by the processor time it
// took, which a machine busy with other work stretches less.
struct Stopwatch {
    Clock::time_point wall = Clock::now();
    double processor = ProcessorSeconds();

    double Wall() const { return std::chrono::duration<double>(Clock::now() - wall).count(); }
    double Processor() const { return ProcessorSeconds() - processor; }
};

double HeapMegabytes() { return static_cast<double>(zelmor::bench::HeapBytes()) / (1024.0 * 1024.0); }

// The notes as the loader gives them from the file's bytes; the played
// character's when there is no kind. The empty lines' file is refused for
// editing (its saved form passes the cap), but the same notes can be pasted.
AdditionalInfo Notes(std::optional<WorstKind> kind)
{
    if (!kind)
        return zelmor::bench::Played().info;
    zelmor::Sheet sheet;
    AdditionalInfo info;
    if (zelmor::CharacterFile::Read(zelmor::bench::WorstBytes(*kind), sheet, info, zelmor::CharacterFile::Use::Print))
        std::abort();
    return info;
}

// A key typed into the memo, until the memo has painted it.
void TypeKey(QPlainTextEdit& memo)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(&memo, &press);
    QCoreApplication::sendEvent(&memo, &release);
    QCoreApplication::processEvents();
}

// The share of a core the process takes while its event loop waits for the
// user, over the given time.
double IdleLoad(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    const Stopwatch idle;
    loop.exec();
    return idle.Processor() / idle.Wall();
}

// Everything the user waits for between the click on "Info" and the window
// they can read: the window made and filled, shown, the events of its showing
// handled, and painted.
std::unique_ptr<NotesDialog> Open(const AdditionalInfo& info)
{
    auto dialog = std::make_unique<NotesDialog>();
    dialog->SetInfo(info);
    dialog->show();
    QCoreApplication::processEvents();
    const QPixmap painted = dialog->grab();
    benchmark::DoNotOptimize(painted);
    return dialog;
}

void BM_OpenNotesWindow(benchmark::State& state, std::optional<WorstKind> kind)
{
    const AdditionalInfo info = Notes(kind);
    double heldMB = 0;
    double processorSeconds = 0;
    double blinkSeconds = 0;
    double repaintSeconds = 0;
    double keySeconds = 0;
    double idleLoad = -1;
    double okSeconds = 0;
    double wholeSeconds = 0;
    for (auto _ : state) {
        const double before = HeapMegabytes();
        const Stopwatch open;
        std::unique_ptr<NotesDialog> dialog = Open(info);
        state.SetIterationTime(open.Wall());
        processorSeconds = open.Processor();
        // Long notes go on arriving in the open window; the memo is whole
        // and editable after this.
        while (dialog->Filling())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        wholeSeconds = open.Wall();
        heldMB = HeapMegabytes() - before;

        QPlainTextEdit* memo = dialog->memo();
        const Stopwatch blink;
        memo->viewport()->repaint(memo->cursorRect());
        blinkSeconds = blink.Wall();

        const Stopwatch repaint;
        memo->viewport()->repaint();
        repaintSeconds = repaint.Wall();

        const Stopwatch ok;
        const AdditionalInfo back = dialog->Info();
        okSeconds = ok.Wall();
        if (back != info) {
            state.SkipWithError("the window changed the notes");
            return;
        }

        const Stopwatch key;
        TypeKey(*memo);
        keySeconds = key.Wall();

        // The window as the user leaves it open, the cursor blinking in the
        // memo; once is enough, it is slow.
        if (idleLoad < 0) {
            dialog->activateWindow();
            memo->setFocus();
            QCoreApplication::processEvents();
            if (!memo->hasFocus()) {
                state.SkipWithError("the memo has no focus: its cursor would not blink");
                return;
            }
            idleLoad = IdleLoad(2.0);
        }
    }
    state.counters["cpu_ms"] = processorSeconds * 1000.0;
    state.counters["held_MB"] = heldMB;
    state.counters["blink_ms"] = blinkSeconds * 1000.0;
    state.counters["repaint_ms"] = repaintSeconds * 1000.0;
    state.counters["key_ms"] = keySeconds * 1000.0;
    state.counters["idle_cpu_pct"] = idleLoad * 100.0;
    state.counters["ok_ms"] = okSeconds * 1000.0;
    state.counters["whole_ms"] = wholeSeconds * 1000.0;
}

// The floor: the same text in a plain text document, and what the memo shows
// of it laid out.
void BM_PlainDocument(benchmark::State& state, std::optional<WorstKind> kind)
{
    const QString text = zelmor::MemoText(Notes(kind).MInfo);
    const NotesDialog window;
    const qreal height = window.memo()->viewport()->height();
    const QFont font = window.memo()->font();
    double processorSeconds = 0;
    for (auto _ : state) {
        const Stopwatch work;
        QTextDocument document;
        auto* layout = new QPlainTextDocumentLayout(&document);
        document.setDocumentLayout(layout);
        document.setDefaultFont(font);
        document.setPlainText(text);
        qreal laidOut = 0;
        for (QTextBlock block = document.firstBlock(); block.isValid() && laidOut < height; block = block.next())
            laidOut += layout->blockBoundingRect(block).height();
        state.SetIterationTime(work.Wall());
        processorSeconds = work.Processor();
    }
    state.counters["cpu_ms"] = processorSeconds * 1000.0;
}

// The worst files' notes and the played character's, each a benchmark of
// its own beside its floor; gives each worst file's pair for the report, by
// the wall clock and by processor time.
std::vector<zelmor::bench::Ratio> Register()
{
    std::vector<std::pair<std::string, std::optional<WorstKind>>> cases;
    for (WorstKind kind : zelmor::bench::kWorstKinds)
        cases.emplace_back(zelmor::bench::WorstName(kind), kind);
    cases.emplace_back("played", std::nullopt);
    using Function = void (*)(benchmark::State&, std::optional<WorstKind>);
    const std::pair<std::string, Function> functions[] = {{"BM_OpenNotesWindow/", BM_OpenNotesWindow},
                                                          {"BM_PlainDocument/", BM_PlainDocument}};
    std::vector<zelmor::bench::Ratio> ratios;
    for (const auto& [name, kind] : cases) {
        for (const auto& [function, run] : functions) {
            benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark((function + name).c_str(), run, kind);
            b->UseManualTime()->Unit(benchmark::kMillisecond);
            if (kind) // slow: a few runs
                b->Iterations(3);
        }
        if (kind)
            for (const char* counter : {"", "cpu_ms"})
                ratios.push_back({functions[0].first + name, functions[1].first + name, 0, counter});
    }
    return ratios;
}

} // namespace

int main(int argc, char** argv)
{
    // The window's own work, without a display server's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program has drawn its main window before the notes window opens:
    // the style, the fonts and their caches are there already.
    Open(zelmor::bench::Played().info);
    return zelmor::bench::RunWithRatios(argc, argv, Register());
}

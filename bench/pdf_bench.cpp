// One character as a PDF (its sheet page drawn by the sheet view's widgets,
// then its report pages) against a PDF of the report pages alone: what the
// sheet page costs, in time and in bytes.
#include "played.h"
#include "ratio_reporter.h"
#include "io/character_pdf.h"
#include "io/report.h"
#include "ui/sheet/sheet_page.h"

#include <QApplication>

namespace {

using zelmor::CharacterPdf;

std::vector<std::string> Report()
{
    const auto c = zelmor::bench::Played();
    return zelmor::CharacterReport(c.sheet, c.info, "2004-05-17", "21:07:45").Lines;
}

void WritePdf(benchmark::State& state, bool withSheet)
{
    const auto c = zelmor::bench::Played();
    zelmor::OffscreenSheet offscreen;
    const CharacterPdf::Document document{
        QStringLiteral("Łucja"),
        QStringLiteral("Zelmor"),
        {{withSheet ? offscreen.PagePainter(c.sheet) : CharacterPdf::SheetPainter(), Report()}}};
    qsizetype bytes = 0;
    for (auto _ : state) {
        const CharacterPdf::Result result = CharacterPdf::Write(document);
        if (result.Error) {
            state.SkipWithError("no PDF");
            break;
        }
        bytes = result.Bytes.size();
    }
    state.counters["size_kB"] = static_cast<double>(bytes) / 1024.0;
}

void BM_PdfCharacter(benchmark::State& state) { WritePdf(state, true); }
BENCHMARK(BM_PdfCharacter)->Unit(benchmark::kMillisecond);

void BM_PdfReportOnly(benchmark::State& state) { WritePdf(state, false); }
BENCHMARK(BM_PdfReportOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return zelmor::bench::RunWithRatios(
        argc, argv, {{"BM_PdfCharacter", "BM_PdfReportOnly"}, {"BM_PdfCharacter", "BM_PdfReportOnly", 0, "size_kB"}});
}

#include "app/command_line.h"

#include "version.h"
#include "io/platform_file.h"
#include "model/zoom_steps.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace zelmor {

namespace {

using namespace Qt::Literals::StringLiterals;

enum class Option { Help, Version, Report, Pdf, Zoom };

// "100, 125, ... 300": the zoom steps as the help and the errors list them.
QString ZoomStepsText()
{
    QStringList steps;
    for (const int step : kZoomSteps)
        steps << QString::number(step);
    return steps.join(u", "_s);
}

// The zoom of --skala: a step, with or without a percent sign.
std::optional<int> ZoomOf(QString text)
{
    if (text.endsWith(u'%'))
        text.chop(1);
    bool ok = false;
    const int percent = text.toInt(&ok);
    if (!ok || !IsZoomStep(percent))
        return std::nullopt;
    return percent;
}

// The options, as the parser and the help text both read them.
struct OptionRow {
    Option option;
    QStringList names;
    QString valueName; // empty: the option takes no value
    QString description;
};

const std::vector<OptionRow>& Options()
{
    static const std::vector<OptionRow> rows = {
        {Option::Help, {u"h"_s, u"help"_s}, {}, u"Pokazuje tę pomoc i kończy."_s},
        {Option::Version, {u"v"_s, u"version"_s}, {}, u"Pokazuje wersję programu i kończy."_s},
        {Option::Report,
         {u"raport"_s},
         {},
         u"Wypisuje raport każdego PLIKU na standardowe wyjście (UTF-8), bez okna."_s},
        {Option::Pdf,
         {u"pdf"_s},
         u"WYJSCIE.pdf"_s,
         u"Zapisuje kartę i raport każdego PLIKU w jednym pliku PDF, bez okna."_s},
        {Option::Zoom,
         {u"skala"_s},
         u"PROCENT"_s,
         u"Otwiera kartę postaci w tym powiększeniu: "_s + ZoomStepsText() + u" (%)."_s},
    };
    return rows;
}

struct Positional {
    QString name;
    QString syntax; // as the usage line shows it
    QString description;
};

const Positional kFile = {u"PLIK"_s, u"[PLIK]"_s,
                          u"Plik postaci (.tmr) do wczytania po uruchomieniu; "
                          u"z --raport i --pdf jeden lub więcej."_s};

// "-h, --help" or "--skala PROCENT": how the help text shows an option.
QString Synopsis(const OptionRow& row)
{
    QStringList forms;
    for (const QString& name : row.names)
        forms << (name.size() == 1 ? u"-"_s : u"--"_s) + name;
    QString synopsis = forms.join(u", "_s);
    if (!row.valueName.isEmpty())
        synopsis += u' ' + row.valueName;
    return synopsis;
}

// Written here rather than by QCommandLineParser::helpText(), whose headings
// stay English without Qt's translation: the help is Polish either way.
QString HelpText()
{
    qsizetype width = kFile.name.size();
    for (const OptionRow& row : Options())
        width = std::max(width, Synopsis(row).size());
    const auto line = [width](const QString& left, const QString& right) {
        return u"  "_s + left.leftJustified(width + 2) + right + u'\n';
    };

    QString text = u"Użycie: zelmor [opcje] "_s + kFile.syntax + u"\n"_s +
                   u"       zelmor --raport PLIK...\n"
                   u"       zelmor --pdf WYJSCIE.pdf PLIK...\n"_s +
                   u"Tarvin: Mirolta - Zelmor, kreator postaci do gry fabularnej "
                   u"„Tarvin: Mirolta”.\n\nOpcje:\n"_s;
    for (const OptionRow& row : Options())
        text += line(Synopsis(row), row.description);
    text += u"\nArgumenty:\n"_s + line(kFile.name, kFile.description);
    return text;
}

// What the parser found wrong with an option's value, in Polish: Qt's own
// words stay English without its translation. A value given to an option
// that takes none, or an option at the end without its value; nothing for
// the faults Qt's words are left to tell.
std::optional<QString> ValueFault(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--"_s)
            break;
        if (!argument.startsWith(u"--"_s))
            continue;
        const QString name = argument.mid(2).section(u'=', 0, 0);
        const auto row = std::ranges::find_if(Options(), [&](const OptionRow& r) { return r.names.contains(name); });
        if (row == Options().end())
            continue;
        const bool joined = argument.contains(u'=');
        if (row->valueName.isEmpty() && joined)
            return u"Opcja --%1 nie przyjmuje wartości."_s.arg(name);
        if (!row->valueName.isEmpty() && !joined && ++i == arguments.size())
            return u"Po opcji --%1 podaj %2."_s.arg(name, row->valueName);
    }
    return std::nullopt;
}

CommandLine Failed(const QString& what) { return {Mode::Error, {}, what + u"\nPomoc: zelmor --help\n"_s}; }

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    std::vector<std::pair<Option, QCommandLineOption>> options;
    for (const OptionRow& row : Options()) {
        options.emplace_back(row.option, QCommandLineOption(row.names, row.description, row.valueName));
        parser.addOption(options.back().second);
    }
    parser.addPositionalArgument(kFile.name, kFile.description, kFile.syntax);

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Failed(u"Nieznana opcja: %1"_s.arg(unknown.first()));
        return Failed(ValueFault(arguments).value_or(parser.errorText()));
    }
    std::optional<Mode> batch;
    QString output;
    int zoom = kZoomSteps[0];
    for (const auto& [option, parsed] : options) {
        if (!parser.isSet(parsed))
            continue;
        switch (option) {
        case Option::Help:
            return {Mode::Help, {}, HelpText()};
        case Option::Version:
            return {Mode::Version, {}, u"Zelmor "_s + QLatin1StringView(kVersion) + u'\n'};
        case Option::Report:
        case Option::Pdf:
            if (batch)
                return Failed(u"Opcji --raport i --pdf nie można podać razem."_s);
            // Only one of several outputs would be written.
            if (parser.values(parsed).size() > 1)
                return Failed(u"Opcję --pdf można podać tylko raz."_s);
            batch = option == Option::Report ? Mode::Report : Mode::Pdf;
            output = parser.value(parsed);
            break;
        case Option::Zoom: {
            const std::optional<int> step = ZoomOf(parser.value(parsed));
            if (!step)
                return Failed(u"Nieprawidłowa skala „%1”: podaj jedną z wartości %2."_s.arg(
                    parser.value(parsed), ZoomStepsText()));
            zoom = *step;
            break;
        }
        }
    }

    const QStringList files = parser.positionalArguments();
    if (batch) {
        if (files.isEmpty())
            return Failed(u"Podaj co najmniej jeden plik postaci (.tmr)."_s);
        if (*batch == Mode::Pdf && output.isEmpty())
            return Failed(u"Podaj nazwę pliku PDF po --pdf."_s);
        // A character file given where the output belongs (its name
        // forgotten, or "--") would be overwritten by the PDF.
        if (*batch == Mode::Pdf && !output.endsWith(u".pdf"_s, Qt::CaseInsensitive))
            return Failed(
                u"Plik po --pdf musi mieć rozszerzenie .pdf, a podano „%1” (czy pominięto nazwę pliku PDF?)."_s.arg(
                    output));
        return {*batch, {}, {}, files, output};
    }
    if (files.size() > 1)
        return Failed(u"Program otwiera jeden plik postaci, podano: %1."_s.arg(files.size()));
    CommandLine window{Mode::Window, files.value(0), {}};
    window.Zoom = zoom;
    return window;
}

QStringList ArgumentsOf(int argc, const char* const* argv) { return platform::ProgramArguments(argc, argv); }

int ExitStatus(Mode mode)
{
    // 2, as most command-line programs end on a usage error.
    return mode == Mode::Error ? 2 : EXIT_SUCCESS;
}

} // namespace zelmor

#include "fuzz_checks.h"

#include "io/errors.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace zelmor::fuzz {

std::string SpinnerOutOfRange(const Sheet& sheet)
{
    for (const auto& info : Sheet::Spinners()) {
        const Spinner& s = sheet.*info.Member;
        if (s.Position < s.Min || s.Position > s.Max)
            return std::string(info.Name) + " at " + std::to_string(s.Position) + " outside " + std::to_string(s.Min) +
                   ".." + std::to_string(s.Max);
    }
    return {};
}

bool IsReadError(const QString& error)
{
    // Both texts of a bad value quote the line and then say what it is not.
    const QString kinds[] = {QStringLiteral("' is not a valid integer value"),
                             QStringLiteral("' is not a valid boolean value")};
    for (const QString& kind : kinds) {
        if (!error.startsWith(u'\'') || !error.endsWith(kind))
            continue;
        const QString quoted = error.mid(1, error.size() - 1 - kind.size());
        // The line as quoted, or, for a quote cut short, any longer line that
        // begins the same (a line may end in "…" of its own, byte 0x85).
        for (const QString& line : {quoted, quoted.chopped(quoted.endsWith(u'…') ? 1 : 0) + u'x'})
            if (error == InvalidInteger(line.toStdString()) || error == InvalidBoolean(line.toStdString()))
                return true;
    }
    // A level the sheet cannot hold names its line, the value and the range,
    // which the value must lie outside of.
    static const QRegularExpression range(
        QStringLiteral("^Wiersz ([1-9][0-9]*): wartość (-?[0-9]+) spoza zakresu (-?[0-9]+)\\.\\.(-?[0-9]+)$"));
    const QRegularExpressionMatch match = range.match(error);
    if (!match.hasMatch())
        return false;
    const int value = match.captured(2).toInt();
    return value < match.captured(3).toInt() || value > match.captured(4).toInt();
}

void Fail(const std::string& message)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
    std::abort();
}

} // namespace zelmor::fuzz

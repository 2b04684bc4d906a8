#include "cp1250.h"

#include <QStringDecoder>

#include <array>
#include <cstdint>

namespace zelmor {

namespace {

// Both directions as tables, built once from Qt's Windows-1250 decoder: every
// byte decodes to one UTF-16 unit, so conversion is a lookup per character.
struct Tables {
    std::array<char16_t, 256> toUnicode{};
    std::array<uint8_t, 65536> fromUnicode{}; // 0 = not in the code page (but U+0000)

    Tables()
    {
        QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
        for (int b = 1; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString c = decoder.decode(QByteArrayView(&byte, 1));
            toUnicode[static_cast<size_t>(b)] = c.size() == 1 ? c.at(0).unicode() : u'?';
            if (c.size() == 1)
                fromUnicode[c.at(0).unicode()] = static_cast<uint8_t>(b);
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

} // namespace

bool FitsCp1250(QChar c) { return c.unicode() == 0 || tables().fromUnicode[c.unicode()] != 0; }

QByteArray ToCp1250(const QString& text)
{
    const Tables& t = tables();
    QByteArray out(text.size(), Qt::Uninitialized);
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const uint8_t b = u == 0 ? 0 : t.fromUnicode[u];
        out[n++] = static_cast<char>(u != 0 && b == 0 ? '?' : b);
        // A character outside the basic plane is two UTF-16 units: one "?".
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    out.truncate(n);
    return out;
}

QByteArray ToCp1250(std::string_view utf8) { return ToCp1250(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))); }

std::string FromCp1250(QByteArrayView bytes)
{
    const Tables& t = tables();
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(t.toUnicode[static_cast<uint8_t>(bytes[i])]);
    return text.toStdString();
}

} // namespace zelmor

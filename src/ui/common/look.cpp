#include "ui/common/look.h"

#include "io/character_pdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace zelmor {

QString ApplicationTitle() { return QStringLiteral("Tarvin: Mirolta - Zelmor"); }

QFont SheetFont(bool bold, qreal scale)
{
    // Named, not left to the style hint: the offscreen platform that draws a
    // PDF's sheet on Windows reads the fonts folders and knows no fallback
    // for a style.
    QFont font(CharacterPdf::SheetFamilies(), -1, bold ? QFont::Bold : QFont::Normal);
    font.setPointSizeF(8 * scale);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int LoadProgramFonts(const QString& folder)
{
    int loaded = 0;
    const QDir fonts(folder);
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        loaded += QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0;
    return loaded;
}

QString ProgramFontsFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"); }

} // namespace zelmor

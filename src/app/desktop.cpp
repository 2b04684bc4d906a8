#include "desktop.h"

#include "version.h"

#include <QGuiApplication>
#include <QSettings>

#ifdef Q_OS_WIN
#include <string>

#include <windows.h>
#endif

namespace zelmor {

using namespace Qt::Literals::StringLiterals;

void SetApplicationNames()
{
    // The name only, never the display name: Qt would add a display name to
    // every window caption.
    QCoreApplication::setApplicationName(u"Zelmor"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QCoreApplication::setOrganizationName(u"Tarvin"_s);
    QCoreApplication::setOrganizationDomain(u"tarvin.pl"_s);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

std::unique_ptr<QTranslator> InstallQtTranslation(const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(u"qtbase_pl"_s, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

void KeepNoSettings()
{
    // A folder under /dev/null can never be made, so every write fails
    // quietly and every read finds nothing, for the root user too. On
    // Windows the native format is the registry, which no path moves.
    const QString nowhere = u"/dev/null/zelmor-keeps-no-settings"_s;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, nowhere);
}

void UseSystemFontsOffscreen()
{
#ifdef Q_OS_WIN
    // The offscreen platform looks for fonts only beside Qt unless told:
    // there are none, and the pages would have no text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        std::wstring windows(MAX_PATH, L'\0');
        const UINT length = ::GetWindowsDirectoryW(windows.data(), static_cast<UINT>(windows.size()));
        if (length > 0 && length < windows.size())
            qputenv("QT_QPA_FONTDIR", (QString::fromWCharArray(windows.data(), length) + u"\\Fonts"_s).toUtf8());
    }
#endif
}

} // namespace zelmor

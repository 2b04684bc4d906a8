#include "app/desktop.h"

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

namespace {

// A folder that can never be made, so that settings kept there fail to be
// written quietly and are never found, for the root user too: one under a
// file that is always there.
QString Nowhere()
{
#ifdef Q_OS_WIN
    std::wstring program(32768, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    return QString::fromWCharArray(program.data(), static_cast<qsizetype>(length)) + u"/zelmor-keeps-no-settings"_s;
#else
    return u"/dev/null/zelmor-keeps-no-settings"_s;
#endif
}

} // namespace

void KeepNoSettings()
{
    // Qt's own settings (its file dialogs' history) are files too: the Qt the
    // Windows program is built with makes them in the default format, not in
    // the registry, where no path would move them.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, Nowhere());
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

#include "desktop.h"

#include "version.h"

#include <QGuiApplication>
#include <QSettings>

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
    // quietly and every read finds nothing, for the root user too.
    const QString nowhere = u"/dev/null/zelmor-keeps-no-settings"_s;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, nowhere);
}

} // namespace zelmor

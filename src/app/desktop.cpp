#include "desktop.h"

#include "version.h"

#include <QGuiApplication>

namespace zelmor {

void SetApplicationNames()
{
    using namespace Qt::Literals::StringLiterals;
    // The name only, never the display name: Qt would add a display name to
    // every window caption.
    QCoreApplication::setApplicationName(u"Zelmor"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QCoreApplication::setOrganizationName(u"Tarvin"_s);
    QCoreApplication::setOrganizationDomain(u"tarvin.pl"_s);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

} // namespace zelmor

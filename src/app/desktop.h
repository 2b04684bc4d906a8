#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>

namespace zelmor {

// The ASCII names the desktop and Qt know the program by: application and
// organisation, the version, and the desktop entry's id (which ties the
// windows to the entry's name and icon). The windows keep their own titles.
void SetApplicationNames();

// Qt's own texts (file and print dialogs, message-box buttons) in Polish,
// installed into the running application. Null, with nothing installed,
// when the folder has no Polish translation: Qt then speaks English.
std::unique_ptr<QTranslator> InstallQtTranslation(
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// The program keeps no settings between runs, but Qt's file dialogs keep
// their history, last folder and view in the user's QtProject.conf and read
// it back at the next start. This points Qt's user settings at a path that
// can hold no file, so nothing is read or written. Call before any window.
void KeepNoSettings();

// The offscreen platform, which draws the sheet pages of a PDF, finds the
// system's fonts: on Windows it would look beside Qt only. Call before the
// application object is made.
void UseSystemFontsOffscreen();

} // namespace zelmor

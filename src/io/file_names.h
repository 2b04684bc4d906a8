#pragma once

#include "model/sheet.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace zelmor {

// A name the file dialogs can propose that stays in the folder they show and
// is a valid file name on Linux and Windows alike, as a character file moves
// between them:
// - "/", "\", ":", "*", "?", the double quote, "<", ">", "|", the control
//   characters U+0000-U+001F and U+007F and a lone half of a surrogate pair
//   become "_", so that a name such as "../../x" or one holding U+0000 (both
//   may come from a loaded file) cannot reach another folder or cut the path
//   short;
// - trailing dots and blanks go, as Windows would drop them; nothing left
//   gives "_";
// - a name over 254 bytes of UTF-8 loses the end of what stands before its
//   extension (when that is at most 16 characters, the dot counted), so that
//   even with the mark below it stays within Linux's 255 (Windows counts 255
//   UTF-16 units, which are never more);
// - a name whose part before the first dot is a Windows device (CON, PRN, AUX,
//   NUL, COM0-COM9, LPT0-LPT9, also with the superscripts ¹²³, CONIN$,
//   CONOUT$; any letter case, blanks before the dot aside) gets "_" after it:
//   "con.tmr" becomes "con_.tmr".
QString SafeFileName(QString name);

// Whether the path's last name is one of Windows' devices, as above: Windows
// opens the device whatever folder stands before it.
bool NamesWindowsDevice(QStringView path);

// The name, "-", the race and the extension (without its dot), made safe: what
// the save dialogs propose. The sheet keeps its texts as they are.
QString ProposedFileName(const Sheet& sheet, QStringView extension);

// The folder of a file's path in the system's encoding, as the path writes it
// ("." for a bare name): nothing is resolved on paper, so the system decides
// what "dir/missing/../x" means.
QByteArray FolderAsWritten(const QByteArray& path);

} // namespace zelmor

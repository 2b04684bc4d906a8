#pragma once

#include "io/errors.h"
#include "model/additional_info.h"
#include "model/sheet.h"
#include "model/skills.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>

namespace zelmor {

// The character file (.tmr): one value per line, Windows-1250, CR LF. Three
// layouts, each a prefix of the next: 1.3 (310 lines), 1.4 (395 lines, adds
// the forced-non-innate marks) and 1.4+ (adds Manewry, the notes and their
// report check box), which is the one written.
class CharacterFile {
public:
    // The name the save dialog proposes: the name, "-", the race and ".tmr",
    // as they stand.
    static QString ProposedName(const Sheet& sheet);

    // The skills in the order the file numbers them, spinners 10 to 92 (the
    // nine traits before them stand in the sheet's order).
    static std::span<const SkillRef> NumberedSkills();

    // The whole file for the character, in layout 1.4+.
    static QByteArray Write(const Sheet& sheet, const AdditionalInfo& info);

    // Writes the file through a temporary beside it, so that a failed save
    // leaves the file that was there whole. A character whose file would
    // pass kMaxFileSize is refused (TooLargeToSave): the program saves no
    // file it would not load.
    [[nodiscard]] static Failure Save(const QString& path, const Sheet& sheet, const AdditionalInfo& info);

    // What a loaded character is for. One to edit may be saved again, so a
    // file whose saved form would pass kMaxFileSize is refused at load
    // (TooLargeToKeep): a file with LF line ends fits the cap on disk, but
    // its CR LF form may not, and the program keeps no character it could
    // not save. One to print is never saved, so it is not refused for that,
    // and its notes are kept only when CDolacz puts them in the report.
    enum class Use { Edit, Print };

    // Reads a file in any layout and checks every line before anything is
    // applied; on an error the sheet and the notes are left exactly as they
    // were. On success the sheet is brought up to date as after a load.
    [[nodiscard]] static Failure Read(QByteArrayView bytes, Sheet& sheet, AdditionalInfo& info, Use use = Use::Edit);

    // A character file is a few kilobytes (long notes make tens). The cap
    // bounds what the worst file costs: a megabyte of notes, however many
    // lines it makes, loads in a fraction of a second.
    static constexpr qint64 kMaxFileSize = qint64{1} << 20;
    // Whether a file of this many bytes is one the program saves and loads.
    static bool FitsTheCap(qint64 size) { return size <= kMaxFileSize; }
    // A file that reads without error saves, right after its load, as at most
    // its bytes, one more a line (its CR) and this: the markers and the lines
    // an older layout lacks, and a yes/no "1" written "-1". A file that ends
    // further than this under the cap is not written out to be measured.
    static constexpr qint64 kMostGrowth = 1024;

    // Opens a regular file of at most kMaxFileSize bytes and reads it as Read does.
    [[nodiscard]] static Failure Load(const QString& path, Sheet& sheet, AdditionalInfo& info, Use use = Use::Edit);

    // Why a character whose file would have size bytes is not saved.
    static QString TooLargeToSave(qint64 size);
    // Why a file whose character would save as size bytes is not loaded.
    static QString TooLargeToKeep(qint64 size);
    // What the notes window tells of notes that make the file that large.
    static QString NotesTooLong(qint64 size);
};

} // namespace zelmor

#pragma once

#include "model/additional_info.h"
#include "model/sheet.h"
#include "model/skills.h"
#include "core/character_codec.h"
#include "io/errors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>

namespace zelmor {

// The character file (.tmr) on disk: its rules are the core's
// (core/character_codec.h); this class reads and writes them as the system's
// files and for Qt's types.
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

    // What a loaded character is for (CharacterCodec::Use).
    using Use = CharacterCodec::Use;

    // Reads a file in any layout and checks every line before anything is
    // applied; on an error the sheet and the notes are left exactly as they
    // were. On success the sheet is brought up to date as after a load.
    [[nodiscard]] static Failure Read(QByteArrayView bytes, Sheet& sheet, AdditionalInfo& info, Use use = Use::Edit);

    // The cap and the growth of a file saved after its load (CharacterCodec).
    static constexpr qint64 kMaxFileSize = CharacterCodec::kMaxFileSize;
    static bool FitsTheCap(qint64 size) { return CharacterCodec::FitsTheCap(size); }
    static constexpr qint64 kMostGrowth = CharacterCodec::kMostGrowth;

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

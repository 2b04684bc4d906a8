#pragma once

#include "model/additional_info.h"
#include "model/sheet.h"
#include "model/skills.h"
#include "core/messages.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelmor {

// The character file (.tmr) as bytes: one value per line, Windows-1250, CR LF.
// Three layouts, each a prefix of the next: 1.3 (310 lines), 1.4 (395 lines,
// adds the forced-non-innate marks) and 1.4+ (adds Manewry, the notes and
// their report check box), which is the one written. The desktop reads and
// writes files through io/character_file.h; every front end shares these rules.
class CharacterCodec {
public:
    // The name the save dialog proposes: the name, "-", the race and ".tmr",
    // as they stand, made safe (core/file_names.h).
    static std::string ProposedName(const Sheet& sheet);

    // The skills in the order the file numbers them, spinners 10 to 92 (the
    // nine traits before them stand in the sheet's order).
    static std::span<const SkillRef> NumberedSkills();

    // The whole file for the character, in layout 1.4+.
    static std::string Write(const Sheet& sheet, const AdditionalInfo& info);

    // What a loaded character is for. One to edit may be saved again, so a
    // file whose saved form would pass kMaxFileSize is refused at load
    // (TooLargeToKeep): a file with LF line ends fits the cap on disk, but
    // its CR LF form may not, and the program keeps no character it could
    // not save. One to print is never saved, so it is not refused for that,
    // and its notes are kept only when CDolacz puts them in the report.
    enum class Use { Edit, Print };

    // Reads a file in any layout (CR LF or LF line ends) and checks every line
    // before anything is applied; on a refusal the sheet and the notes are
    // left exactly as they were. On success the sheet is brought up to date
    // as after a load. The bytes are those of a file within the cap: a larger
    // file is refused by whoever reads it (TooLargeToLoadText), before this.
    [[nodiscard]] static Refusal Read(std::string_view bytes, Sheet& sheet, AdditionalInfo& info, Use use = Use::Edit);

    // A file's load as the desktop's makes it from the bytes of the file
    // named name (as the user gave or chose it): one past kMaxFileSize is
    // refused with TooLargeToLoadText(name), any other read as Read reads it.
    [[nodiscard]] static Refusal ReadFile(std::string_view name, std::string_view bytes, Sheet& sheet,
                                          AdditionalInfo& info, Use use = Use::Edit);

    // A character file is a few kilobytes (long notes make tens). The cap
    // bounds what the worst file costs: a megabyte of notes, however many
    // lines it makes, loads in a fraction of a second.
    static constexpr int64_t kMaxFileSize = int64_t{1} << 20;
    // Whether a file of this many bytes is one the program saves and loads.
    static bool FitsTheCap(int64_t size) { return size <= kMaxFileSize; }
    // A file that reads without error saves, right after its load, as at most
    // its bytes, one more a line (its CR) and this: the markers and the lines
    // an older layout lacks, and a yes/no "1" written "-1". A file that ends
    // further than this under the cap is not written out to be measured.
    static constexpr int64_t kMostGrowth = 1024;

    // Why a character whose file would have size bytes is not saved.
    static std::string TooLargeToSave(int64_t size);
    // Why a file whose character would save as size bytes is not loaded.
    static std::string TooLargeToKeep(int64_t size);
    // What the notes window tells of notes that make the file that large.
    static std::string NotesTooLong(int64_t size);
};

} // namespace zelmor

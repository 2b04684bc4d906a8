// Any bytes as a character file, read into a fresh sheet and notes: either they
// load, leaving every spinner within its range and a character that saves to a
// file which loads back into the very same character, or they fail with one of
// the reader's error texts and leave the sheet and the notes exactly as they
// were.
#include "fuzz_checks.h"

#include "character_file.h"

#include <cstddef>
#include <cstdint>

using namespace zelmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Sheet kFresh;
    // Notes the user has typed, so that a read that wrongly clears them shows.
    static const AdditionalInfo kNotes{{"Notatka"}, true};

    Sheet sheet = kFresh;
    AdditionalInfo info = kNotes;
    if (const Failure error = CharacterFile::Read(QByteArrayView(data, size), sheet, info)) {
        if (!fuzz::IsReadError(*error))
            fuzz::Fail("not an error of the reader: " + error->toStdString());
        if (sheet != kFresh)
            fuzz::Fail("a failed read changed " + FirstDifference(sheet, kFresh));
        if (!(info == kNotes))
            fuzz::Fail("a failed read changed the notes");
        return 0;
    }
    if (const std::string spinner = fuzz::SpinnerOutOfRange(sheet); !spinner.empty())
        fuzz::Fail("loaded " + spinner);

    Sheet again = kFresh;
    AdditionalInfo againInfo = kNotes;
    if (const Failure error = CharacterFile::Read(CharacterFile::Write(sheet, info), again, againInfo))
        fuzz::Fail("the saved character does not load: " + error->toStdString());
    if (again != sheet)
        fuzz::Fail("the saved character loads with another " + FirstDifference(again, sheet));
    if (!(againInfo == info))
        fuzz::Fail("the saved notes load differently");
    return 0;
}

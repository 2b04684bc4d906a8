// Any bytes as a character file, read into a fresh sheet and notes, both from
// memory (Read) and from a real file on disk (Load): either they load, leaving
// every spinner within its range, the same character both ways, save dialogs
// that propose a name within their folder, and a character that saves to a
// file which loads back into the very same character; or both fail with the
// same one of the reader's error texts and leave the sheet and the notes
// exactly as they were.
#include "fuzz_checks.h"
#include "io/character_file.h"
#include "io/report_file.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

using namespace zelmor;

namespace {

// One file in the temporary folder for the whole run, rewritten for each input.
const QString& FilePath()
{
    static const QString path = [] {
        const char* folder = std::getenv("TMPDIR");
        std::string name = std::string(folder && *folder ? folder : "/tmp") + "/fuzz_character_file.XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            fuzz::Fail("no temporary file");
        ::close(fd);
        std::atexit([] { ::unlink(QFile::encodeName(FilePath()).constData()); });
        return QString::fromStdString(name);
    }();
    return path;
}

void PutFile(const uint8_t* data, size_t size)
{
    const int fd = ::open(QFile::encodeName(FilePath()).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size) || ::close(fd) != 0)
        fuzz::Fail("cannot write the temporary file");
}

void CheckProposal(const QString& name)
{
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            fuzz::Fail("a proposed name holds a character that leaves the folder: " + name.toStdString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Sheet kFresh;
    // Notes the user has typed, so that a read that wrongly clears them shows.
    static const AdditionalInfo kNotes{{"Notatka"}, true};

    Sheet sheet = kFresh;
    AdditionalInfo info = kNotes;
    const Failure error = CharacterFile::Read(QByteArrayView(data, size), sheet, info);

    PutFile(data, size);
    Sheet loaded = kFresh;
    AdditionalInfo loadedInfo = kNotes;
    const Failure loadError = CharacterFile::Load(FilePath(), loaded, loadedInfo);
    if (loadError != error)
        fuzz::Fail("the file on disk loads otherwise than the same bytes read: " +
                   loadError.value_or(QStringLiteral("(loaded)")).toStdString() + " against " +
                   error.value_or(QStringLiteral("(read)")).toStdString());
    if (loaded != sheet)
        fuzz::Fail("the file on disk loads another " + FirstDifference(loaded, sheet));
    if (!(loadedInfo == info))
        fuzz::Fail("the file on disk loads other notes");

    if (error) {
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
    CheckProposal(CharacterFile::ProposedName(sheet));
    CheckProposal(ReportProposedName(sheet));

    Sheet again = kFresh;
    AdditionalInfo againInfo = kNotes;
    if (const Failure saved = CharacterFile::Read(CharacterFile::Write(sheet, info), again, againInfo))
        fuzz::Fail("the saved character does not load: " + saved->toStdString());
    if (again != sheet)
        fuzz::Fail("the saved character loads with another " + FirstDifference(again, sheet));
    if (!(againInfo == info))
        fuzz::Fail("the saved notes load differently");
    return 0;
}

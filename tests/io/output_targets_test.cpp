// Where the three outputs that write a file (the character's save, the PDF
// and the report's append) land when the name the user gave is a link, a
// device or a pipe, or another user's file: the link stays, the file it names
// gets the data; a device or a pipe is never replaced; a replaced file keeps
// its owner and mode. And a PDF stopped part way leaves the old one whole.
#include "file_faults.h"
#include "output_results.h"
#include "pdf_tools.h"
#include "report_example.h"
#include "io/atomic_write.h"
#include "io/character_file.h"
#include "io/character_pdf.h"
#include "io/cp1250.h"
#include "io/report_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zelmor {
namespace {

using test::ExampleInfo;
using test::ExampleReport;
using test::ExampleSheet;
using test::FileBytes;
using test::PutFile;

const QByteArray kOld("stara zawartość\r\n");

// One output: what it writes to a path, and what the file holds after it.
struct Output {
    const char* name;
    std::function<OutputResult(const QString& path)> write;
    // Whether bytes are what this output leaves in a file that held old.
    std::function<bool(const QByteArray& old, const QByteArray& bytes)> holds;
};

CharacterPdf::Document ExampleDocument()
{
    return {QStringLiteral("Anonim"),
            QStringLiteral("Zelmor"),
            {{[](QPainter& painter, const QRectF& area) { painter.drawRect(area); }, ExampleReport()}}};
}

QByteArray ReportBytes()
{
    QByteArray bytes;
    for (const std::string& line : ExampleReport())
        bytes += ToCp1250(line) + "\r\n";
    return bytes;
}

const Output kOutputs[] = {
    {"Save",
     [](const QString& path) { return OutputResult::Of(CharacterFile::Save(path, ExampleSheet(), ExampleInfo())); },
     [](const QByteArray&, const QByteArray& bytes) {
         return bytes == CharacterFile::Write(ExampleSheet(), ExampleInfo());
     }},
    {"Pdf", [](const QString& path) { return CharacterPdf::Save(path, ExampleDocument()); },
     [](const QByteArray&, const QByteArray& bytes) {
         return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
     }},
    {"Report", [](const QString& path) { return AppendReport(path, ExampleReport()); },
     [](const QByteArray& old, const QByteArray& bytes) { return bytes == old + ReportBytes(); }},
};

void PrintTo(const Output& output, std::ostream* os) { *os << output.name; }

class OutputTarget : public ::testing::TestWithParam<Output> {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Entries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name);
    }
};

// --- links ---

struct LinkCase {
    const char* name;
    const char* target; // what the link holds, as written
    const char* file;   // the file it leads to, from the link's folder
    bool fileExists;    // with kOld in it, or not there yet
};

QByteArray LinkTarget(const QString& link)
{
    std::array<char, PATH_MAX> target{};
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target.data(), target.size());
    return n < 0 ? QByteArray() : QByteArray(target.data(), n);
}

class ThroughALink : public OutputTarget {
public:
    static const LinkCase kLinks[];
};

const LinkCase ThroughALink::kLinks[] = {
    {"ToAFile", "cel.dat", "cel.dat", true},
    {"Dangling", "cel.dat", "cel.dat", false},
    {"DanglingIntoAFolder", "folder/cel.dat", "folder/cel.dat", false},
    {"DanglingUpAndAcross", "../drugi/cel.dat", "../drugi/cel.dat", false},
    {"DanglingThroughASecondLink", "drugi-skrot", "cel.dat", false},
};

// Every output through every kind of link: the link stays a link to the same
// place, the file it leads to holds the output, nothing else appears.
TEST_P(ThroughALink, TheLinkStaysAndItsFileHoldsTheData)
{
    for (const LinkCase& link : kLinks) {
        SCOPED_TRACE(link.name);
        QTemporaryDir folder;
        const QString root = folder.path();
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("folder/folder")));
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("drugi")));
        // The link lives in folder/, so its relative targets start there.
        const QString at = root + QStringLiteral("/folder/skrot");
        ASSERT_EQ(::symlink(link.target, QFile::encodeName(at).constData()), 0);
        if (QByteArray(link.target) == "drugi-skrot") {
            ASSERT_EQ(::symlink("cel.dat", QFile::encodeName(root + QStringLiteral("/folder/drugi-skrot")).constData()),
                      0);
        }
        const QString file = QDir::cleanPath(root + QStringLiteral("/folder/") + QString::fromUtf8(link.file));
        if (link.fileExists)
            PutFile(file, kOld);
        const QStringList before = Entries(QFileInfo(file).absolutePath());

        ASSERT_EQ(GetParam().write(at), std::nullopt);
        EXPECT_TRUE(QFileInfo(at).isSymLink());
        EXPECT_EQ(LinkTarget(at), QByteArray(link.target));
        EXPECT_TRUE(GetParam().holds(link.fileExists ? kOld : QByteArray(), FileBytes(file)));
        QStringList after = Entries(QFileInfo(file).absolutePath());
        if (!link.fileExists)
            after.removeOne(QFileInfo(file).fileName());
        EXPECT_EQ(after, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, ThroughALink, ::testing::ValuesIn(kOutputs), [](const auto& info) {
    return std::string(info.param.name);
});

// --- devices and pipes: refused, and left as they are ---

class NotARegularTarget : public OutputTarget {};

TEST_P(NotARegularTarget, IsRefusedAndStaysWhatItWas)
{
    struct Special {
        const char* name;
        mode_t type;
        bool needsRoot;
    };
    for (const Special special : {Special{"kolejka", S_IFIFO, false}, Special{"urzadzenie", S_IFCHR, true}}) {
        SCOPED_TRACE(special.name);
        if (special.needsRoot && ::geteuid() != 0)
            continue; // only root makes a device node
        const QString path = Path(QString::fromUtf8(special.name));
        // A device of its own, the one /dev/null is: a failure here could
        // never reach the machine's own.
        ASSERT_EQ(::mknod(QFile::encodeName(path).constData(), special.type | 0666, makedev(1, 3)), 0);
        const QString link = Path(QString::fromUtf8(special.name) + QStringLiteral("-skrot"));
        ASSERT_TRUE(QFile::link(path, link));
        for (const QString& target : {path, link}) {
            EXPECT_EQ(GetParam().write(target), QStringLiteral("'%1' nie jest zwykłym plikiem").arg(target));
            struct ::stat status {};
            ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
            EXPECT_EQ(status.st_mode & S_IFMT, special.type);
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    EXPECT_EQ(Entries(dir.path()).size(), ::geteuid() == 0 ? 4 : 2); // no temporary left
}

INSTANTIATE_TEST_SUITE_P(Outputs, NotARegularTarget, ::testing::ValuesIn(kOutputs), [](const auto& info) {
    return std::string(info.param.name);
});

// --- another user's file, replaced by root ---

struct OwnerCase {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
};

void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class KeepsItsOwner : public ::testing::TestWithParam<OwnerCase> {};

// The save and the PDF replace the file by a rename: the new file is made
// with the old one's owner, group and mode.
TEST_P(KeepsItsOwner, AfterASaveOrAPdfByRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const OwnerCase& c = GetParam();
    for (const Output& output : {kOutputs[0], kOutputs[1]}) {
        SCOPED_TRACE(output.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("postac.dat"));
        PutFile(path, kOld);
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);

        ASSERT_EQ(output.write(path), std::nullopt);
        struct ::stat status {};
        ASSERT_EQ(::stat(name.constData(), &status), 0);
        EXPECT_EQ(status.st_uid, c.owner);
        EXPECT_EQ(status.st_gid, c.group);
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        EXPECT_TRUE(output.holds(kOld, FileBytes(path)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Owners, KeepsItsOwner,
    ::testing::Values(OwnerCase{"UserAndGroup", 65534, 65534, 0640}, OwnerCase{"UserOnly", 65534, 0, 0600},
                      OwnerCase{"GroupOnly", 0, 65534, 0664}, OwnerCase{"ReadableByAll", 65534, 65534, 0644}),
    [](const auto& info) { return std::string(info.param.name); });

// --- a PDF stopped part way ---

TEST(StoppedPdf, LeavesTheOldPdfWholeAndNothingBesideIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("karta.pdf"));
    PutFile(path, kOld);
    // A report long enough for several pages; stopped on its second line.
    Memo memo;
    for (int i = 0; i < 500; ++i)
        memo.push_back("Linia " + std::to_string(i));
    CharacterPdf::Document document = ExampleDocument();
    document.Characters.front().Report = ExampleReport({memo, true});
    int calls = 0;
    EXPECT_EQ(CharacterPdf::Save(path, document, [&](double) { return ++calls < 2; }), OutputResult::Cancelled());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(FileBytes(path), kOld);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("karta.pdf")});
}

TEST(StoppedPdf, ProgressRisesToTheWholeOverEveryCharacter)
{
    QTemporaryDir dir;
    CharacterPdf::Document document = ExampleDocument();
    document.Characters.push_back(document.Characters.front());
    std::vector<double> heard;
    ASSERT_EQ(CharacterPdf::Save(dir.filePath(QStringLiteral("karty.pdf")), document,
                                 [&](double done) {
                                     heard.push_back(done);
                                     return true;
                                 }),
              std::nullopt);
    // One call a report line, rising to 1, half way after the first character.
    ASSERT_EQ(heard.size(), 2 * ExampleReport().size());
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_DOUBLE_EQ(heard[heard.size() / 2 - 1], 0.5);
    EXPECT_DOUBLE_EQ(heard.back(), 1.0);
    EXPECT_EQ(test::ReadPdfInfo(dir.filePath(QStringLiteral("karty.pdf"))).Pages, 4);
}

} // namespace
} // namespace zelmor

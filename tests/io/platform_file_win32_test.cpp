#include "io/platform_file.h"

#include "qt_printers.h"
#include "io/atomic_write.h"
#include "io/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <windows.h>

namespace zelmor::platform {
namespace {

using Kind = FileErrorKind;

class WindowsFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QStringList Entries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not there)");
    }
    // The file opened as another program would, sharing it as far as share says.
    static HANDLE Hold(const QString& path, DWORD share, DWORD access = GENERIC_READ)
    {
        return ::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), access, share, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    QTemporaryDir dir_;
};

// A save that fails at its last step, because another program holds the
// file open and will not let it be replaced, keeps the old file whole and
// leaves no temporary file behind.
TEST_F(WindowsFiles, SaveThatFailsAtTheRenameKeepsTheOldFile)
{
    const QString target = Path(QStringLiteral(u"postać.tmr"));
    ASSERT_EQ(WriteAtomically(target, "stara postać\r\n"), std::nullopt);
    const HANDLE held = Hold(target, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    FileResult failed;
    {
        AtomicFile file;
        ASSERT_EQ(file.Open(target), std::nullopt);
        ASSERT_EQ(file.Write("nowa postać, dłuższa\r\n"), std::nullopt);
        failed = file.Commit();
    }
    ::CloseHandle(held);

    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->Kind == Kind::AccessDenied || (failed->Kind == Kind::Other && failed->Code == 32))
        << FileErrorText(*failed, target).toStdString();
    EXPECT_EQ(Bytes(target), QByteArray("stara postać\r\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral(u"postać.tmr")});
}

// A file another program holds without sharing is not saved over: Windows'
// own number says why.
TEST_F(WindowsFiles, FileHeldByAnotherProgramIsIoError32)
{
    const QString target = Path(QStringLiteral("zajety.tmr"));
    ASSERT_EQ(WriteAtomically(target, "stara"), std::nullopt);
    const HANDLE held = Hold(target, 0);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const Failure failure = WriteAtomically(target, "nowa");
    ::CloseHandle(held);
    EXPECT_EQ(failure, QStringLiteral("I/O error 32"));
    EXPECT_EQ(Bytes(target), QByteArray("stara"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("zajety.tmr")});
}

// Windows' devices, in any folder, with any extension and letter case, are
// refused by every call before anything is opened, with the text a device
// gets on Linux.
TEST_F(WindowsFiles, ReservedNamesAreRefused)
{
    for (const QString& name : {QStringLiteral("CON"), QStringLiteral("nul.tmr"), QStringLiteral("Aux.txt"),
                                QStringLiteral("com1.pdf"), QStringLiteral("LPT9"), QStringLiteral("prn .tmr")}) {
        const QString path = Path(name);
        QByteArray bytes;
        EXPECT_EQ(ReadRegularFile(path, 1 << 20, bytes), FileError{Kind::NotRegular}) << name.toStdString();
        EXPECT_EQ(AppendToRegularFile(path, "raport\r\n"), FileError{Kind::NotRegular}) << name.toStdString();
        AtomicFile file;
        EXPECT_EQ(file.Open(path), FileError{Kind::NotRegular}) << name.toStdString();
        EXPECT_EQ(KindOf(path), FileKind::Other) << name.toStdString();
        EXPECT_EQ(FileErrorText(FileError{Kind::NotRegular}, path), NotARegularFile(path));
    }
    EXPECT_TRUE(Entries().isEmpty());
}

// Names outside the ANSI code page go through the wide-character calls.
TEST_F(WindowsFiles, NamesOutsideTheAnsiCodePage)
{
    for (const QString& name : {QStringLiteral(u"postać.tmr"), QStringLiteral(u"Żółć gęślą.txt"),
                                QStringLiteral(u"Ωμέγα ж.tmr"), QStringLiteral(u"smok 🐉.tmr")}) {
        const QString path = Path(name);
        ASSERT_EQ(WriteAtomically(path, "pierwszy\r\n"), std::nullopt) << name.toStdString();
        ASSERT_EQ(AppendToRegularFile(path, "drugi\r\n"), std::nullopt) << name.toStdString();
        QByteArray bytes;
        ASSERT_EQ(ReadRegularFile(path, 1 << 20, bytes), std::nullopt) << name.toStdString();
        EXPECT_EQ(bytes, QByteArray("pierwszy\r\ndrugi\r\n"));
        EXPECT_EQ(KindOf(path), FileKind::Regular);
        EXPECT_TRUE(SameFile(path, QDir::toNativeSeparators(path)));
        EXPECT_TRUE(Entries().contains(name)) << name.toStdString();
    }
}

struct ErrorCase {
    const char* name;
    QString path; // under the test's folder
    FileError error;
    const char* text;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class WindowsErrors : public WindowsFiles, public ::testing::WithParamInterface<ErrorCase> {};

// What the loader says, with Windows' own error numbers.
TEST_P(WindowsErrors, LoadSaysWhy)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    const ErrorCase& c = GetParam();
    QByteArray bytes;
    const FileResult error = ReadRegularFile(Path(c.path), 1 << 20, bytes);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, c.error);
    EXPECT_EQ(FileErrorText(*error, Path(c.path)), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Load, WindowsErrors,
    ::testing::Values(
        ErrorCase{"Missing", QStringLiteral("brak.tmr"), {Kind::NotFound, 2}, "File not found"},
        ErrorCase{"MissingFolder", QStringLiteral("brak/x.tmr"), {Kind::InvalidName, 3}, "Invalid filename"},
        ErrorCase{"Folder", QStringLiteral("folder"), {Kind::AccessDenied, 5}, "File access denied"},
        ErrorCase{"Wildcard", QStringLiteral("a?b.tmr"), {Kind::InvalidName, 123}, "Invalid filename"}),
    [](const auto& info) { return std::string(info.param.name); });

// An append waits while another holds the file, and goes on once it lets go.
TEST_F(WindowsFiles, AppendWaitsForAnotherAppend)
{
    const QString path = Path(QStringLiteral("raport.txt"));
    ASSERT_EQ(AppendToRegularFile(path, "jeden\r\n"), std::nullopt);
    const HANDLE other = Hold(path, FILE_SHARE_READ | FILE_SHARE_WRITE, GENERIC_READ | GENERIC_WRITE);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    OVERLAPPED whole{};
    ASSERT_TRUE(::LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole));
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        OVERLAPPED again{};
        ::UnlockFileEx(other, 0, MAXDWORD, MAXDWORD, &again);
    });
    const FileResult appended = AppendToRegularFile(path, "dwa\r\n");
    release.join();
    ::CloseHandle(other);
    EXPECT_EQ(appended, std::nullopt);
    EXPECT_EQ(Bytes(path), QByteArray("jeden\r\ndwa\r\n"));
}

// A save removes the temporaries that killed saves of the same file left
// beside it: only the program's own pattern, only stale ones (ten minutes
// old and held by no one, as a live save holds its own).
TEST_F(WindowsFiles, SaveRemovesOnlyStaleTemporariesOfItsFile)
{
    const QString target = Path(QStringLiteral("t.tmr"));
    ASSERT_EQ(WriteAtomically(target, "stara\r\n"), std::nullopt);
    const auto leave = [&](const char* name, bool aged) {
        const QString path = Path(QString::fromLatin1(name));
        const HANDLE file = ::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_WRITE, 0,
                                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE) << name;
        if (aged) {
            FILETIME now{};
            ::GetSystemTimeAsFileTime(&now);
            ULARGE_INTEGER hourAgo{{now.dwLowDateTime, now.dwHighDateTime}};
            hourAgo.QuadPart -= 3600ULL * 10'000'000;
            const FILETIME written{hourAgo.LowPart, hourAgo.HighPart};
            EXPECT_TRUE(::SetFileTime(file, nullptr, nullptr, &written));
        }
        return file;
    };
    ::CloseHandle(leave(".t.tmr.zelmor-003kf9wz1q7ab.tmp", true));      // stale
    ::CloseHandle(leave(".t.tmr.zelmor-0005zz0a1b2c3.tmp", false));     // young
    const HANDLE live = leave(".t.tmr.zelmor-00000007q2abc.tmp", true); // held by a live save
    ::CloseHandle(leave(".u.tmr.zelmor-003kf9wz1q7ab.tmp", true));      // of another file
    ::CloseHandle(leave(".t.tmr.zelmor-003KF9WZ2Q7AB.tmp", true));      // not the program's pattern
    ::CloseHandle(leave(".t.tmr.kopia.tmp", true));                     // a player's own copy
    ::CloseHandle(leave(".t.tmr.old.tmp", true));                       // a player's own old file

    ASSERT_EQ(WriteAtomically(target, "nowa\r\n"), std::nullopt);
    ::CloseHandle(live);
    EXPECT_EQ(Bytes(target), QByteArray("nowa\r\n"));
    QStringList entries = Entries();
    entries.sort();
    EXPECT_EQ(entries, (QStringList{QStringLiteral(".t.tmr.kopia.tmp"), QStringLiteral(".t.tmr.old.tmp"),
                                    QStringLiteral(".t.tmr.zelmor-00000007q2abc.tmp"),
                                    QStringLiteral(".t.tmr.zelmor-0005zz0a1b2c3.tmp"),
                                    QStringLiteral(".t.tmr.zelmor-003KF9WZ2Q7AB.tmp"),
                                    QStringLiteral(".u.tmr.zelmor-003kf9wz1q7ab.tmp"), QStringLiteral("t.tmr")}));
}

// The arguments come from the wide command line, the program first.
TEST(WindowsArguments, FromTheWideCommandLine)
{
    const QStringList arguments = ProgramArguments(0, nullptr);
    ASSERT_FALSE(arguments.isEmpty());
    EXPECT_TRUE(arguments.first().endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        << arguments.first().toStdString();
}

} // namespace
} // namespace zelmor::platform

#include "io/atomic_write.h"

#include "file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zelmor {
namespace {

using namespace test;

const QByteArray kOld = QByteArray("stara zawarto\x9C\xE6\r\n").repeated(20);
const QByteArray kNew = QByteArray("nowa zawarto\x9C\xE6\r\n").repeated(40);

class WriteAtomicallyTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Hidden files too: a temporary left behind would show here.
    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    mode_t Mode(const QString& path) const
    {
        struct ::stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        return status.st_mode & 07777;
    }
};

TEST_F(WriteAtomicallyTest, NewFileHoldsTheBytesWithTheUsualRights)
{
    const QString path = Path(QStringLiteral("nowy.pdf"));
    const mode_t mask = ::umask(022);
    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    ::umask(mask);
    EXPECT_EQ(FileBytes(path), kNew);
    EXPECT_EQ(Mode(path), 0644u);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("nowy.pdf")});
}

TEST_F(WriteAtomicallyTest, ReplacesTheFileByRenameKeepingItsRights)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    // A second name for the old file: a write in place would change it too.
    const QString other = Path(QStringLiteral("kopia.tmr"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    EXPECT_EQ(FileBytes(path), kNew);
    EXPECT_EQ(FileBytes(other), kOld);
    EXPECT_EQ(Mode(path), 0640u);
    EXPECT_EQ(Entries().size(), 2);
}

TEST_F(WriteAtomicallyTest, ALinkStaysALinkAndItsFileIsReplaced)
{
    const QString target = Path(QStringLiteral("cel.tmr"));
    const QString link = Path(QStringLiteral("skrot.tmr"));
    PutFile(target, kOld);
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(WriteAtomically(link, kNew), std::nullopt);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytes(target), kNew);
    EXPECT_EQ(Entries().size(), 2);
}

// The temporary beside a file whose name is as long as a name may be.
TEST_F(WriteAtomicallyTest, LongestNameIsWritten)
{
    const QString path = Path(QString(NAME_MAX - 4, u'x') + QStringLiteral(".tmr"));
    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    EXPECT_EQ(FileBytes(path), kNew);
    EXPECT_EQ(Entries().size(), 1);
}

TEST_F(WriteAtomicallyTest, EmptyBytesMakeAnEmptyFile)
{
    const QString path = Path(QStringLiteral("pusty"));
    PutFile(path, kOld);
    EXPECT_EQ(WriteAtomically(path, QByteArrayView()), std::nullopt);
    EXPECT_EQ(FileBytes(path), QByteArray());
}

// --- failures: the old file stays whole and nothing is left beside it ---

struct FailureCase {
    const char* name;
    // Prepares the folder and returns the path to write; the file "stary" in
    // the folder holds kOld throughout.
    std::function<QString(const QString& dir)> path;
    const char* error;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WriteAtomicallyFails : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriteAtomicallyFails, LeavesEveryFileAsItWas)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("stary"));
    PutFile(old, kOld);
    const QString path = GetParam().path(dir.path());
    EXPECT_EQ(WriteAtomically(path, kNew), QString::fromUtf8(GetParam().error));
    EXPECT_EQ(FileBytes(old), kOld);
    QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.removeOne(QStringLiteral("stary"));
    entries.removeOne(QStringLiteral("folder"));
    EXPECT_EQ(entries, QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WriteAtomicallyFails,
    ::testing::Values(
        // Cut at the U+0000 the path would name the old file.
        FailureCase{"NulInThePath",
                    [](const QString& dir) { return dir + QStringLiteral("/stary") + QChar(0) + QStringLiteral("x"); },
                    "Invalid filename"},
        FailureCase{"EmptyPath", [](const QString&) { return QString(); }, "Invalid filename"},
        FailureCase{"MissingFolder", [](const QString& dir) { return dir + QStringLiteral("/brak/stary"); },
                    "Invalid filename"},
        // The system cannot pass through a folder that is not there, even on
        // the way back out of it.
        FailureCase{"MissingFolderThenUp", [](const QString& dir) { return dir + QStringLiteral("/brak/../stary"); },
                    "Invalid filename"},
        FailureCase{"FileAsAFolder", [](const QString& dir) { return dir + QStringLiteral("/stary/x"); },
                    "Invalid filename"},
        FailureCase{"FolderInPlaceOfTheFile",
                    [](const QString& dir) {
                        EXPECT_TRUE(QDir(dir).mkdir(QStringLiteral("folder")));
                        return dir + QStringLiteral("/folder");
                    },
                    "I/O error 21"},
        FailureCase{"PathEndsInASlash", [](const QString& dir) { return dir + QStringLiteral("/"); }, "I/O error 21"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteAtomicallyTest, FullDiskKeepsTheOldFileAndLeavesNoTemporary)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, kOld);
    // Files may grow to 100 bytes only, as on a disk that fills up part way.
    {
        FullDisk disk(100);
        ASSERT_TRUE(disk.ok());
        EXPECT_EQ(WriteAtomically(path, kNew), QStringLiteral("I/O error 27"));
    }
    EXPECT_EQ(FileBytes(path), kOld);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("postacie.tmr")});
}

TEST_F(WriteAtomicallyTest, ReadOnlyFileIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const QString path = Path(QStringLiteral("tylko-do-odczytu.tmr"));
    PutFile(path, kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_EQ(WriteAtomically(path, kNew), QStringLiteral("File access denied"));
    EXPECT_EQ(FileBytes(path), kOld);
}

TEST_F(WriteAtomicallyTest, LockedFolderDeniesAccess)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zamknięty")));
    const QString folder = Path(QStringLiteral("zamknięty"));
    const QString path = folder + QStringLiteral("/postacie.tmr");
    PutFile(path, kOld);
    {
        NoRights locked(folder);
        if (!locked.ok())
            GTEST_SKIP() << "cannot give up root rights here";
        EXPECT_EQ(WriteAtomically(path, kNew), QStringLiteral("File access denied"));
    }
    EXPECT_EQ(FileBytes(path), kOld);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
}

// --- what a save keeps, and what a crash leaves ---

// An access control list as the system keeps it in system.posix_acl_access:
// the owner rw, user 65534 r, the group r, the mask r, others nothing.
QByteArray AccessControlList()
{
    struct Entry {
        std::uint16_t tag, permissions;
        std::uint32_t id;
    };
    constexpr std::uint32_t kNoId = UINT32_MAX;
    const Entry entries[] = {{0x01, 6, kNoId}, {0x02, 4, 65534}, {0x04, 4, kNoId}, {0x10, 4, kNoId}, {0x20, 0, kNoId}};
    const std::uint32_t version = 2;
    QByteArray list(reinterpret_cast<const char*>(&version), sizeof version);
    for (const Entry& entry : entries) {
        list.append(reinterpret_cast<const char*>(&entry.tag), sizeof entry.tag);
        list.append(reinterpret_cast<const char*>(&entry.permissions), sizeof entry.permissions);
        list.append(reinterpret_cast<const char*>(&entry.id), sizeof entry.id);
    }
    return list;
}

QByteArray Attribute(const QString& path, const char* name)
{
    QByteArray value(4096, '\0');
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), value.size());
    return n < 0 ? QByteArray("(none)") : value.first(n);
}

TEST_F(WriteAtomicallyTest, ReplacedFileKeepsItsAttributesAndAccessList)
{
    const QString path = Path(QStringLiteral("postac.tmr"));
    PutFile(path, kOld);
    const QByteArray name = QFile::encodeName(path);
    const QByteArray list = AccessControlList();
    if (::setxattr(name.constData(), "user.zelmor.uwagi", "elf", 3, 0) != 0 ||
        ::setxattr(name.constData(), "system.posix_acl_access", list.constData(), list.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no extended attributes or access lists";
    const mode_t mode = Mode(path);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
    }

    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    EXPECT_EQ(FileBytes(path), kNew);
    EXPECT_EQ(Attribute(path, "user.zelmor.uwagi"), QByteArray("elf"));
    EXPECT_EQ(Attribute(path, "system.posix_acl_access"), list);
    EXPECT_EQ(Mode(path), mode);
    struct ::stat status {};
    ASSERT_EQ(::stat(name.constData(), &status), 0);
    if (::geteuid() == 0) {
        EXPECT_EQ(status.st_uid, 65534u);
        EXPECT_EQ(status.st_gid, 65534u);
    }
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("postac.tmr")});
}

// What setfacl and getfacl make of path, run by the tests: setfacl's exit
// code (-2 when it cannot be started), getfacl's list without its header.
int SetAccessList(const QStringList& arguments)
{
    QProcess setfacl;
    setfacl.start(QStringLiteral("setfacl"), arguments);
    if (!setfacl.waitForFinished())
        return -2;
    return setfacl.exitStatus() == QProcess::NormalExit ? setfacl.exitCode() : -1;
}

QString AccessList(const QString& path)
{
    QProcess getfacl;
    getfacl.start(QStringLiteral("getfacl"),
                  {QStringLiteral("--omit-header"), QStringLiteral("--numeric"), QStringLiteral("--"), path});
    getfacl.waitForFinished();
    return QString::fromLocal8Bit(getfacl.readAllStandardOutput()).trimmed();
}

// A folder whose default access list lets user 65534 read and write what is
// made in it, and a file in it made private again (no list of its own, mode
// 0640): a save keeps the file's own rights and never gives it the folder's.
TEST_F(WriteAtomicallyTest, PrivateFileDoesNotTakeItsFoldersAccessList)
{
    const int folderList = SetAccessList(
        {QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("u:65534:rw"), dir.path()});
    ASSERT_NE(folderList, -2) << "setfacl is missing: scripts/install-deps.sh --tests installs Debian's acl";
    if (folderList != 0)
        GTEST_SKIP() << "the file system of " << dir.path().toStdString() << " refuses access control lists";
    const QString path = Path(QStringLiteral("postac.tmr"));
    PutFile(path, kOld);
    ASSERT_TRUE(AccessList(path).contains(QStringLiteral("user:65534:rw"))) << AccessList(path).toStdString();
    ASSERT_EQ(SetAccessList({QStringLiteral("-b"), path}), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const QString private_ = QStringLiteral("user::rw-\ngroup::r--\nother::---");
    ASSERT_EQ(AccessList(path), private_);

    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    EXPECT_EQ(FileBytes(path), kNew);
    EXPECT_EQ(AccessList(path), private_);
    EXPECT_EQ(Attribute(path, "system.posix_acl_access"), QByteArray("(none)"));
    EXPECT_EQ(Mode(path), 0640u);
    // A new file beside it takes the folder's list, as any new file there does.
    const QString fresh = Path(QStringLiteral("nowa.tmr"));
    EXPECT_EQ(WriteAtomically(fresh, kNew), std::nullopt);
    EXPECT_TRUE(AccessList(fresh).contains(QStringLiteral("user:65534:rw"))) << AccessList(fresh).toStdString();
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("nowa.tmr"), QStringLiteral("postac.tmr")}));
}

// A path of some 4,090 bytes, as long as the system takes: every call of
// the save is made relative to the folder, so no name the save makes passes
// the system's limit for a whole path. The folders are made one inside the
// other from descriptors, as no path to them may be longer.
TEST_F(WriteAtomicallyTest, LongestPathSaves)
{
    const QByteArray base = QFile::encodeName(dir.path());
    const QByteArray file = "postac.tmr";
    // The folders' path ends where the file's own name brings it to 4,090.
    const qsizetype folders = 4090 - 1 - file.size();
    int folder = ::open(base.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    QByteArray path = base;
    while (path.size() + 1 < folders) {
        const QByteArray component(std::min<qsizetype>(200, folders - path.size() - 1), 'k');
        ASSERT_EQ(::mkdirat(folder, component.constData(), 0700), 0);
        const int inner = ::openat(folder, component.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        ASSERT_GE(inner, 0);
        folder = inner;
        path += '/' + component;
    }
    path += '/' + file;
    ::close(folder);
    ASSERT_EQ(path.size(), 4090);

    const QString name = QFile::decodeName(path);
    PutFile(name, kOld);
    EXPECT_EQ(WriteAtomically(name, kNew), std::nullopt);
    EXPECT_EQ(FileBytes(name), kNew);
    EXPECT_EQ(QDir(QFileInfo(name).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QString::fromLatin1(file)});
}

// Whether this file system gives a save's temporary no name until it is
// whole; where it does not, a named temporary stands in.
bool UnnamedTemporaries(const QString& folder)
{
    const int fd = ::openat(AT_FDCWD, QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Ages a file's last change by an hour.
void Age(const QString& path)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A save killed part way (kill -9, as a crash or a power cut ends it): the old
// file stays whole, and nothing is left beside it. Where the file system
// makes named temporaries, the killed save's temporary is left, and the next
// save there removes it.
TEST_F(WriteAtomicallyTest, SaveKilledPartWayLeavesNothingBehind)
{
    const QString path = Path(QStringLiteral("t.tmr"));
    PutFile(path, kOld);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::AtomicFile file;
        if (file.Open(path) || file.Write(QByteArray(1 << 20, 'x')))
            ::_exit(1);
        if (::write(ready[1], "!", 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the save did not start";
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(FileBytes(path), kOld);

    if (UnnamedTemporaries(dir.path())) {
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("t.tmr")});
        return;
    }
    const QStringList left = Entries().filter(QStringLiteral(".tmp"));
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(QStringLiteral(".t.tmr.")));
    // Young, it may still be another program's live save: it stays.
    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    EXPECT_EQ(Entries().size(), 2);
    Age(Path(left[0]));
    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    EXPECT_EQ(FileBytes(path), kNew);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("t.tmr")});
}

struct LeftoverCase {
    const char* name;
    const char* file; // beside "t.tmr"
    bool aged;        // an hour old
    bool locked;      // held locked, as a live save holds its temporary
    bool removed;     // by the next save of t.tmr
};

void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

class Leftovers : public WriteAtomicallyTest, public ::testing::WithParamInterface<LeftoverCase> {};

// Only the program's own temporaries of the file saved, only stale ones:
// another save that is still writing holds its temporary locked, and one
// made a moment ago may not have locked it yet.
TEST_P(Leftovers, NextSaveRemovesOnlyItsOwnStaleTemporaries)
{
    const LeftoverCase& c = GetParam();
    const QString path = Path(QStringLiteral("t.tmr"));
    const QString leftover = Path(QString::fromLatin1(c.file));
    PutFile(path, kOld);
    PutFile(leftover, "pozostałość");
    if (c.aged)
        Age(leftover);
    const int held = ::open(QFile::encodeName(leftover).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    if (c.locked) {
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
    }
    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    ::close(held);
    EXPECT_EQ(FileBytes(path), kNew);
    EXPECT_EQ(QFileInfo::exists(leftover), !c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Folder, Leftovers,
    ::testing::Values(LeftoverCase{"Stale", ".t.tmr.zelmor-003kf9wz1q7ab.tmp", true, false, true},
                      LeftoverCase{"Young", ".t.tmr.zelmor-003kf9wz1q7ab.tmp", false, false, false},
                      LeftoverCase{"LiveSave", ".t.tmr.zelmor-003kf9wz1q7ab.tmp", true, true, false},
                      LeftoverCase{"OfAnotherFile", ".u.tmr.zelmor-003kf9wz1q7ab.tmp", true, false, false},
                      LeftoverCase{"NotTheProgramsPattern", ".t.tmr.zelmor-003KF9WZ1Q7AB.tmp", true, false, false},
                      LeftoverCase{"ShortRandomPart", ".t.tmr.zelmor-3kf9wz1q.tmp", true, false, false},
                      LeftoverCase{"NoRandomPart", ".t.tmr.zelmor-.tmp", true, false, false},
                      LeftoverCase{"NoRandomPartNorDot", ".t.tmr.tmp", true, false, false},
                      LeftoverCase{"APlayersCopy", ".t.tmr.kopia.tmp", true, false, false},
                      LeftoverCase{"APlayersOldFile", ".t.tmr.old.tmp", true, false, false},
                      LeftoverCase{"WithoutTheProgramsName", ".t.tmr.3kf9wz1q.tmp", true, false, false},
                      LeftoverCase{"NotHidden", "t.tmr.zelmor-003kf9wz1q7ab.tmp", true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmor

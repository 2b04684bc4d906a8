#pragma once
// Faults for the tests of the io library, the POSIX way: resource limits and
// taking rights away.

#include "file_bytes.h"

#include <QString>

#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmor::test {

// Lowers a resource limit of this process for the test's length.
class Limit {
public:
    Limit(int resource, rlim_t value) : resource_(resource)
    {
        getrlimit(resource_, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = value;
        ok_ = setrlimit(resource_, &lowered) == 0;
    }
    ~Limit() { setrlimit(resource_, &old_); }
    bool ok() const { return ok_; }

private:
    int resource_;
    rlimit old_{};
    bool ok_ = false;
};

// A disk that fills up part way: files may grow to the given size only, and
// a write past it fails with EFBIG instead of the signal that would end the
// test program.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) : size_(RLIMIT_FSIZE, room) {}
    bool ok() const { return size_.ok(); }

private:
    struct IgnoredSignal {
        void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
        ~IgnoredSignal() { std::signal(SIGXFSZ, previous); }
    };
    IgnoredSignal ignored_; // in place before the limit, restored after it
    Limit size_;
};

// The lowest descriptor free now: a limit there lets no more files open.
inline rlim_t NextDescriptor()
{
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return static_cast<rlim_t>(fd);
}

// Takes the rights to a folder away from this process: by permissions, and,
// for root whom permissions do not stop, by acting as an unprivileged user.
class NoRights {
public:
    explicit NoRights(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        ::chmod(folder_.constData(), 0);
        if (::geteuid() == 0)
            ok_ = ::seteuid(65534) == 0;
        else
            ok_ = true;
    }
    ~NoRights()
    {
        if (::getuid() == 0)
            ::seteuid(0);
        ::chmod(folder_.constData(), 0700);
    }
    bool ok() const { return ok_; }

private:
    QByteArray folder_;
    bool ok_ = false;
};

} // namespace zelmor::test

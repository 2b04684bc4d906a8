#include "app/console.h"

#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include <windows.h>

namespace zelmor {

namespace {

// A stream buffer that writes UTF-8 text to a Windows handle: to a console
// as UTF-16, to a file or pipe as the bytes with "\r\n" for each line end.
// A character split between two writes waits for its last byte.
class HandleBuffer : public std::streambuf {
public:
    explicit HandleBuffer(HANDLE handle) : handle_(handle)
    {
        DWORD mode = 0;
        console_ = ::GetConsoleMode(handle, &mode) != 0;
    }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
        pending_ += traits_type::to_char_type(c);
        return pending_.size() < kBlock || sync() == 0 ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending_.append(text, static_cast<size_t>(count));
        return pending_.size() < kBlock || sync() == 0 ? count : 0;
    }

    int sync() override
    {
        const size_t complete = CompletePrefix(pending_);
        const bool written = console_ ? WriteConsole(std::string_view(pending_).substr(0, complete))
                                      : WriteBytes(std::string_view(pending_).substr(0, complete));
        pending_.erase(0, complete);
        return written ? 0 : -1;
    }

private:
    static constexpr size_t kBlock = 1 << 16;

    // The length of text without a UTF-8 sequence cut short at its end.
    static size_t CompletePrefix(std::string_view text)
    {
        size_t start = text.size();
        for (size_t back = 0; back < 4 && start > 0; ++back) {
            const auto byte = static_cast<unsigned char>(text[start - 1]);
            if ((byte & 0xC0) != 0x80) {
                const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
                return back + 1 >= length ? text.size() : start - 1;
            }
            --start;
        }
        return text.size();
    }

    bool WriteConsole(std::string_view text) const
    {
        if (text.empty())
            return true;
        std::wstring wide(text.size(), L'\0');
        const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                                 static_cast<int>(wide.size()));
        for (int done = 0; done < length;) {
            DWORD wrote = 0;
            if (!::WriteConsoleW(handle_, wide.data() + done, static_cast<DWORD>(length - done), &wrote, nullptr) ||
                wrote == 0)
                return false;
            done += static_cast<int>(wrote);
        }
        return true;
    }

    bool WriteBytes(std::string_view text) const
    {
        std::string bytes;
        bytes.reserve(text.size() + text.size() / 32);
        for (const char c : text) {
            if (c == '\n')
                bytes += '\r';
            bytes += c;
        }
        for (size_t done = 0; done < bytes.size();) {
            DWORD wrote = 0;
            if (!::WriteFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &wrote, nullptr) ||
                wrote == 0)
                return false;
            done += wrote;
        }
        return true;
    }

    HANDLE handle_;
    bool console_ = false;
    std::string pending_;
};

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

void Redirect(std::ostream& stream, DWORD which, HANDLE console)
{
    HANDLE handle = ::GetStdHandle(which);
    if (!Usable(handle))
        handle = console;
    if (!Usable(handle))
        return;
    // Never destroyed: the streams flush into it as the program ends.
    stream.rdbuf(new HandleBuffer(handle));
}

} // namespace

void UseParentConsole()
{
    // A program of the window subsystem has no standard handles of its own;
    // those of a redirection are passed to it, a console is attached to.
    HANDLE console = INVALID_HANDLE_VALUE;
    if ((!Usable(::GetStdHandle(STD_OUTPUT_HANDLE)) || !Usable(::GetStdHandle(STD_ERROR_HANDLE))) &&
        ::AttachConsole(ATTACH_PARENT_PROCESS))
        console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    Redirect(std::cout, STD_OUTPUT_HANDLE, console);
    Redirect(std::cerr, STD_ERROR_HANDLE, console);
}

} // namespace zelmor

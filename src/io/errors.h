#pragma once

#include "io/platform_file.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace zelmor {

// What went wrong, as the user reads it (the window adds the full stop);
// nothing on success. The texts that are not about the system's file calls
// are the core's (core/messages.h); these are them for Qt's types.
using Failure = std::optional<QString>;

// The message for a failed open, create, read or write; path is the file
// that was asked for, as it was given.
QString FileErrorText(const platform::FileError& error, const QString& path);
// The same from the system's error number.
QString FileErrorText(int err, const QString& path);
// "I/O error %d" for a failure that no file call reported, such as standard
// output that cannot be written: code is an errno value on every system.
QString IoErrorText(int code);

// "Invalid filename" for a path no file can have (core/messages.h).
[[nodiscard]] Failure RefuseUnusablePath(const QString& path);

// What the loader, the report and the save say of a device, a pipe or a
// socket.
QString NotARegularFile(const QString& path);

// What the loader says of a file past its cap.
QString TooLargeToLoad(const QString& path);

// A value from a file or a box as an error text quotes it (QuotedText).
QString Quoted(std::string_view utf8);

QString InvalidInteger(const std::string& text);
QString InvalidBoolean(const std::string& text);

} // namespace zelmor

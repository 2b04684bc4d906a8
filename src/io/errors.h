#pragma once

#include <QString>

#include <optional>
#include <string>

namespace zelmor {

// What went wrong, as the user reads it (the window adds the full stop);
// nothing on success.
using Failure = std::optional<QString>;

// The message for a failed open, create or write, from the system's error
// number; path is the file that was asked for.
QString FileErrorText(int err, const QString& path);

QString InvalidInteger(const std::string& text);
QString InvalidBoolean(const std::string& text);

} // namespace zelmor

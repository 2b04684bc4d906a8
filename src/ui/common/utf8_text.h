#pragma once

#include <QString>

#include <string_view>

namespace zelmor {

// A UTF-8 text of the model or the core as Qt shows it.
inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zelmor

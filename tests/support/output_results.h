#pragma once

#include "io/output_result.h"

#include <optional>
#include <ostream>

namespace zelmor {

// Tests hold an output's result to what they expect as they hold a failure:
// nothing (std::nullopt) when it is done, the text the user reads when it
// failed; a cancel equals neither.
inline bool operator==(const OutputResult& result, std::nullopt_t) { return result.Kind == OutputKind::Done; }
inline bool operator==(const OutputResult& result, const QString& failure)
{
    return result == OutputResult::Failed(failure);
}

inline void PrintTo(const OutputResult& result, std::ostream* os)
{
    switch (result.Kind) {
    case OutputKind::Done:
        *os << "done";
        return;
    case OutputKind::Cancelled:
        *os << "cancelled";
        return;
    case OutputKind::Failed:
        *os << "failed: \"" << result.Text.toStdString() << '"';
        return;
    }
}

} // namespace zelmor

#pragma once

#include <string>
#include <vector>

namespace zelmor {

// The notes of the additional-information window: the memo MInfo, one entry
// per hard line (a final line break adds no line), and whether CDolacz asks
// for them in the report. They belong to the character: the file stores them,
// the report prints them, the race reset clears them.
struct AdditionalInfo {
    std::vector<std::string> MInfo;
    bool CDolacz = false;

    bool operator==(const AdditionalInfo&) const = default;
};

} // namespace zelmor

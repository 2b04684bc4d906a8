#pragma once

#include <QByteArray>

#include <filesystem>

namespace zelmor::bench {

// The worst character files under the loader's cap: a fresh character whose
// notes, in the report, fill the file to the cap with one line of form feeds,
// with empty lines (LF alone, so that every byte is a line) or with one long
// line of letters.
enum WorstKind { kFormFeeds, kEmptyLines, kLongLine };
inline constexpr WorstKind kWorstKinds[] = {kFormFeeds, kEmptyLines, kLongLine};
const char* WorstName(WorstKind kind);

// The file's bytes, exactly CharacterFile::kMaxFileSize of them.
QByteArray WorstBytes(WorstKind kind);

// Writes the file into folder (made if missing) as "<name>.tmr", checks that
// it loads with its notes, and gives its path; aborts if it does not.
std::filesystem::path WriteWorstFile(const std::filesystem::path& folder, WorstKind kind);

} // namespace zelmor::bench

#pragma once

#include <QByteArray>

#include <filesystem>

namespace zelmor::bench {

// The worst character files under the loader's cap: a fresh character whose
// notes, in the report, fill the file to the cap with one line of form feeds,
// with empty lines (LF alone, so that every byte is a line), with one long
// line of letters or with one line of tabs. The empty lines' saved form, CR
// LF, would pass the cap: the file loads to print, not to edit.
enum WorstKind { kFormFeeds, kEmptyLines, kLongLine, kTabs };
inline constexpr WorstKind kWorstKinds[] = {kFormFeeds, kEmptyLines, kLongLine, kTabs};
const char* WorstName(WorstKind kind);

// The file's bytes, exactly CharacterFile::kMaxFileSize of them.
QByteArray WorstBytes(WorstKind kind);

// Writes the file into folder (made if missing) as "<name>.tmr", checks that
// it loads to print with its notes, and gives its path; aborts if it does not.
std::filesystem::path WriteWorstFile(const std::filesystem::path& folder, WorstKind kind);

} // namespace zelmor::bench

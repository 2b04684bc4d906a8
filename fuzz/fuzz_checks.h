#pragma once

#include "checks/sheet_difference.h"
#include "model/additional_info.h"
#include "model/sheet.h"

#include <QString>

#include <string>

namespace zelmor::fuzz {

// The first spinner whose level is outside its own range; empty when none is.
std::string SpinnerOutOfRange(const Sheet& sheet);

// Whether the text is one the program shows for a file it cannot read: exactly
// what InvalidInteger or InvalidBoolean make of some line, or a level out of
// its range.
bool IsReadError(const QString& error);

// Stops the run with the message, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& message);

} // namespace zelmor::fuzz

#pragma once

#include "io/report.h"

#include "example_character.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmor::test {

// The report of the example sheet with the given notes, made at the
// example's date and time.
inline std::vector<std::string> ExampleReport(const AdditionalInfo& info = ExampleInfo())
{
    const ReportResult result = CharacterReport(ExampleSheet(), info, kExampleDate, kExampleTime);
    EXPECT_FALSE(result.Error);
    return result.Lines;
}

} // namespace zelmor::test

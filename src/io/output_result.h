#pragma once

#include "io/errors.h"

#include <QString>

#include <utility>

namespace zelmor {

// How an output (the report appended to a file, printed, or the PDF) ended.
// A cancel is a kind of its own, so that no error text can be taken for one:
// whoever cancelled knows, and the window shows nothing for it.
enum class OutputKind { Done, Cancelled, Failed };

struct [[nodiscard]] OutputResult {
    OutputKind Kind = OutputKind::Done;
    QString Text; // what went wrong, as the user reads it, when Failed

    static OutputResult Done() { return {}; }
    static OutputResult Cancelled() { return {OutputKind::Cancelled, {}}; }
    static OutputResult Failed(QString text) { return {OutputKind::Failed, std::move(text)}; }
    // Done when nothing failed, otherwise Failed with the failure's text.
    static OutputResult Of(const Failure& failure) { return failure ? Failed(*failure) : Done(); }

    bool operator==(const OutputResult&) const = default;
};

} // namespace zelmor

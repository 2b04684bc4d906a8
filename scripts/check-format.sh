#!/usr/bin/env bash
# Fails on every C++ file of the project that clang-format would change:
# its layout, or its include lines out of the order CONTRIBUTING.md gives,
# which .clang-format encodes (IncludeBlocks: Regroup, IncludeCategories),
# so that clang-format both finds and mends them. A region between
# "// clang-format off" and "// clang-format on" is a table laid out by hand
# and is left as it is.
#
#   check-format.sh [FOLDER]          checks the C++ files under FOLDER (the project by default)
#   check-format.sh --fix [FOLDER]    formats them, which is what a failed check asks for
#   check-format.sh --self-test       plants faults in a scratch tree and fails unless it finds
#                                     each one, passes the tree mended, and leaves hand-laid
#                                     regions alone
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/checks.sh"
needs scripts/install-deps.sh clang-format

# The C++ files under a folder: git's own list (tracked and new, not
# ignored) in a checkout, else every .cpp and .h outside the build folders.
SourceFiles() {
    if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$1" ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
            while IFS= read -r -d '' f; do [ -f "$1/$f" ] && printf '%s\0' "$f"; done
    else
        (cd "$1" && find . \( -path './build*' -o -name .git -o -name node_modules \) -prune -o \
            -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0')
    fi
}

# Names each file clang-format would change, and whether its include lines
# are among the changes; fails when there is any.
Check() {
    local root=$1 file changes faults=0
    while IFS= read -r -d '' file; do
        changes=$(cd "$root" && clang-format --style=file "$file" | diff "$file" -) && continue
        faults=$((faults + 1))
        if grep -q '^[<>] *# *include' <<<"$changes"; then
            echo "$file: includes out of CONTRIBUTING.md's order"
        else
            echo "$file: not as clang-format lays it out"
        fi
    done < <(SourceFiles "$root")
    [ "$faults" -eq 0 ] || fail "$faults file(s) to format: scripts/check-format.sh --fix"
    echo "All C++ files as clang-format lays them out, includes in order."
}

Fix() {
    (cd "$1" && SourceFiles . | xargs -0 -r clang-format --style=file -i)
}

SelfTest() {
    local out
    tree=$(mktemp -d) # global: the trap runs after the function
    trap 'rm -rf "$tree"' EXIT
    cp "$here/../.clang-format" "$tree/"
    mkdir -p "$tree/src/io"
    # As it should be, a hand-laid table included.
    cat >"$tree/src/io/good.cpp" <<'EOF'
#include "io/good.h"

#include "io/errors.h"
#include "model/sheet.h"

#include <QString>

#include <vector>

#include <unistd.h>

// clang-format off
const int kTable[] = {
    1,   2,  3,
    10, 20, 30,
};
// clang-format on
EOF
    # Qt before the project's headers, and the standard library first.
    cat >"$tree/src/io/includes.cpp" <<'EOF'
#include "io/includes.h"

#include <vector>

#include <QString>

#include "model/sheet.h"
EOF
    # A layout clang-format would change.
    cat >"$tree/src/io/layout.cpp" <<'EOF'
int Twice(int x) {   return 2*x; }
EOF
    out=$("$0" "$tree" 2>&1) && fail "the check passed a tree with faults: $out"
    grep -q '^src/io/includes.cpp: includes out of' <<<"$out" || fail "includes out of order not found: $out"
    grep -q '^src/io/layout.cpp: not as clang-format' <<<"$out" || fail "the layout not found: $out"
    grep -q 'good.cpp' <<<"$out" && fail "a file as it should be, or its hand-laid table, taken for a fault: $out"
    "$0" --fix "$tree" || fail "--fix failed"
    out=$("$0" "$tree" 2>&1) || fail "the mended tree still fails: $out"
    grep -q '^    1,   2,  3,$' "$tree/src/io/good.cpp" || fail "--fix changed a hand-laid table"
    head -3 "$tree/src/io/includes.cpp" | tail -1 | grep -qx '#include "model/sheet.h"' ||
        fail "--fix did not put the project's header first: $(cat "$tree/src/io/includes.cpp")"
    echo "The check finds both planted faults, mends them and passes the hand-laid table."
}

case "${1:-}" in
--self-test) SelfTest ;;
--fix) Fix "${2:-$here/..}" ;;
*) Check "${1:-$here/..}" ;;
esac

# Sourced by the check scripts: "fail" ends a check with its reason; "needs"
# skips it (exit 77, which ctest counts as skipped) when a tool is missing.
#
#   needs INSTALLER TOOL...     INSTALLER: the script that installs the tools

fail() { echo "FAIL: $*"; exit 1; }

needs() {
    local installer=$1 tool
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed ($installer installs it)"
            exit 77
        fi
    done
}

#!/usr/bin/env bash
# Installs the Debian packages Zelmor needs, only those that are missing, and
# runs apt-get update once when something is.
#   scripts/install-deps.sh           what building and running the program needs (./run.sh)
#   scripts/install-deps.sh --tests   that and what the tests, the benchmarks, the fuzzer
#                                     and the packaging need (./test.sh)
# Further arguments are packages to install as well.
set -euo pipefail

# Building and running the program.
run_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
    fonts-liberation2
)

# The tests, the benchmarks, the fuzzer and the packaging, on top of those.
test_packages=(
    googletest libgtest-dev libbenchmark-dev           # test and benchmark frameworks
    xvfb xauth openbox x11-utils xdotool x11-apps       # the real program on a virtual display
    imagemagick poppler-utils                           # pictures and PDFs read back
    faketime                                            # one clock for two builds' outputs (compare-outputs.sh)
    acl                                                 # access lists set and read by the save tests
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi   # assistive technology over AT-SPI
    orca                                                # the screen reader, speaking into its log
    emscripten chromium chromium-driver python3-selenium # the web edition, built and played in a browser
    clang libclang-rt-14-dev                            # the fuzzer
    clang-format                                        # the format and include check
    emscripten                                          # the engine as WebAssembly (Node comes with the machine)
    dpkg-dev file desktop-file-utils appstream libxml2-utils shared-mime-info lintian man-db # packaging
)

packages=("${run_packages[@]}")
if [ "${1:-}" = --tests ]; then
    shift
    packages+=("${test_packages[@]}")
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Compares what two builds of the program write for the same characters: for
# each character file, the command line's report (standard output, errors and
# exit status) and PDF, and through the window (scripts/compare-outputs/
# window_outputs.cpp) the boxes it shows, the names its dialogs propose, the
# saved file, the appended report and the PDF. The characters are the test
# fixtures (tests/data, fuzz/corpus) and a few made here from played-1.4+.tmr
# for the corners of the texts: "%" in names and values, negative and large
# numbers, long values, every upper byte of the code page, files over the
# cap. The clock is frozen (faketime) and Qt's hashes seeded, so that two runs
# of one build write the same bytes. Byte-identical files or a line for each
# that differs; exit status 0 only when all are the same.
# Each build is a source folder and its build folder, where zelmor and its
# libraries are built (cmake --build BUILD --target zelmor); with BUILD=1 the
# script builds that target in both first.
# Usage: scripts/compare-outputs.sh SOURCE_A BUILD_A SOURCE_B BUILD_B
# With KEEP=folder the outputs stay there, in a/ and b/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -eq 4 ] || { sed -n 2,17p "$0"; exit 2; }
command -v faketime > /dev/null || { echo "faketime is missing (apt-get install faketime)" >&2; exit 2; }

if [ -n "${KEEP:-}" ]; then
    work=$(realpath -m "$KEEP")
    rm -rf "$work"
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
export QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 LC_ALL=C.UTF-8 TZ=UTC
frozen=(faketime -f '2026-01-02 03:04:05')

# --- the characters ---
characters="$work/characters"
mkdir -p "$characters"
cp "$here"/../tests/data/*.tmr "$here"/../fuzz/corpus/*.tmr "$characters/"
played="$here/../fuzz/corpus/played-1.4+.tmr"
# played-1.4+.tmr with line $2 replaced by the Windows-1250 bytes $3 (perl
# escapes allowed), into $1.tmr.
variant() {
    LINE=$2 VALUE=$3 perl -pe 'if ($. == $ENV{LINE}) { $_ = eval(qq{"$ENV{VALUE}"}) . "\r\n" }' "$played" \
        > "$characters/$1.tmr"
}
variant name-percent 308 '100% %1 %2 %L1 %% 50\x25'
variant slot-percent 277 '%1%2%3 %'
variant race-percent 305 'Elf %1'
variant name-device 308 'nul .x'
variant name-device-digit 308 'LPT3.a'
variant name-controls 308 'a\x01b\x7fc\td'
variant memo-upper-half 400 "$(printf '\\x%02x' $(seq 128 255))"
variant name-forbidden 308 '..\x2f..\x2fa:b*c?\x22<>|'
variant name-dots 308 'Łucja. . .'
variant name-long 308 "$(printf 'ą%.0s' $(seq 1 200))"
variant name-upper-half 308 "$(printf '\\x%02x' $(seq 128 255))"
variant points-left-negative 300 '-2147483648'
variant points-left-large 300 '2147483647'
variant skill-points-negative 309 '-2147483648'
variant skill-points-percent 309 '%1'
variant skills-left-negative 310 '-17'
variant bonus-negative 297 '-123456789'
variant level-negative 185 '-32768'
variant level-negative-small 186 '-1'
variant min-too-large 1 '99999'
variant min-percent 2 '%1x'
variant max-long-text 93 "$(printf 'ź%.0s' $(seq 1 150))"
variant yes-no-percent 301 '%1'
variant tag-large 313 '2147483648'
# Over the cap on disk, and under it with LF line ends but over it as saved.
{ cat "$played"; head -c 1100000 /dev/zero | tr '\0' 'x'; } > "$characters/over-the-cap.tmr"
perl -e 'my $n = 1040000 / 4; my @l = split /\r\n/, do { local $/; open my $f, "<", $ARGV[0]; <$f> };
    splice @l, 397, 3 + $l[397], $n, ("abc") x $n, "-1"; print join("\n", @l), "\n"' "$played" \
    > "$characters/lf-over-the-cap-as-saved.tmr"

# --- the outputs of one build into $work/$1 ---
outputs() {
    local name=$1 source build libs=()
    source=$(realpath "$2")
    build=$(realpath "$3")
    mkdir -p "$work/$name"
    if [ "${BUILD:-}" = 1 ]; then cmake --build "$build" -j2 --target zelmor; fi
    for lib in ui io core model; do
        [ -f "$build/src/$lib/libzelmor_$lib.a" ] && libs+=("$build/src/$lib/libzelmor_$lib.a")
    done
    # shellcheck disable=SC2046 # pkg-config's flags are words
    g++ -std=c++20 -fPIC -O1 -I"$source/src" -I"$build/generated" \
        "$here/compare-outputs/window_outputs.cpp" -o "$work/$name/window_outputs" \
        "${libs[@]}" $(pkg-config --cflags --libs Qt6Widgets Qt6PrintSupport)
    for character in "$characters"/*.tmr; do
        local out
        out="$work/$name/$(basename "$character" .tmr)"
        mkdir -p "$out"
        set +e
        "${frozen[@]}" "$build/src/app/zelmor" --raport "$character" > "$out/raport.out" 2> "$out/raport.err"
        echo "$?" > "$out/raport.status"
        "${frozen[@]}" "$build/src/app/zelmor" --pdf "$out/command-line.pdf" "$character" \
            > "$out/pdf.out" 2> "$out/pdf.err"
        echo "$?" > "$out/pdf.status"
        "${frozen[@]}" "$work/$name/window_outputs" "$character" "$out" 2> "$out/window.err"
        echo "$?" > "$out/window.status"
        set -e
    done
}

outputs a "$1" "$2"
outputs b "$3" "$4"

status=0
count=0
while IFS= read -r -d '' file; do
    relative=${file#"$work/a/"}
    [ "$relative" = window_outputs ] && continue
    count=$((count + 1))
    if ! cmp -s "$file" "$work/b/$relative"; then
        echo "DIFFERENT: $relative"
        status=1
    fi
done < <(find "$work/a" -type f -print0 | sort -z)
# A file only the second build wrote differs too.
while IFS= read -r -d '' file; do
    relative=${file#"$work/b/"}
    [ -e "$work/a/$relative" ] || { echo "ONLY IN B: $relative"; status=1; }
done < <(find "$work/b" -type f -print0 | sort -z)
echo "$count files compared over $(find "$characters" -name '*.tmr' | wc -l) characters: $([ $status = 0 ] && echo all the same || echo some differ)"
exit "$status"

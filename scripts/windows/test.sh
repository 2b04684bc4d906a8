#!/usr/bin/env bash
# The Windows build, proven under Wine on this machine:
#  1. builds the program and its tests for Windows (scripts/windows/build.sh
#     --tests) and runs the tests under wine64 through ctest;
#  2. packs the installer and the zip (scripts/windows/package.sh);
#  3. installs the installer silently, for the current user, into a fresh
#     Wine prefix and checks the .tmr file type and the uninstall entry in
#     its registry;
#  4. compares the installed program's --raport on the test characters with
#     the Linux build's, line ends and the clock's line set aside, errors too;
#  5. writes a --pdf that pdfinfo reads and whose text holds the characters,
#     drawn in the fonts the program brings (the prefix has none for the
#     sheet), and, from the zip without its fonts/, fails to write one;
#  6. starts the window on a virtual display with a saved character whose
#     name is outside the ANSI code page, screenshots it and closes it;
#  7. finds no setting written, in the registry or in files, and uninstalls.
# Needs the Qt that scripts/windows/build-qt.sh builds: without it, says so
# and ends with 77 (skipped).
#
#   scripts/windows/test.sh
set -euo pipefail
. "$(dirname "$0")/../checks.sh"
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
out="$repo/build-windows"

if ! "$here/build-qt.sh" --check; then
    echo "SKIPPED: the Windows build and its tests under Wine: no Qt for Windows in" \
         "$("$here/build-qt.sh" --prefix) (scripts/windows/build-qt.sh builds it, about an hour)"
    exit 77
fi

start=$SECONDS
"$here/build.sh" --tests
echo "Windows build: $((SECONDS - start)) s"
for tool in Xvfb openbox xdotool pdfinfo pdftotext pdffonts import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done

. "$repo/scripts/virtual-display.sh" 1280x1024
stop_wine() { [ ! -d "$1/prefix" ] || WINEPREFIX=$1/prefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true; }
trap 'stop_wine "$out/wine-tests"; stop_wine "$work/install"; cleanup' EXIT
log="$out/test"
stop_wine "$out/wine-tests"
rm -rf "$log" "$out/wine-tests"
mkdir -p "$log"

# 1. The tests, each program under Wine in a prefix of their own, whose
# server stays up between them. A Wine program that starts the prefix's
# services (services.exe, rpcss.exe...) or its desktop (explorer.exe) hands
# them its standard error, and they outlive it: started by a test, they would
# keep ctest's pipe open, and ctest would wait for that test, ended and
# passed, until its timeout. So the server is up before wineboot starts the
# services, which then stay, and an idle program with no output holds the
# desktop until the tests are done.
(. "$here/wine-env.sh" "$out/wine-tests" && mkdir -p "$WINEPREFIX" && { "$wineserver" -p || true; } &&
    "$wine" wineboot -i >/dev/null 2>&1) || fail "no Wine prefix for the tests"
mkfifo "$work/idle"
exec {idle}<>"$work/idle" # never written: the idle program waits for a line until it is stopped
(. "$here/wine-env.sh" "$out/wine-tests" && exec "$wine" cmd /c "set /p idle=" <"$work/idle" >/dev/null 2>&1) &
pids+=($!)
desktop_up() {
    local p
    for p in $(pgrep -f 'explorer.exe /desktop'); do
        tr '\0' '\n' <"/proc/$p/environ" | grep -qxF "WINEPREFIX=$out/wine-tests/prefix" && return 0
    done
    return 1
}
retry desktop_up || fail "no Wine desktop for the tests"
start=$SECONDS
if ! ctest --test-dir "$out/program" -j"$(nproc)" --timeout 300 --output-on-failure >"$log/ctest.log" 2>&1; then
    grep -E 'tests passed|\(Failed\)|\(Timeout\)|\*\*\*' "$log/ctest.log" | head -40
    fail "tests under Wine; the whole log is $log/ctest.log"
fi
echo "Under Wine: $(grep -E 'tests passed' "$log/ctest.log") ($((SECONDS - start)) s)"
stop_wine "$out/wine-tests"

# 2. The installer and the zip.
icon="$out/host/dist/icons/files/zelmor.ico"
rm -rf "$out/package"
mkdir -p "$out/package"
"$here/package.sh" "$out/deploy" "$icon" "$out/package" >/dev/null
version=$(sed -n 's/^project(Zelmor VERSION \([0-9][0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
setup="$out/package/Zelmor-$version-setup.exe"
[ -f "$setup" ] && [ -f "$out/package/Zelmor-$version-win64.zip" ] || fail "package.sh made: $(ls "$out/package")"
echo "Installer: $(basename "$setup"), $(du -k "$setup" | cut -f1) KiB; zip $(du -k "$out/package/Zelmor-$version-win64.zip" | cut -f1) KiB"

# 3. A silent install for the current user into a fresh prefix with no fonts
# of its own for the sheet (no Arial, no Courier New, no Liberation): the
# program draws with the fonts it brings.
. "$here/wine.sh" "$work/install"
! compgen -G "$WINEPREFIX/drive_c/windows/Fonts/[Ll]iberation*" >/dev/null ||
    fail "the fresh prefix has Liberation fonts of its own"
w "$setup" /S /CurrentUser >/dev/null
"$wineserver" -w
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelmor'
read_install "$uninstall_key"
exe="$dir/zelmor.exe"
[ -f "$exe" ] && [ -f "$dir/zelmor-cli.exe" ] || fail "nothing installed in $dir: $(ls "$dir")"
has "$entry" 'DisplayName="Zelmor"' "uninstall entry"
has "$entry" "DisplayVersion=\"$version\"" "uninstall entry"
has "$(values 'HKCU\Software\Classes\.tmr')" '@="Zelmor.Postac"' ".tmr"
has "$(values 'HKCU\Software\Classes\Zelmor.Postac')" '@="Postać Zelmora"' "file type"
has "$(values 'HKCU\Software\Classes\Zelmor.Postac\shell\open\command')" \
    "@=\"\\\"${location//\\/\\\\}\\\\zelmor.exe\\\" \\\"%1\\\"\"" "open command"
echo "Installed silently into $location: .tmr is \"Postać Zelmora\", opened by zelmor.exe; uninstall entry $version"
software_before=$(subkeys 'HKCU\Software' | LC_ALL=C sort)

# 4. The reports, beside the Linux build's, from the same folder and the same
# names: a file name outside the ANSI code page and a missing file among them.
cmake --build "$out/host" --target zelmor -j"$(nproc)" >/dev/null
cases="$work/cases"
mkdir -p "$cases"
cp "$repo"/tests/data/*.tmr "$cases/"
cp "$repo/tests/data/nbsp-memo.tmr" "$cases/postać.tmr"
names=(nbsp-memo.tmr postać.tmr outside-name.tmr nul-name.tmr brak.tmr)
clockless() { tr -d '\r' | sed 's/^Data: .*, godzina: .*$/Data: (the clock)/'; }
linux_status=0 windows_status=0
(cd "$cases" && "$out/host/src/app/zelmor" --raport "${names[@]}" >"$log/raport-linux.txt" 2>"$log/raport-linux.err") ||
    linux_status=$?
(cd "$cases" && "$wine" "$dir/zelmor-cli.exe" --raport "${names[@]}" >"$log/raport-windows.txt" \
    2>"$log/raport-windows.err") || windows_status=$?
[ "$windows_status" = "$linux_status" ] || fail "--raport ended with $windows_status under Wine, $linux_status on Linux"
diff <(clockless <"$log/raport-linux.txt") <(clockless <"$log/raport-windows.txt") >"$log/raport.diff" ||
    fail "the reports differ: $log/raport.diff"
diff <(clockless <"$log/raport-linux.err") <(clockless <"$log/raport-windows.err" | grep -v '^[0-9a-f]*:err:') \
    >"$log/raport-err.diff" || fail "the errors differ: $log/raport-err.diff"
grep -q $'\r$' "$log/raport-windows.txt" || fail "--raport to a file has no Windows line ends"
echo "--raport: $(wc -l <"$log/raport-windows.txt") lines, the same as on Linux but for line ends and the clock;" \
     "exit status $windows_status, errors: $(tr -d '\r' <"$log/raport-windows.err" | tr '\n' ' ')"
# The window program too answers on standard output.
help=$(w "$exe" --help | head -n 1)
[[ $help == "Użycie: zelmor"* ]] || fail "zelmor.exe --help says: $help"

# 5. A PDF of two characters.
(cd "$cases" && w "$exe" --pdf wynik.pdf nbsp-memo.tmr postać.tmr) || fail "--pdf"
pages=$(pdfinfo "$cases/wynik.pdf" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 4 ] || fail "the PDF has ${pages:-no} pages"
# Read whole first: grep -q leaves at the first match, and pdftotext, still
# writing, would end on a broken pipe, which pipefail counts as a failure.
pdf_text=$(pdftotext "$cases/wynik.pdf" -)
grep -qF 'Tarvin: Mirolta - Zelmor' <<<"$pdf_text" || fail "the PDF holds no report text"
# The sheet's text too, in the fonts the program brought, embedded.
grep -qF 'Kondycja' <<<"$pdf_text" || fail "the PDF holds no sheet text"
fonts=$(pdffonts "$cases/wynik.pdf")
for font in LiberationSans LiberationMono; do
    grep -q "$font" <<<"$fonts" || fail "the PDF has no $font: $fonts"
done
cp "$cases/wynik.pdf" "$log/"
echo "--pdf: $pages pages, pdfinfo reads it, its text holds the sheets and the reports in $(
    awk 'NR > 2 { print $1 }' <<<"$fonts" | sed 's/^[A-Z]*+//' | sort -u | tr '\n' ' ')"
# Without its fonts folder, in a prefix with no fonts for the sheet, no text
# can be drawn: --pdf fails, says why and writes nothing.
portable="$work/portable"
mkdir -p "$portable"
unzip -q "$out/package/Zelmor-$version-win64.zip" -d "$portable"
rm -r "$portable/Zelmor-$version/fonts"
status=0
(cd "$cases" && "$wine" "$portable/Zelmor-$version/zelmor-cli.exe" --pdf bez-czcionek.pdf nbsp-memo.tmr \
    >"$log/pdf-no-fonts.txt" 2>"$log/pdf-no-fonts.err") || status=$?
[ "$status" = 1 ] || fail "--pdf without fonts ended with $status"
grep -qF 'Nie można narysować tekstu karty' "$log/pdf-no-fonts.err" ||
    fail "--pdf without fonts says: $(cat "$log/pdf-no-fonts.err")"
! grep -qF 'zapisana.' "$log/pdf-no-fonts.txt" || fail "--pdf without fonts says it saved the sheet"
[ ! -e "$cases/bez-czcionek.pdf" ] || fail "--pdf without fonts wrote a PDF"
echo "--pdf without the program's fonts: exit 1, \"$(grep -F 'Nie można' "$log/pdf-no-fonts.err" | tr -d '\r')\""

# 6. The window with a saved character, opened as a double-click opens it.
title='Tarvin: Mirolta - Zelmor'
(cd "$cases" && exec "$wine" "$exe" "$(w winepath -w "$cases/postać.tmr")") >"$log/window.log" 2>&1 &
app=$!
pids+=("$app")
find_main() { xdotool search --onlyvisible --name "^${title}\$" | head -n 1 | grep .; }
retry find_main || fail "no window titled '$title'"
wid=$(find_main)
sleep 3 # the character loads once the event loop runs
import -display "$DISPLAY" -window root "$log/zelmor-windows.png"
for error in 'Błąd' 'Error'; do
    ! xdotool search --onlyvisible --name "$error" | grep -q . || fail "an error window opened: $error"
done
# Alt+F4 again while the program runs: a window Wine replaces between the
# search and the key refuses the key (BadWindow).
for _ in $(seq 20); do
    kill -0 "$app" 2>/dev/null || break
    xdotool search --onlyvisible --name "^${title}\$" windowactivate --sync key --clearmodifiers alt+F4 \
        >/dev/null 2>&1 || true
    sleep 1
done
! kill -0 "$app" 2>/dev/null || fail "the program still runs after its window closed"
wait "$app" || fail "the window ended with status $?"
echo "Window: started with postać.tmr, screenshot $log/zelmor-windows.png, closed cleanly"

# 7. No settings: no new key under HKCU\Software, no file in the user's folders.
"$wineserver" -w
software_after=$(subkeys 'HKCU\Software' | LC_ALL=C sort)
[ "$software_after" = "$software_before" ] ||
    fail "new keys under HKCU\\Software: $(comm -13 <(echo "$software_before") <(echo "$software_after"))"
kept=$(find "$WINEPREFIX/drive_c/users" \( -iname 'QtProject*' -o -iname 'Tarvin*' -o -iname 'Zelmor.ini' \
       -o -iname 'Zelmor.conf' \) -print)
[ -z "$kept" ] || fail "the program kept files: $kept"
echo "No settings: HKCU\\Software has the same keys as before ($(echo $software_after)), no file kept"

w "$dir/uninstall.exe" /CurrentUser /S >/dev/null
for _ in $(seq 120); do
    [ -z "$(values "$uninstall_key")" ] && break
    sleep 1
done
"$wineserver" -w
[ -z "$(values "$uninstall_key")" ] || fail "the uninstall entry stays"
[ -z "$(values 'HKCU\Software\Classes\Zelmor.Postac')" ] || fail "the file type stays"
[ ! -e "$exe" ] || fail "zelmor.exe stays"
echo "Uninstalled: the program, its file type and its entry are gone"
echo "PASS: the Windows build under Wine"

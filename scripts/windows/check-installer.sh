#!/usr/bin/env bash
# Checks the installer script and scripts/windows/package.sh, not the
# program: a deploy folder of placeholder files with the real layout is
# packed; makensis must build the setup program from dist/windows/zelmor.nsi
# without a warning, and the zip must hold exactly the deploy folder's files.
#
# With --wine the setup program also runs under Wine (wine64, a fresh prefix),
# silently, once for all users and once for the current user: the files, the
# Start menu entry, the .tmr file type and the uninstall entry must be there,
# and the uninstaller must take all of them away again, leaving only a file the
# user put into the program's folder. A placeholder program cannot start, so
# this says nothing of the program itself.
#
#   check-installer.sh ICON-FILE [--wine]
set -euo pipefail
. "$(dirname "$0")/../checks.sh"
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
icon=$1
wine_too=${2:-}

needs scripts/windows/install-deps.sh makensis zip unzip file

work=$(mktemp -d)
wineserver=""
# Wine's server of this check's own prefix ends before its folder goes.
trap '[ -z "$wineserver" ] || "$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
version=$(sed -n 's/^project(Zelmor VERSION \([0-9][0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")

# The layout scripts/windows/build.sh assembles, each file saying what it stands for.
deploy=$work/deploy
files=(zelmor.exe zelmor-cli.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll
       libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll
       platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll
       translations/qtbase_pl.qm fonts/LICENSE-Liberation.txt)
while read -r font; do files+=("fonts/$font"); done < <(grep -v '^#' "$repo/dist/windows/fonts.txt")
for f in "${files[@]}"; do
    mkdir -p "$deploy/$(dirname "$f")"
    echo "placeholder for $f" >"$deploy/$f"
done
mkdir -p "$deploy/printsupport"

mkdir "$work/out"
"$here/package.sh" "$deploy" "$icon" "$work/out" >/dev/null || fail "package.sh"
setup=$work/out/Zelmor-$version-setup.exe
portable=$work/out/Zelmor-$version-win64.zip
file "$setup" | grep -q 'PE32+ executable (GUI) x86-64' || fail "not a 64-bit Windows program: $(file "$setup")"
[ "$(ls -A "$work/out")" = "$(printf '%s\n' "$(basename "$setup")" "$(basename "$portable")")" ] ||
    fail "package.sh left more than its two outputs: $(ls -A "$work/out")"
expected=$(printf "Zelmor-$version/%s\n" "${files[@]}" | LC_ALL=C sort)
zipped=$(unzip -Z1 "$portable" | grep -v '/$' | LC_ALL=C sort)
[ "$zipped" = "$expected" ] || fail "the zip holds: $zipped"
unzip -p "$portable" "Zelmor-$version/zelmor.exe" | grep -qx "placeholder for zelmor.exe" || fail "zelmor.exe in the zip"
echo "makensis built $(basename "$setup") ($(stat -c %s "$setup") bytes); the zip holds the ${#files[@]} files"

[ "$wine_too" = "--wine" ] || exit 0

. "$here/wine.sh" "$work"

for mode in AllUsers CurrentUser; do
    root=HKLM
    [ $mode = CurrentUser ] && root=HKCU
    uninstall_key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zelmor"
    w "$setup" /S /$mode >/dev/null
    "$wineserver" -w

    read_install "$uninstall_key"
    exe="${location//\\/\\\\}\\\\zelmor.exe"
    has "$entry" 'DisplayName="Zelmor"' "$mode uninstall entry"
    has "$entry" "DisplayVersion=\"$version\"" "$mode uninstall entry"
    has "$entry" 'Publisher="Zespół Zelmora"' "$mode uninstall entry"
    has "$entry" "DisplayIcon=\"$exe,0\"" "$mode uninstall entry"
    has "$entry" "UninstallString=\"\\\"${location//\\/\\\\}\\\\uninstall.exe\\\" /$mode\"" "$mode uninstall entry"
    has "$entry" "QuietUninstallString=\"\\\"${location//\\/\\\\}\\\\uninstall.exe\\\" /$mode /S\"" "$mode uninstall entry"
    has "$entry" 'NoModify=dword:00000001' "$mode uninstall entry"
    has "$entry" 'NoRepair=dword:00000001' "$mode uninstall entry"
    grep -q '^EstimatedSize=dword:0*[1-9a-f]' <<<"$entry" || fail "$mode: no EstimatedSize: $entry"

    classes="$root\\Software\\Classes"
    has "$(values "$classes\\.tmr")" '@="Zelmor.Postac"' "$mode .tmr"
    has "$(values "$classes\\Zelmor.Postac")" '@="Postać Zelmora"' "$mode file type"
    has "$(values "$classes\\Zelmor.Postac\\DefaultIcon")" "@=\"$exe,0\"" "$mode file type icon"
    has "$(values "$classes\\Zelmor.Postac\\shell\\open\\command")" "@=\"\\\"$exe\\\" \\\"%1\\\"\"" "$mode open command"

    installed=$(cd "$dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
    [ "$installed" = "$(printf '%s\n' "${files[@]}" uninstall.exe | LC_ALL=C sort)" ] ||
        fail "$mode: $dir holds $installed"
    if [ $mode = AllUsers ]; then
        menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    else
        menu=$(w winepath -u "$(w cmd /c echo %APPDATA%)")/Microsoft/Windows/Start\ Menu/Programs
    fi
    [ -f "$menu/Zelmor.lnk" ] || fail "$mode: no Start menu entry in $menu"

    # The uninstaller as the programs list runs it; it restarts from a
    # temporary copy, so wait for its entry to go.
    echo "a character" >"$dir/moja.tmr"
    w "$dir/uninstall.exe" /$mode /S >/dev/null
    for _ in $(seq 120); do
        [ -z "$(values "$uninstall_key")" ] && break
        sleep 1
    done
    "$wineserver" -w
    [ -z "$(values "$uninstall_key")" ] || fail "$mode: the uninstall entry stays"
    for key in "$classes\\Zelmor.Postac" "$classes\\.tmr"; do
        [ -z "$(values "$key")" ] || fail "$mode: $key stays: $(values "$key")"
    done
    [ ! -e "$menu/Zelmor.lnk" ] || fail "$mode: the Start menu entry stays"
    left=$(cd "$dir" && find . | LC_ALL=C sort | tr '\n' ' ')
    [ "$left" = ". ./moja.tmr " ] || fail "$mode: the uninstaller left $left"
    rm -r "$dir"
    echo "$mode: installed silently into $location with its file type and uninstall entry; uninstalled, the user's file kept"
done

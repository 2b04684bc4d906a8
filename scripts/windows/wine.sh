# Sourced by the scripts that install and run the Windows program under Wine:
# a fresh prefix under FOLDER (wine-env.sh), with helpers to run programs in
# it and to read its registry. The caller stops the prefix's server when it
# is done ("$wineserver" -k).
#
#   . scripts/windows/wine.sh FOLDER

. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "$1"
w() { "$wine" "$@" 2>/dev/null | tr -d '\r'; }
"$wine" wineboot -i >/dev/null 2>&1 || { echo "FAIL: wineboot"; exit 1; }

# A key's values as lines NAME=VALUE, Unicode intact, or nothing when it is missing.
values() {
    local file=$WINEPREFIX/../key.reg
    rm -f "$file"
    w reg export "$1" "$(windows_path "$file")" /y >/dev/null || return 0
    iconv -f UTF-16LE -t UTF-8 "$file" | tr -d '\r' | sed -n 's/^"\{0,1\}\([^"=]*\)"\{0,1\}=\(.*\)$/\1=\2/p'
}
# The names of a key's subkeys, one a line.
subkeys() { w reg query "$1" | grep '^HKEY_' | tail -n +2 | sed 's/.*\\//'; }
has() { grep -qxF -- "$2" <<<"$1" || fail "$3 lacks $2: $1"; }

# The uninstall entry at KEY: its values ($entry, as values gives them), the
# folder it says the program is in ($location, as Windows writes it) and that
# folder on this machine ($dir). Fails when there is no entry.
read_install() {
    entry=$(values "$1")
    [ -n "$entry" ] || fail "no uninstall entry $1"
    location=$(sed -n 's/^InstallLocation="\(.*\)"$/\1/p' <<<"$entry")
    location=${location//\\\\/\\}
    dir=$(w winepath -u "$location")
}

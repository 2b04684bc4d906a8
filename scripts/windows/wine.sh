# Sourced by the scripts that run Windows programs under Wine: wine64 in a
# prefix of its own under $1, kept away from this machine's desktop and
# settings, with helpers to read the prefix's registry. The caller stops the
# prefix's server when it is done ("$wineserver" -k).
#
#   . scripts/windows/wine.sh PREFIX-PARENT-FOLDER

wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] && [ -x "$wineserver" ] ||
    { echo "FAIL: no $wine (scripts/windows/install-deps.sh installs wine64)"; exit 1; }
mkdir -p "$1"
export WINEPREFIX=$1/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export XDG_CONFIG_HOME=$1/xdg/config XDG_DATA_HOME=$1/xdg/data XDG_CACHE_HOME=$1/xdg/cache
w() { "$wine" "$@" 2>/dev/null | tr -d '\r'; }
"$wine" wineboot -i >/dev/null 2>&1 || { echo "FAIL: wineboot"; exit 1; }

# A key's values as lines NAME=VALUE, Unicode intact, or nothing when it is missing.
values() {
    local file=$WINEPREFIX/../key.reg
    rm -f "$file"
    w reg export "$1" 'Z:'"${file//\//\\}" /y >/dev/null || return 0
    iconv -f UTF-16LE -t UTF-8 "$file" | tr -d '\r' | sed -n 's/^"\{0,1\}\([^"=]*\)"\{0,1\}=\(.*\)$/\1=\2/p'
}
# The names of a key's subkeys, one a line.
subkeys() { w reg query "$1" | grep '^HKEY_' | tail -n +2 | sed 's/.*\\//'; }
has() { grep -qxF -- "$2" <<<"$1" || fail "$3 lacks $2: $1"; }

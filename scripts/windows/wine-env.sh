# Sourced by the scripts that run Windows programs under Wine: wine64 and its
# server ($wine, $wineserver), and the environment of a prefix of its own
# under FOLDER, kept away from this machine's desktop and settings.
#
#   . scripts/windows/wine-env.sh FOLDER

wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] && [ -x "$wineserver" ] ||
    { echo "FAIL: no $wine (scripts/windows/install-deps.sh installs wine64)"; exit 1; }
mkdir -p "$1"
export WINEPREFIX=$1/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export XDG_CONFIG_HOME=$1/xdg/config XDG_DATA_HOME=$1/xdg/data XDG_CACHE_HOME=$1/xdg/cache

# A path of this machine as Wine's drive Z: names it.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

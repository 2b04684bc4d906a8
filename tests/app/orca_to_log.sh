# Sourced by the screen reader tests after at_spi_session.sh: a scratch home
# in $work, so that neither Orca nor what it reads touches the user's
# settings, and Orca with no speech server, speaking into its debug log
# ($ORCA_LOG, "SPEECH OUTPUT" lines) written line by line, as Orca itself
# would only write it in blocks. start_orca starts it and adds it to $pids.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
import orca.debug
import orca.settings

orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
if orca.debug.debugFile:
    orca.debug.debugFile.flush()
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)
PY
export ORCA_LOG="$work/orca.log"

start_orca() {
    orca --debug-file "$ORCA_LOG" >"$work/orca.out" 2>&1 &
    pids+=($!)
}

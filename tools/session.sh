# Sourced by tools/test and tools/demo: X screens of our own on free displays and Wine prefixes
# of our own, all stopped when the calling script exits.

session_tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
session_x_pids=()
session_wine_prefixes=()

session_cleanup() {
  local prefix pid
  for prefix in "${session_wine_prefixes[@]}"; do
    WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  done
  for pid in "${session_x_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap session_cleanup EXIT
# A run stopped from outside still stops what it started.
trap 'exit 130' INT
trap 'exit 143' TERM

# serve_x NAME COMMAND...: an X server of ours on the first free display, which COMMAND names
# on descriptor 3 (-displayfd 3); sets new_display (":N").
serve_x() {
  local name="$1" fifo number
  shift
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  "$@" -displayfd 3 3>"$fifo" >/dev/null 2>&1 &
  session_x_pids+=($!)
  if ! read -r -t 30 number <"$fifo"; then
    rm -f "$fifo"
    echo "session: $name did not start" >&2
    return 1
  fi
  rm -f "$fifo"
  new_display=":$number"
}

# new_xvfb [WIDTHxHEIGHTxDEPTH]: a screen on the first free display; sets new_display.
new_xvfb() {
  serve_x Xvfb Xvfb -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset +extension GLX +extension RANDR
}

# new_mode_screen DIR: a screen that takes gamma ramps and switches display modes, which Xvfb
# cannot: Xorg with its dummy video driver, in 1024 x 768 at 60 Hz with other modes beside
# (tools/xorg-dummy.conf), its log in DIR; sets new_display.
new_mode_screen() {
  mkdir -p "$1/xorg.conf.d"
  serve_x "Xorg with the dummy driver (its log: $1/xorg.log)" \
    Xorg -config "$session_tools/xorg-dummy.conf" -configdir "$1/xorg.conf.d" -logfile "$1/xorg.log" \
    -noreset -nolisten tcp -sharevts -novtswitch +extension GLX +extension RANDR
}

# start_xvfb [WIDTHxHEIGHTxDEPTH]: a new screen, exported as DISPLAY.
start_xvfb() {
  new_xvfb "$@" || return 1
  export DISPLAY="$new_display"
}

# Wine's errors only: its loader ends a program whose libraries fail to start with no word but
# an error line, and a test that ended so would show nothing at all.
export WINEDEBUG="${WINEDEBUG:--all,err+all}"
export WINEDLLOVERRIDES="mscoree,mshtml="

# Mesa writes compiled shaders to its disk cache from a thread at nice 19, and a program's exit
# waits for that thread. On a loaded machine it may not run for a second or more: a native
# program then ends late, and one under Wine is killed by the Wine server, which gives a
# process half a second after its last Windows thread to be gone (status 137 in place of its
# own). Nothing of ours gains from the cache.
export MESA_SHADER_CACHE_DISABLE=true

# make_wine_prefix PREFIX: a Wine prefix made on first use, or brought up to these settings.
# A program that crashes starts no debugger: while Wine's attaches to it, the crashed process
# may end with status 0 in place of the fault's (measured: 11 of 24 crashes), and a crashed test
# would pass. Without one the process ends with the fault's code, as on Windows, and Wine names
# the fault on stderr.
# The setting is read back before the prefix counts as made: one whose debugger stayed would let
# crashed tests pass unseen. A prefix that cannot be made says why, and the caller stops.
wine_prefix_settings="no crash debugger"
crash_debugger_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
make_wine_prefix() {
  export WINEPREFIX="$1"
  [ "$(cat "$WINEPREFIX/.stimora-settings" 2>/dev/null)" == "$wine_prefix_settings" ] && return 0
  if ! mkdir -p "$WINEPREFIX" || ! wineboot -i >/dev/null 2>&1; then
    echo "session: wineboot could not make the Wine prefix $WINEPREFIX" >&2
    return 1
  fi
  wine reg add "$crash_debugger_key" /v Debugger /t REG_SZ /d '' /f >/dev/null 2>&1
  if ! wine reg query "$crash_debugger_key" /v Debugger 2>/dev/null | tr -d '\r' \
       | grep -Eq '^ +Debugger +REG_SZ *$'; then
    echo "session: the Wine prefix $WINEPREFIX still starts a crash debugger" >&2
    return 1
  fi
  wineserver -w
  echo "$wine_prefix_settings" >"$WINEPREFIX/.stimora-settings"
}

# serve_wine_prefix PREFIX: one server and one desktop for the whole session on the prefix,
# rather than one started and stopped per program. Wine closes a desktop a second after the last
# program on it has ended, and the next program starts a new one (the explorer process, on the
# screen in DISPLAY): that program's output then stays open until the explorer closes again,
# and a program that starts as the old desktop closes meets a desktop on its way out. So a
# program of ours holds the desktop until the session ends; the desktop starts with it, away
# from the output of the tests.
serve_wine_prefix() {
  local holder="$1/stimora-desktop-user.exe" source="$session_tools/wine-desktop-user.c" ready line
  session_wine_prefixes+=("$1")
  WINEPREFIX="$1" wineserver -p
  if [ ! "$holder" -nt "$source" ]; then
    x86_64-w64-mingw32-gcc -o "$holder" "$source" || return 1
  fi
  exec {ready}< <(WINEPREFIX="$1" wine "$holder" </dev/null 2>/dev/null)
  if ! read -r -t 120 -u "$ready" line || [ "${line%$'\r'}" != ready ]; then
    echo "session: the Wine prefix $1 started no desktop" >&2
    return 1
  fi
  exec {ready}<&-
}

# start_wine PREFIX: the prefix made and served, exported as WINEPREFIX.
start_wine() {
  make_wine_prefix "$1" && serve_wine_prefix "$1" || return 1
  export WINEPREFIX="$1"
}

# add_lane DIR NAME [WINE_PREFIX]: DIR/NAME.env exports the lane's DISPLAY (new_display) and,
# given one, its Wine prefix, served on that display.
add_lane() {
  echo "export DISPLAY=$new_display" >"$1/$2.env"
  if [ -n "${3:-}" ]; then
    echo "export WINEPREFIX=$3" >>"$1/$2.env"
    DISPLAY="$new_display" serve_wine_prefix "$3" || return 1
  fi
}

# start_screens DIR COUNT [WINE_PREFIX_STEM]: COUNT lanes for tests that run side by side, each
# with a screen of its own and, given a stem, a Wine prefix of its own (STEM-N, made in parallel
# on first use), and one lane on a screen that takes ramps and modes (STEM-modes), for the
# tests that change them one at a time. DIR/laneN.env and DIR/modes.env export each lane's
# DISPLAY and WINEPREFIX, for tests/support/on_screen.sh; DIR/screens.json offers the lanes to
# CTest as resources ("screens" and "mode_screens").
start_screens() {
  local dir="$1" count="$2" stem="${3:-}" i entries=() making=() prefixes=()
  rm -rf "$dir"
  mkdir -p "$dir"
  if [ -n "$stem" ]; then
    for ((i = 0; i < count; i++)); do prefixes+=("$stem-$i"); done
    prefixes+=("$stem-modes")
    for prefix in "${prefixes[@]}"; do
      (make_wine_prefix "$prefix") &
      making+=($!)
    done
    # Every making is waited for, so that none is still writing its prefix when the set-up stops.
    local unmade=0
    for i in "${!making[@]}"; do
      wait "${making[$i]}" || { echo "session: the lane's Wine prefix ${prefixes[$i]} was not made" >&2; unmade=1; }
    done
    [ "$unmade" = 0 ] || return 1
  fi
  for ((i = 0; i < count; i++)); do
    new_xvfb || return 1
    add_lane "$dir" "lane$i" "${prefixes[$i]:-}" || return 1
    entries+=("{\"id\": \"lane$i\", \"slots\": 1}")
  done
  new_mode_screen "$dir/modes" || return 1
  add_lane "$dir" modes "${prefixes[$count]:-}" || return 1
  local IFS=,
  echo "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"screens\": [${entries[*]}], \"mode_screens\": [{\"id\": \"modes\", \"slots\": 1}]}]}" \
    >"$dir/screens.json"
}

# Sourced by tools/test and tools/demo: an Xvfb screen of our own on a free display and a Wine
# prefix of our own, both stopped when the calling script exits.

session_cleanup() {
  if [ -n "${WINEPREFIX:-}" ] && [ -n "${session_wine_started:-}" ]; then
    wineserver -k >/dev/null 2>&1 || true
  fi
  if [ -n "${session_xvfb_pid:-}" ]; then
    kill "$session_xvfb_pid" 2>/dev/null || true
    wait "$session_xvfb_pid" 2>/dev/null || true
  fi
}

# start_xvfb [WIDTHxHEIGHTxDEPTH]: a screen on the first free display; exports DISPLAY.
start_xvfb() {
  local screen="${1:-1024x768x24}" fifo display
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset +extension GLX +extension RANDR \
    3>"$fifo" >/dev/null 2>&1 &
  session_xvfb_pid=$!
  trap session_cleanup EXIT
  if ! read -r -t 20 display <"$fifo"; then
    rm -f "$fifo"
    echo "session: Xvfb did not start" >&2
    return 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$display"
}

# start_wine PREFIX: a Wine prefix made on first use, with no dialogs that would wait for a user.
start_wine() {
  export WINEPREFIX="$1"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="mscoree,mshtml="
  session_wine_started=1
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w
  fi
  # One server for the whole session, rather than one started and stopped per program; its
  # helper processes start now, away from the output of the tests (which would otherwise wait
  # for them to close it).
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1
}

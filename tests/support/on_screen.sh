#!/usr/bin/env bash
# on_screen.sh COMMAND...: runs a test that needs a screen of its own on the lane CTest gave it
# (tools/test starts one X screen, and for the Windows build one Wine prefix, per lane of tests
# that run side by side, and one lane on a screen that takes ramps and modes); run by hand, the
# test uses the screen in DISPLAY. A test that fails is reported with its status, its time and
# its lane, which tell a program that never started from one that failed its checks.
lane="${CTEST_RESOURCE_GROUP_0_SCREENS:-${CTEST_RESOURCE_GROUP_0_MODE_SCREENS:-}}"
if [ -n "$lane" ] && [ -n "${STIMORA_SCREENS_DIR:-}" ]; then
  lane="${lane#id:}"
  source "$STIMORA_SCREENS_DIR/${lane%%,*}.env" || exit 1
  # The screen for ramps and modes serves one test at a time, each from the screen's own mode
  # and linear ramps, whatever the test before it left there.
  if [ -n "${CTEST_RESOURCE_GROUP_0_MODE_SCREENS:-}" ]; then
    python3 "$(dirname "$0")/display_state.py" reset || exit 1
  fi
fi
"$@"
status=$?
if [ $status -ne 0 ]; then
  echo "on_screen: ended with status $status after ${SECONDS} s, on display ${DISPLAY:-none}${WINEPREFIX:+ with Wine prefix $WINEPREFIX}: $*" >&2
fi
exit $status

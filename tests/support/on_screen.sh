#!/usr/bin/env bash
# on_screen.sh COMMAND...: runs a test that needs a screen of its own on the lane CTest gave it
# (tools/test starts one X screen, and for the Windows build one Wine prefix, per lane of tests
# that run side by side); run by hand, the test uses the screen in DISPLAY.
if [ -n "${CTEST_RESOURCE_GROUP_0_SCREENS:-}" ] && [ -n "${STIMORA_SCREENS_DIR:-}" ]; then
  lane="${CTEST_RESOURCE_GROUP_0_SCREENS#id:}"
  source "$STIMORA_SCREENS_DIR/${lane%%,*}.env" || exit 1
fi
exec "$@"

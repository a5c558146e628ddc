#!/usr/bin/env bash
# The test set-up's Wine prefixes, made side by side for the lanes, count only when each was made
# right: one that wineboot could not make, or that still starts a crash debugger (which would let
# a crashed test pass), stops the set-up with its reason before any screen starts. Wine is
# played here by scripts that fail for one prefix of three.
set -u
root="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/script_test.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The prefixes after the failing one are made only once it has failed, so that a set-up that
# stopped at the first failure would leave them half made.
cat >"$work/bin/wineboot" <<'SCRIPT'
#!/bin/sh
[ "$FAILING_STEP" = boot ] || exit 0
case "${WINEPREFIX##*-}" in
  0) ;;
  1) touch "$WINEPREFIX/../failed"; exit 1 ;;
  *) while [ ! -e "$WINEPREFIX/../failed" ]; do sleep 0.05; done; sleep 0.3 ;;
esac
exit 0
SCRIPT
cat >"$work/bin/wine" <<'SCRIPT'
#!/bin/sh
[ "$1 $2" = "reg query" ] || exit 0
printf '\r\nHKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug\r\n'
if [ "$FAILING_STEP" = debugger ] && [ "${WINEPREFIX##*-}" = 1 ]; then
  printf '    Debugger    REG_SZ    winedbg --auto %%ld %%ld\r\n\r\n'
else
  printf '    Debugger    REG_SZ    \r\n\r\n'
fi
SCRIPT
for tool in wineserver Xvfb Xorg; do printf '#!/bin/sh\nexit 0\n' >"$work/bin/$tool"; done
chmod +x "$work/bin/"*

for step in boot debugger; do
  rm -rf "$work/prefix-"* "$work/screens" "$work/failed"
  (
    export PATH="$work/bin:$PATH" FAILING_STEP=$step
    source "$root/tools/session.sh"
    start_screens "$work/screens" 3 "$work/prefix"
  ) >"$work/$step.out" 2>&1
  status=$?
  expect_eq "a prefix whose $step failed: the set-up stops" 1 "$status"
  case $step in
    boot) reason="wineboot could not make the Wine prefix $work/prefix-1" ;;
    debugger) reason="the Wine prefix $work/prefix-1 still starts a crash debugger" ;;
  esac
  expect_eq "a prefix whose $step failed: the reason" 1 "$(grep -cF "session: $reason" "$work/$step.out")"
  expect_eq "a prefix whose $step failed: counts as not made" "" "$(cat "$work/prefix-1/.stimora-settings" 2>/dev/null)"
  expect_eq "a prefix whose $step failed: the others are made" "no crash debugger" "$(cat "$work/prefix-2/.stimora-settings" 2>/dev/null)"
  expect_eq "a prefix whose $step failed: no screen is started" "" "$(ls "$work/screens" 2>/dev/null)"
done
finish

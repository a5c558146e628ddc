#!/usr/bin/env bash
# tools/run runs a Windows program under Wine with the tests' settings, in the project's own Wine
# prefix (made first when it is new, with no crash debugger) or in the one of WINEPREFIX where the
# project made that one, never changing a prefix of the user's own; and any other program as it
# is. Either gets its arguments as given and ends tools/run with its own status. Without a
# DISPLAY the program runs on an Xvfb screen of tools/run's own, which is named and goes when the
# program ends. A Windows program's starting folder and documents folder are named. Wine is played here by scripts that note how they were called, and tools/run runs
# from a copy of the tools, so that its own prefix is made in the test's folder.
set -u
root="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/script_test.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/root/tools"
cp "$root/tools/run" "$root/tools/session.sh" "$work/root/tools/"
run="$work/root/tools/run"
own_prefix="$work/root/build/wine-prefix-run"
cat >"$work/bin/wine" <<'SCRIPT'
#!/bin/sh
if [ "$1" = reg ]; then
  [ "$2" = query ] && printf '    Debugger    REG_SZ    \r\n'
  exit 0
fi
program="$1"
shift
printf '%s|%s|%s|%s|%s|' "$WINEPREFIX" "$WINEDEBUG" "$MESA_SHADER_CACHE_DISABLE" "$WINEDLLOVERRIDES" "$program" >>"$RAN"
printf '[%s]' "$@" >>"$RAN"
echo >>"$RAN"
exit 7
SCRIPT
printf '#!/bin/sh\necho booted >>"$WINEPREFIX/booted"\n' >"$work/bin/wineboot"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wineserver"
chmod +x "$work/bin/"*
export RAN="$work/ran"

# ran_under_wine WHAT WINEPREFIX USED: tools/run of a Windows program whose name has a blank, with
# arguments that have blanks, WINEPREFIX set so (or unset where it is empty): the program ran in
# the prefix USED.
ran_under_wine() {
  local prefix=()
  [ -n "$2" ] && prefix=(WINEPREFIX="$2")
  : >"$RAN"
  env -u WINEPREFIX PATH="$work/bin:$PATH" "${prefix[@]}" WINEDEBUG= "$run" "$work/my experiment.exe" "one two" "" \
    three >"$work/out" 2>&1
  local status=$?
  expect_eq "$1: the program's status" 7 "$status"
  expect_eq "$1: Wine ran the program once, with the settings and the arguments as given" \
    "$3|-all,err+all|true|mscoree,mshtml=|$work/my experiment.exe|[one two][][three]" "$(cat "$RAN")"
}

ran_under_wine "no prefix given" "" "$own_prefix"
expect_eq "the project's prefix is made before the program runs" booted "$(cat "$own_prefix/booted" 2>/dev/null)"
expect_eq "the project's prefix holds the settings" "no crash debugger" "$(cat "$own_prefix/.stimora-settings" 2>/dev/null)"
ran_under_wine "the project's prefix made before" "" "$own_prefix"
expect_eq "a prefix made before is not made again" booted "$(cat "$own_prefix/booted")"

mkdir -p "$work/lane prefix"
echo "no crash debugger" >"$work/lane prefix/.stimora-settings"
ran_under_wine "a prefix that the project made (a lane's)" "$work/lane prefix" "$work/lane prefix"
expect_eq "the lane's prefix is not made again" "" "$(cat "$work/lane prefix/booted" 2>/dev/null)"

mkdir -p "$work/users prefix"
ran_under_wine "a prefix of the user's own" "$work/users prefix" "$own_prefix"
expect_eq "the user's prefix is left as it was" "" "$(ls -A "$work/users prefix")"
expect_eq "the user is told that the prefix was passed over" 1 "$(grep -c "WINEPREFIX $work/users prefix is not one the project made" "$work/out")"

# The documents folder of the prefix's user, which Wine links to a folder of the Linux home, is
# named with the folder the program starts in.
user="${USER:-$(id -un)}"
mkdir -p "$work/home/Documents" "$own_prefix/drive_c/users/$user"
ln -s "$work/home/Documents" "$own_prefix/drive_c/users/$user/Documents"
mkdir -p "$work/start here"
(cd "$work/start here" && ran_under_wine "a prefix whose documents folder is linked" "" "$own_prefix")
expect_eq "tools/run names the starting folder and where the documents folder leads" \
  "run: $work/my experiment.exe starts in $work/start here; its user's documents folder is $work/home/Documents" \
  "$(grep '^run: .* starts in ' "$work/out")"

# Any other program runs as it is.
out="$("$run" sh -c 'printf "[%s]" "$@"; exit 5' sh "one two" "" three 2>&1)"
status=$?
expect_eq "a native program's status" 5 "$status"
expect_eq "a native program's arguments" "[one two][][three]" "$out"

# Without a DISPLAY: a screen of its own, named, that the program draws on and that goes with it.
env -u DISPLAY "$run" sh -c 'xdpyinfo >/dev/null && echo "$DISPLAY"' >"$work/out" 2>"$work/err"
status=$?
expect_eq "without a DISPLAY the program reached a screen" 0 "$status"
display="$(cat "$work/out")"
expect_match "the program had a display" "^:[0-9]+$" "$display"
expect_match "tools/run names the screen" "on the Xvfb screen $display of its own" "$(cat "$work/err")"
if [ -n "$display" ] && xdpyinfo -display "$display" >/dev/null 2>&1; then
  fail "the screen $display is still there after the program ended"
else
  echo "ok: the screen went with the program"
fi
finish

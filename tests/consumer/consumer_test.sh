#!/usr/bin/env bash
# A project of a user's, outside this tree, pulls the framework in with add_subdirectory(),
# builds its program with stimora_add_program() and runs it.
set -u
root="$1"
platform="$2"
source "$(dirname "$0")/../support/script_test.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work"

options=()
[ "$platform" == win32 ] && options=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake")
if ! cmake -S "$root/tests/consumer" -B "$work/build" -DSTIMORA_ROOT="$root" "${options[@]}" >"$work/log" 2>&1 \
   || ! cmake --build "$work/build" -j "$(nproc)" >>"$work/log" 2>&1; then
  cat "$work/log" >&2
  fail "the user's project did not build"
  finish
fi

if [ "$platform" == win32 ]; then
  out="$(wine "$work/build/experiment.exe" 2>/dev/null | tr -d '\r')"
else
  out="$("$work/build/experiment")"
fi
expect_eq "the program's stimora_main ran after start-up" "experiment ran: 1 2" "$(head -n 1 <<<"$out")"
# The project sets no build type: its program is optimised as the framework is.
expect_eq "the program was optimised" "compiled with optimisation" "$(tail -n 1 <<<"$out")"
finish

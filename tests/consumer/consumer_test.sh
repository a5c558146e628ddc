#!/usr/bin/env bash
# A project of a user's, outside this tree, made of the guide's own project lines, its first
# program (examples/square.cpp) and, in the Windows build, its whole experiment: it pulls the
# framework in with add_subdirectory(), builds its programs with stimora_add_program() and runs
# the first. A second program of the test's, added to the project by one more line, says whether
# it ran after the framework's start-up and was optimised.
set -u
root="$1"
platform="$2"
here="$(dirname "$0")"
source "$here/../support/script_test.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work"

project="$work/project"
mkdir -p "$project"
if ! lines="$(python3 "$here/../support/doc_blocks.py" part "$root/docs/guide.md" project)"; then
  fail "the guide has no project lines"
  finish
fi
expect_match "the guide's project pulls the framework in from path/to/stimora" "add_subdirectory\(path/to/stimora " "$lines"
printf '%s\nstimora_add_program(experiment experiment.cpp)\n' "${lines//path\/to\/stimora/"$root"}" >"$project/CMakeLists.txt"
cp "$root/examples/square.cpp" "$here/experiment.cpp" "$project/"
# The guide's whole experiment, as the guide shows it, is a program to start from: it builds
# where the experimental methods are, in the Windows build.
if [ "$platform" == win32 ]; then
  if python3 "$here/../support/doc_blocks.py" whole "$root/docs/guide.md" examples/detection.cpp >"$project/detection.cpp"; then
    echo 'stimora_add_program(detection detection.cpp)' >>"$project/CMakeLists.txt"
  else
    fail "the guide shows no whole experiment"
  fi
fi

options=()
[ "$platform" == win32 ] && options=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake")
if ! cmake -S "$project" -B "$work/build" "${options[@]}" >"$work/log" 2>&1 \
   || ! cmake --build "$work/build" -j "$(nproc)" >>"$work/log" 2>&1; then
  cat "$work/log" >&2
  fail "the user's project did not build"
  finish
fi

square="$work/build/square"
[ "$platform" == win32 ] && square="$square.exe"
if [ -x "$square" ]; then echo "ok: the guide's first program was built"; else fail "no $square"; fi
if [ "$platform" == win32 ]; then
  if [ -x "$work/build/detection.exe" ]; then echo "ok: the guide's whole experiment was built"; else fail "no detection.exe"; fi
fi

if [ "$platform" == win32 ]; then
  out="$(wine "$work/build/experiment.exe" 2>/dev/null | tr -d '\r')"
else
  out="$("$work/build/experiment")"
fi
expect_eq "the program's stimora_main ran after start-up" "experiment ran: 1 2" "$(head -n 1 <<<"$out")"
# The project sets no build type: its programs are optimised as the framework is.
expect_eq "the program was optimised" "compiled with optimisation" "$(tail -n 1 <<<"$out")"
finish

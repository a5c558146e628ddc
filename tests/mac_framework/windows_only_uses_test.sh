#!/usr/bin/env bash
# A user's program that uses a part which only the Windows framework has fails to compile against
# the Mac framework, with an error that names the part as absent from it, rather than later, at
# link time, with an undefined symbol; the same program without that use compiles. Compiled only,
# at -O0, where GCC reports every call, with the flags of the framework's own build of it, by
# each compiler given.
set -u
flags="$1"
shift
source "$(dirname "$0")/../support/script_test.sh"
program="$(dirname "$0")/program.cpp"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

compile() {  # COMPILER [USES_MACRO]: the compiler's messages; fails as the compiler does
  "$1" "@$flags" ${2:+"-D$2"} -O0 -c "$program" -o "$work/program.o" 2>&1
}

for compiler in "$@"; do
  by="$(basename "$compiler")"
  if out="$(compile "$compiler")"; then
    echo "ok ($by): the program without a Windows-only use compiles"
  else
    fail "($by) the program without a Windows-only use does not compile: $out"
  fi

  while IFS='|' read -r use name kind; do
    message="$name is not part of the Mac framework: only the Windows framework has $kind"
    if out="$(compile "$compiler" "USES_$use")"; then
      fail "($by) the program that uses $name compiles"
    elif [[ "$out" == *"$message"* ]]; then
      echo "ok ($by): $message"
    else
      fail "($by) the program that uses $name does not compile, but the compiler does not say '$message': $out"
    fi
  done <<'CASES'
CONSTANT|Stimora::ExperimentalMethods::Constant|the experimental methods
DEMO|Stimora::ExperimentalMethods::Demo|the experimental methods
MATRIX|Stimora::Matrix|the matrices
IMAGE_OPERATION|Stimora::Image::convert|the image operations
PNG_SAVE|Stimora::Image::save|PNG files
PNG_LOAD|Stimora::Image::Image(const char*)|PNG files
GABOR|Stimora::QuickGabor|the Gabor templates
NORMAL_DENSITY|Stimora::StimulusTemplate::normalDensity|the Gabor templates
CASES
done
finish

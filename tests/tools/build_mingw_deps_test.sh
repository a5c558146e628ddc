#!/usr/bin/env bash
# The dependency cache of the Windows build is complete or absent: a build that fails, whether
# apt cannot be read or a compiler stops, says so in one line, exits non-zero and leaves no
# cache behind, and only a build that ends leaves one, stamped. apt and the compilers are
# stand-ins here, on PATH, so that the test needs no network; ARCHIVE=offline makes apt's lists
# unreadable and COMPILER=broken makes the compiler fail.
set -u
root="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/script_test.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bin="$work/bin"
mkdir "$bin"

cat >"$bin/apt-get" <<'TOOL'
#!/usr/bin/env bash
for arg in "$@"; do
  case "$arg" in
    dsfmt=*) mkdir -p dsfmt-1/; touch dsfmt-1/{dSFMT.c,dSFMT.h,dSFMT-common.h,dSFMT-params19937.h} ;;
    libpng1.6=*) mkdir -p libpng1.6-1/scripts; touch libpng1.6-1/{png.h,pngconf.h} libpng1.6-1/scripts/pnglibconf.h.prebuilt ;;
  esac
done
TOOL
cat >"$bin/apt-cache" <<'TOOL'
#!/usr/bin/env bash
[ "${ARCHIVE:-}" != offline ] && echo "Version: 1"
TOOL
cat >"$bin/x86_64-w64-mingw32-gcc-posix" <<'TOOL'
#!/usr/bin/env bash
[ "${COMPILER:-}" != broken ] || { echo "error: broken" >&2; exit 1; }
while [ $# -gt 0 ]; do [ "$1" == -o ] && touch "$2"; shift; done
TOOL
cat >"$bin/x86_64-w64-mingw32-gcc-ar-posix" <<'TOOL'
#!/usr/bin/env bash
touch "$2"
TOOL
chmod +x "$bin"/*

build() {  # ENV... -> status, lines (of standard error)
  env PATH="$bin:$PATH" "$@" "$root/tools/build-mingw-deps" "$work/.deps/mingw-w64" >/dev/null 2>"$work/err"
  status=$?
  lines="$(wc -l <"$work/err")"
}

for failure in ARCHIVE=offline COMPILER=broken; do
  build "$failure"
  expect_eq "$failure: fails" 1 "$status"
  expect_eq "$failure: says so in one line" 1 "$lines"
  expect_eq "$failure: leaves no cache" "" "$(ls "$work/.deps" | grep mingw-w64)"
done
expect_match "the line of a broken compiler names what it compiled" "compiling dSFMT.c" "$(cat "$work/err")"

build COMPILER=
expect_eq "a build that ends: succeeds" 0 "$status"
expect_eq "a build that ends: leaves the libraries, the headers and the stamp" \
  "dSFMT.h libdSFMT.a libpng16.a png.h stimora-deps.stamp" \
  "$(cd "$work/.deps/mingw-w64" && ls stimora-deps.stamp lib/libdSFMT.a lib/libpng16.a include/dSFMT.h include/png.h 2>&1 | xargs -n1 basename | sort | xargs)"
finish

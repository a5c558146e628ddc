// The settings of the sanitizer build, read by the sanitizers' runtime at start-up, so that a
// program run by a script or by hand reports as one run by CTest.

extern "C" {

// A failed allocation throws std::bad_alloc, as it does outside the sanitizers: the framework
// refuses what it cannot allocate, and its tests check that refusal.
const char* __asan_default_options() { return "allocator_may_return_null=1:detect_leaks=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// Leaks of the libraries beneath the stand-in, never of the project's own code:
// - fontconfig loses blocks while it parses its configuration files (FcInitLoadConfigAndFonts).
//   It keeps no frame pointers, so the stack recorded at the allocation ends at its first frame
//   and only the library itself can be named.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

}  // extern "C"

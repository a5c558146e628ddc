#pragma once
// The matrices, the image operations beyond drawing and positioning, PNG files, the experimental
// methods and the Gabor templates are portable code that only the Windows framework holds (and the
// sanitizer build, which compiles it to test it natively). The Mac framework, built without it,
// marks each of their entry points (constructors, static members, free functions, the image's
// operations), so that a program that uses one fails to compile where it uses it, with a message
// that names it, rather than failing to link with an undefined symbol.
//
// GCC reports every call to a function declared with the error attribute that optimisation does
// not remove; without optimisation, every call. clang 14 takes the attribute but misses a call made
// while an object with a destructor is alive (one that an exception would have to clean up after),
// as in nearly every program: it is given the unavailable attribute, which refuses any use of the
// function where it is written.
#define STIMORA_WINDOWS_ONLY_MESSAGE_(name, parts) \
    name " is not part of the Mac framework: only the Windows framework has " parts
#if !defined(STIMORA_WITHOUT_WINDOWS_ONLY_PARTS)
#define STIMORA_WINDOWS_ONLY_(name, parts)
#elif defined(__clang__)
#define STIMORA_WINDOWS_ONLY_(name, parts) __attribute__((unavailable(STIMORA_WINDOWS_ONLY_MESSAGE_(name, parts))))
#else
#define STIMORA_WINDOWS_ONLY_(name, parts) __attribute__((error(STIMORA_WINDOWS_ONLY_MESSAGE_(name, parts))))
#endif

// Each takes the name of the class or function as a program writes it.
#define STIMORA_WINDOWS_ONLY_MATRICES(name) STIMORA_WINDOWS_ONLY_(name, "the matrices")
#define STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS(name) STIMORA_WINDOWS_ONLY_(name, "the image operations")
#define STIMORA_WINDOWS_ONLY_PNG_FILES(name) STIMORA_WINDOWS_ONLY_(name, "PNG files")
#define STIMORA_WINDOWS_ONLY_METHODS(name) STIMORA_WINDOWS_ONLY_(name, "the experimental methods")
#define STIMORA_WINDOWS_ONLY_GABOR_TEMPLATES(name) STIMORA_WINDOWS_ONLY_(name, "the Gabor templates")

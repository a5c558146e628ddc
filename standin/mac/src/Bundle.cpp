// The main bundle: the ".app" folder that holds the program, or the program's own folder when
// it sits in none, as the Mac reports for an unbundled program.
#include <unistd.h>

#include <climits>

#include "CFObject.h"

struct __CFBundle : CFObject {
    std::string path;
};

namespace {

std::string programPath() {
    char buffer[PATH_MAX] = {0};
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, length) : std::string();
}

std::string bundlePathOf(const std::string& program) {
    std::string folder = program.substr(0, program.rfind('/'));
    for (std::string candidate = folder; !candidate.empty();
         candidate = candidate.substr(0, candidate.rfind('/'))) {
        if (candidate.size() > 4 && candidate.compare(candidate.size() - 4, 4, ".app") == 0) {
            return candidate;
        }
    }
    return folder;
}

}  // namespace

extern "C" {

CFBundleRef CFBundleGetMainBundle(void) {
    static __CFBundle* mainBundle = [] {
        __CFBundle* bundle = new __CFBundle;
        bundle->path = bundlePathOf(programPath());
        return bundle;
    }();
    return mainBundle;
}

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle) {
    __CFURL* url = new __CFURL;
    url->path = bundle->path;
    return url;
}

CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle) { return makeCFString(url->path); }

}  // extern "C"

#include "core/ApplicationInterfaces/SavedFile.h"

#include <cstdio>

namespace Stimora {

SavedFile::SavedFile(const std::string& name) {
    const LOOKUP lookup = lookUp(name);
    replacing_ = lookup.found == PLAIN_FILE;
    made_ = lookup.found != OTHER;
    writable_ = !replacing_ || lookup.writable;
    replaced_ = lookup.file;
    written_ = replacing_ && writable_ ? unusedNameBeside(lookup.file) : name;
}

bool SavedFile::complete() const { return !replacing_ || replace(replaced_, written_); }

void SavedFile::abandon(bool bytesBegun) const {
    if (made_ && (replacing_ || bytesBegun)) std::remove(written_.c_str());
}

// A name in the file's own folder that nothing has, for the new file written beside it.
std::string SavedFile::unusedNameBeside(const std::string& file) {
    for (int n = 1;; ++n) {
        const std::string beside = file + ".saving-" + std::to_string(n);
        if (!exists(beside)) return beside;
    }
}

}  // namespace Stimora

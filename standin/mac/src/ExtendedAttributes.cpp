// The Mac's extended-attribute listing and ACLs over Linux's extended attributes, where an ACL
// is one of them.
#include <sys/acl.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// acl_get_file reports an ACL only where this attribute reads back with at least one byte.
const char aclAttribute[] = "system.posix_acl_access";
// Compared with sizeof - 1 so the terminating NUL is left out, and any name with this prefix,
// access or default ACL, is dropped from the listing.
const char aclAttributes[] = "system.posix_acl_";  // the access ACL and a folder's default one

ssize_t listAll(const char* path, char* names, size_t size, bool follow) {
    return follow ? ::listxattr(path, names, size) : ::llistxattr(path, names, size);
}

}  // namespace

struct _acl {};

// Linux's NUL-separated names with the ACL attributes filtered out, read twice: once for the
// length, then the names. For example, "user.a\0system.posix_acl_access\0" gives back "user.a\0",
// which is 7 bytes.
ssize_t listxattr(const char* path, char* names, size_t size, int options) {
    const bool follow = (options & XATTR_NOFOLLOW) == 0;
    const ssize_t length = listAll(path, nullptr, 0, follow);
    // An error or an empty list is passed through unchanged.
    if (length <= 0) return length;
    std::vector<char> all(length);
    const ssize_t listed = listAll(path, all.data(), all.size(), follow);
    if (listed < 0) return listed;
    std::string kept;
    for (const char* name = all.data(); name < all.data() + listed; name += std::strlen(name) + 1) {
        if (std::strncmp(name, aclAttributes, sizeof aclAttributes - 1) != 0) kept.append(name, std::strlen(name) + 1);
    }
    if (size == 0) return static_cast<ssize_t>(kept.size());
    if (kept.size() > size) {
        errno = ERANGE;
        return -1;
    }
    std::memcpy(names, kept.data(), kept.size());
    return static_cast<ssize_t>(kept.size());
}

// The returned object carries nothing; it only marks that an access ACL exists. None, or a failed
// read, sets ENOENT.
extern "C" acl_t acl_get_file(const char* path, acl_type_t) {
    if (getxattr(path, aclAttribute, nullptr, 0) <= 0) {
        errno = ENOENT;
        return nullptr;
    }
    return new _acl;
}

extern "C" int acl_free(void* object) {
    delete static_cast<acl_t>(object);
    return 0;
}

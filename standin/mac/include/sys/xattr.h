#pragma once
// Stand-in: the Mac's form of the extended-attribute calls, over Linux's, whose header it also
// brings. The Mac's calls take options, among them XATTR_NOFOLLOW, and list no ACL, which the Mac
// keeps apart (<sys/acl.h>). Linux declares the calls of the same names in C without options, so
// the Mac's form is a C++ overload of them.
#include_next <sys/xattr.h>

#include <sys/types.h>

#define XATTR_NOFOLLOW 0x0001

ssize_t listxattr(const char* path, char* names, size_t size, int options);

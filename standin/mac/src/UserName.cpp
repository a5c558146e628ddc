// The user's short name, from the password database.
#include <pwd.h>
#include <unistd.h>

#include <CoreServices/CoreServices.h>

#include "CFObject.h"

extern "C" CFStringRef CSCopyUserName(Boolean) {
    const passwd* entry = getpwuid(getuid());
    return makeCFString(entry && entry->pw_name ? entry->pw_name : "");
}

// Alerts go to standard error, one line each, and are answered at once with the default button.
#include <Carbon/Carbon.h>

#include <cstdio>

extern "C" OSErr StandardAlert(AlertType type, ConstStr255Param error, ConstStr255Param explanation,
                               const AlertStdAlertParamRec*, SInt16* outItemHit) {
    static const char* const kinds[] = {"stop", "note", "caution", "plain"};
    const char* kind = (type >= 0 && type <= 3) ? kinds[type] : "plain";
    std::fprintf(stderr, "StandardAlert: (%s) %.*s", kind, error ? error[0] : 0,
                 error ? reinterpret_cast<const char*>(error + 1) : "");
    if (explanation) {
        std::fprintf(stderr, " -- %.*s", explanation[0], reinterpret_cast<const char*>(explanation + 1));
    }
    std::fputc('\n', stderr);
    std::fflush(stderr);
    if (outItemHit) *outItemHit = 1;
    return noErr;
}

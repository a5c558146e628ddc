/* registry_mode WIDTHxHEIGHT: records that mode as the primary display's in the registry without
 * switching to it, as a mode chosen for the next start would be, so that the registry holds a mode
 * other than the one the display shows (under Wine the registry's record also changes so by
 * itself now and then). Prints the mode the registry then holds ("640x480"). */
#include <stdio.h>
#include <string.h>
#include <windows.h>

int main(int argc, char** argv) {
    DEVMODEA mode;
    memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    if (argc != 2 || sscanf(argv[1], "%lux%lu", &mode.dmPelsWidth, &mode.dmPelsHeight) != 2) {
        fputs("usage: registry_mode WIDTHxHEIGHT\n", stderr);
        return 2;
    }
    /* In the colour depth the display shows: the first mode of that size may have fewer bits. */
    HDC screen = GetDC(NULL);
    mode.dmBitsPerPel = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(NULL, screen);
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    const LONG result = ChangeDisplaySettingsExA(NULL, &mode, NULL, CDS_UPDATEREGISTRY | CDS_NORESET, NULL);
    if (result != DISP_CHANGE_SUCCESSFUL) {
        fprintf(stderr, "registry_mode: the registry refused %s (%ld)\n", argv[1], result);
        return 1;
    }
    DEVMODEA recorded;
    memset(&recorded, 0, sizeof recorded);
    recorded.dmSize = sizeof recorded;
    if (!EnumDisplaySettingsA(NULL, ENUM_REGISTRY_SETTINGS, &recorded)) return 1;
    printf("%lux%lu\n", recorded.dmPelsWidth, recorded.dmPelsHeight);
    return 0;
}

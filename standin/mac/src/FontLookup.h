#pragma once
// Faces behind ATSUI font ids: found through fontconfig, opened with FreeType. An id stays
// valid, and its face open, for the rest of the process.
#include <QD/ATSUnicode.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

// The face whose PostScript name is `name`; when no installed face has that name,
// fontconfig's best match for it taken as a family name.
ATSUFontID fontIdForPostScriptName(const std::string& name);

// fontconfig's default face, the one a new style starts with.
ATSUFontID defaultFontId();

// The open face of an id, or null when no lookup gave that id or its file does not open.
FT_Face faceForFontId(ATSUFontID id);

// The texts beside the Windows build: the glyph outlines that wglUseFontOutlinesW makes for the
// framework's default face at 24 pixels, laid out once as the framework lays them (each glyph's
// list moves on by its advance) and caught in feedback mode as window-coordinate triangles; each
// frame draws them all from one vertex array.
#include <windows.h>

#include <cwchar>

#include "bench/floor/FloorScenes.h"

namespace Floor {

namespace {

class Texts : public Scene {
public:
    Texts() {
        const std::vector<Bench::Text> all = Bench::texts();
        HDC dc = wglGetCurrentDC();
        LOGFONTW request = {};
        request.lfHeight = static_cast<LONG>(Bench::textSize);
        request.lfWeight = 400;
        request.lfCharSet = DEFAULT_CHARSET;
        request.lfQuality = ANTIALIASED_QUALITY;
        std::wcsncpy(request.lfFaceName, L"MS UI Gothic", LF_FACESIZE - 1);
        HFONT font = CreateFontIndirectW(&request);
        HGDIOBJ previous = SelectObject(dc, font);
        // Mesa's feedback mode fails on display lists of several primitives (it crashes): the
        // outlines are caught as they are made instead. Inside a list of ours, opened to compile
        // and execute, the list that wglUseFontOutlinesW opens is refused, so that the outline's
        // primitives are drawn at once, into the feedback buffer, and the glyph's closing
        // translation moves the pen as its list would.
        std::vector<GLfloat> feedback(1 << 20);
        const GLuint scratch = glGenLists(1);
        for (const Bench::Text& t : all) {
            glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_2D, feedback.data());
            glRenderMode(GL_FEEDBACK);
            glPushMatrix();
            glTranslated(t.x, t.y, 0);
            glScaled(Bench::textSize, -Bench::textSize, 1);
            for (wchar_t c : t.text) {
                GLYPHMETRICSFLOAT metrics;
                glNewList(scratch, GL_COMPILE_AND_EXECUTE);
                wglUseFontOutlinesW(dc, c, 1, scratch + 1, 0.0f, 0.0f, WGL_FONT_POLYGONS, &metrics);
                glEndList();
            }
            glPopMatrix();
            keepTriangles(feedback, glRenderMode(GL_RENDER), t.colour);
        }
        glDeleteLists(scratch, 1);
        SelectObject(dc, previous);
        DeleteObject(font);
    }

    // The triangles are in window coordinates already.
    void draw(int) override {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0, Bench::canvasWidth, 0, Bench::canvasHeight, -1, 1);
        batch.draw();
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }

private:
    Batch batch;

    // Polygons (the outlines' triangles) as triangles; what else feedback reports is skipped.
    void keepTriangles(const std::vector<GLfloat>& feedback, GLint values, const Bench::Rgb& colour) {
        for (GLint at = 0; at < values;) {
            const GLint token = static_cast<GLint>(feedback[at++]);
            if (token == GL_POLYGON_TOKEN) {
                const int n = static_cast<int>(feedback[at++]);
                const GLfloat* v = &feedback[at];
                for (int k = 1; k + 1 < n; ++k) {
                    batch.vertex(v[0], v[1], colour);
                    batch.vertex(v[2 * k], v[2 * k + 1], colour);
                    batch.vertex(v[2 * k + 2], v[2 * k + 3], colour);
                }
                at += 2 * n;
            } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                at += 4;
            } else {
                at += token == GL_PASS_THROUGH_TOKEN ? 1 : 2;
            }
        }
    }
};

}  // namespace

std::unique_ptr<Scene> textScene() { return std::unique_ptr<Scene>(new Texts); }

}  // namespace Floor
